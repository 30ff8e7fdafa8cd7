/*
 * Tests how scoring and discard systems are listed, saved, removed and traced to the series that
 * use them. Most tests save through Save, which supplies defaults for the arguments of PutScoring,
 * and then compare database rows as text made by Row and PointsRows. An empty returned text means
 * success, and Id 0 asks for a new system. Counts are measured against the starting data: one
 * scoring system, Low point, with 15 Points rows, and one discard system, Standard, with 5
 * Discards rows.
 */
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {
using Grid = std::array<std::array<QString, 5>, 2>;

// The values of the scoring window: places 1 to 7, then the three status groups' values and
// minimums (4, 5, 7, 8 / 1, 3, 6 / 2).
std::array<QVariant, 13> PointsOf(double first, double statusValue = 1)
{
    // PointsOf(1) gives places 1 to 7 and group values 1, 2 and 3. PointsOf(0, 2) gives places 0
    // to 6 and group values 2, 3 and 4, so swapping one for the other changes the Value of all 15
    // rows.
    std::array<QVariant, 13> points;
    for (int k = 0; k < 7; ++k)
        points[k] = QString::number(first + k);
    points[7] = QString::number(statusValue);
    points[8] = QString::number(statusValue + 1);
    points[9] = QString::number(statusValue + 2);
    points[10] = "0";
    points[11] = "0.5";
    points[12] = 0; // the window passes the number 0 for an empty minimum
    return points;
}

// The first row holds the races run and the second the discards, matched column by column: here 4
// races and 1 discard, with four columns left blank.
const Grid kOneFromFour = {{{"4", "", "", "", ""}, {"1", "", "", "", ""}}};

// A null cell becomes a dash, which keeps it apart from an empty text. A place row, for example,
// reads 9 1 - 1 -.
QString Row(const RecordTable& t, int row)
{
    QStringList cells;
    for (int c = 0; c < t.Columns(); ++c)
        cells << (t(c, row).isNull() ? QStringLiteral("-") : t(c, row).toString());
    return cells.join(' ');
}
} // namespace

class ScoringSystemsTest : public EngineFixture
{
protected:
    // The fixed 1, 0, 0 come back as the Base of the three status groups, in the order used by
    // PointsOf: 1 for statuses 4, 5, 7 and 8, and 0 for the others. The same call saves the
    // discard system too, so a test that leaves out those arguments rewrites Standard.
    QString Save(int scoringId, const QString& name, int discardsId = kDefaultDiscards,
                 const QString& discardName = "Standard", const Grid& grid = kOneFromFour,
                 const std::array<QVariant, 13>& points = PointsOf(1))
    {
        return results->PutScoring(scoringId, name, discardsId, discardName, 1, 0, 0, points, grid);
    }

    // The Points rows of a system as "Status Place Base Value MinValue", in `order`.
    QStringList PointsRows(int scoring, const QString& order = "Status, Place")
    {
        // The order is pasted into the SQL and has to be a valid ORDER BY list. The default puts
        // statuses 1 to 8 first and then the places, which share status 9.
        const RecordTable t = club->Rows("SELECT Status, Place, Base, Value, MinValue FROM Points "
                                         "WHERE Scoring = ? ORDER BY " +
                                             order,
                                         {scoring});
        QStringList rows;
        for (int r = 0; r < t.Rows(); ++r)
            rows << Row(t, r);
        return rows;
    }

    int SystemId(const QString& table, const QString& name)
    {
        return club->Value("SELECT Id FROM " + table + " WHERE Description = ?", {name}).toInt();
    }
};

// Names are sorted without regard to case; by character code, bonus point would come after Low
// point. Reading an empty table is a failure, and the caller's table then stays as it was, here
// with its single column.
TEST_F(ScoringSystemsTest, ListsAreOrderedByNameAndAnEmptyListFails)
{
    club->Exec("INSERT INTO Scoring (Description) VALUES ('bonus point'), ('Appendix A')");
    RecordTable systems;
    EXPECT_EQ(results->GetScoring(systems), "");
    ASSERT_EQ(systems.Columns(), 2);
    EXPECT_EQ(Row(systems, 0), "3 Appendix A");
    EXPECT_EQ(Row(systems, 1), "2 bonus point");
    EXPECT_EQ(Row(systems, 2), "1 Low point");
    EXPECT_EQ(results->GetDiscards(systems), "");
    EXPECT_EQ(Row(systems, 0), "1 Standard");

    const struct
    {
        const char* table;
        const char* tag;
        std::function<QString(RecordTable&)> read;
    } cases[] = {
        {"Scoring", "GetScoring", [&](RecordTable& t) { return results->GetScoring(t); }},
        {"DiscardSystem", "GetDiscards", [&](RecordTable& t) { return results->GetDiscards(t); }},
        {"Points", "GetScoringDetail",
         [&](RecordTable& t) { return results->GetScoringDetail(1, t); }},
        {"Discards", "GetDiscardDetail",
         [&](RecordTable& t) { return results->GetDiscardDetail(1, t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The deletions add up from case to case, but each reader is checked right after its own
        // table has been emptied.
        club->Exec(QStringLiteral("DELETE FROM ") + c.table);
        RecordTable kept(1, 1);
        const QString message = c.read(kept);
        EXPECT_TRUE(message.startsWith(QStringLiteral("C-Error  3021 raised by Sailtally in ") +
                                       c.tag + "\r"))
            << message.toStdString();
        EXPECT_EQ(kept.Columns(), 1);
    }
}

// The fifteen rows are one for each of the statuses 1 to 8 and one for each of the places 1 to 7.
// The apostrophe and the percent sign in the name must reach the database unchanged.
TEST_F(ScoringSystemsTest, ANewSystemGetsFifteenPointsRowsInTheLayout)
{
    EXPECT_EQ(Save(0, "Club's 50% rule"), "");
    const int id = SystemId("Scoring", "Club's 50% rule");
    ASSERT_GT(id, 1);
    EXPECT_EQ(club->Count("Scoring"), 2);
    // Each status takes Value and MinValue from its group: 1 and 0 for 4, 5, 7 and 8, 2 and 0.5
    // for 1, 3 and 6, 3 and 0 for 2. Place rows have neither Base nor MinValue.
    const QStringList layout = {
        "1 - 0 2 0.5", "2 - 0 3 0", "3 - 0 2 0.5", "4 - 1 1 0", "5 - 1 1 0",
        "6 - 0 2 0.5", "7 - 1 1 0", "8 - 1 1 0",   "9 1 - 1 -", "9 2 - 2 -",
        "9 3 - 3 -",   "9 4 - 4 -", "9 5 - 5 -",   "9 6 - 6 -", "9 7 - 7 -",
    };
    EXPECT_EQ(PointsRows(id), layout);

    RecordTable detail;
    EXPECT_EQ(results->GetScoringDetail(id, detail), "");
    ASSERT_EQ(detail.Rows(), 15);
    for (int r = 0; r < 15; ++r)
        EXPECT_EQ(Row(detail, r), layout[r]);

    // The race points order: places first, so status s is row s + 6.
    const QStringList placesFirst = PointsRows(id, "(Status = 9) DESC, Place, Status");
    // Rows 0 to 6 are the seven places, so status 1 is row 7 and status 8 is row 14.
    for (int s = 1; s <= 8; ++s)
        EXPECT_TRUE(placesFirst[s + 6].startsWith(QString::number(s) + " -"));
    // A completed save stamps LastModified; the tests of refused saves check that it is still
    // empty.
    EXPECT_FALSE(club->Setting("LastModified").isEmpty());
}

// Saving under an existing Id must update rows and not add any, so all the counts stay at their
// starting values. Changing Standard to standard also shows that a system's own name, in another
// letter case, is no clash.
TEST_F(ScoringSystemsTest, SavingAgainOrRenamingRewritesTheSameRows)
{
    EXPECT_EQ(Save(kDefaultScoring, "Low point", kDefaultDiscards, "Standard", kOneFromFour,
                   PointsOf(0, 2)),
              "");
    EXPECT_EQ(Save(kDefaultScoring, "LOW POINT revised", kDefaultDiscards, "standard"), "");
    EXPECT_EQ(club->Count("Scoring"), 1);
    EXPECT_EQ(club->Count("Points"), 15);
    EXPECT_EQ(club->Count("DiscardSystem"), 1);
    EXPECT_EQ(club->Count("Discards"), 5);
    EXPECT_EQ(SystemId("Scoring", "LOW POINT revised"), kDefaultScoring);
    EXPECT_EQ(SystemId("DiscardSystem", "standard"), kDefaultDiscards);
    // These values come from the second save; the first had stored 3 for status 1 and 6 for place
    // 7.
    EXPECT_EQ(PointsRows(kDefaultScoring).first(), "1 - 0 2 0.5");
    EXPECT_EQ(PointsRows(kDefaultScoring).last(), "9 7 - 7 -");
}

// A name held by a different Id is refused before anything is written. The Ø matters because
// SQLite's built-in case folding covers ASCII only and would not see ØRN and Ørn as equal.
TEST_F(ScoringSystemsTest, ANameOfAnotherSystemIsRefusedInAnyLetterCase)
{
    const int other = club->Value("SELECT max(Id) FROM Scoring").toInt() + 1;
    club->Exec("INSERT INTO Scoring (Id, Description) VALUES (?, 'Ørn bonus')", {other});
    const QString before = PointsRows(kDefaultScoring).join('|');

    for (const char* name : {"low POINT", "ØRN BONUS"}) {
        SCOPED_TRACE(name);
        // Each name is tried on the system that does not own it: low POINT on the Ørn system and
        // ØRN BONUS on the default one.
        const int id = QString(name).startsWith("low") ? other : kDefaultScoring;
        EXPECT_EQ(Save(id, QString::fromUtf8(name)), "E-Another scoring system named '" +
                                                         QString::fromUtf8(name) +
                                                         "' already exists");
    }
    EXPECT_EQ(Save(0, "Low point"), "E-Another scoring system named 'Low point' already exists");
    EXPECT_EQ(club->Count("Scoring"), 2);
    EXPECT_EQ(club->Count("Points"), 15);
    EXPECT_EQ(PointsRows(kDefaultScoring).join('|'), before);
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

TEST_F(ScoringSystemsTest, ASystemWithFewerRowsGetsTheMissingOnesAndTheLayoutEverywhere)
{
    // Only the seven place rows: the first seven positions become status rows.
    club->Exec("INSERT INTO Scoring (Id, Description) VALUES (5, 'Places only')");
    for (int place = 1; place <= 7; ++place)
        club->Exec("INSERT INTO Points (Scoring, Place, Status, Base, Value, MinValue) "
                   "VALUES (5, ?, 9, 1, ?, 3)",
                   {place, place});
    // The seven existing rows are reused by position as statuses 1 to 7, and eight more are added
    // for status 8 and the places. The old Base 1 and MinValue 3 must not show up in the place
    // rows.
    EXPECT_EQ(Save(5, "Places only"), "");
    const QStringList rows = PointsRows(5);
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[0], "1 - 0 2 0.5");
    EXPECT_EQ(rows[7], "8 - 1 1 0");
    EXPECT_EQ(rows[8], "9 1 - 1 -");
    const QStringList placesFirst = PointsRows(5, "(Status = 9) DESC, Place, Status");
    for (int s = 1; s <= 8; ++s)
        EXPECT_TRUE(placesFirst[s + 6].startsWith(QString::number(s) + " -")) << s;
}

// Cells that are empty or not a number are stored as null one by one: the third column loses its x
// but keeps its discard of 1. Blank columns still get a row, so there are five in the order of the
// grid.
TEST_F(ScoringSystemsTest, TheDiscardGridStoresFiveRowsFilledOrNull)
{
    const Grid grid = {{{"", "8", "x", "3", ""}, {"", "2", "1", "1", "1"}}};
    EXPECT_EQ(Save(kDefaultScoring, "Low point", 0, "Long series", grid), "");
    const int id = SystemId("DiscardSystem", "Long series");
    ASSERT_GT(id, kDefaultDiscards);
    const RecordTable stored = club->Rows(
        "SELECT RacesRun, Discards FROM Discards WHERE DiscardSystem = ? ORDER BY rowid", {id});
    ASSERT_EQ(stored.Rows(), 5);
    const char* expected[] = {"- -", "8 2", "- 1", "3 1", "- 1"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Row(stored, r), expected[r]);

    RecordTable detail;
    EXPECT_EQ(results->GetDiscardDetail(id, detail), "");
    ASSERT_EQ(detail.Rows(), 5);
    // Reading back sorts by races run with nulls last, so 3 comes before 8 although it was stored
    // after it.
    EXPECT_EQ(Row(detail, 0), "3 1");
    EXPECT_EQ(Row(detail, 1), "8 2");
    EXPECT_TRUE(detail(0, 2).isNull());
}

// The scoring system is written before the discard name is checked, and the refusal does not undo
// it. An error text from PutScoring therefore does not mean that nothing was saved: Bonus exists
// with its 15 rows, while Standard keeps its name and LastModified stays empty.
TEST_F(ScoringSystemsTest, ADiscardNameClashLeavesTheScoringSystemSaved)
{
    club->Exec("INSERT INTO DiscardSystem (Description) VALUES ('None')");
    EXPECT_EQ(Save(0, "Bonus", kDefaultDiscards, "NONE"),
              "E-Another discard system named 'NONE' already exists");
    const int bonus = SystemId("Scoring", "Bonus");
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(PointsRows(bonus).size(), 15);
    EXPECT_EQ(club->Value("SELECT Description FROM DiscardSystem WHERE Id = 1").toString(),
              "Standard");
    EXPECT_EQ(club->Count("Discards"), 5);
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

TEST_F(ScoringSystemsTest, APointsValueThatIsNoNumberFailsAndWritesNothing)
{
    auto points = PointsOf(1);
    // Index 4 is the value for fifth place. The four good values before it must not reach the
    // table either.
    points[4] = "five";
    const QString message = Save(0, "Broken", kDefaultDiscards, "Standard", kOneFromFour, points);
    EXPECT_TRUE(message.startsWith("C-Error  13 raised by Sailtally in PutScoring\r"))
        << message.toStdString();
    EXPECT_EQ(club->Count("Scoring"), 1);
    EXPECT_EQ(club->Count("Points"), 15);
}

// Removing a system deletes its own row but not its Points or Discards rows. If the old Id were
// used again, a new system would pick up those leftovers, so saving under a removed Id creates the
// system under a different one.
TEST_F(ScoringSystemsTest, ANewSystemNeverTakesOverTheRowsOfARemovedOne)
{
    EXPECT_EQ(results->RemoveScoring(kDefaultScoring), "");
    EXPECT_EQ(club->Count("Scoring"), 0);
    EXPECT_EQ(club->Count("Points"), 15); // left behind, unreachable
    // The window may still hold the removed system's Id when a new name is saved.
    EXPECT_EQ(Save(kDefaultScoring, "Fresh"), "");
    const int fresh = SystemId("Scoring", "Fresh");
    EXPECT_NE(fresh, kDefaultScoring);
    EXPECT_EQ(PointsRows(fresh).size(), 15);
    // The leftover rows are untouched: status 1 still has Value 1 and MinValue 0, where the save
    // would have written 2 and 0.5.
    EXPECT_EQ(PointsRows(kDefaultScoring, "rowid").first(), "1 - 0 1 0");

    EXPECT_EQ(results->RemoveDiscardSystem(kDefaultDiscards), "");
    EXPECT_EQ(club->Count("DiscardSystem"), 0);
    EXPECT_EQ(club->Count("Discards"), 5);
    // An Id that is not a number fails with the same error 13 as a bad points value.
    EXPECT_TRUE(results->RemoveScoring(QString("abc")).startsWith("C-Error  13"));
}

TEST_F(ScoringSystemsTest, RemovalShowsAFailedConnectionAtOnce)
{
    // The test's own connection is let go first, because Windows can refuse to rename a file that
    // is still open.
    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    // Both removals have the same signature, so one loop can call them through a member pointer.
    // Clearing the shown messages each time makes the count of 1 apply to that call alone.
    for (auto remove : {&clResults::RemoveScoring, &clResults::RemoveDiscardSystem}) {
        messages.shown.clear();
        const QString message = (results.get()->*remove)(1);
        EXPECT_TRUE(message.startsWith("C-Error  53 raised by Sailtally in ConnectDb\r"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    }
}

// Series are grouped by title without regard to case, so four series give three rows. Summer and
// SUMMER share one row dated 4 May 2008, the earliest race of either, although Summer's own races
// were added with the later date first.
TEST_F(ScoringSystemsTest, SeriesUsingASystemAreListedByTitleWithTheirFirstRace)
{
    const int summer = club->Series("Summer");
    club->Race(summer, "S1", "2009-06-07");
    club->Race(summer, "S2", "2009-05-03");
    const int summerAgain = club->Series("SUMMER");
    club->Race(summerAgain, "S1", "2008-05-04");
    const int autumn = club->Series("Autumn", kDefaultScoring, 7);
    club->Race(autumn, "A1", "2009-09-06");
    club->Series("Winter"); // being set up: listed without a date

    RecordTable series;
    EXPECT_EQ(results->GetSeriesUsingScoring(kDefaultScoring, series), "");
    ASSERT_EQ(series.Rows(), 3);
    EXPECT_EQ(series(0, 0).toString(), "Autumn");
    EXPECT_EQ(series(1, 0).toDate(), QDate(2009, 9, 6));
    // Either spelling may stand for the group, so the check ignores letter case.
    EXPECT_EQ(series(0, 1).toString().toLower(), "summer");
    EXPECT_EQ(series(1, 1).toDate(), QDate(2008, 5, 4));
    EXPECT_EQ(series(0, 2).toString(), "Winter");
    EXPECT_TRUE(series(1, 2).isNull());
    EXPECT_EQ(results->GetSeriesUsingDiscard(kDefaultDiscards, series), "");
    // Autumn uses discard system 7, which leaves the summer group and Winter.
    EXPECT_EQ(series.Rows(), 2);

    RecordTable kept(1, 1);
    kept(0, 0) = "kept";
    // A system that no series uses is a success and leaves the table untouched, unlike the list
    // readers, which report an error when they find nothing.
    EXPECT_EQ(results->GetSeriesUsingScoring(9, kept), "");
    EXPECT_EQ(results->GetSeriesUsingDiscard(9, kept), "");
    EXPECT_EQ(kept(0, 0).toString(), "kept");
}

// A race without a date must not drop its series from the list. The series appears with a null
// date, just as Winter does with no races at all.
TEST_F(ScoringSystemsTest, ASeriesWhoseRacesHaveNoDateIsListedWithoutADate)
{
    const int undated = club->Series("Undated");
    club->Race(undated, "R1", QVariant());
    RecordTable series;
    EXPECT_EQ(results->GetSeriesUsingScoring(kDefaultScoring, series), "");
    ASSERT_EQ(series.Rows(), 1);
    EXPECT_EQ(series(0, 0).toString(), "Undated");
    EXPECT_TRUE(series(1, 0).isNull());
}
