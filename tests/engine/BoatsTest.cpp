/*
 * Checks how the engine stores, reads, finds and removes boats and boat models, by calling
 * `results` and then looking at the tables directly through `club`. Tests of failing calls also
 * check that the caller's Id and the stored rows keep their old values. Where a read finds
 * nothing, a table filled by Sentinel() shows whether the call touched its output. The
 * LastModified setting is checked too: the successful boat save that is tested stamps it, while
 * failed saves and removals leave it alone.
 */
#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ReadAssertions.h"

using BoatsTest = EngineFixture;

// The digits are joined and everything else is dropped, so "GBR 12-34" gives 1234 and "007" gives
// 7. Without digits the number is 0, and the last case is the largest value an int can hold.
TEST_F(BoatsTest, PutBoatDetailsStoresTheDigitsOfTheSailNumberAsSailNo)
{
    const struct
    {
        const char* full;
        int sailNo;
    } cases[] = {
        {"GBR1234T", 1234},
        {"GBR 12-34", 1234},
        {"1234", 1234},
        {"007", 7},
        {"ABC", 0},
        {"", 0},
        {"2147483647", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        // An Id of 0 asks for a new row; the call writes the Id it was given back into the
        // variable, which is why it can't be a temporary.
        int id = 0;
        ASSERT_EQ(results->PutBoatDetails(id, "Swift", c.full, 3, 4), "");
        ASSERT_GT(id, 0);
        const RecordTable row = club->Rows(
            "SELECT BoatName, FullSailNo, SailNo, BoatType, Owner FROM Boat WHERE Id = ?", {id});
        ASSERT_EQ(row.Rows(), 1);
        EXPECT_EQ(row(0, 0), QVariant("Swift"));
        EXPECT_EQ(row(1, 0), QVariant(c.full)); // as typed, and the empty text not Null
        EXPECT_EQ(row(2, 0), QVariant(c.sailNo));
        EXPECT_EQ(row(3, 0), QVariant(3));
        EXPECT_EQ(row(4, 0), QVariant(4));
    }
    EXPECT_FALSE(club->Setting("LastModified").isEmpty());

    int id = 0;
    ASSERT_EQ(results->PutBoatDetails(id, QString(), QString(), 0, 0), "");
    // In SQL, joining anything with Null gives Null, so the result "0" proves that both texts are
    // empty and not Null, with the 0 coming from SailNo.
    EXPECT_EQ(club->Value("SELECT BoatName || FullSailNo || SailNo FROM Boat WHERE Id = ?", {id}),
              QVariant("0")); // null texts are stored as empty texts
}

// Ten nines make 9999999999, well above the int limit of 2147483647. The dash in the first number
// doesn't split it, since the digits are joined before conversion.
TEST_F(BoatsTest, TenNinesOverflowAndNothingIsWritten)
{
    int id = 0;
    EXPECT_TRUE(FailedWith(results->PutBoatDetails(id, "Big", "GBR 99999-99999", 0, 0), 6,
                           "PutBoatDetails"));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(club->Count("Boat"), 0);

    // The same failure on an existing row: neither the name nor the sail number may change,
    // although the name itself would have been valid.
    int existing = club->Boat("Small", "GBR1");
    EXPECT_TRUE(FailedWith(results->PutBoatDetails(existing, "Big", "9999999999", 0, 0), 6,
                           "PutBoatDetails"));
    EXPECT_EQ(club->Value("SELECT BoatName || FullSailNo FROM Boat").toString(), "SmallGBR1");
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

TEST_F(BoatsTest, PutBoatDetailsChangesTheRowOrFailsWhenItIsGone)
{
    int id = club->Boat("Swift", "GBR1", 1, 1);
    const int before = id;
    EXPECT_EQ(results->PutBoatDetails(id, "Swifter", "GBR 2", 5, 6), "");
    EXPECT_EQ(id, before);
    // The text is "Swifter", "GBR 2", then SailNo 2, model 5 and owner 6 run together, which gives
    // the ending 2256.
    EXPECT_EQ(club->Value("SELECT BoatName || FullSailNo || SailNo || BoatType || Owner FROM Boat")
                  .toString(),
              "SwifterGBR 2256");

    // A marker is written first, so that a failed save which still stamped the setting would be
    // noticed.
    club->Setting("LastModified", "before");
    int gone = 999;
    EXPECT_TRUE(FailedWith(results->PutBoatDetails(gone, "X", "1", 0, 0), 3021, "PutBoatDetails"));
    EXPECT_EQ(gone, 999);
    EXPECT_EQ(club->Count("Boat"), 1);
    EXPECT_EQ(club->Setting("LastModified"), "before");
}

// Names are compared without regard to case, then the model decides, then the number. The three
// Alphas show it: 30 comes first because Blaze sorts before laser, and the two lasers follow as 10
// and 20.
TEST_F(BoatsTest, GetBoatsKeepsABoatWithoutModelAndOrdersByNameModelSailNo)
{
    RecordTable records = Sentinel();
    EXPECT_EQ(results->GetBoats(records), "");
    EXPECT_EQ(records, Sentinel()); // no boats: left as passed

    const int laser = club->Model("laser");
    const int blaze = club->Model("Blaze");
    club->Boat("Zest", "3", laser);
    club->Boat("alpha", "20", laser);
    club->Boat("Alpha", "10", laser);
    club->Boat("ALPHA", "30", blaze);
    club->Boat("Ghost", "GBR7", 999); // its model row is missing
    ASSERT_EQ(results->GetBoats(records), "");
    ASSERT_EQ(records.Columns(), 5);
    ASSERT_EQ(records.Rows(), 5);
    const char* order[][2] = {
        {"ALPHA", "30"}, {"Alpha", "10"}, {"alpha", "20"}, {"Ghost", "GBR7"}, {"Zest", "3"}};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(records(1, row).toString(), order[row][0]);
        EXPECT_EQ(records(3, row).toString(), order[row][1]);
    }
    EXPECT_EQ(records(2, 0), QVariant("Blaze"));
    // The boat whose model is missing stays in the list with a null model name; an inner join
    // would have dropped it.
    EXPECT_TRUE(records(2, 3).isNull());
    EXPECT_EQ(records(4, 3), QVariant(7));
}

// GetModels fails on an empty table, whereas GetBoats succeeds and gives no rows; callers have to
// treat the two differently.
TEST_F(BoatsTest, ReadsOfOneRowFailWhenThereIsNone)
{
    RecordTable records = Sentinel();
    EXPECT_TRUE(FailedWith(results->GetModels(records), 3021, "GetModels"));
    EXPECT_TRUE(FailedWith(results->GetModelDetails(1, records), 3021, "GetModelDetails"));
    EXPECT_TRUE(FailedWith(results->GetBoatDetails(1, records), 3021, "GetBoatDetails"));
    EXPECT_EQ(records, Sentinel());

    const int model = club->Model("Laser", 4.23, 0.8);
    // Lower case on purpose: by character code "Laser" would sort before "blaze", so finding blaze
    // in the first row proves that the order ignores case.
    club->Model("blaze");
    const int owner = club->Person("Ann", "Lee");
    const int boat = club->Boat("Swift", "GBR1", model, owner);

    ASSERT_EQ(results->GetModels(records), "");
    ASSERT_EQ(records.Rows(), 2);
    EXPECT_EQ(records(1, 0), QVariant("blaze"));
    EXPECT_EQ(records(0, 1), QVariant(model));
    EXPECT_EQ(records(2, 1), QVariant(0.8));

    ASSERT_EQ(results->GetModelDetails(model, records), "");
    EXPECT_EQ(records, (club->Rows("SELECT 'Laser', 4.23, 0.8")));

    ASSERT_EQ(results->GetBoatDetails(boat, records), "");
    ASSERT_EQ(records.Columns(), 4);
    EXPECT_EQ(records(0, 0), QVariant("Swift"));
    EXPECT_EQ(records(1, 0), QVariant(model));
    EXPECT_EQ(records(2, 0), QVariant("GBR1"));
    EXPECT_EQ(records(3, 0), QVariant(owner));
}

// Models differ from boats here: -1 adds a row, while 0 is taken as the Id of a row that doesn't
// exist and fails with 3021.
TEST_F(BoatsTest, PutModelDetailsAddsWithMinusOneOnly)
{
    int id = -1;
    ASSERT_EQ(results->PutModelDetails(id, "Laser", 4.23, 0), "");
    ASSERT_GT(id, 0);
    const int laser = id;
    EXPECT_EQ(results->PutModelDetails(id, "Laser Radial", 4.2, 0.8), "");
    EXPECT_EQ(id, laser);
    EXPECT_EQ(club->Value("SELECT Model || '/' || LOA || '/' || Draft FROM BoatType").toString(),
              "Laser Radial/4.2/0.8");

    club->Setting("LastModified", "before");
    int zero = 0;
    EXPECT_TRUE(FailedWith(results->PutModelDetails(zero, "Blaze", 0, 0), 3021, "PutModelDetails"));
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(club->Count("BoatType"), 1);
    EXPECT_EQ(club->Setting("LastModified"), "before");

    // A NaN is refused before anything is stored, so the count stays at the one model added above.
    int bad = -1;
    EXPECT_TRUE(
        FailedWith(results->PutModelDetails(bad, "Blaze", qQNaN(), 0), 13, "PutModelDetails"));
    EXPECT_EQ(club->Count("BoatType"), 1);
}

// The search text is taken literally: `%` and `_` are no wildcards and a quote does no harm to the
// query. Case is ignored beyond ASCII too, as "ørn 7" shows, and the beginning of a number isn't
// enough to match.
TEST_F(BoatsTest, FindBoatMatchesTheWholeSailNumberCaseBlind)
{
    const int gbr = club->Boat("Swift", "GBR1234T");
    const int obrien = club->Boat("Irish", "O'BRIEN1");
    const int percent = club->Boat("Odd", "5%_");
    const int nordic = club->Boat("Ørn", "ØRN 7");
    club->Boat("Other", "GBR1234");
    const struct
    {
        const char* search;
        QVariant id; // null: nothing matches
    } cases[] = {
        {"gbr1234t", gbr},  {"O'BRIEN1", obrien}, {"o'brien1", obrien}, {"5%_", percent},
        {"5%", QVariant()}, {"GBR%", QVariant()}, {"ørn 7", nordic},    {"GBR123", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        RecordTable records = Sentinel();
        ASSERT_EQ(results->FindBoat(c.search, records), "");
        // No match still gives one row with one null cell, so a caller has to test the cell and
        // not the row count.
        ASSERT_EQ(records.Rows(), 1);
        ASSERT_EQ(records.Columns(), 1);
        EXPECT_EQ(records(0, 0), c.id);
    }

    // Sail numbers needn't be unique; with two boats differing only in case, both come back.
    club->Boat("Twin", "gbr1234t");
    RecordTable records;
    ASSERT_EQ(results->FindBoat("GBR1234T", records), "");
    EXPECT_EQ(records.Rows(), 2);
}

// Unlike the reads that leave the table as passed when they fail, FindBoat has replaced it with a
// single null cell even when connecting fails.
TEST_F(BoatsTest, FindBoatGivesOneEmptyCellAlsoWhenTheDataFileIsMissing)
{
    // The fixture's own access to the data file is given up before the file is renamed; nothing in
    // the test may use `club` after this.
    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    RecordTable records = Sentinel();
    EXPECT_TRUE(FailedWith(results->FindBoat("1", records), 53, "ConnectDb"));
    ASSERT_EQ(records.Rows(), 1);
    EXPECT_TRUE(records(0, 0).isNull());
}

// Series whose titles differ only in case share a row, so four entered series give three rows.
// Spring shows 5 April 2009, the earliest race over both years, although it was added second. Rows
// follow the title and not the date: Autumn comes first with its October race.
TEST_F(BoatsTest, GetSeriesForBoatGivesOneRowPerTitleWithItsEarliestRace)
{
    const int boat = club->Boat("Swift", "1");
    RecordTable records = Sentinel();
    EXPECT_EQ(results->GetSeriesForBoat(boat, records), "");
    EXPECT_EQ(records, Sentinel());

    const int spring2009 = club->Series("Spring");
    club->Race(spring2009, "R1", "2009-04-12");
    club->Race(spring2009, "R2", "2009-04-05");
    const int spring2010 = club->Series("SPRING");
    club->Race(spring2010, "R1", "2010-04-04");
    const int autumn = club->Series("Autumn");
    club->Race(autumn, "R1", "2009-10-01");
    const int other = club->Series("Summer");
    club->Race(other, "R1", "2011-06-01");
    const int noRaces = club->Series("Winter"); // being set up: counts, without a date
    for (int series : {spring2009, spring2010, autumn, noRaces})
        club->Entrant(series, boat, 0);
    // Only another boat enters Summer, so that title must not appear in the result.
    club->Entrant(other, club->Boat("Other", "2"), 0);

    ASSERT_EQ(results->GetSeriesForBoat(boat, records), "");
    ASSERT_EQ(records.Rows(), 3);
    EXPECT_EQ(records(0, 0), QVariant(QDate(2009, 10, 1)));
    EXPECT_EQ(records(1, 0), QVariant("Autumn"));
    EXPECT_EQ(records(0, 1), QVariant(QDate(2009, 4, 5)));
    // Either spelling of the merged title is accepted, hence the comparison in lower case.
    EXPECT_EQ(records(1, 1).toString().toLower(), "spring");
    EXPECT_TRUE(records(0, 2).isNull());
    EXPECT_EQ(records(1, 2), QVariant("Winter"));
}

// Here the race exists but its date is null, which differs from a series with no races; both have
// to keep their row with an empty date.
TEST_F(BoatsTest, GetSeriesForBoatListsASeriesWhoseRacesHaveNoDate)
{
    const int boat = club->Boat("Swift", "1");
    const int undated = club->Series("Undated");
    club->Race(undated, "R1", QVariant());
    club->Entrant(undated, boat, 0);
    RecordTable records;
    ASSERT_EQ(results->GetSeriesForBoat(boat, records), "");
    ASSERT_EQ(records.Rows(), 1);
    EXPECT_TRUE(records(0, 0).isNull());
    EXPECT_EQ(records(1, 0), QVariant("Undated"));
}

TEST_F(BoatsTest, GetBoatsOfModelListsByNameThenSailNumber)
{
    const int laser = club->Model("Laser");
    const int unused = club->Model("Blaze");
    club->Boat("swift", "GBR2", laser);
    club->Boat("Swift", "GBR10", laser);
    club->Boat("Arrow", "9", laser);
    club->Boat("Other", "5", 999);

    RecordTable records = Sentinel();
    EXPECT_EQ(results->GetBoatsOfModel(unused, records), "");
    EXPECT_EQ(records, Sentinel());

    ASSERT_EQ(results->GetBoatsOfModel(laser, records), "");
    ASSERT_EQ(records.Rows(), 3);
    EXPECT_EQ(records(0, 0), QVariant("Arrow"));
    // Sail numbers are ordered as text, so GBR10 comes before GBR2; by number it would be the
    // other way round.
    EXPECT_EQ(records(1, 1), QVariant("GBR10"));
    EXPECT_EQ(records(1, 2), QVariant("GBR2"));
}

// Two handicap types for one boat, plus one of a second boat, show that the removal goes by boat
// alone. The entrant, entry list and result rows stay, and so refer to a boat that is gone.
TEST_F(BoatsTest, RemoveBoatTakesItsHandicapsOfEveryTypeAndKeepsItsEntries)
{
    const int boat = club->Boat("Swift", "1");
    const int other = club->Boat("Other", "2");
    const int py = club->HandicapType("PY");
    club->Handicap(boat, kDefaultHandicapType, 0.95, "2009-01-01");
    club->Handicap(boat, py, 1100, "2009-01-01");
    club->Handicap(other, py, 1050, "2009-01-01");
    const int series = club->Series("Spring");
    const int race = club->Race(series, "R1", "2009-04-05");
    const int entrant = club->Entrant(series, boat, 0, 0, 0, {race});
    club->Result(race, entrant, {});

    EXPECT_EQ(results->RemoveBoat(boat), "");
    EXPECT_EQ(club->Count("Boat"), 1);
    EXPECT_EQ(club->Value("SELECT count(*) FROM Handicap WHERE Boat = ?", {boat}).toInt(), 0);
    EXPECT_EQ(club->Count("Handicap"), 1);
    EXPECT_EQ(club->Count("Entrant"), 1);
    EXPECT_EQ(club->Count("EntryList"), 1);
    EXPECT_EQ(club->Count("Results"), 1);
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

// The boat keeps the Id of the deleted model. That is the state in which GetBoats lists a boat
// with a null model name.
TEST_F(BoatsTest, RemoveModelKeepsTheBoatsOfTheModel)
{
    const int model = club->Model("Laser");
    club->Boat("Swift", "1", model);
    EXPECT_EQ(results->RemoveModel(QVariant(model)), "");
    EXPECT_EQ(club->Count("BoatType"), 0);
    EXPECT_EQ(club->Value("SELECT BoatType FROM Boat"), QVariant(model));
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

TEST_F(BoatsTest, RemovalsShowAFailureToOpenTheDataFile)
{
    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    const QString boat = results->RemoveBoat(1);
    const QString model = results->RemoveModel(1);
    EXPECT_TRUE(FailedWith(boat, 53, "ConnectDb"));
    // Both calls fail at the same step, in ConnectDb, so their texts are identical.
    EXPECT_EQ(model, boat);
    // The two removals show the failure themselves as well as returning it, one message per call.
    // The shown text lacks the first two characters of the returned one, so a caller that
    // displayed the result again would report it twice.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].title, "Error");
    EXPECT_EQ(messages.shown[0].text, boat.mid(2));
}
