/*
 * Checks how boats, results and start times are looked up and stored, by running the engine's
 * methods on a small club database. Each test enters its data through club, calls a method of
 * results, and then compares the returned message and the filled table, or reads the database
 * directly. An empty message means success; a failure returns a text that begins with "C-Error"
 * and names the method. Several lookups report "nothing found" as one row of null cells, not as an
 * error or an empty table. The LastModified setting shows whether a write was stamped.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {
// Cells are addressed column first, then row. A null cell and an empty text look the same in the
// list, so tests that care about the difference check isNull themselves.
QStringList Column(const RecordTable& table, int column)
{
    QStringList cells;
    for (int row = 0; row < table.Rows(); ++row)
        cells << table(column, row).toString();
    return cells;
}

// A table without rows doesn't pass, and neither does a cell with a number such as 0. The size is
// compared first, so the loop stays within the table.
bool IsOneEmptyRow(const RecordTable& table, int columns)
{
    if (table.Columns() != columns || table.Rows() != 1)
        return false;
    for (int c = 0; c < columns; ++c)
        if (!table(c, 0).isNull())
            return false;
    return true;
}
} // namespace

// A series with two classes and two races.
class ResultRowsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, before anything here uses club.
        EngineFixture::SetUp();
        series = club->Series("Summer");
        fast = club->Class(series, "Fast");
        cruisers = club->Class(series, "Cruisers");
        race = club->Race(series, "Race 1", "2009-05-03");
        // The second race lets tests show that an entry or result counts only for its own race.
        nextRace = club->Race(series, "Race 2", "2009-05-10");
    }

    // Returns the id of the entrant, not of the boat. Passing 0 as cls enters the boat in no
    // class.
    int EnterBoat(const QString& name, const QString& sailNo, int cls, int inRace)
    {
        return club->Entrant(series, club->Boat(name, sailNo), cls, 0, 0, {inRace});
    }

    int series = 0, fast = 0, cruisers = 0, race = 0, nextRace = 0;
};

// The codes have a gap: row 1 holds 2 but row 7 holds 9. A code can't be used as a row index.
TEST_F(ResultRowsTest, GetStatusListsTheStatusesByCode)
{
    RecordTable statuses;
    EXPECT_EQ(results->GetStatus(statuses), "");
    ASSERT_EQ(statuses.Rows(), 9);
    ASSERT_EQ(statuses.Columns(), 3);
    EXPECT_EQ(statuses(0, 1).toInt(), 2);
    EXPECT_EQ(statuses(1, 1).toString(), "DNC");
    EXPECT_EQ(statuses(0, 7).toInt(), 9);
    EXPECT_EQ(statuses(2, 7).toString(), "Finished");
}

// Without statuses the method reports an error instead of an empty list, and the caller's table
// keeps its contents.
TEST_F(ResultRowsTest, GetStatusFailsOnAnEmptyStatusTable)
{
    club->Exec("DELETE FROM Status");
    RecordTable statuses(1, 1);
    statuses(0, 0) = "kept";
    const QString message = results->GetStatus(statuses);
    EXPECT_TRUE(message.startsWith("C-Error  3021 raised by Sailtally in GetStatus\r"))
        << message.toStdString();
    EXPECT_EQ(statuses(0, 0).toString(), "kept");
}

// Digits alone match the number inside a sail number, so 1234 finds GBR1234T and gbr1234 but not
// 12345. Letters with digits must match the full sail number, in either case, so GBR1234 doesn't
// find GBR1234T. Other text is compared with the start of the name. The characters % and _ stand
// for themselves, and a number too long for an integer finds nothing instead of failing.
TEST_F(ResultRowsTest, GetBoatInRaceSearchesBySailNumberFullSailNumberOrName)
{
    EnterBoat("Sea Breeze", "GBR1234T", fast, race);
    EnterBoat("sea anemone", "gbr1234", cruisers, race);
    EnterBoat("Seahorse", "12345", fast, race);
    EnterBoat("O'Hara's Dream", "IRL 77", fast, race);
    EnterBoat("OHara", "IRL 78", fast, race);
    EnterBoat("a_b Runner", "X1", fast, race);
    EnterBoat("aXb Runner", "X2", fast, race);
    EnterBoat("Sea Fever", "GBR1234", fast, nextRace); // not on this race's entry list
    EnterBoat("Seaward", "GBR1234", 0, race);          // in no class
    const int otherSeries = club->Series("Winter");
    // This boat matches both 1234 and Sea but sails in a race of another series, so it must not
    // turn up.
    club->Entrant(otherSeries, club->Boat("Sea Urchin", "1234"), club->Class(otherSeries, "All"), 0,
                  0, {club->Race(otherSeries, "W1", "2009-05-03")});

    const struct
    {
        const char* typed;
        QStringList found; // in the order returned; empty: nothing found
    } cases[] = {
        {"1234", {"Sea Breeze", "sea anemone"}},
        {"GBR1234", {"sea anemone"}},
        {"gbr1234T", {"Sea Breeze"}},
        {"Sea", {"sea anemone", "Sea Breeze", "Seahorse"}},
        {"sea", {"sea anemone", "Sea Breeze", "Seahorse"}},
        {"O'Hara", {"O'Hara's Dream"}},
        {"a_b", {"a_b Runner"}},
        {"%", {}},
        {"Zephyr", {}},
        {"", {}},
        {"99999999999999999999999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordTable found;
        EXPECT_EQ(results->GetBoatInRace(race, QString::fromUtf8(c.typed), found), "");
        // The table for no match has one column and that for a match has four, so callers can't
        // assume the width.
        if (c.found.isEmpty()) {
            EXPECT_TRUE(IsOneEmptyRow(found, 1));
            continue;
        }
        ASSERT_EQ(found.Columns(), 4);
        QStringList names = Column(found, 1);
        // Calling front on an empty string is not allowed; the case with empty text has already
        // left the loop above. The sort is case-sensitive and puts capitals first, so the expected
        // list has "Sea Breeze" before "sea anemone", the reverse of the name searches.
        if (QString(c.typed).front().isDigit())
            names.sort(); // boats of one sail number come in no set order
        EXPECT_EQ(names, c.found);
    }

    RecordTable found;
    results->GetBoatInRace(race, "O'H", found);
    ASSERT_EQ(found.Rows(), 1);
    EXPECT_EQ(found(2, 0).toString(), "IRL 77");
    EXPECT_EQ(found(3, 0).toString(), "Fast");
    // Column 0 is the entrant's id, which the result methods take, and not the boat's.
    EXPECT_EQ(found(0, 0).toInt(), club->Value("SELECT Entrant.Id FROM Entrant INNER JOIN Boat "
                                               "ON Boat.Id = Entrant.Boat WHERE BoatName = ?",
                                               {"O'Hara's Dream"})
                                       .toInt());
}

TEST_F(ResultRowsTest, GetResultGivesSevenEmptyCellsWithoutAResult)
{
    const int entrant = EnterBoat("Sea Breeze", "GBR1234T", fast, race);
    RecordTable result;
    EXPECT_EQ(results->GetResult(race, entrant, result), "");
    EXPECT_TRUE(IsOneEmptyRow(result, 7));

    // The values are finish, status, the penalties in minutes, percent and places, and the notes.
    // They come back in columns 1 to 6, after the result's own id.
    const int id =
        club->Result(race, entrant, {"2009-05-03 14:30:05", 9, 2, 0, -1, QString("Redress")});
    EXPECT_EQ(results->GetResult(race, entrant, result), "");
    ASSERT_EQ(result.Rows(), 1);
    EXPECT_EQ(result(0, 0).toInt(), id);
    // The stored time is returned as UTC with an unchanged clock reading.
    EXPECT_EQ(result(1, 0).toDateTime(), QDateTime(QDate(2009, 5, 3), QTime(14, 30, 5), Qt::UTC));
    EXPECT_EQ(result(2, 0).toInt(), 9);
    EXPECT_EQ(result(3, 0).toDouble(), 2);
    EXPECT_EQ(result(5, 0).toDouble(), -1);
    EXPECT_EQ(result(6, 0).toString(), "Redress");
    // The table still holds the row found before, so this also shows that old values are replaced
    // by nulls.
    EXPECT_EQ(results->GetResult(nextRace, entrant, result), "");
    EXPECT_TRUE(IsOneEmptyRow(result, 7));
}

// Slashed dates are read day first, so 03/05/2009 is the 3rd of May, and the year 09 becomes 2009.
// The time is six digits without separators: 143005 is 14:30:05.
TEST_F(ResultRowsTest, PutResultStoresTheFinishFromEitherDateForm)
{
    const int entrant = EnterBoat("Sea Breeze", "GBR1234T", fast, race);
    for (const char* date : {"03 May 2009", "03/05/2009", "3/5/09"}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(results->PutResult(race, entrant, "143005", date, 9, "", "", "", ""), "");
        // Appending an empty text makes the query return the column as text, so the stored form
        // itself is compared.
        EXPECT_EQ(club->Value("SELECT FinishTime || '' FROM Results").toString(),
                  "2009-05-03 14:30:05");
    }
    EXPECT_EQ(club->Count("Results"), 1); // one row per race and entrant, updated
    const RecordTable row = club->Rows("SELECT Schedule, Entrant, Status, PenaltyMins, "
                                       "PenaltyPercent, PenaltyPoints, Notes, Points FROM Results");
    EXPECT_EQ(row(0, 0).toInt(), race);
    EXPECT_EQ(row(1, 0).toInt(), entrant);
    EXPECT_EQ(row(2, 0).toInt(), 9);
    // Penalties left empty are stored as 0, whereas empty notes below are stored as null.
    for (int c = 3; c <= 5; ++c) {
        EXPECT_FALSE(row(c, 0).isNull());
        EXPECT_EQ(row(c, 0).toDouble(), 0);
    }
    EXPECT_TRUE(row(6, 0).isNull());
    EXPECT_TRUE(row(7, 0).isNull()); // computed only when a report runs
    EXPECT_FALSE(club->Setting("LastModified").isEmpty());
}

TEST_F(ResultRowsTest, PutResultStoresStatusPenaltiesAndNotesAndUpdatesInPlace)
{
    const int entrant = EnterBoat("Sea Breeze", "GBR1234T", fast, race);
    EXPECT_EQ(results->PutResult(race, entrant, "143005", "03 May 2009", 9, "2", "10", "1",
                                 "O'Brien's 50% protest"),
              "");
    // An empty time clears the finish even though a date is passed. The empty percent likewise
    // resets the earlier 10 to 0: a call replaces the whole result and keeps nothing from the
    // previous one.
    EXPECT_EQ(results->PutResult(race, entrant, "", "03 May 2009", 4, "1.5", "", "-2", "Retired"),
              "");
    const RecordTable row = club->Rows("SELECT FinishTime, Status, PenaltyMins, PenaltyPercent, "
                                       "PenaltyPoints, Notes FROM Results");
    ASSERT_EQ(row.Rows(), 1);
    EXPECT_TRUE(row(0, 0).isNull());
    EXPECT_EQ(row(1, 0).toInt(), 4);
    EXPECT_EQ(row(2, 0).toDouble(), 1.5);
    EXPECT_EQ(row(3, 0).toDouble(), 0);
    EXPECT_EQ(row(4, 0).toDouble(), -2);
    EXPECT_EQ(row(5, 0).toString(), "Retired");

    // Without a time the date may be empty too. The apostrophe and the percent sign must reach the
    // table unchanged.
    EXPECT_EQ(results->PutResult(race, entrant, "", "", 9, "", "", "", "O'Brien's 50% protest"),
              "");
    EXPECT_EQ(club->Value("SELECT Notes FROM Results").toString(), "O'Brien's 50% protest");
}

// Each case has one bad value: an impossible day, a word as the date, hour 25, or a penalty that
// is not a number. A single blank is refused, although an empty penalty counts as 0.
TEST_F(ResultRowsTest, PutResultRefusesADateOrPenaltyThatIsNotOneAndWritesNothing)
{
    const int entrant = EnterBoat("Sea Breeze", "GBR1234T", fast, race);
    const struct
    {
        const char *time, *date, *mins, *percent, *places;
    } cases[] = {
        {"143005", "32 May 2009", "", "", ""},   {"143005", "Saturday", "", "", ""},
        {"250000", "03 May 2009", "", "", ""},   {"143005", "03 May 2009", "two", "", ""},
        {"143005", "03 May 2009", "", "5%", ""}, {"143005", "03 May 2009", "", "", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringList({c.time, c.date, c.mins, c.percent, c.places}).join('|').toStdString());
        const QString message =
            results->PutResult(race, entrant, c.time, c.date, 9, c.mins, c.percent, c.places, "");
        EXPECT_TRUE(message.startsWith("C-Error  13 raised by Sailtally in PutResult\r"))
            << message.toStdString();
    }
    // Checked after all cases, so a row or a stamp left by any of them would show.
    EXPECT_EQ(club->Count("Results"), 0);
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

// Reading the start times also writes: classes of the series without a start in this race get one,
// with the current Comment and Footnote settings as notes. The second call finds both rows present
// and adds none, so the count stays 2.
TEST_F(ResultRowsTest, GetStartTimesAddsTheMissingStartsOnceWithTheNotesOfTheMoment)
{
    club->Setting("Comment", "Light winds");
    club->Setting("Footnote", QVariant());
    const int winter = club->Series("Winter");
    club->Class(winter, "Frostbite"); // another series' class gets no start here

    RecordTable starts;
    EXPECT_EQ(results->GetStartTimes(series, race, starts), "");
    EXPECT_EQ(results->GetStartTimes(series, race, starts), "");
    EXPECT_EQ(club->Count("Start"), 2);
    ASSERT_EQ(starts.Rows(), 2);
    ASSERT_EQ(starts.Columns(), 9);
    EXPECT_EQ(Column(starts, 3), QStringList({"Cruisers", "Fast"}));
    EXPECT_EQ(starts(0, 0).toInt(), series);
    EXPECT_EQ(starts(1, 0).toInt(), cruisers);
    EXPECT_EQ(starts(2, 0).toInt(),
              club->Value("SELECT Id FROM Start WHERE Class = ?", {cruisers}).toInt());
    // An added start has no time until one is set.
    EXPECT_TRUE(starts(4, 0).isNull());
    EXPECT_EQ(starts(5, 0).toInt(), race);
    EXPECT_EQ(starts(6, 0).toString(), "Light winds");
    EXPECT_TRUE(starts(7, 0).isNull());
    EXPECT_EQ(starts(8, 0).toDate(), QDate(2009, 5, 3));

    // A class added later gets its start with the settings of that time; the others keep theirs.
    club->Setting("Comment", "");
    club->Setting("Footnote", "Protests within the hour");
    club->Class(series, "dinghies");
    EXPECT_EQ(results->GetStartTimes(series, race, starts), "");
    EXPECT_EQ(club->Count("Start"), 3);
    // Names are sorted without regard to case; otherwise "dinghies" would come after "Fast".
    EXPECT_EQ(Column(starts, 3), QStringList({"Cruisers", "dinghies", "Fast"}));
    // Row 1 is the new class. The Comment setting was an empty text by then, which is stored as a
    // null note.
    EXPECT_TRUE(starts(6, 1).isNull());
    EXPECT_EQ(starts(7, 1).toString(), "Protests within the hour");
    EXPECT_EQ(starts(6, 0).toString(), "Light winds");
}

TEST_F(ResultRowsTest, GetStartTimesKeepsExistingStartsAndLeavesTheTableWithoutClasses)
{
    const int start = club->Start(race, fast, "2009-05-03 10:00:00", "Own note");
    RecordTable starts;
    EXPECT_EQ(results->GetStartTimes(series, race, starts), "");
    EXPECT_EQ(club->Count("Start"), 2);
    ASSERT_EQ(starts.Rows(), 2);
    // Fast is in row 1 because the start added for Cruisers sorts before it.
    EXPECT_EQ(starts(2, 1).toInt(), start);
    EXPECT_EQ(starts(4, 1).toDateTime(), QDateTime(QDate(2009, 5, 3), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(starts(6, 1).toString(), "Own note");

    const int empty = club->Series("Empty");
    RecordTable kept(1, 1);
    kept(0, 0) = "kept";
    // For a series without classes the caller's table is left untouched, so a caller that reuses a
    // table must not take old rows for an answer.
    EXPECT_EQ(results->GetStartTimes(empty, club->Race(empty, "E1", "2009-06-01"), kept), "");
    EXPECT_EQ(kept(0, 0).toString(), "kept");
}

TEST_F(ResultRowsTest, GetStartTimeForEntrantFallsBackToTheClassName)
{
    const int started = EnterBoat("Sea Breeze", "GBR1234T", fast, race);
    const int waiting = EnterBoat("Seahorse", "12345", cruisers, race);
    const int startFast = club->Start(race, fast, "2009-05-03 10:05:00");
    // The start row exists but has no time, which is the first of the two fallback cases below.
    club->Start(race, cruisers, QVariant());

    RecordTable start;
    EXPECT_EQ(results->GetStartTimeForEntrant(race, started, start), "");
    ASSERT_EQ(start.Rows(), 1);
    EXPECT_EQ(start(0, 0).toString(), "Fast");
    EXPECT_EQ(start(1, 0).toDateTime(), QDateTime(QDate(2009, 5, 3), QTime(10, 5), Qt::UTC));
    EXPECT_EQ(start(2, 0).toInt(), race);
    EXPECT_EQ(start(3, 0).toInt(), startFast);

    // A start without a time, and no start row in the race, give the same fallback row.
    for (const auto& [schedule, entrant] : {std::pair{race, waiting}, {nextRace, started}}) {
        SCOPED_TRACE(entrant);
        EXPECT_EQ(results->GetStartTimeForEntrant(schedule, entrant, start), "");
        ASSERT_EQ(start.Rows(), 1);
        // The class name comes from the entry, so it is known even when the race has no start row.
        EXPECT_EQ(start(0, 0).toString(), entrant == started ? "Fast" : "Cruisers");
        EXPECT_EQ(start(1, 0).toString(), "");
        // The time cell is an empty text and not a null, so a caller that tests only isNull would
        // take it for a time.
        EXPECT_FALSE(start(1, 0).isNull());
        EXPECT_EQ(start(2, 0).toString(), "");
        EXPECT_EQ(start(3, 0).toInt(), 0);
    }

    // Without a class there is no name to fall back on, and the row consists of nulls.
    const int classless = EnterBoat("Seaward", "K9", 0, race);
    EXPECT_EQ(results->GetStartTimeForEntrant(race, classless, start), "");
    EXPECT_TRUE(IsOneEmptyRow(start, 4));
}

// A null time clears the start and an empty note is stored as null. The second call replaces all
// three values, so "O'Brien's note" is gone although only the footnote was given a text.
TEST_F(ResultRowsTest, PutStartTimeSetsOrClearsTheStartAndStamps)
{
    const int start = club->Start(race, fast, QVariant(), "Old");
    EXPECT_EQ(results->PutStartTime(start, QDateTime(QDate(2009, 5, 3), QTime(10, 5), Qt::UTC),
                                    "O'Brien's note", ""),
              "");
    RecordTable row = club->Rows("SELECT StartTime || '', TopNote, Footnote FROM Start");
    EXPECT_EQ(row(0, 0).toString(), "2009-05-03 10:05:00");
    EXPECT_EQ(row(1, 0).toString(), "O'Brien's note");
    EXPECT_TRUE(row(2, 0).isNull());
    EXPECT_FALSE(club->Setting("LastModified").isEmpty());

    EXPECT_EQ(results->PutStartTime(start, QVariant(), "", "Foot"), "");
    row = club->Rows("SELECT StartTime, TopNote, Footnote FROM Start");
    EXPECT_TRUE(row(0, 0).isNull());
    EXPECT_TRUE(row(1, 0).isNull());
    EXPECT_EQ(row(2, 0).toString(), "Foot");
}

// An id without a start row is an error, not a silent update of nothing. A text that is no time is
// refused for an existing start too, with a different error number.
TEST_F(ResultRowsTest, PutStartTimeOfAMissingStartFailsWithoutStamping)
{
    const QString message = results->PutStartTime(99, QVariant(), "", "");
    EXPECT_TRUE(message.startsWith("C-Error  3021 raised by Sailtally in PutStartTime\r"))
        << message.toStdString();
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
    EXPECT_TRUE(results->PutStartTime(club->Start(race, fast, QVariant()), "not a time", "", "")
                    .startsWith("C-Error  13 raised by Sailtally in PutStartTime\r"));
}

TEST_F(ResultRowsTest, CheckResultsFindsTheEntryAndWhetherItHasResults)
{
    const int boat = club->Boat("Sea Breeze", "GBR1234T");
    const int entrant = club->Entrant(series, boat, fast, 0, 0, {race});

    // The id goes in as a boat and comes out as that boat's entrant in the series, or 0 if it has
    // none. In that case the flag is not written, so it means something only when the id is not 0.
    int id = club->Boat("Not entered", "X1");
    bool found = true;
    EXPECT_EQ(results->CheckResults(series, id, found), "");
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(found); // left as passed

    id = boat;
    EXPECT_EQ(results->CheckResults(series, id, found), "");
    EXPECT_EQ(id, entrant);
    EXPECT_FALSE(found);

    // Results without a finish time count as well, and two of them still give a single entrant id.
    club->Result(race, entrant, {QVariant(), 2});
    club->Result(nextRace, entrant, {QVariant(), 2});
    // The previous call replaced the boat id with the entrant id, so it has to be set again.
    id = boat;
    EXPECT_EQ(results->CheckResults(series, id, found), "");
    EXPECT_EQ(id, entrant);
    EXPECT_TRUE(found);
}
