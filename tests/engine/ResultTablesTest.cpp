/*
 * Checks the tables that GetSailtally and GetCumulativeResults build from a club's stored entries
 * and results. SetUp creates a series with one race and two classes; Entry then stores a boat's
 * result and writes its computed columns directly, so a test can fix points and times without
 * scoring. One test runs the whole chain instead, where the time, point and series steps must
 * precede the reads that use what they stored. Others cover ties, name order, filters and the
 * messages returned for missing results or overflow. Cells are read by column, then row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"

// The tables read what the computing steps stored; these tests write those values directly.
class ResultTablesTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base class provides club, which the lines below use, so its set-up runs first.
        EngineFixture::SetUp();
        person = club->Person("Ann", "Lee");
        model = club->Model("Laser");
        series = club->Series("Summer", kDefaultScoring, kDefaultDiscards, "Evening");
        slow = club->Class(series, "Slow"); // the lower Id, listed after Fast
        fast = club->Class(series, "Fast");
        race = club->Race(series, "Race 1", "2009-05-03", false, "R1");
        slowStart = club->Start(race, slow, "2009-05-03 10:05:00", "Slow top", "Slow foot");
        fastStart = club->Start(race, fast, "2009-05-03 10:00:00", "Fast top");
    }

    // What Entry writes for one result. The defaults describe a finish at 11:00 with a corrected
    // time of 3600 seconds. Status 9 is shown as an empty text, 2 as DNC.
    struct Stored
    {
        QVariant points;
        int status = 9;
        QVariant finish = "2009-05-03 11:00:00";
        QVariant corrected = 3600;
    };

    // A boat entered for the race with a result holding computed values; its Results.Id.
    int Entry(const QString& name, int cls, const Stored& s, int entrantType = 0,
              const QVariant& nameOnResults = QVariant(), int boatModel = -1)
    {
        // A negative boatModel means the fixture's model; 0 is passed on and gives a boat without
        // one, as for Golf.
        const int boat = club->Boat(name, "GBR " + name, boatModel < 0 ? model : boatModel, person);
        const int entrant =
            club->Entrant(series, boat, cls, person, entrantType, {race}, nameOnResults);
        const int id = club->Result(race, entrant, {s.finish, s.status, 2, 10, -1, "Late"});
        // The elapsed time of 3700 differs from the hour between Fast's start at 10:00 and the
        // finish at 11:00, so the expected 1:01:40 can only come from the stored column.
        club->Exec(R"(UPDATE Results SET Handicap = 0.95, ElapsedTime = 3700, CorrectedTime = ?,
                      Points = ? WHERE Id = ?)",
                   {s.corrected, s.points, id});
        return id;
    }

    int person = 0, model = 0, series = 0, slow = 0, fast = 0, race = 0;
    int slowStart = 0, fastStart = 0;
};

TEST_F(ResultTablesTest, GetSailtallyGivesClassRowsAndResultsWithPositionsPerStart)
{
    club->Setting("Header", "Corvane Sailing Club");
    Entry("Delta", fast, {4});
    Entry("Alpha", fast, {1}, 0, "The Alpha crew");
    Entry("Charlie", fast, {2});
    Entry("Bravo", fast, {2});
    Entry("Echo", fast, {6, 2, QVariant(), 0});
    Entry("Foxtrot", fast, {1}, 2);             // filtered out, still counted
    Entry("Golf", fast, {1}, 0, QVariant(), 0); // no model: not listed, still counted
    Entry("Hotel", slow, {2});
    Entry("India", slow, {2});

    RecordTable vInfo, vSailtally;
    // Filter 0 leaves out entrant type 2, which is why Foxtrot has no row below.
    ASSERT_EQ(results->GetSailtally(race, 0, vInfo, vSailtally), "");

    ASSERT_EQ(vInfo.Rows(), 2);
    // Columns 1 and 2 are counts: seven boats are entered in Fast, Foxtrot and Golf among them,
    // and the second count is one less because Echo is a DNC. Both exceed the five rows listed for
    // Fast.
    const QVariantList fastRow = {fast,
                                  7,
                                  6,
                                  "Summer",
                                  "Evening",
                                  "Race 1",
                                  QDate(2009, 5, 3),
                                  QDateTime(QDate(2009, 5, 3), QTime(10, 0), Qt::UTC),
                                  "Fast",
                                  "Corvane Sailing Club",
                                  "",
                                  "Fast top",
                                  QVariant(),
                                  series,
                                  "R1",
                                  ""};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(vInfo(c, 0), fastRow[c]) << "column " << c;
    EXPECT_EQ(vInfo(0, 1).toInt(), slow);
    EXPECT_EQ(vInfo(1, 1).toInt(), 2);
    EXPECT_EQ(vInfo(9, 1).toString(), ""); // the settings go to the first row only
    EXPECT_EQ(vInfo(12, 1).toString(), "Slow foot");

    // Positions restart with each start, and equal points share one: 1, 2, 2, 4. Only listed boats
    // count; with Foxtrot and Golf, at 1 point each, Bravo would be 4th. Slow's boats come first
    // although Slow is the second row of vInfo, so the two tables must be matched by class Id, not
    // by order.
    const struct
    {
        int start;
        const char* boat;
        double points;
        int position;
        const char* status;
    } expected[] = {
        {slowStart, "Hotel", 2, 1, ""},   {slowStart, "India", 2, 1, ""},
        {fastStart, "Alpha", 1, 1, ""},   {fastStart, "Bravo", 2, 2, ""},
        {fastStart, "Charlie", 2, 2, ""}, {fastStart, "Delta", 4, 4, ""},
        {fastStart, "Echo", 6, 5, "DNC"},
    };
    // Fatal, since the loop indexes expected by the row number.
    ASSERT_EQ(vSailtally.Rows(), int(std::size(expected)));
    for (int r = 0; r < vSailtally.Rows(); ++r) {
        SCOPED_TRACE(expected[r].boat);
        EXPECT_EQ(vSailtally(0, r).toInt(), expected[r].start);
        EXPECT_EQ(vSailtally(2, r).toString(), expected[r].boat);
        EXPECT_EQ(vSailtally(9, r).toDouble(), expected[r].points);
        EXPECT_EQ(vSailtally(10, r).toString(), expected[r].status);
        EXPECT_EQ(vSailtally(11, r).toInt(), expected[r].position);
    }
    const QVariantList alpha = {fastStart,
                                fast,
                                "Alpha",
                                "GBR Alpha",
                                "The Alpha crew",
                                0.95,
                                QDateTime(QDate(2009, 5, 3), QTime(11, 0), Qt::UTC),
                                "1:01:40",
                                "1:00:00",
                                1.0,
                                "",
                                1,
                                "Late",
                                2.0,
                                10.0,
                                -1.0,
                                "Laser"};
    // Row 2 is Alpha, the first Fast boat behind the two of Slow.
    for (int c = 0; c < 17; ++c)
        EXPECT_EQ(vSailtally(c, 2), alpha[c]) << "column " << c;
    // Bravo was given no name for the results, so the person's name is shown.
    EXPECT_EQ(vSailtally(4, 3).toString(), "Ann Lee");
    // Row 6 is Echo. An elapsed time of 3700 and a corrected time of 0 are stored, yet dashes are
    // shown because the finish is null.
    for (int c : {6, 7, 8})
        EXPECT_EQ(vSailtally(c, 6).toString(), "-") << "column " << c; // no finish time
}

TEST_F(ResultTablesTest, TimesAreShownAsHoursMinutesSecondsWithHalvesToTheEvenSecond)
{
    // Rounding comes before the split into units, so 59.5 becomes 60 and carries to 0:01:00.
    // Halves go to the even second: 3725.5 to 3726, but 3724.5 to 3724. Hours do not wrap into
    // days, and a minus sign stands once in front.
    const struct
    {
        double seconds;
        const char* text;
    } cases[] = {
        {3725, "1:02:05"}, {3725.5, "1:02:06"}, {3724.5, "1:02:04"}, {0, "0:00:00"},
        {59.5, "0:01:00"}, {0.5, "0:00:00"},    {90000, "25:00:00"}, {-61, "-0:01:01"},
    };
    // The points rise with i, so the table returns the boats in the order of cases and row r can
    // be compared with cases[r].
    for (size_t i = 0; i < std::size(cases); ++i)
        Entry(QString("Boat %1").arg(i), fast,
              {double(i), 9, "2009-05-03 11:00:00", cases[i].seconds});
    RecordTable vInfo, vSailtally;
    ASSERT_EQ(results->GetSailtally(race, 2, vInfo, vSailtally), "");
    ASSERT_EQ(vSailtally.Rows(), int(std::size(cases)));
    for (int r = 0; r < vSailtally.Rows(); ++r)
        EXPECT_EQ(vSailtally(8, r).toString(), cases[r].text) << cases[r].seconds;
}

TEST_F(ResultTablesTest, ARaceWithoutResultsAndStartsGivesTheMessage)
{
    const int boat = club->Boat("Alpha", "GBR1", model, person);
    const int entrant = club->Entrant(series, boat, fast, person, 0, {race});
    // Fast now has a result but no start, and Slow has a start but no result, so neither class has
    // both.
    club->Exec("DELETE FROM Start WHERE Class = ?", {fast});
    club->Result(race, entrant, {});
    // Tables with a size of their own show that the call leaves its outputs alone when it returns
    // this message.
    RecordTable vInfo(3, 3), vSailtally(2, 2);
    EXPECT_EQ(results->GetSailtally(race, 2, vInfo, vSailtally),
              "I-No results were found for race");
    EXPECT_EQ(vInfo, RecordTable(3, 3));
    EXPECT_EQ(vSailtally, RecordTable(2, 2));
}

TEST_F(ResultTablesTest, GetCumulativeResultsGivesStandingsWithDiscardsMarked)
{
    // Race 2: Fast starts, Slow does not.
    const int second = club->Race(series, "Race 2", "2009-05-10", true);
    club->Start(second, fast, "2009-05-10 10:00:00");
    club->Start(second, slow, QVariant());
    // Later than the chosen race, so its points must not appear or count; Alpha's 9 would raise
    // the total from 3 to 12.
    const int later = club->Race(series, "Race 3", "2009-05-17");
    struct Boat
    {
        const char* name;
        int cls;
        // A negative value marks a discard: -4 is listed as "4*" and left out of the total.
        std::vector<double> points; // races 1, 2, 3
        int type = 0;
    };
    // Golf has no class and Foxtrot is of type 2, so neither is listed. Echo keeps only Race 1,
    // since Slow did not start in Race 2.
    const Boat boats[] = {
        {"Delta", fast, {2, -4, 4}},     {"Bravo", fast, {1, 3, 1}}, {"Alpha", fast, {3, 0, 9}},
        {"Charlie", fast, {-5.5, 2, 9}}, {"Echo", slow, {7, 1, 9}},  {"Golf", 0, {1, 1, 1}},
        {"Foxtrot", fast, {1, 1, 1}, 2},
    };
    for (const Boat& b : boats) {
        const int boat = club->Boat(b.name, QString("GBR %1").arg(b.name), model, person);
        const int entrant = club->Entrant(series, boat, b.cls, person, b.type, {});
        const int races[] = {race, second, later};
        for (int i = 0; i < 3; ++i) {
            const int id = club->Result(races[i], entrant, {});
            club->Exec("UPDATE Results SET Points = ? WHERE Id = ?", {b.points[i], id});
        }
    }

    RecordTable vCumulative;
    ASSERT_EQ(results->GetCumulativeResults(second, 0, vCumulative), "");
    // Positions count boats, not rows: the two tied boats fill four rows and Alpha is still 3rd.
    // Tied boats are ordered by name.
    const struct
    {
        int cls;
        const char* boat;
        const char* raceName;
        QVariant points;
        int position;
    } expected[] = {
        // Fast by the totals of the counted results: Charlie 2 and Delta 2, tied; Alpha 3 (its
        // 0 listed); Bravo 4.
        {slow, "Echo", "Race 1", 7.0, 1},    {fast, "Charlie", "Race 1", "5.5*", 1},
        {fast, "Charlie", "Race 2", 2.0, 1}, {fast, "Delta", "Race 1", 2.0, 1},
        {fast, "Delta", "Race 2", "4*", 1},  {fast, "Alpha", "Race 1", 3.0, 3},
        {fast, "Alpha", "Race 2", 0.0, 3},   {fast, "Bravo", "Race 1", 1.0, 4},
        {fast, "Bravo", "Race 2", 3.0, 4},
    };
    ASSERT_EQ(vCumulative.Rows(), int(std::size(expected)));
    for (int r = 0; r < vCumulative.Rows(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(vCumulative(0, r).toInt(), expected[r].cls);
        EXPECT_EQ(vCumulative(1, r).toString(), expected[r].cls == fast ? "Fast" : "Slow");
        EXPECT_EQ(vCumulative(3, r).toString(), expected[r].boat);
        EXPECT_EQ(vCumulative(4, r).toString(), QString("GBR ") + expected[r].boat);
        EXPECT_EQ(vCumulative(6, r).toString(), expected[r].raceName);
        EXPECT_EQ(vCumulative(7, r), expected[r].points);
        EXPECT_EQ(vCumulative(9, r).toInt(), expected[r].position);
    }
    EXPECT_EQ(vCumulative(5, 0), QVariant(QDate(2009, 5, 3)));
    EXPECT_EQ(vCumulative(8, 0).toDouble(), 7);
    // Column 10 numbers the races from 0: Race 1 is 0 and Race 2 is 1.
    EXPECT_EQ(vCumulative(10, 0).toInt(), 0);
    EXPECT_EQ(vCumulative(10, 2).toInt(), 1);

    // The subseries filter keeps only the subseries race.
    RecordTable subseries;
    ASSERT_EQ(results->GetCumulativeResults(second, 1, subseries), "");
    EXPECT_EQ(subseries.Rows(), 4); // Charlie, Delta, Alpha, Bravo in race 2

    // An earlier race without results gives an empty message and an unchanged table, unlike
    // GetSailtally, which reports missing results.
    RecordTable untouched(1, 1);
    ASSERT_EQ(
        results->GetCumulativeResults(club->Race(series, "Race 0", "2009-04-01"), 2, untouched),
        "");
    EXPECT_EQ(untouched, RecordTable(1, 1));
}

TEST_F(ResultTablesTest, AReportRunScoresFromFinishTimesToTheStandings)
{
    const int second = club->Race(series, "Race 2", "2009-05-10");
    club->Start(second, fast, "2009-05-10 10:00:00");
    const struct
    {
        const char* name;
        double tcf;
        QVariant first;   // finish in race 1
        QVariant second;  // finish in race 2
        int secondStatus; // 0: no result in race 2
        double total;     // shown
        // A score s adds s less 10 to the power -(s + 2): Alpha's 2 and 1 give 1.9999 + 0.999 =
        // 2.9989. The sums run from the larger score down and are compared exactly as doubles, so
        // regrouping an expression may break the test.
        double stored;    // the series total as stored, less its small tie term
        int position;
    } boats[] = {
        {"Alpha", 1.0, "2009-05-03 11:00:00", "2009-05-10 11:00:00", 9, 3, 2 - 1e-4 + 1 - 1e-3, 1},
        {"Bravo", 0.9, "2009-05-03 11:05:00", QVariant(), 4, 4, 3 - 1e-5 + 1 - 1e-3, 2},
        {"Charlie", 1.1, "2009-05-03 10:55:00", QVariant(), 0, 7, 4 - 1e-6 + 3 - 1e-5, 3},
    };
    for (const auto& b : boats) {
        const int boat = club->Boat(b.name, "GBR1", model, person);
        club->Handicap(boat, kDefaultHandicapType, b.tcf, "2009-01-01");
        const int entrant = club->Entrant(series, boat, fast, person, 0, {race, second});
        club->Result(race, entrant, {b.first});
        // Charlie gets no result for race 2 here, yet its table lists Charlie as DNC: the run
        // supplies one for a boat that is entered but has none.
        if (b.secondStatus != 0)
            club->Result(second, entrant, {b.second, b.secondStatus});
    }
    RecordTable vProblems, vInfo, vSailtally, vDiscards, vCumulative;
    // Times come first, then the points that rest on them, then the table that reads both. The two
    // races must be scored before the series step. The second pass overwrites vSailtally, which
    // therefore ends up holding race 2.
    for (int chosen : {race, second}) {
        ASSERT_EQ(results->ComputeResultTimes(chosen, vProblems), "");
        ASSERT_EQ(results->ComputePoints(chosen, 0), "");
        ASSERT_EQ(results->GetSailtally(chosen, 0, vInfo, vSailtally), "");
    }
    ASSERT_EQ(results->ComputeSeriesPoints(second, 0, vDiscards), "");
    ASSERT_EQ(results->GetCumulativeResults(second, 0, vCumulative), "");

    // Race 2: Alpha 1, Bravo DNF 1 + 2 starters, Charlie DNC 1 + 3 entrants.
    ASSERT_EQ(vSailtally.Rows(), 3);
    EXPECT_EQ(vSailtally(2, 2).toString(), "Charlie");
    EXPECT_EQ(vSailtally(10, 2).toString(), "DNC");
    EXPECT_EQ(vSailtally(9, 2).toDouble(), 4);
    EXPECT_EQ(vSailtally(9, 1).toDouble(), 3);
    EXPECT_EQ(vDiscards(0, 0).toDouble(), 0);
    ASSERT_EQ(vCumulative.Rows(), 6);
    for (int r = 0; r < 6; ++r) {
        // Each boat has two rows, one for each race, and the boats stand in order of position.
        const auto& b = boats[r / 2];
        SCOPED_TRACE(b.name);
        EXPECT_EQ(vCumulative(3, r).toString(), b.name);
        // The shown total is free of the tie term: 3 for a stored 2.9989.
        EXPECT_EQ(vCumulative(8, r).toDouble(), b.total);
        EXPECT_EQ(vCumulative(9, r).toInt(), b.position);
        // The boats share one sail number, so the name is what tells the entrants apart.
        EXPECT_EQ(club->Value("SELECT SeriesPoints FROM Entrant JOIN Boat ON Boat.Id = "
                              "Entrant.Boat WHERE Boat.BoatName = ?",
                              {b.name})
                      .toDouble(),
                  b.stored);
    }
    // Race 1 by corrected time: Bravo 3510, Alpha 3600, Charlie 3630.
    EXPECT_EQ(vCumulative(7, 0).toDouble(), 2);
    EXPECT_EQ(vCumulative(7, 2).toDouble(), 1);
    EXPECT_EQ(vCumulative(7, 4).toDouble(), 3);
}

TEST_F(ResultTablesTest, BoatNamesOrderWithoutRegardToLetterCase)
{
    for (const char* name : {"Charlie", "Alpha", "bravo"})
        Entry(name, fast, {2});
    // 1.9999 is the stored form of a single score of 2, that is 2 less 1e-4. With points and
    // totals equal, only the name is left to order the boats.
    club->Exec("UPDATE Entrant SET SeriesPoints = 1.9999");
    const QStringList expected = {"Alpha", "bravo", "Charlie"}; // bytewise: Alpha, Charlie, bravo

    RecordTable vProblems, vInfo, vSailtally, vCumulative;
    ASSERT_EQ(results->ComputeResultTimes(race, vProblems), ""); // no handicaps: all listed
    ASSERT_EQ(results->GetSailtally(race, 2, vInfo, vSailtally), "");
    ASSERT_EQ(results->GetCumulativeResults(race, 2, vCumulative), "");
    ASSERT_EQ(vProblems.Rows(), 3);
    ASSERT_EQ(vSailtally.Rows(), 3);
    ASSERT_EQ(vCumulative.Rows(), 3);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(vProblems(1, r).toString(), expected[r]);
        EXPECT_EQ(vSailtally(2, r).toString(), expected[r]);
        EXPECT_EQ(vSailtally(11, r).toInt(), 1);
        EXPECT_EQ(vCumulative(3, r).toString(), expected[r]);
        EXPECT_EQ(vCumulative(9, r).toInt(), 1);
    }
}

TEST_F(ResultTablesTest, ATimeTooLargeForWholeSecondsIsAnOverflow)
{
    // 1e19 seconds is beyond the largest signed 64-bit integer, about 9.2e18.
    Entry("Alpha", fast, {1, 9, "2009-05-03 11:00:00", 1e19});
    RecordTable vInfo, vSailtally;
    const QString msg = results->GetSailtally(race, 2, vInfo, vSailtally);
    EXPECT_EQ(msg, "C-Error  6 raised by Sailtally in GetSailtally\r"
                   "Overflow: the corrected time of Alpha in Race 1 is too large");
    // The failure leaves no partly filled result table behind.
    EXPECT_EQ(vSailtally, RecordTable());
}

TEST_F(ResultTablesTest, AScoreTooLargeToAddUpExactlyIsAnOverflow)
{
    // 1e10 is still exact as a double, so the limit tested here is a stricter one set for adding
    // scores up.
    Entry("Alpha", fast, {1e10});
    RecordTable vCumulative;
    EXPECT_EQ(results->GetCumulativeResults(race, 2, vCumulative),
              "C-Error  6 raised by Sailtally in GetCumulativeResults\r"
              "Overflow: the score of Alpha in Race 1 is too large");
    EXPECT_EQ(vCumulative, RecordTable());
}
