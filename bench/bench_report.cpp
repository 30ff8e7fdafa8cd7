// Speed of a whole report run: CreateReport of the combined report (race and series results)
// for the last race of a 9,600-result series (40 races), through the results stylesheet, into
// the year folder; measured against the floor of the scoring benchmark (BenchSeries.h).
//
// Target: the report run <= 5 x the floor.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "BenchSeries.h"
#include "Common.h"
#include "DataFileCreation.h"
#include "ReportDefinitions.h"
#include "clResults.h"

namespace {
constexpr int kRaces = 40;
constexpr int kRepeats = 7;

// The best of several runs, each preceded (untimed) by its preparation.
double BestMilliseconds(const std::function<void()>& prepare, const std::function<void()>& run)
{
    double best = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QTemporaryDir dir(bench::WorkFolderTemplate());
    const QString folder = dir.path();
    QDir(folder).mkpath("Data");
    QDir(folder).mkpath("Reports");
    SetProgramFolder(folder);
    DataFile = DefaultDataFile();
    ReportPath = DefaultReportPath();
    CreateDataFile(DataFile);
    for (const char* name : {"results.xsl", "common.xsl"})
        QFile::copy(QString(SAILTALLY_SOURCE_DIR "/data/Reports/") + name, ReportPath + name);
    ReportAction action;
    action.Caption = "All entrants";
    action.StyleSheet = "results.xsl";
    action.EntrantType = 2;
    action.ViewMode = 1;
    Reports[5] = ReportDef{"Combined results", {action}};

    const int race = bench::BuildSeries(DataFile, kRaces);
    clResults results;
    QString failure;
    QString reportFile;
    const auto nothing = [] {};
    const auto enterLastRace = [&] { bench::EnterLastRace(DataFile, race); };
    const double floor = BestMilliseconds(nothing, [&] { bench::Floor(DataFile, race); });
    // The run that follows entering the race's results.
    const double report = BestMilliseconds(enterLastRace, [&] {
        const QString sMsg = results.CreateReport(5, 0, 1, race, reportFile);
        if (!sMsg.isEmpty())
            failure = sMsg;
    });
    // The computing steps alone, as the run calls them; the rest is the report's own work.
    const double steps = BestMilliseconds(enterLastRace, [&] {
        RecordTable vProblems, vInfo, vSailtally, vDiscards, vCumulative;
        for (const QString& sMsg :
             {results.ComputeResultTimes(race, vProblems), results.ComputePoints(race, 2),
              results.GetSailtally(race, 2, vInfo, vSailtally),
              results.ComputeSeriesPoints(race, 2, vDiscards),
              results.GetCumulativeResults(race, 2, vCumulative)})
            if (!sMsg.isEmpty())
                failure = sMsg;
    });
    results.cn.Close();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "the report run failed: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("%d results: floor %8.1f ms, combined report run %8.1f ms, ratio %.2f "
                "(target <= 5)\n",
                kRaces * bench::kClasses * bench::kBoatsPerClass, floor, report, report / floor);
    std::printf("  of which computing steps %8.1f ms, document, transformation and files %8.1f ms "
                "(%.2f x the floor)\n",
                steps, report - steps, (report - steps) / floor);
    std::printf("report file: %lld bytes\n", QFileInfo(reportFile).size());
    return 0;
}
