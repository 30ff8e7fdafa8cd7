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
#include <vector>

#include "BenchSeries.h"
#include "Common.h"
#include "DataFileCreation.h"
#include "Database.h"
#include "clResults.h"

namespace {
using bench::BuildSeries;
using bench::kBoatsPerClass;
using bench::kClasses;
constexpr int kRepeats = 7;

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
        bench::Floor(DataFile, race);
        f.floor = std::min(f.floor, timer.nsecsElapsed() / 1e6);
        bench::EnterLastRace(DataFile, race);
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
    QTemporaryDir dir(bench::WorkFolderTemplate());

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
