/*
 * Checks the calls that list, read, save and remove a boat's entry in a series, with its class and
 * races. SetUp prepares one owner, series, class and boat and marks LastModified with a known
 * text, so a test can tell whether a call stamped. An entry is found by boat and series:
 * GetEntryDetails gives its races with their handicaps, while PutEntryDetails takes the races as
 * slots and sets a slot to 0 when its race was already entered. What was stored is read back
 * through club.
 */
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "Formats.h"

namespace {
// If the table still equals this one afterwards, the call left it alone; an emptied table would
// differ.
RecordTable Sentinel()
{
    RecordTable table(1, 1);
    table(0, 0) = QStringLiteral("as passed");
    return table;
}

// The (race, handicap) rows of a race list, in a fixed order.
QStringList RaceRows(const RecordTable& races)
{
    // Each row becomes race:handicap, so race 3 with 0.95 reads 3:0.95. A list compared with this
    // one must be sorted as text too.
    QStringList rows;
    for (int row = 0; row < races.Rows(); ++row)
        rows << races(0, row).toString() + ":" + races(1, row).toString();
    rows.sort();
    return rows;
}
} // namespace

class EntriesTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        club->Setting("LastModified", "before");
        owner = club->Person("Ann", "Owner");
        series = club->Series("Autumn");
        cls = club->Class(series, "Fast");
        gull = club->Boat("Gull", "GBR 12", 0, owner);
    }
    int Races(int entrant)
    {
        return club->Value("SELECT count(*) FROM EntryList WHERE Entrant = ?", {entrant}).toInt();
    }

    int owner = 0, series = 0, cls = 0, gull = 0;
};

// The names tern and Tern tie when case is ignored, and gbr 10 precedes GBR 9 because sail numbers
// compare as text, 1 before 9. The entries are added in another order, and Gull's entry in a
// second series must not appear.
TEST_F(EntriesTest, EntriesOfARaceAndOfASeriesComeByBoatNameThenSailNumber)
{
    const int race = club->Race(series, "Race 1", "2009-03-05");
    const int tern = club->Boat("tern", "GBR 9");
    const int auk = club->Boat("Tern", "gbr 10");
    const int gullEntry = club->Entrant(series, gull, cls, 0, 0, {race});
    const int ternEntry = club->Entrant(series, tern, cls, 0, 0, {race});
    const int aukEntry = club->Entrant(series, auk, cls, 0, 0, {race});
    club->Entrant(club->Series("Other"), gull, cls);

    RecordTable entrants;
    EXPECT_EQ(results->GetEntriesForRace(race, entrants), "");
    ASSERT_EQ(entrants.Columns(), 3);
    ASSERT_EQ(entrants.Rows(), 3);
    EXPECT_EQ(entrants(0, 0).toInt(), gullEntry);
    EXPECT_EQ(entrants(0, 1).toInt(), aukEntry); // "gbr 10" before "GBR 9"
    EXPECT_EQ(entrants(0, 2).toInt(), ternEntry);
    EXPECT_EQ(entrants(2, 1).toString(), "gbr 10");

    RecordTable boats;
    EXPECT_EQ(results->GetEntries(series, boats), "");
    ASSERT_EQ(boats.Columns(), 4);
    ASSERT_EQ(boats.Rows(), 3);
    EXPECT_EQ(boats(0, 0).toInt(), gull);
    EXPECT_EQ(boats(1, 0).toString(), "Gull");
    EXPECT_EQ(boats(2, 0).toInt(), gullEntry);
    EXPECT_EQ(boats(3, 0).toString(), "GBR 12");
    EXPECT_EQ(boats(0, 1).toInt(), auk);
}

// Finding nothing is success here and empties the passed table. It is marked again before the
// second call so that each read is checked by itself.
TEST_F(EntriesTest, NoEntriesGiveTheEmptyValue)
{
    const int race = club->Race(series, "Race 1", "2009-03-05");
    RecordTable table = Sentinel();
    EXPECT_EQ(results->GetEntriesForRace(race, table), "");
    EXPECT_TRUE(table.IsEmpty());
    table = Sentinel();
    EXPECT_EQ(results->GetEntries(series, table), "");
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(EntriesTest, ABoatNotEnteredIsProposedWithItsOwnerAndToday)
{
    // Entered in another series, and here in a class that is not there: not entered here.
    club->Entrant(club->Series("Other"), gull, cls, 99, 1);
    club->Entrant(series, gull, 4711, 99, 1);

    // Distinct starting values show which arguments the call sets for a boat not yet entered: only
    // the owner and the date change.
    int enteredBy = 0, iClass = 7, type = 3;
    QString date, listAs = "kept";
    RecordTable races = Sentinel();
    EXPECT_EQ(results->GetEntryDetails(gull, series, enteredBy, iClass, date, type, listAs, races),
              "");
    EXPECT_EQ(enteredBy, owner);
    EXPECT_EQ(date, FormatShortDate(QDate::currentDate()));
    EXPECT_EQ(iClass, 7);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(listAs, "kept");
    EXPECT_EQ(races, Sentinel());
}

// The owner comes from a read of the boat, whose failure is passed on under its own name. By then
// the date is already set, while enteredBy is still -1.
TEST_F(EntriesTest, ABoatThatIsNotThereFailsUnderGetBoatDetailsWithTodaySet)
{
    int enteredBy = -1, iClass = 0, type = 0;
    QString date, listAs;
    RecordTable races;
    const QString message =
        results->GetEntryDetails(4711, series, enteredBy, iClass, date, type, listAs, races);
    EXPECT_TRUE(message.startsWith("C-Error  3021 raised by Sailtally in GetBoatDetails\r"))
        << message.toStdString();
    EXPECT_EQ(enteredBy, -1);
    EXPECT_EQ(date, FormatShortDate(QDate::currentDate()));
}

TEST_F(EntriesTest, AnEntryIsReadWithoutRacesAsAListOfNoElements)
{
    const int helm = club->Person("Bob", "Helm");
    // After the class come the person who enters, the entrant type, the races, the name for the
    // results and the date.
    club->Entrant(series, gull, cls, helm, 3, {}, QVariant(), "2009-03-05");

    int enteredBy = 0, iClass = 0, type = 0;
    QString date, listAs = "kept";
    RecordTable races;
    EXPECT_EQ(results->GetEntryDetails(gull, series, enteredBy, iClass, date, type, listAs, races),
              "");
    EXPECT_EQ(enteredBy, helm);
    EXPECT_EQ(iClass, cls);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(date, "05/03/2009");
    EXPECT_EQ(listAs, "");
    // IsEmpty and Rows differ on purpose: a table of no rows says that the boat is entered but in
    // no race, where an untouched table says that it is not entered.
    EXPECT_FALSE(races.IsEmpty());
    EXPECT_EQ(races.Rows(), 0);
}

// The class decides the handicap system: only PY values of this boat count, so 1.5 and 2.0 must
// not appear. A race gives one row for each valid handicap, and the five dates give six rows,
// since 2009-03-05 is both the last day of 0.9 and the first of 0.95.
TEST_F(EntriesTest, TheRaceListCarriesEveryHandicapValidOnTheRaceDate)
{
    const int py = club->HandicapType("PY");
    const int pyClass = club->Class(series, "Handicap", py);
    club->Handicap(gull, py, 0.90, QVariant(), "2009-03-05");
    club->Handicap(gull, py, 0.95, "2009-03-05", "2009-06-30");
    club->Handicap(gull, py, 0.80, "2009-09-01");
    club->Handicap(gull, kDefaultHandicapType, 1.5, QVariant());      // another system
    club->Handicap(club->Boat("Tern", "GBR 9"), py, 2.0, QVariant()); // another boat
    // Where no handicap is valid the race is still listed, with two spaces and two stars in place
    // of the value.
    const struct
    {
        const char* date;
        QStringList values;
    } cases[] = {
        {"2009-03-05", {"0.9", "0.95"}}, // both bounds hold on the day itself
        {"2008-01-01", {"0.9"}},         // no start: valid since ever
        {"2009-06-30", {"0.95"}},        {"2009-07-15", {"  **"}}, // none valid
        {"2010-05-05", {"0.8"}},                                   // no expiry: valid for ever
    };
    QStringList expected;
    QList<int> raceIds;
    for (const auto& c : cases) {
        const int race = club->Race(series, c.date, c.date);
        raceIds << race;
        for (const QString& value : c.values)
            expected << QString::number(race) + ":" + value;
    }
    expected.sort();
    const int entry = club->Entrant(series, gull, pyClass);
    for (int race : raceIds)
        club->Enter(entry, race);

    int enteredBy = 0, iClass = 0, type = 0;
    QString date, listAs;
    RecordTable races;
    EXPECT_EQ(results->GetEntryDetails(gull, series, enteredBy, iClass, date, type, listAs, races),
              "");
    EXPECT_EQ(RaceRows(races), expected);
}

TEST_F(EntriesTest, PutEntryDetailsAddsOneEntryWithTheNullRules)
{
    const int race1 = club->Race(series, "Race 1", "2009-03-05");
    const int race2 = club->Race(series, "Race 2", "2009-03-12");
    // Seven slots hold two races: null, 0 and negative slots are skipped, and race2 counts once.
    QVariantList raceSlots = {race1, QVariant(), race2, race2, 0, -3, QVariant()};
    const QVariantList given = raceSlots;
    EXPECT_EQ(results->PutEntryDetails(gull, series, owner, -1, "05/03/09", 1, "", raceSlots), "");
    EXPECT_EQ(raceSlots, given); // no race was entered before
    EXPECT_NE(club->Setting("LastModified"), "before");

    // The class -1 is stored as 0, the empty name as NULL, and 05/03/09 is read day first with the
    // year 2009.
    const RecordTable row = club->Rows(R"(SELECT Id, Boat, Series, EntrantType, Entrant, EntryDate,
        NameOnResults, Class FROM Entrant)");
    ASSERT_EQ(row.Rows(), 1);
    EXPECT_EQ(row(1, 0).toInt(), gull);
    EXPECT_EQ(row(2, 0).toInt(), series);
    EXPECT_EQ(row(3, 0).toInt(), 1);
    EXPECT_EQ(row(4, 0).toInt(), owner);
    EXPECT_EQ(row(5, 0), QVariant(QDate(2009, 3, 5)));
    EXPECT_TRUE(row(6, 0).isNull());
    EXPECT_EQ(row(7, 0).toInt(), 0);
    EXPECT_EQ(Races(row(0, 0).toInt()), 2); // a race given twice is entered once

    // Saved again: the same row, the given name, the races already entered cleared.
    EXPECT_EQ(
        results->PutEntryDetails(gull, series, owner, cls, "6/3/2009", 0, "Ann & Bob", raceSlots),
        "");
    // Boat and series already have an entry, so the second save changes it and adds none.
    EXPECT_EQ(club->Count("Entrant"), 1);
    EXPECT_EQ(club->Value("SELECT NameOnResults FROM Entrant").toString(), "Ann & Bob");
    EXPECT_EQ(club->Value("SELECT Class FROM Entrant").toInt(), cls);
    // Each slot whose race was already entered is now 0; the others come back as they were.
    EXPECT_EQ(raceSlots, QVariantList({0, QVariant(), 0, 0, 0, -3, QVariant()}));
    EXPECT_EQ(Races(row(0, 0).toInt()), 2);
}

// The entry starts with r1, r2 twice and r3. The slots ask for r2, r4 twice and r1, so the double
// r2 shrinks to one row, r3 goes and r4 is added once.
TEST_F(EntriesTest, PutEntryDetailsMakesTheRaceListEqualToTheSlots)
{
    const int r1 = club->Race(series, "Race 1", "2009-03-05");
    const int r2 = club->Race(series, "Race 2", "2009-03-12");
    const int r3 = club->Race(series, "Race 3", "2009-03-19");
    const int r4 = club->Race(series, "Race 4", "2009-03-26");
    const int entry = club->Entrant(series, gull, cls, owner, 0, {r1, r2, r2, r3});
    club->Result(r3, entry, {});

    QVariantList raceSlots = {r2, QVariant(), r4, r4, r1};
    EXPECT_EQ(results->PutEntryDetails(gull, series, owner, cls, "05/03/2009", 0, "", raceSlots),
              "");
    EXPECT_EQ(raceSlots, QVariantList({0, QVariant(), r4, r4, 0}));
    const RecordTable rows =
        club->Rows("SELECT Schedule FROM EntryList WHERE Entrant = ? ORDER BY Schedule", {entry});
    ASSERT_EQ(rows.Rows(), 3);
    EXPECT_EQ(rows(0, 0).toInt(), r1);
    EXPECT_EQ(rows(0, 1).toInt(), r2);
    EXPECT_EQ(rows(0, 2).toInt(), r4);
    EXPECT_EQ(club->Count("Results"), 1); // a race taken off keeps its result

    // Null slots alone are a valid request and take the entry out of all its races.
    raceSlots = {QVariant(), QVariant()};
    EXPECT_EQ(results->PutEntryDetails(gull, series, owner, cls, "05/03/2009", 0, "", raceSlots),
              "");
    EXPECT_EQ(Races(entry), 0);
}

// A date that is not in the calendar, an empty date and a slot with text each end in error 13. In
// the third case a good slot comes before the bad one, so a save that fails halfway must leave no
// trace either.
TEST_F(EntriesTest, PutEntryDetailsWithInputThatDoesNotConvertStoresNothing)
{
    const int race = club->Race(series, "Race 1", "2009-03-05");
    const int entry = club->Entrant(series, gull, cls, owner, 0, {race});
    const struct
    {
        const char* date;
        QVariantList raceSlots;
    } cases[] = {
        {"31/02/2009", {race, QVariant()}},
        {"", {race}},
        {"05/03/2009", {race, QString("Race 2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        QVariantList raceSlots = c.raceSlots;
        // These arguments would replace the owner by 0, so the owner read back below shows that
        // the row was not touched.
        const QString message =
            results->PutEntryDetails(gull, series, 0, cls, c.date, 2, "Name", raceSlots);
        EXPECT_TRUE(message.startsWith("C-Error  13 raised by Sailtally in PutEntryDetails\r"))
            << message.toStdString();
        EXPECT_EQ(raceSlots, c.raceSlots);
        EXPECT_EQ(club->Value("SELECT Entrant FROM Entrant").toInt(), owner);
        EXPECT_EQ(Races(entry), 1);
        EXPECT_EQ(club->Setting("LastModified"), "before");
    }
}

TEST_F(EntriesTest, RemoveEntrantTakesItsResultsAndRacesAndDoesNotStamp)
{
    const int race = club->Race(series, "Race 1", "2009-03-05");
    const int entry = club->Entrant(series, gull, cls, owner, 0, {race});
    const int other = club->Entrant(series, club->Boat("Tern", "GBR 9"), cls, owner, 0, {race});
    club->Result(race, entry, {});
    club->Result(race, other, {});

    EXPECT_EQ(results->RemoveEntrant(entry), "");
    EXPECT_EQ(club->Value("SELECT count(*) FROM Results WHERE Entrant = ?", {entry}).toInt(), 0);
    EXPECT_EQ(Races(entry), 0);
    EXPECT_EQ(club->Value("SELECT count(*) FROM Entrant WHERE Id = ?", {entry}).toInt(), 0);
    // One result, one race row and one entrant, those of the other boat, make 3.
    EXPECT_EQ(club->Count("Results") + Races(other) + club->Count("Entrant"), 3);
    EXPECT_EQ(club->Setting("LastModified"), "before");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EntriesTest, RemoveEntrantShowsAFailureToOpenTheDataFile)
{
    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    const QString message = results->RemoveEntrant(1);
    EXPECT_TRUE(message.startsWith("C-Error  53 raised by Sailtally in ConnectDb\r"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, message.mid(2));
}

TEST_F(EntriesTest, EntryClassesAreListedByNameWithFlagAndHandicapSystem)
{
    const int pys = club->HandicapType("PY");
    const int slow = club->Class(series, "slow", pys);
    club->Class(series, "Lost", 99); // its handicap system is gone
    club->Class(club->Series("Other"), "Other class");

    RecordTable classes;
    EXPECT_EQ(results->GetEntryClasses(series, classes), "");
    // Two rows, not four: Lost has no handicap system to go with it, and Other class belongs to
    // another series.
    ASSERT_EQ(classes.Rows(), 2);
    EXPECT_EQ(classes(0, 0).toInt(), cls);
    EXPECT_EQ(classes(1, 0).toString(), "Fast");
    EXPECT_EQ(classes(2, 0).toString(), "C");
    EXPECT_EQ(classes(3, 0).toString(), "Club TCF");
    EXPECT_EQ(classes(0, 1).toInt(), slow);
    EXPECT_EQ(classes(3, 1).toString(), "PY");
}

// Unlike GetEntries, this list reports finding nothing with an I- message, and it leaves the
// passed table alone instead of emptying it.
TEST_F(EntriesTest, EntryClassesOfASeriesWithoutClassesInformAndKeepTheTable)
{
    const int empty = club->Series("Empty");
    RecordTable classes = Sentinel();
    EXPECT_EQ(results->GetEntryClasses(empty, classes), "I-There are no classes in this series");
    EXPECT_EQ(classes, Sentinel());
    EXPECT_EQ(results->GetEntryClasses(0, classes), ""); // no series: nothing is read
    EXPECT_EQ(classes, Sentinel());
}
