/*
 * Tests how clResults saves, finds, lists and removes people, and what it reports about their
 * series and boats. As in the handicap tests, club prepares and inspects the database while
 * results is the object under test, and an empty returned string means success. The list calls
 * leave the caller's table untouched when there is nothing to list, whereas the two searches by
 * name answer with one row holding a null. Tests fill tables with Sentinel() beforehand to make
 * that difference visible.
 */
#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ReadAssertions.h"

using PeopleTest = EngineFixture;

namespace {
// Fills in the fields the tests don't vary. The id is passed by reference because the engine
// writes the new row's number into it when it comes in as 0.
QString Save(clResults& results, int& id, const QString& first, const QString& last,
             bool member = false)
{
    return results.PutPersonalDetails(id, "Mr", first, last, "1 Quay", "", "Poole", "BH15", "UK",
                                      "01202", "", "0800", "07700", member, "a@b.uk");
}
} // namespace

TEST_F(PeopleTest, GetPeopleListsLastCommaFirstOrderedByLastThenFirstName)
{
    RecordTable records = Sentinel();
    EXPECT_EQ(results->GetPeople(records), "");
    EXPECT_EQ(records, Sentinel()); // nobody: left as passed

    club->Person("ann", "Smith");
    // An empty first name still gets the comma and blank, so this person is listed as "Jones, ".
    const int noFirst = club->Person("", "Jones");
    club->Person("Bob", "smith");
    club->Person("Åsa", "Ölund");
    // Leaves the first name null. Joining null to text in SQL gives null, so the listing has to
    // handle this case to produce "Null, ".
    club->Exec("INSERT INTO People (Lastname, City, Postcode) VALUES ('Null', 'Cowes', 'PO31')");
    ASSERT_EQ(results->GetPeople(records), "");
    ASSERT_EQ(records.Columns(), 4);
    // Upper and lower case spellings of Smith stand together, ordered by first name, and Ölund
    // comes after them and not among names with a plain O.
    const QStringList expected = {"Jones, ", "Null, ", "Smith, ann", "smith, Bob", "Ölund, Åsa"};
    ASSERT_EQ(records.Rows(), expected.size());
    for (int row = 0; row < records.Rows(); ++row)
        EXPECT_EQ(records(1, row).toString(), expected[row]);
    EXPECT_EQ(records(0, 0), QVariant(noFirst));
    EXPECT_EQ(records(2, 1), QVariant("Cowes"));
    EXPECT_EQ(records(3, 1), QVariant("PO31"));
}

TEST_F(PeopleTest, PutPersonalDetailsAddsThenUpdatesTheSameRow)
{
    int id = 0;
    // The apostrophe in the name has to survive the trip into the database and back.
    ASSERT_EQ(Save(*results, id, "Ann", "O'Neill", true), "");
    ASSERT_GT(id, 0);
    const int added = id;
    EXPECT_FALSE(club->Setting("LastModified").isEmpty());

    RecordTable records;
    ASSERT_EQ(results->GetPersonDetails(id, records), "");
    ASSERT_EQ(records.Columns(), 14);
    // The columns come back in the same order in which PutPersonalDetails takes its arguments,
    // after the id.
    const QVariant expected[] = {"Mr", "Ann",   "O'Neill", "1 Quay", "",      "Poole", "BH15",
                                 "UK", "01202", "",        "0800",   "07700", true,    "a@b.uk"};
    for (int column = 0; column < 14; ++column)
        EXPECT_EQ(records(column, 0), expected[column]) << column;

    // The id is no longer 0, so this overwrites the whole row: the fields passed empty lose their
    // old contents and the member flag goes from true to false.
    ASSERT_EQ(results->PutPersonalDetails(id, QString(), "Anne", "Lee", {}, {}, {}, {}, {}, {}, {},
                                          {}, {}, false, {}),
              "");
    EXPECT_EQ(id, added);
    EXPECT_EQ(club->Count("People"), 1);
    ASSERT_EQ(results->GetPersonDetails(id, records), "");
    EXPECT_EQ(records(1, 0), QVariant("Anne"));
    EXPECT_EQ(records(12, 0), QVariant(false));
    EXPECT_EQ(records(0, 0), QVariant("")); // empty texts are stored as such, not as Null
    EXPECT_EQ(records(13, 0), QVariant(""));
}

TEST_F(PeopleTest, AnIdWithoutARowFailsToReadAndToSave)
{
    RecordTable records = Sentinel();
    EXPECT_TRUE(FailedWith(results->GetPersonDetails(42, records), 3021, "GetPersonDetails"));
    EXPECT_EQ(records, Sentinel());

    int id = 42;
    // A save under an unknown id must not turn into an insert: the id stays 42, no person is added
    // and LastModified isn't set.
    EXPECT_TRUE(FailedWith(Save(*results, id, "Ann", "Lee"), 3021, "PutPersonalDetails"));
    EXPECT_EQ(id, 42);
    EXPECT_EQ(club->Count("People"), 0);
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

// Case is ignored for accented letters too, so "SEÁN" finds "Seán", but the accent itself counts
// and "Sean" is another name. A mere beginning such as "Seá" does not match, and "%" is an
// ordinary character, not a wildcard.
TEST_F(PeopleTest, FindNameMatchesBothNamesWholeAndCaseBlind)
{
    const int obrien = club->Person("Seán", "O'Brien");
    club->Person("Sean", "O'Brien");
    club->Person("Seán", "O'Briens");
    const struct
    {
        const char* first;
        const char* last;
        QVariant id;
    } cases[] = {
        {"Seán", "O'Brien", obrien},     {"SEÁN", "o'brien", obrien}, {"Seá", "O'Brien", {}},
        {"Seán", "O'Brie%", QVariant()}, {"%", "%", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        RecordTable records = Sentinel();
        ASSERT_EQ(results->FindName(c.first, c.last, records), "");
        // No match still gives one row, with an empty cell in place of the id.
        ASSERT_EQ(records.Rows(), 1);
        EXPECT_EQ(records(0, 0), c.id);
    }
}

TEST_F(PeopleTest, FindPersonMatchesTheStartOfTheLastNameLiterally)
{
    const int smith = club->Person("Ann", "Smith");
    const int smithson = club->Person("Bob", "smithson");
    // Has both SQL wildcards in the name. As a pattern, "5_" would match it and "%" would match
    // everybody; taken literally, neither finds anyone, while "50%_" finds this person.
    const int odd = club->Person("Cy", "50%_off");
    const int obrien = club->Person("Dee", "O'Brien");
    const int orn = club->Person("Eve", "Ørnsen");
    const struct
    {
        const char* search;
        QVector<int> ids; // empty: one empty cell
    } cases[] = {
        {"", {odd, obrien, smith, smithson, orn}},
        {"SMITH", {smith, smithson}},
        {"smiths", {smithson}},
        {"o'b", {obrien}},
        {"50%_", {odd}},
        {"5_", {}},
        {"%", {}},
        {"øRN", {orn}},
        {"Jones", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        RecordTable records = Sentinel();
        ASSERT_EQ(results->FindPerson(c.search, records), "");
        ASSERT_EQ(records.Columns(), 1);
        // The two outcomes have the same shape, one column with at least one row, so the null cell
        // is what marks an empty result.
        if (c.ids.isEmpty()) {
            ASSERT_EQ(records.Rows(), 1);
            EXPECT_TRUE(records(0, 0).isNull());
            continue;
        }
        ASSERT_EQ(records.Rows(), c.ids.size());
        for (int row = 0; row < records.Rows(); ++row)
            EXPECT_EQ(records(0, row), QVariant(c.ids[row]));
    }
}

// A person belongs to a series through the entry, not by owning the boat: Ann is listed for boats
// she doesn't own, and Bob's own entry in Summer stays out of her list.
TEST_F(PeopleTest, GetSeriesForPersonGivesOneRowPerTitleWithTheEarlierDate)
{
    const int person = club->Person("Ann", "Lee");
    const int owner = club->Person("Bob", "Ray");
    const int boat = club->Boat("Swift", "1", 0, owner);
    RecordTable records = Sentinel();
    EXPECT_EQ(results->GetSeriesForPerson(person, records), "");
    EXPECT_EQ(records, Sentinel());
    const int noRaces = club->Series("Winter"); // being set up: counts, without a date
    club->Entrant(noRaces, boat, 0, person);

    const int first = club->Series("Frostbite");
    club->Race(first, "R1", "2009-01-11");
    // Shares its title with the series above, so the two fold into one row dated 11 January 2009,
    // the earlier of the two first races.
    const int second = club->Series("Frostbite");
    club->Race(second, "R1", "2010-01-10");
    const int summer = club->Series("Summer");
    club->Race(summer, "R1", "2009-06-07");
    club->Entrant(first, boat, 0, person);
    club->Entrant(second, club->Boat("Arrow", "2"), 0, person);
    club->Entrant(summer, boat, 0, owner); // entered by somebody else

    ASSERT_EQ(results->GetSeriesForPerson(person, records), "");
    ASSERT_EQ(records.Rows(), 2);
    EXPECT_EQ(records(0, 0), QVariant(QDate(2009, 1, 11)));
    EXPECT_EQ(records(1, 0), QVariant("Frostbite"));
    // Winter has no races yet, so it is listed with a null date; the rows are in order of title.
    EXPECT_TRUE(records(0, 1).isNull());
    EXPECT_EQ(records(1, 1), QVariant("Winter"));
}

TEST_F(PeopleTest, GetBoatsOwnedListsByNameThenSailNumber)
{
    const int person = club->Person("Ann", "Lee");
    RecordTable records = Sentinel();
    EXPECT_EQ(results->GetBoatsOwned(person, records), "");
    EXPECT_EQ(records, Sentinel());

    club->Boat("swift", "GBR2", 0, person);
    club->Boat("Arrow", "GBR9", 0, person);
    club->Boat("Swift", "GBR10", 0, person);
    // Belongs to a different owner number, so this boat must not appear in the list.
    club->Boat("Other", "GBR1", 0, person + 1);
    ASSERT_EQ(results->GetBoatsOwned(person, records), "");
    ASSERT_EQ(records.Rows(), 3);
    EXPECT_EQ(records(0, 0), QVariant("Arrow"));
    // Sail numbers are expected in text order, in which "GBR10" comes before "GBR2" because "1"
    // sorts before "2".
    EXPECT_EQ(records(1, 1), QVariant("GBR10"));
    EXPECT_EQ(records(1, 2), QVariant("GBR2"));
}

// The boat and the entry stay and go on holding the number of the removed person, and LastModified
// stays empty.
TEST_F(PeopleTest, RemovePersonDeletesOnlyThePersonAndDoesNotStamp)
{
    const int person = club->Person("Ann", "Lee");
    club->Person("Bob", "Ray");
    const int boat = club->Boat("Swift", "1", 0, person);
    const int series = club->Series("Spring");
    club->Entrant(series, boat, 0, person);

    EXPECT_EQ(results->RemovePerson(person), "");
    EXPECT_EQ(club->Count("People"), 1);
    EXPECT_EQ(club->Value("SELECT Owner FROM Boat"), QVariant(person));
    EXPECT_EQ(club->Count("Entrant"), 1);
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());

    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    results->cn.Close();
    // The new object has no connection yet, so the removal must first connect; with the data file
    // renamed, the error comes from ConnectDb and not from RemovePerson.
    results = std::make_unique<clResults>();
    const QString message = results->RemovePerson(1);
    EXPECT_TRUE(FailedWith(message, 53, "ConnectDb"));
    // The failure is shown to the user once, besides being returned to the caller.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, message.mid(2));
}
