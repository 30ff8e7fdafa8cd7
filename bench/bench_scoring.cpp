// Speed of the computing steps of a combined report against a floor: reading every result of the
// series once with its entrant and boat, and writing every Results.Points once, in one
// transaction. A synthetic series of 4 classes x 60 boats, every boat in every race with start
// and finish times and a handicap; measured at 40 races and again at 80.
//
// Targets: steps <= 4 x floor; doubling the races at most 2.2 x the time; peak memory < 200 MB.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "ClubBuilder.h"
#include "Common.h"
#include "DataFileCreation.h"
#include "Database.h"
#include "clResults.h"

namespace {
constexpr int kClasses = 4;
constexpr int kBoatsPerClass = 60;
constexpr int kRepeats = 7;

// Builds the series in the data file; returns the last race's Id.
int BuildSeries(const QString& dataFile, int races)
{
    ClubBuilder club(dataFile);
    std::mt19937 random(20090503);
    std::uniform_int_distribution<int> seconds(3000, 5400);
    std::uniform_real_distribution<double> tcf(0.85, 1.15);
    club.Exec("BEGIN");
    const int person = club.Person("Ann", "Lee");
    const int model = club.Model("Laser");
    const int series = club.Series("Summer");
    std::vector<int> classes, raceIds, entrants;
    for (int c = 0; c < kClasses; ++c)
        classes.push_back(club.Class(series, QString("Class %1").arg(c + 1)));
    for (int r = 0; r < races; ++r)
        raceIds.push_back(club.Race(series, QString("Race %1").arg(r + 1),
                                    QDate(2009, 4, 1).addDays(r), r % 2 == 0));
    for (int c = 0; c < kClasses; ++c)
        for (int b = 0; b < kBoatsPerClass; ++b) {
            const int boat = club.Boat(QString("Boat %1-%2").arg(c + 1).arg(b + 1),
                                       QString("GBR%1").arg(c * 100 + b), model, person);
            club.Handicap(boat, kDefaultHandicapType, tcf(random), "2009-01-01");
            entrants.push_back(club.Entrant(series, boat, classes[c], person, b % 4, {}));
        }
    for (int r = 0; r < races; ++r) {
        const QDate day = QDate(2009, 4, 1).addDays(r);
        for (int c = 0; c < kClasses; ++c)
            club.Start(raceIds[r], classes[c], QDateTime(day, QTime(10, 5 * c)));
        for (int e = 0; e < int(entrants.size()); ++e) {
            club.Enter(entrants[e], raceIds[r]);
            const int cls = e / kBoatsPerClass;
            const QDateTime finish = QDateTime(day, QTime(10, 5 * cls)).addSecs(seconds(random));
            ResultRow row{finish, e % 17 == 0 ? 4 : 9, 0, 0, e % 23 == 0 ? 1.0 : 0.0};
            club.Result(raceIds[r], entrants[e], row);
        }
    }
    club.Exec("COMMIT");
    return raceIds.back();
}

// The floor: every result of the series read once with its entrant and boat, and every Points
// written once (with the value read, so that the computing steps meet the same data each time),
// in one transaction.
void Floor(int race)
{
    Connection cn;
    cn.Open(DataFile);
    Transaction transaction(cn);
    SqlQuery read(cn, QStringLiteral(R"(
        SELECT Results.Id, Results.Points, Results.Status, Results.CorrectedTime,
               Results.PenaltyPoints, Entrant.Class, Entrant.EntrantType, Boat.BoatName
        FROM Schedule
        JOIN Schedule S1 ON S1.Series = Schedule.Series
        JOIN Results ON Results.Schedule = S1.Id
        JOIN Entrant ON Entrant.Id = Results.Entrant
        JOIN Boat ON Boat.Id = Entrant.Boat
        WHERE Schedule.Id = ?)"));
    read.Exec({race});
    struct Row
    {
        int id;
        QVariant points, status, corrected, penalty, cls, type, name;
    };
    std::vector<Row> rows;
    while (read.Next())
        rows.push_back({read.Value(0).toInt(), read.Value(1), read.Value(2), read.Value(3),
                        read.Value(4), read.Value(5), read.Value(6), read.Value(7)});
    SqlQuery write(cn, QStringLiteral("UPDATE Results SET Points = ? WHERE Id = ?"));
    for (const Row& row : rows)
        write.Exec({row.points, row.id});
    transaction.Commit();
}

// The computing steps of a combined report for the race, as the report run calls them; the
// time of each step in milliseconds.
std::vector<double> Steps(clResults& results, int race)
{
    RecordTable vProblems, vInfo, vSailtally, vDiscards, vCumulative;
    const std::function<QString()> steps[] = {
        [&] { return results.ComputeResultTimes(race, vProblems); },
        [&] { return results.ComputePoints(race, 2); },
        [&] { return results.GetSailtally(race, 2, vInfo, vSailtally); },
        [&] { return results.ComputeSeriesPoints(race, 2, vDiscards); },
        [&] { return results.GetCumulativeResults(race, 2, vCumulative); },
    };
    std::vector<double> times;
    for (const auto& step : steps) {
        QElapsedTimer timer;
        timer.start();
        const QString msg = step();
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!msg.isEmpty())
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(msg));
    }
    return times;
}

// The last race as it stands when its results have just been entered: nothing computed yet.
void EnterLastRace(int race)
{
    Connection cn;
    cn.Open(DataFile);
    Execute(cn, QStringLiteral(R"(UPDATE Results SET Handicap = NULL, ElapsedTime = NULL,
        CorrectedTime = NULL, Points = NULL WHERE Schedule = ?)"),
            {race});
}

double Sum(const std::vector<double>& times)
{
    double sum = 0;
    for (double t : times)
        sum += t;
    return sum;
}

struct Figures
{
    int results;
    double floor, steps, cold;
    std::vector<double> stepTimes;
};

// Best of several runs, the floor and the steps taken in turn so that both meet the same load.
// The first run of the steps, on a series of which nothing is computed yet, is shown apart.
Figures Measure(const QString& folder, int races)
{
    QDir().mkpath(folder + "/Data");
    SetProgramFolder(folder);
    DataFile = DefaultDataFile();
    CreateDataFile(DataFile);
    const int race = BuildSeries(DataFile, races);
    clResults results;
    Figures f{races * kClasses * kBoatsPerClass, 1e300, 1e300, 0, {}};
    f.cold = Sum(Steps(results, race));
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        Floor(race);
        f.floor = std::min(f.floor, timer.nsecsElapsed() / 1e6);
        EnterLastRace(race);
        const std::vector<double> times = Steps(results, race);
        if (Sum(times) < f.steps) {
            f.steps = Sum(times);
            f.stepTimes = times;
        }
    }
    results.cn.Close();
    return f;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QTemporaryDir dir;

    const Figures base = Measure(dir.path() + "/r40", 40);
    const Figures twice = Measure(dir.path() + "/r80", 80);
    for (const Figures& f : {base, twice}) {
        std::printf("%5d results: floor %7.1f ms, computing steps %7.1f ms, ratio %.2f "
                    "(target <= 4)\n",
                    f.results, f.floor, f.steps, f.steps / f.floor);
        std::printf("    times %.1f, points %.1f, race table %.1f, series points %.1f, "
                    "standings %.1f ms; first run, nothing computed yet: %.1f ms\n",
                    f.stepTimes[0], f.stepTimes[1], f.stepTimes[2], f.stepTimes[3], f.stepTimes[4],
                    f.cold);
    }
    std::printf("doubling the races: %.2f x the time (target <= 2.2)\n", twice.steps / base.steps);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB (target < 200)\n", usage.ru_maxrss / 1024.0);
    return 0;
}
