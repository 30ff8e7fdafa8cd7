// Speed of a whole report run: CreateReport of the combined report (race and series results) for
// the last race of the 40-race series of BenchSeries.h, through the results stylesheet, into the
// year folder; measured against the floor of the scoring benchmark, on the same open connection.
//
// The headline runs write every point (all points forgotten before each run); the steady runs
// follow a report of the same race. The computing steps alone are measured in turn with them.
// Every run's stored results and report text are checked against the first run's.
//
// Target, every point written: the report run <= 3.5 x the floor.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include "BenchSeries.h"
#include "Common.h"
#include "DataFileCreation.h"
#include "ReportDefinitions.h"
#include "clResults.h"

namespace {
constexpr int kRaces = 40;
bool g_failed = false;

void Fail(const QString& sMsg)
{
    if (sMsg.isEmpty())
        return;
    std::fprintf(stderr, "the report run failed: %s\n", qPrintable(sMsg));
    g_failed = true;
}

// Sets up the program folder's paths and the one report action.
void UseFolder(const QString& folder)
{
    SetProgramFolder(folder);
    DataFile = DefaultDataFile();
    ReportPath = DefaultReportPath();
    ReportAction action;
    action.Caption = "All entrants";
    action.StyleSheet = "results.xsl";
    action.EntrantType = 2;
    action.ViewMode = 1;
    Reports[5] = ReportDef{"Combined results", {action}};
}

double Report(clResults& results, int race, QString& reportFile)
{
    QString sMsg;
    const double ms =
        bench::TimeMs([&] { sMsg = results.CreateReport(5, 0, 1, race, reportFile); });
    Fail(sMsg);
    return ms;
}

// What the run stored and the report it wrote, less the footer's date and time of the run (the
// page's own times, finish, elapsed and corrected, stay in).
QByteArray Checksum(clResults& results, const QString& reportFile)
{
    QFile file(reportFile);
    QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    static const QRegularExpression stamp(
        QStringLiteral(R"((<footer>Produced by Sailtally on )[^<]*(</footer>))"));
    if (!text.contains(stamp))
        Fail(QStringLiteral("the page has no time stamp in its footer"));
    text.replace(stamp, QStringLiteral("\\1\\2"));
    return bench::Checksum(results.cn, {}, text);
}

int FirstRun(const QString& folder, int race)
{
    UseFolder(folder);
    clResults results;
    QString reportFile;
    const double ms = Report(results, race, reportFile);
    std::printf("%.3f %s\n", ms, Checksum(results, reportFile).constData());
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
    const QString folder = dir.path();
    QDir(folder).mkpath("Data");
    QDir(folder).mkpath("Reports");
    UseFolder(folder);
    CreateDataFile(DataFile);
    for (const char* name : {"results.xsl", "common.xsl"})
        QFile::copy(QString(SAILTALLY_SOURCE_DIR "/data/Reports/") + name, ReportPath + name);
    const int race = bench::BuildSeries(kRaces);

    clResults results;
    QString version;
    results.GetSetting(QStringLiteral("Version"), version); // opens the connection
    bench::ResultCheck check;
    bench::ForgetPoints(results.cn, race);
    double first = 0;
    QByteArray sum;
    if (!bench::FirstRunInNewProcess(folder, race, first, sum))
        g_failed = true;
    check.Check(sum, "first run");

    bench::Samples floor, full, steady, steps;
    QString reportFile;
    for (int i = 0; i < bench::kRepeats; ++i) {
        floor.ms.push_back(bench::TimeMs([&] { bench::Floor(results.cn, race); }));

        bench::ForgetPoints(results.cn, race);
        full.ms.push_back(Report(results, race, reportFile));
        check.Check(Checksum(results, reportFile), "every point written");

        bench::EnterLastRace(results.cn, race);
        steady.ms.push_back(Report(results, race, reportFile));
        check.Check(Checksum(results, reportFile), "steady");

        bench::ForgetPoints(results.cn, race);
        steps.ms.push_back(bench::TimeMs([&] {
            RecordTable vProblems, vInfo, vSailtally, vDiscards, vCumulative;
            for (const QString& sMsg :
                 {results.ComputeResultTimes(race, vProblems), results.ComputePoints(race, 2),
                  results.GetSailtally(race, 2, vInfo, vSailtally),
                  results.ComputeSeriesPoints(race, 2, vDiscards),
                  results.GetCumulativeResults(race, 2, vCumulative)})
                Fail(sMsg);
        }));
    }
    results.cn.Close();

    std::printf("%d results (%d races), medians (minimums) of %d runs taken in turn:\n",
                kRaces * bench::kClasses * bench::kBoatsPerClass, kRaces, bench::kRepeats);
    std::printf("  floor                              %7.1f ms (%7.1f)\n", floor.Median(),
                floor.Min());
    std::printf("  report run, every point written    %7.1f ms (%7.1f)  %.2f x the floor "
                "(target <= 3.5)\n",
                full.Median(), full.Min(), full.Median() / floor.Median());
    std::printf("  report run, steady                 %7.1f ms (%7.1f)  %.2f x the floor\n",
                steady.Median(), steady.Min(), steady.Median() / floor.Median());
    std::printf("  computing steps alone, every point %7.1f ms (%7.1f)  %.2f x the floor\n",
                steps.Median(), steps.Min(), steps.Median() / floor.Median());
    std::printf("  first run of a process, every point written: %.1f ms\n", first);
    std::printf("report file: %lld bytes\n", QFileInfo(reportFile).size());
    if (g_failed || check.Failed()) {
        std::fprintf(stderr, "a run failed or differed from the first run\n");
        return 1;
    }
    return 0;
}
