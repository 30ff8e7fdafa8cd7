/*
 * Runs the race engine against a small club database and reads back what it stored in Results. The
 * first group of tests calls ComputeResultTimes directly and checks handicaps, elapsed and
 * corrected times, problem rows and DNC rows. The second goes through CreateReport and checks
 * which races a report times and scores besides its own. club writes and queries the data while
 * results is the engine being tested, so a test sets up entrants, handicaps and finishes first,
 * runs the engine, and only then looks at the tables.
 */
#include <QDate>
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Common.h"
#include "ReportDefinitions.h"
#include "SeriesFixture.h"

namespace {
constexpr const char* kRaceDate = "2009-05-03";
} // namespace

// Supplies one race on kRaceDate with a start at 10:00:00 for the class cls, so a finish at
// 11:00:00 in that class means 3600 s. A start belongs to a race and a class together, which is
// why tests that need a different start give the entrant a class of its own.
class ResultTimesTest : public SeriesFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the next two lines already use club, series and
        // cls.
        SeriesFixture::SetUp();
        race = club->Race(series, "Race 1", kRaceDate);
        club->Start(race, cls, "2009-05-03 10:00:00");
    }

    // A boat entered for the race in class c; its Entrant.Id.
    int Entered(const QString& name, int c, int* boatId = nullptr)
    {
        const int boat = club->Boat(name, "GBR1", model, person);
        // Callers that add handicaps need the boat's Id, because handicaps belong to the boat
        // while results belong to the entrant.
        if (boatId)
            *boatId = boat;
        return club->Entrant(series, boat, c, person, 0, {race});
    }

    // Reads one stored field of a result. SQL can bind values but not column names, so the name is
    // pasted into the text and has to be a column of Results.
    QVariant Cell(const char* column, int resultId)
    {
        return club->Value(QString("SELECT %1 FROM Results WHERE Id = ?").arg(column), {resultId});
    }

    int race = 0;
};

// Works through corrected = (elapsed * (1 + percent / 100) + minutes * 60) * tcf. For Penalties
// that is 3600 * 1.1 = 3960, plus 120 = 4080, times 0.95 = 3876. The order matters: the minutes
// are added after the percentage and before the handicap. Without a start or a finish both times
// are stored as 0, whatever the penalties.
TEST_F(ResultTimesTest, ElapsedAndCorrectedTimesFromStartFinishPenaltiesAndTcf)
{
    // NextDay shows that the date counts and not just the time of day: 23:00 to 01:00 is 7200 s.
    // FinishBeforeStart keeps its sign, so -30 is stored and not raised to 0.
    const struct
    {
        const char* name;
        QVariant start;
        QVariant finish;
        double tcf, percent, minutes;
        double elapsed, corrected;
    } cases[] = {
        {"Penalties", "2009-05-03 10:00:00", "2009-05-03 11:00:00", 0.95, 10, 2, 3600,
         ((3600 * (1 + 10 / 100.0)) + 2 * 60) * 0.95},
        {"Fraction", "2009-05-03 10:00:00", "2009-05-03 11:00:00", 0.987, 0, 0, 3600, 3600 * 0.987},
        {"Seconds", "2009-05-03 10:00:00", "2009-05-03 10:59:59", 1, 0, 0, 3599, 3599},
        {"NextDay", "2009-05-03 23:00:00", "2009-05-04 01:00:00", 1, 0, 0, 7200, 7200},
        {"FinishBeforeStart", "2009-05-03 10:00:00", "2009-05-03 09:59:30", 1, 0, 0, -30, -30},
        {"NoFinish", "2009-05-03 10:00:00", QVariant(), 1, 10, 2, 0, 0},
        {"NoStartTime", QVariant(), "2009-05-03 11:00:00", 1, 10, 2, 0, 0},
    };
    std::vector<int> ids;
    for (const auto& c : cases) {
        // A class for each case lets a single race hold a separate start, or a null one, for every
        // boat.
        const int ownClass = club->Class(series, c.name);
        club->Start(race, ownClass, c.start);
        int boat = 0;
        const int entrant = Entered(c.name, ownClass, &boat);
        club->Handicap(boat, kDefaultHandicapType, c.tcf, "2009-01-01");
        // Minutes come before percent here, the reverse of their order in the case table.
        ids.push_back(club->Result(race, entrant, {c.finish, 9, c.minutes, c.percent}));
    }
    RecordTable problems;
    ASSERT_EQ(results->ComputeResultTimes(race, problems), "");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_DOUBLE_EQ(Cell("Handicap", ids[i]).toDouble(), cases[i].tcf);
        // Elapsed times are whole seconds, which a double holds exactly, so no tolerance is
        // needed.
        EXPECT_EQ(Cell("ElapsedTime", ids[i]).toDouble(), cases[i].elapsed);
        EXPECT_EQ(Cell("CorrectedTime", ids[i]).toDouble(), cases[i].corrected);
    }
    // The expected values in the table repeat the formula, so these lines tie it to figures worked
    // out by hand: 3876, and 3600 * 0.987 = 3553.2. The tolerance covers products that a binary
    // double cannot hold exactly.
    EXPECT_NEAR(Cell("CorrectedTime", ids[0]).toDouble(), 3876, 1e-9);
    EXPECT_NE(Cell("CorrectedTime", ids[1]).toDouble(), 3553); // stored with its fraction
    EXPECT_NEAR(Cell("CorrectedTime", ids[1]).toDouble(), 3553.2, 1e-9);
    // A run without problems still gives one row, filled with nulls, so an empty list is
    // recognised by its first cell and not by Rows().
    EXPECT_TRUE(problems(0, 0).isNull()); // every boat has one valid handicap
    EXPECT_EQ(problems.Rows(), 1);
}

// A handicap is valid when it has the type in use, here 1, and the race day lies within its dates,
// both ends included. A starts and B expires on 3 May and both apply; C ends on 2 May and D starts
// on 4 May, and neither does. A boat whose number of valid handicaps is not one gets a problem row
// with that number, and a boat with nothing usable gets the TCF 9.999.
TEST_F(ResultTimesTest, HandicapValidityGivesProblemRowsAndTcf)
{
    const int otherType = club->HandicapType("Portsmouth");
    struct Handicap
    {
        int type;
        double tcf;
        QVariant from, expires;
    };
    // E and G have a usable TCF and a problem row as well. A null start date leaves 0.95 in force
    // but counts as 0 valid handicaps. Two valid ones count as 2 and 0.97 is taken, from the row
    // that starts later, which is also the row added later.
    const struct
    {
        const char* boat;
        std::vector<Handicap> handicaps;
        double tcf;
        int problemCount; // -1: no problem row
        bool byClass;     // the problem row carries the class Id, else 1
    } cases[] = {
        {"A from race day", {{1, 0.91, kRaceDate, QVariant()}}, 0.91, -1, false},
        {"B expires race day", {{1, 0.92, "2009-01-01", kRaceDate}}, 0.92, -1, false},
        {"C expired day before", {{1, 0.93, "2009-01-01", "2009-05-02"}}, 9.999, 0, false},
        {"D from day after", {{1, 0.94, "2009-05-04", QVariant()}}, 9.999, 0, false},
        {"E null start", {{1, 0.95, QVariant(), QVariant()}}, 0.95, 0, false},
        {"F other type only", {{otherType, 0.96, "2009-01-01", QVariant()}}, 9.999, 0, false},
        {"G two valid",
         {{1, 0.9, "2009-01-01", QVariant()}, {1, 0.97, "2009-02-01", QVariant()}},
         0.97,
         2,
         true},
        {"H none", {}, 9.999, 0, false},
    };
    // Both lists run parallel to cases, so index i finds the result and the boat of a case.
    std::vector<int> ids, boats;
    for (const auto& c : cases) {
        int boat = 0;
        const int entrant = Entered(c.boat, cls, &boat);
        boats.push_back(boat);
        for (const Handicap& h : c.handicaps)
            club->Handicap(boat, h.type, h.tcf, h.from, h.expires);
        ids.push_back(club->Result(race, entrant, {"2009-05-03 11:00:00"}));
    }
    // An entrant without a class is not a problem, and its TCF stays the default.
    const int unclassed = Entered("Z no class", 0);
    const int unclassedResult = club->Result(race, unclassed, {"2009-05-03 11:00:00"});

    RecordTable problems;
    ASSERT_EQ(results->ComputeResultTimes(race, problems), "");
    // Problem rows are expected in case order with the good boats left out, so row moves on only
    // for a case that has one: C is row 0 and H is row 5.
    int row = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].boat);
        EXPECT_DOUBLE_EQ(Cell("Handicap", ids[i]).toDouble(), cases[i].tcf);
        if (cases[i].problemCount < 0)
            continue;
        // Stops the test before it reads past the end of the table when too few rows were
        // reported.
        ASSERT_LT(row, problems.Rows());
        EXPECT_EQ(problems(0, row).toInt(), boats[i]);
        EXPECT_EQ(problems(1, row).toString(), cases[i].boat);
        EXPECT_EQ(problems(2, row).toInt(), cases[i].problemCount);
        EXPECT_EQ(problems(3, row).toString(), "Club TCF");
        EXPECT_EQ(problems(4, row).toDate(), QDate(2009, 5, 3));
        EXPECT_EQ(problems(5, row).toInt(), cases[i].byClass ? cls : 1);
        ++row;
    }
    // Holds only if nothing beyond the six listed boats was reported, which also shows that the
    // entrant without a class gave no row.
    EXPECT_EQ(problems.Rows(), row);
    EXPECT_DOUBLE_EQ(Cell("Handicap", unclassedResult).toDouble(), 9.999);
}

// Computing a race also adds status 2 rows for entrants of the series who have no result, both in
// that race and in the ones before it. Being entered for the race is not required: late is entered
// only for a future race and single for none, yet both get their rows.
TEST_F(ResultTimesTest, DncRowsForEveryEntrantWithoutAResultInTheRacesUpToThisOne)
{
    const int earlier = club->Race(series, "Race 0", "2009-05-01");
    const int sameDay = club->Race(series, "Race 1b", kRaceDate);
    const int later = club->Race(series, "Race 2", "2009-05-10");
    const int regular = Entered("Regular", cls);
    club->Enter(regular, earlier);
    const int sailed = club->Result(earlier, regular, {"2009-05-01 11:00:00"});
    const int boat = club->Boat("Late", "GBR2", model, person);
    const int late = club->Entrant(series, boat, cls, person, 0, {later});
    const int single =
        club->Entrant(series, club->Boat("Single", "GBR3", model, person), 0, person, 2, {});
    // The same boat is an entrant of a second series too; that entrant must not turn up in these
    // races.
    const int otherSeries = club->Series("Winter");
    club->Entrant(otherSeries, boat, club->Class(otherSeries, "Slow"), person, 0, {});

    // The day's first race leaves its second out; the second, and the first again, double
    // nothing.
    bool secondRun = false;
    for (int chosen : {race, sameDay, race}) {
        SCOPED_TRACE(chosen);
        // Stays true once sameDay has been computed, so the last pass, over race again, expects
        // the same nine rows as the pass before it.
        secondRun = secondRun || chosen == sameDay;
        RecordTable problems;
        ASSERT_EQ(results->ComputeResultTimes(chosen, problems), "");
        const RecordTable rows = club->Rows(
            "SELECT Schedule, Entrant, Status, FinishTime FROM Results ORDER BY Schedule, Entrant");
        std::vector<std::pair<int, int>> expected = {{earlier, regular}, {earlier, late},
                                                     {earlier, single},  {race, regular},
                                                     {race, late},       {race, single}};
        if (secondRun)
            expected.insert(expected.end(),
                            {{sameDay, regular}, {sameDay, late}, {sameDay, single}});
        // race was created in SetUp, before earlier, so Ids need not follow the dates. Sorting the
        // pairs gives the order of the query, Schedule and then Entrant.
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(rows.Rows(), int(expected.size()));
        for (int r = 0; r < rows.Rows(); ++r) {
            EXPECT_EQ(rows(0, r).toInt(), expected[r].first) << r;
            EXPECT_EQ(rows(1, r).toInt(), expected[r].second) << r;
        }
    }
    // The one real result keeps status 9 and the other 9 - 1 = 8 rows carry status 2. The later
    // race gets no rows, although late is entered for it.
    EXPECT_EQ(Cell("Status", sailed).toInt(), 9);
    EXPECT_EQ(
        club->Value("SELECT count(*) FROM Results WHERE Id <> ? AND Status = 2", {sailed}).toInt(),
        8);
    EXPECT_EQ(club->Value("SELECT count(*) FROM Results WHERE Schedule = ?", {later}).toInt(), 0);
}

TEST_F(ResultTimesTest, AResultOffTheEntryListKeepsTheDefaultTcfAndItsTimes)
{
    int boat = 0;
    const int entrant = Entered("Listed", cls, &boat);
    club->Handicap(boat, kDefaultHandicapType, 0.9, "2009-01-01");
    club->Exec("DELETE FROM EntryList WHERE Entrant = ?", {entrant});
    const int id = club->Result(race, entrant, {"2009-05-03 11:00:00"});
    // No WHERE is needed, as this is the only result stored so far.
    club->Exec("UPDATE Results SET Handicap = 0.9, ElapsedTime = 111, CorrectedTime = 222.5");

    RecordTable problems;
    ASSERT_EQ(results->ComputeResultTimes(race, problems), "");
    EXPECT_DOUBLE_EQ(Cell("Handicap", id).toDouble(), 9.999);
    EXPECT_EQ(Cell("ElapsedTime", id).toDouble(), 111);
    EXPECT_EQ(Cell("CorrectedTime", id).toDouble(), 222.5);
}

// A failed connection is reported in the returned text, and the table passed in is still replaced.
// It goes in with 2 columns and 3 rows and must come back with 6 columns and 1 empty row.
TEST_F(ResultTimesTest, AMissingDataFileFailsUnderConnectDbWithAnEmptyProblemRow)
{
    // The engine opens the file named by DataFile when it computes, so changing the name after
    // SetUp is enough to make the connection fail.
    DataFile = programFolder + "/Data/Missing.db";
    RecordTable problems(2, 3);
    const QString msg = results->ComputeResultTimes(race, problems);
    EXPECT_TRUE(msg.startsWith("C-Error ")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(" in ConnectDb\r")) << msg.toStdString();
    EXPECT_EQ(problems, RecordTable(6, 1));
}

// Five races of three boats whose results were entered in the order Alpha, Bravo, Charlie; on
// corrected time Bravo wins races 1 to 4 and Alpha race 5.
class UntimedRacesTest : public SeriesFixture
{
protected:
    // The orders by entry, by elapsed time and by corrected time all differ, so sorting on the
    // wrong one shows up. In races 1 to 4 the corrected times are Alpha 3600, Bravo 3700 * 0.9 =
    // 3330 and Charlie 3300 * 1.1 = 3630. In race 5 Alpha's 3000 beats Bravo's 3330.
    void SetUp() override
    {
        SeriesFixture::SetUp();
        // Definition 4 is the only one these tests have, and SeriesReport asks for it by that
        // number.
        Reports = {};
        ReportAction action;
        action.Caption = QStringLiteral("Series");
        action.EntrantType = 2;
        Reports[4] = ReportDef{QStringLiteral("Series results"), {action}};

        const struct
        {
            const char* name;
            double tcf;
            int seconds, lastSeconds; // elapsed in races 1 to 4, and in race 5
        } boats[] = {
            {"Alpha", 1.0, 3600, 3000}, {"Bravo", 0.9, 3700, 3700}, {"Charlie", 1.1, 3300, 3300}};
        for (int r = 0; r < 5; ++r) {
            races.push_back(
                club->Race(series, QString("Race %1").arg(r + 1), QDate(2009, 5, 1).addDays(r)));
            // Races are a day apart and start at 10:00 UTC. The finishes below are built from the
            // same date and zone, so finish minus start is exactly the listed number of seconds.
            club->Start(races[r], cls,
                        QDateTime(QDate(2009, 5, 1).addDays(r), QTime(10, 0), Qt::UTC));
        }
        for (const auto& b : boats) {
            const int boat = club->Boat(b.name, b.name, model, person);
            club->Handicap(boat, kDefaultHandicapType, b.tcf, "2009-01-01");
            const int entrant = club->Entrant(series, boat, cls, person, 0,
                                              {races[0], races[1], races[2], races[3], races[4]});
            entrants.push_back(entrant);
            for (int r = 0; r < 5; ++r) {
                const QDateTime start(QDate(2009, 5, 1).addDays(r), QTime(10, 0), Qt::UTC);
                club->Result(races[r], entrant, {start.addSecs(r < 4 ? b.seconds : b.lastSeconds)});
            }
        }
    }
    void TearDown() override
    {
        // Cleared again so that the definition does not stay behind for tests that run afterwards.
        Reports = {};
        SeriesFixture::TearDown();
    }

    // Runs report 4 for one race and returns its message, which is empty on success. The file name
    // it fills in is dropped, as the tests look at what the run leaves in the database.
    QString SeriesReport(clResults& engine, int race)
    {
        QString file;
        return engine.CreateReport(4, 0, 1, race, file);
    }

    // Everything the report runs store.
    RecordTable Stored()
    {
        // The fixed order by race and entrant lets two of these tables be compared cell by cell,
        // even when they come from different database files.
        return club->Rows(R"(
            SELECT Results.Schedule, Results.Entrant, Results.Status, Results.Handicap,
                   Results.ElapsedTime, Results.CorrectedTime, Results.Points, Entrant.SeriesPoints
            FROM Results JOIN Entrant ON Entrant.Id = Results.Entrant
            ORDER BY Results.Schedule, Results.Entrant)");
    }

    // Both are filled in creation order: races[0] is Race 1, and entrants 0, 1 and 2 are Alpha,
    // Bravo and Charlie.
    std::vector<int> races, entrants;
};

// Scores the same data twice, once with a report after each race and once with a single report for
// the last race, and expects identical rows. That holds only if a report also times and scores the
// earlier races that were not done yet.
TEST_F(UntimedRacesTest, OneReportAtTheEndScoresAsEveryReportInTurn)
{
    // The copy has to be made before the first report, so that both runs begin with untimed
    // results.
    const QString copy = programFolder + "/Data/Copy.db";
    ASSERT_TRUE(QFile::copy(DataFile, copy));
    for (int race : races)
        ASSERT_EQ(SeriesReport(*results, race), "");
    const RecordTable inTurn = Stored();

    // club and DataFile have to move together: Stored and the checks below read through club,
    // while the new engine opens DataFile. Using a new clResults means that nothing held in the
    // first engine carries over.
    club = std::make_unique<ClubBuilder>(copy);
    DataFile = copy;
    clResults atTheEnd;
    ASSERT_EQ(SeriesReport(atTheEnd, races[4]), "");
    EXPECT_EQ(Stored(), inTurn);
    atTheEnd.cn.Close();

    // Bravo won races 1 to 4 on corrected time and leads the series; Alpha won race 5.
    const auto points = [&](int race, int entrant) {
        // Takes indexes into races and entrants, not Ids, and ignores the sign of the stored
        // points.
        return club
            ->Value("SELECT abs(Points) FROM Results WHERE Schedule = ? AND Entrant = ?",
                    {races[race], entrants[entrant]})
            .toDouble();
    };
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(points(r, 1), 1);
        EXPECT_EQ(points(r, 0), 2);
        EXPECT_EQ(points(r, 2), 3);
    }
    EXPECT_EQ(points(4, 0), 1);
    const RecordTable totals = club->Rows("SELECT SeriesPoints FROM Entrant ORDER BY Id");
    // The lower total leads. Plain sums are 6 for Bravo, 9 for Alpha and 15 for Charlie; leaving
    // out each boat's worst race gives 4, 7 and 12, in the same order.
    EXPECT_LT(totals(0, 1).toDouble(), totals(0, 0).toDouble());
    EXPECT_LT(totals(0, 0).toDouble(), totals(0, 2).toDouble());
}

// A later race's report does not recompute a result that already has its times, even if the finish
// has changed since. Alpha's new finish at 10:50 is worth 3000 s, but 3600 stays until race 1 is
// reported itself.
TEST_F(UntimedRacesTest, ARaceAlreadyTimedKeepsItsTimesUntilItsOwnReportRuns)
{
    ASSERT_EQ(SeriesReport(*results, races[0]), "");
    const QString elapsed = "SELECT ElapsedTime FROM Results WHERE Schedule = ? AND Entrant = ?";
    ASSERT_EQ(club->Value(elapsed, {races[0], entrants[0]}).toDouble(), 3600);
    // Alpha's finish is corrected; a finish off the entry list or in a class without a start
    // in that race has no times to compute and does not make the race untimed.
    club->Exec("UPDATE Results SET FinishTime = '2009-05-01 10:50:00' WHERE Schedule = ? AND "
               "Entrant = ?",
               {races[0], entrants[0]});
    // Delta is given no list of races, so its result has no entry behind it. Echo below has the
    // entry, but its class has no start.
    const int offList = club->Entrant(series, club->Boat("Delta", "D", model, person), cls, person);
    club->Result(races[0], offList, {"2009-05-01 10:40:00"});
    const int noStart = club->Entrant(series, club->Boat("Echo", "E", model, person),
                                      club->Class(series, "Slow"), person, 0, {races[0]});
    club->Result(races[0], noStart, {"2009-05-01 10:40:00"});

    ASSERT_EQ(SeriesReport(*results, races[1]), "");
    EXPECT_EQ(club->Value(elapsed, {races[0], entrants[0]}).toDouble(), 3600);
    EXPECT_EQ(club->Value(elapsed, {races[1], entrants[0]}).toDouble(), 3600); // the race itself

    ASSERT_EQ(SeriesReport(*results, races[0]), "");
    EXPECT_EQ(club->Value(elapsed, {races[0], entrants[0]}).toDouble(), 3000);
}

// Earlier races are completed result by result, not as a whole. Race 2's report fills in Delta's
// times in race 1, 10:00 to 10:40 being 2400 s and 2400 * 0.8 = 1920, and leaves the three results
// that were already timed.
TEST_F(UntimedRacesTest, ALateFinishInAnEarlierRaceIsTimedAloneByALaterReport)
{
    ASSERT_EQ(SeriesReport(*results, races[0]), "");
    const QString times = R"(
        SELECT Entrant, Handicap, ElapsedTime, CorrectedTime FROM Results
        WHERE Schedule = ? ORDER BY Entrant)";
    const RecordTable reported = club->Rows(times, {races[0]});
    // Alpha's finish is corrected, and Delta, entered since, finishes late.
    club->Exec("UPDATE Results SET FinishTime = '2009-05-01 10:50:00' WHERE Schedule = ? AND "
               "Entrant = ?",
               {races[0], entrants[0]});
    const int delta = club->Boat("Delta", "D", model, person);
    club->Handicap(delta, kDefaultHandicapType, 0.8, "2009-01-01");
    club->Result(races[0], club->Entrant(series, delta, cls, person, 0, {races[0]}),
                 {"2009-05-01 10:40:00"});

    ASSERT_EQ(SeriesReport(*results, races[1]), "");
    RecordTable timed = club->Rows(times, {races[0]});
    ASSERT_EQ(timed.Rows(), reported.Rows() + 1);
    // Delta's entrant was created after the others, so ordering by entrant puts it last, and
    // cutting the table at that row leaves just the rows to compare with reported.
    const int last = timed.Rows() - 1; // Delta's
    EXPECT_DOUBLE_EQ(timed(1, last).toDouble(), 0.8);
    EXPECT_EQ(timed(2, last).toDouble(), 2400);
    EXPECT_DOUBLE_EQ(timed(3, last).toDouble(), 2400 * 0.8);
    timed.ResizeRows(last);
    EXPECT_EQ(timed, reported); // Alpha keeps 3600 s until the race's own report runs again
}

TEST_F(UntimedRacesTest, AFinishTypedIntoAReportedRaceIsPlacedByItsTimeInLaterReports)
{
    // Charlie, third on corrected time, has no result in race 1 (its report gives a DNC) and a
    // DNF in race 2; after both reports its finishes are typed in. Only race 3 is reported.
    club->Exec("DELETE FROM Results WHERE Schedule = ? AND Entrant = ?", {races[0], entrants[2]});
    club->Exec("UPDATE Results SET FinishTime = NULL, Status = 4 WHERE Schedule = ? AND "
               "Entrant = ?",
               {races[1], entrants[2]});
    ASSERT_EQ(SeriesReport(*results, races[0]), "");
    ASSERT_EQ(SeriesReport(*results, races[1]), "");
    // The time is typed as hours, minutes and seconds: 105500 is 10:55:00, which is 3300 s after
    // the start. Times 1.1 that is 3630, third behind Bravo's 3330 and Alpha's 3600. The first
    // call meets the DNC row that race 1's report added, the second the DNF row set above.
    ASSERT_EQ(results->PutResult(races[0], entrants[2], "105500", "01 May 2009", 9, "", "", "", ""),
              "");
    ASSERT_EQ(results->PutResult(races[1], entrants[2], "105500", "02 May 2009", 9, "", "", "", ""),
              "");
    ASSERT_EQ(SeriesReport(*results, races[2]), "");
    for (int r : {0, 1}) {
        SCOPED_TRACE(r);
        const RecordTable rows = club->Rows(R"(
            SELECT abs(Points), CorrectedTime FROM Results WHERE Schedule = ? ORDER BY Entrant)",
                                            {races[r]});
        EXPECT_EQ(rows(0, 0).toDouble(), 2); // Alpha
        EXPECT_EQ(rows(0, 1).toDouble(), 1); // Bravo
        EXPECT_EQ(rows(0, 2).toDouble(), 3);
        EXPECT_DOUBLE_EQ(rows(1, 2).toDouble(), 3300 * 1.1);
    }
}

// A missing finish gives a corrected time of 0, which a plain sort by time would put ahead of
// Alpha's 3600. Bravo must come third instead.
TEST_F(UntimedRacesTest, AFinisherWithoutATimeIsPlacedAfterThoseWithOne)
{
    // Bravo, first on corrected time, is stored as finished without a finish time.
    club->Exec("UPDATE Results SET FinishTime = NULL WHERE Schedule = ? AND Entrant = ?",
               {races[0], entrants[1]});
    ASSERT_EQ(SeriesReport(*results, races[0]), "");
    RecordTable vInfo, vSailtally;
    ASSERT_EQ(results->GetSailtally(races[0], 2, vInfo, vSailtally), "");
    ASSERT_EQ(vSailtally.Rows(), 3);
    const char* expected[] = {"Alpha", "Charlie", "Bravo"};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // Cells are addressed by column and then row. Column 2 holds the boat's name, and columns
        // 9 and 11 both count 1, 2, 3 down the table.
        EXPECT_EQ(vSailtally(2, r).toString(), expected[r]);
        EXPECT_EQ(vSailtally(9, r).toDouble(), r + 1);
        EXPECT_EQ(vSailtally(11, r).toInt(), r + 1);
    }
    EXPECT_EQ(vSailtally(6, 2), QVariant("-"));
}

// The penalties fail at different steps. 1e308 minutes leaves the range of a double when
// multiplied by 60, and 1e308 percent does so when its factor of about 1e306 meets 3700 s. As
// PenaltyPoints, 1e308 is refused as a penalty, while 2147483647, the largest 32-bit signed
// integer, is reported only as part of the place it is added to.
TEST_F(UntimedRacesTest, AnOverflowingPenaltyNamesTheBoatAndTheRace)
{
    const struct
    {
        int boat, race; // of the penalised result
        const char* column;
        double value;
        // Index of the race whose report is run, which may be later than the penalised one.
        int reported;
        const char* expected;
    } cases[] = {
        {1, 1, "PenaltyMins", 1e308, 1,
         "C-Error  6 raised by Sailtally in ComputeResultTimes\r"
         "Overflow: the corrected time of Bravo in Race 2 is too large"},
        // An earlier race timed by a later race's report is named as the race that overflowed.
        {1, 0, "PenaltyPercent", 1e308, 2,
         "C-Error  6 raised by Sailtally in ComputeResultTimes\r"
         "Overflow: the corrected time of Bravo in Race 1 is too large"},
        {2, 1, "PenaltyPoints", 1e308, 1,
         "C-Error  6 raised by Sailtally in ComputePoints\r"
         "Overflow: the penalty of Charlie in Race 2 is too large"},
        {2, 1, "PenaltyPoints", 2147483647, 1,
         "C-Error  6 raised by Sailtally in ComputePoints\r"
         "Overflow: the place of Charlie in Race 2 is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QString penalise =
            QString("UPDATE Results SET %1 = ? WHERE Schedule = ? AND Entrant = ?").arg(c.column);
        club->Exec(penalise, {c.value, races[c.race], entrants[c.boat]});
        EXPECT_EQ(SeriesReport(*results, races[c.reported]), c.expected);
        // Puts the penalty back to 0; otherwise Bravo's overflow in Race 2 would stop the later
        // reports before they reach Charlie's points.
        club->Exec(penalise, {0, races[c.race], entrants[c.boat]});
    }
}
