// Speed of the computing steps of a combined report against a floor: reading every result of the
// series once with its entrant and boat, and writing every Results.Points once with a changed
// value, in one transaction on the open connection the steps use. On the series of BenchSeries.h
// at 40 races and again at 80.
//
// The headline runs write every point (all points forgotten before each run); the steady runs
// follow a report of the same race, so that only the last race's points change. Floor, headline
// and steady runs take turns; every run's result is checked against the first run's.
//
// Targets, every point written: steps <= 2.5 x floor; doubling the races at most 2.1 x the time;
// peak memory < 100 MB.
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "BenchSeries.h"
#include "Common.h"
#include "DataFileCreation.h"
#include "Database.h"
#include "clResults.h"

namespace {
using bench::Samples;
bool g_failed = false;

struct Tables
{
    RecordTable vProblems, vInfo, vSailtally, vDiscards, vCumulative;
};

// The computing steps of a combined report for the race, as the report run calls them; the
// time of each step in milliseconds.
std::vector<double> Steps(clResults& results, int race, Tables& t)
{
    t = Tables();
    const std::function<QString()> steps[] = {
        [&] { return results.ComputeResultTimes(race, t.vProblems); },
        [&] { return results.ComputePoints(race, 2); },
        [&] { return results.GetSailtally(race, 2, t.vInfo, t.vSailtally); },
        [&] { return results.ComputeSeriesPoints(race, 2, t.vDiscards); },
        [&] { return results.GetCumulativeResults(race, 2, t.vCumulative); },
    };
    std::vector<double> times;
    for (const auto& step : steps) {
        QString msg;
        times.push_back(bench::TimeMs([&] { msg = step(); }));
        if (!msg.isEmpty()) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(msg));
            g_failed = true;
        }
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

QByteArray Checksum(clResults& results, const Tables& t)
{
    return bench::Checksum(results.cn, {&t.vSailtally, &t.vDiscards, &t.vCumulative});
}

struct Figures
{
    int races = 0;
    Samples floor, full, steady;
    std::vector<Samples> fullSteps = std::vector<Samples>(5);
    double first = 0;
};

Figures Measure(const QString& folder, int races)
{
    QDir().mkpath(folder + "/Data");
    SetProgramFolder(folder);
    DataFile = DefaultDataFile();
    CreateDataFile(DataFile);
    const int race = bench::BuildSeries(races);
    Figures f;
    f.races = races;
    bench::ResultCheck check;

    clResults results;
    QString version;
    results.GetSetting(QStringLiteral("Version"), version); // opens the connection
    bench::ForgetPoints(results.cn, race);
    QByteArray sum;
    if (!bench::FirstRunInNewProcess(folder, race, f.first, sum))
        g_failed = true;
    check.Check(sum, "first run");

    Tables t;
    for (int i = 0; i < bench::kRepeats; ++i) {
        f.floor.ms.push_back(bench::TimeMs([&] { bench::Floor(results.cn, race); }));

        bench::ForgetPoints(results.cn, race);
        const std::vector<double> times = Steps(results, race, t);
        f.full.ms.push_back(Sum(times));
        for (size_t s = 0; s < times.size(); ++s)
            f.fullSteps[s].ms.push_back(times[s]);
        check.Check(Checksum(results, t), "every point written");

        bench::EnterLastRace(results.cn, race);
        f.steady.ms.push_back(Sum(Steps(results, race, t)));
        check.Check(Checksum(results, t), "steady");
    }
    results.cn.Close();
    g_failed = g_failed || check.Failed();
    return f;
}

// The child of FirstRunInNewProcess: one run of the steps in a fresh process.
int FirstRun(const QString& folder, int race)
{
    SetProgramFolder(folder);
    DataFile = DefaultDataFile();
    clResults results;
    Tables t;
    const double ms = Sum(Steps(results, race, t));
    std::printf("%.3f %s\n", ms, Checksum(results, t).constData());
    results.cn.Close();
    return g_failed ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    if (argc == 4 && std::strcmp(argv[1], "--first-run") == 0)
        return FirstRun(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());

    QTemporaryDir dir(bench::WorkFolderTemplate());
    const Figures base = Measure(dir.path() + "/r40", 40);
    const Figures twice = Measure(dir.path() + "/r80", 80);
    for (const Figures& f : {base, twice}) {
        std::printf("%d results (%d races), medians (minimums) of %d runs taken in turn:\n",
                    f.races * bench::kClasses * bench::kBoatsPerClass, f.races, bench::kRepeats);
        std::printf("  floor                         %7.1f ms (%7.1f)\n", f.floor.Median(),
                    f.floor.Min());
        std::printf("  steps, every point written    %7.1f ms (%7.1f)  %.2f x the floor "
                    "(target <= 2.5)\n",
                    f.full.Median(), f.full.Min(), f.full.Median() / f.floor.Median());
        std::printf("    times %.1f, points %.1f, race table %.1f, series points %.1f, "
                    "standings %.1f ms\n",
                    f.fullSteps[0].Median(), f.fullSteps[1].Median(), f.fullSteps[2].Median(),
                    f.fullSteps[3].Median(), f.fullSteps[4].Median());
        std::printf("  steps, steady                 %7.1f ms (%7.1f)  %.2f x the floor\n",
                    f.steady.Median(), f.steady.Min(), f.steady.Median() / f.floor.Median());
        std::printf("  first run of a process, every point written: %.1f ms\n", f.first);
    }
    std::printf("doubling the races: %.2f x the time, every point written (target <= 2.1)\n",
                twice.full.Median() / base.full.Median());

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB (target < 100)\n", usage.ru_maxrss / 1024.0);
    if (g_failed) {
        std::fprintf(stderr, "a run failed or differed from the first run\n");
        return 1;
    }
    return 0;
}
