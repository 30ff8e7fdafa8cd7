/*
 * Checks how a series total is built from points already stored for each race: which result is
 * discarded, how equal sums are separated, and which races and entrants take part. A test calls
 * Races for the races and starts, usually Scores for a boat with given points, then
 * ComputeSeriesPoints, and reads the outcome back from the Results and Entrant rows. A discarded
 * result shows as negated points. A counted result of p points adds p less 10^-(p+2) to the total,
 * which is where the small terms in the expected values come from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SeriesFixture.h"

// Series points work on the race points as stored; these tests write them directly.
class SeriesPointsTest : public SeriesFixture
{
protected:
    // Races on consecutive days; the class starts in each, with a time unless `started` says no.
    std::vector<int> Races(int count, int c, const std::vector<bool>& started = {},
                           const std::vector<bool>& inSubSeries = {})
    {
        std::vector<int> races;
        for (int i = 0; i < count; ++i) {
            const QDate day = QDate(2009, 5, 1).addDays(i);
            // Both flag lists may be shorter than count: a race past the end of inSubSeries is
            // outside the subseries, and one past the end of started has a start time.
            const bool sub = i < int(inSubSeries.size()) && inSubSeries[i];
            races.push_back(club->Race(series, QString("Race %1").arg(i + 1), day, sub));
            const bool hasTime = i >= int(started.size()) || started[i];
            // A class that has not started still gets a Start row, only with a null time, so a
            // race that is set up can be told from one that was run.
            club->Start(races.back(), c,
                        hasTime ? QVariant(QDateTime(day, QTime(10, 0))) : QVariant());
        }
        return races;
    }

    // An entrant of class c with the given points (and statuses) in the races; its results' Ids.
    std::vector<int> Scores(int& entrant, int c, const std::vector<int>& races,
                            const std::vector<QVariant>& points,
                            const std::vector<int>& statuses = {}, int entrantType = 0)
    {
        // The running number keeps boat names distinct when one test calls Scores twice.
        const int boat = club->Boat(QString("Boat %1").arg(++boats), "GBR1", model, person);
        entrant = club->Entrant(series, boat, c, person, entrantType, {});
        std::vector<int> ids;
        // The points list drives the loop, so races must be at least as long. The Ids come back in
        // the same order, which lets ids[i] be matched with points[i].
        for (size_t i = 0; i < points.size(); ++i) {
            club->Enter(entrant, races[i]);
            const int status = i < statuses.size() ? statuses[i] : 9;
            ids.push_back(club->Result(races[i], entrant, {QVariant(), status}));
            club->Exec("UPDATE Results SET Points = ? WHERE Id = ?", {points[i], ids.back()});
        }
        return ids;
    }

    QVariant Points(int resultId)
    {
        return club->Value("SELECT Points FROM Results WHERE Id = ?", {resultId});
    }
    double Total(int entrant)
    {
        return club->Value("SELECT SeriesPoints FROM Entrant WHERE Id = ?", {entrant}).toDouble();
    }

    int boats = 0;
};

TEST_F(SeriesPointsTest, TheWorstResultIsDiscardedTheLaterOfEqualOnes)
{
    const std::vector<int> races = Races(5, cls); // 5 races run: one discard (4 -> 1)
    int entrant = 0;
    const auto ids = Scores(entrant, cls, races, {1, 5, 2, 5, 3});

    RecordTable vDiscards;
    for (int run = 0; run < 2; ++run) { // a second run gives the same: points stored -5 count 5
        SCOPED_TRACE(run);
        ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
        const std::vector<double> expected = {1, 5, 2, -5, 3};
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(Points(ids[i]).toDouble(), expected[i]) << i;
        // Exact equality holds only if the terms are added in the engine's order, highest points
        // first, since floating-point sums depend on order. The next line checks the plain value,
        // 11 - 0.0011101.
        EXPECT_EQ(Total(entrant), 5 - 1e-7 + 3 - 1e-5 + 2 - 1e-4 + 1 - 1e-3); // in walk order
        EXPECT_NEAR(Total(entrant), 10.9988899, 1e-12);
    }
    // Tables are indexed (column, row): one row per class, with the discard count in column 0 and
    // the class Id in column 1.
    RecordTable expected(2, 1);
    expected(0, 0) = 1.0;
    expected(1, 0) = cls;
    EXPECT_EQ(vDiscards, expected);
}

TEST_F(SeriesPointsTest, EqualSumsAreSeparatedInFavourOfBetterSingleResults)
{
    const std::vector<int> races = Races(2, cls); // no discard
    int a = 0, b = 0;
    // Both entrants sum to 4. Points 1 and 3 give 4 - 0.00101 = 3.99899, while 2 and 2 give 4 -
    // 0.0002 = 3.9998, so the entrant with the 1 gets the lower, better total.
    Scores(a, cls, races, {1, 3});
    Scores(b, cls, races, {2, 2});
    RecordTable vDiscards;
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
    EXPECT_EQ(Total(a), 3 - 1e-5 + 1 - 1e-3);
    EXPECT_EQ(Total(b), 2 - 1e-4 + 2 - 1e-4);
    EXPECT_NEAR(Total(a), 3.99899, 1e-12);
    EXPECT_NEAR(Total(b), 3.9998, 1e-12);
}

TEST_F(SeriesPointsTest, DiscardsFollowTheRacesEachClassHasRun)
{
    club->Exec("DELETE FROM Discards WHERE DiscardSystem = 1");
    // The rules are out of order and mixed with blank rows, so the lookup cannot lean on row
    // order. A rule holds from its RacesRun upwards: 2 races reach none and give 0, 5 reach the
    // rule for 3 and give 1, 6 give 2.
    club->Exec(R"(INSERT INTO Discards (DiscardSystem, RacesRun, Discards) VALUES
        (1, 6, 2), (1, NULL, NULL), (1, 3, 1), (1, NULL, NULL), (1, NULL, NULL))");
    // Classes that have run 2, 5 and 6 races; the 7th race's start of the first has no time.
    const int second = club->Class(series, "Medium");
    const int third = club->Class(series, "Slow");
    const std::vector<int> races = Races(7, cls, {true, true, false, false, false, false, false});
    for (int i = 0; i < 7; ++i) {
        club->Start(races[i], second,
                    i < 5 ? QVariant(QDateTime(QDate(2009, 5, 1 + i), QTime(10, 0))) : QVariant());
        // The third class has no Start row at all in the last race, the one passed to
        // ComputeSeriesPoints, yet it must still appear in vDiscards.
        if (i < 6)
            club->Start(races[i], third, QDateTime(QDate(2009, 5, 1 + i), QTime(11, 0)));
    }
    RecordTable vDiscards;
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
    ASSERT_EQ(vDiscards.Rows(), 3);
    const int classes[] = {cls, second, third};
    const double discards[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vDiscards(0, i).toDouble(), discards[i]) << i;
        EXPECT_EQ(vDiscards(1, i).toInt(), classes[i]) << i;
    }
}

TEST_F(SeriesPointsTest, ADneResultIsNeverDiscardedAndUsesUpNoDiscard)
{
    const std::vector<int> races = Races(5, cls);
    int entrant = 0;
    // The 9 with status 3 is the highest score but keeps its sign. The one discard for five races
    // goes to the next worst, the 4.
    const auto ids = Scores(entrant, cls, races, {1, 9, 2, 4, 3}, {9, 3, 9, 9, 9});
    RecordTable vDiscards;
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
    EXPECT_EQ(Points(ids[1]).toDouble(), 9);
    EXPECT_EQ(Points(ids[3]).toDouble(), -4);
    EXPECT_NEAR(Total(entrant), 9 + 3 + 2 + 1 - (1e-11 + 1e-5 + 1e-4 + 1e-3), 1e-12);
}

TEST_F(SeriesPointsTest, ResultsWithoutPointsCountAsZeroAndStayEmpty)
{
    const std::vector<int> races = Races(4, cls);
    int entrant = 0;
    // Four races give one discard, which takes the 3. The empty result counts as 0 and still takes
    // off 10^-2, so the total is 3 - 0.0111 = 2.9889.
    const auto ids = Scores(entrant, cls, races, {2, QVariant(), 1, 3});
    RecordTable vDiscards;
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
    EXPECT_EQ(Points(ids[3]).toDouble(), -3);
    EXPECT_TRUE(Points(ids[1]).isNull());
    EXPECT_NEAR(Total(entrant), 2 + 1 + 0 - (1e-4 + 1e-3 + 1e-2), 1e-12);
}

TEST_F(SeriesPointsTest, AnUnstartedRaceIsNotRunButItsResultsStillCount)
{
    // Four races, the last without a start time: three run, no discard.
    const std::vector<int> races = Races(4, cls, {true, true, true, false});
    int entrant = 0;
    // The 0 adds nothing to the sum of 6, but its 10^-2 comes off the total, which proves that the
    // result was counted.
    const auto ids = Scores(entrant, cls, races, {1, 2, 3, 0});
    RecordTable vDiscards;
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
    EXPECT_EQ(vDiscards(0, 0).toDouble(), 0);
    EXPECT_EQ(Points(ids[2]).toDouble(), 3);
    EXPECT_NEAR(Total(entrant), 6 - (1e-3 + 1e-4 + 1e-5) - 1e-2, 1e-12);
}

TEST_F(SeriesPointsTest, TheSubseriesFilterCountsSubseriesRacesAndEntrantsOnly)
{
    // Five races, four in the subseries.
    const std::vector<int> races = Races(5, cls, {}, {true, true, false, true, true});
    int sub = 0, single = 0;
    const auto subIds = Scores(sub, cls, races, {1, 2, 9, 3, 4}, {}, 1);
    const auto singleIds = Scores(single, cls, races, {1, 2, 9, 3, 4}, {}, 2);
    // 77 is a marker: it must survive, as this entrant is left out of the calculation.
    club->Exec("UPDATE Entrant SET SeriesPoints = 77 WHERE Id = ?", {single});
    RecordTable vDiscards;
    // Passing 1 applies the subseries filter; the other tests pass 2. The 9 lies outside the
    // subseries, so the 4 is the worst that counts and 1 + 2 + 3 remain.
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 1, vDiscards), "");
    EXPECT_EQ(vDiscards(0, 0).toDouble(), 1); // 4 subseries races run
    EXPECT_EQ(Points(subIds[4]).toDouble(), -4);
    EXPECT_EQ(Points(subIds[2]).toDouble(), 9); // not a subseries race: left alone
    EXPECT_NEAR(Total(sub), 6 - (1e-3 + 1e-4 + 1e-5), 1e-12);
    EXPECT_EQ(Points(singleIds[4]).toDouble(), 4);
    EXPECT_EQ(Total(single), 77);
}

TEST_F(SeriesPointsTest, MissingOrBlankDiscardRulesAndNoStarts)
{
    const std::vector<int> races = Races(5, cls);
    int entrant = 0;
    const auto ids = Scores(entrant, cls, races, {1, 5, 2, 5, 3});
    // The odd size shows whether the table was replaced, as on success, or left as passed, as on
    // failure.
    RecordTable vDiscards(1, 7);

    // Rules that are present but blank mean no discards; having no rule rows at all, as further
    // down, is reported as a failure.
    club->Exec("UPDATE Discards SET RacesRun = NULL, Discards = NULL");
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
    EXPECT_EQ(vDiscards(0, 0).toDouble(), 0);
    EXPECT_EQ(Points(ids[3]).toDouble(), 5);
    EXPECT_NEAR(Total(entrant), 16 - (1e-3 + 1e-4 + 1e-5 + 2e-7), 1e-12);

    vDiscards = RecordTable(1, 7);
    club->Exec("DELETE FROM Discards");
    club->Exec("UPDATE Entrant SET SeriesPoints = 1");
    EXPECT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards),
              "I-No discard rules were found for this series");
    EXPECT_EQ(vDiscards, RecordTable(1, 7));
    EXPECT_EQ(Total(entrant), 1);

    // Discards is still empty here, so the message also shows that missing starts are reported
    // ahead of missing rules.
    club->Exec("DELETE FROM Start");
    EXPECT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards),
              "I-No results were found for this race");
    EXPECT_EQ(vDiscards, RecordTable(1, 7));
}

TEST_F(SeriesPointsTest, AnEntrantWithoutAClassDiscardsNothing)
{
    const std::vector<int> races = Races(5, cls);
    int entrant = 0;
    // Class 0 has no discard count of its own, so the five races run by cls do not matter. Both 5s
    // stay and take off 1e-7 each, hence the 2e-7 below.
    const auto ids = Scores(entrant, 0, races, {1, 5, 2, 5, 3});
    RecordTable vDiscards;
    ASSERT_EQ(results->ComputeSeriesPoints(races.back(), 2, vDiscards), "");
    EXPECT_EQ(Points(ids[3]).toDouble(), 5);
    EXPECT_NEAR(Total(entrant), 16 - (1e-3 + 1e-4 + 1e-5 + 2e-7), 1e-12);
}
