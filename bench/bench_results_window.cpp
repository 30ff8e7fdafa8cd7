// Speed of the results window, the window a race officer types into while boats cross the line.
// One race of 4 started classes x 60 boats, distinct sail numbers. Each run starts on a fresh
// copy of the data file (copied untimed); the best of several runs, after one untimed opening
// (the first window of a process loads styles and fonts).
//
// (a) 60 results typed through the window with key events: sail number, Enter, the four digits
//     after the pre-filled hour (all six for the first), Enter; against (b) the same 60 x
//     (GetBoatInRace + GetResult + GetStartTimeForEntrant + PutResult) called directly.
//     Target: (a) <= 3 x (b). (a') is (a) with the window's repainting turned off, to show what
//     of (a) is painting.
// (c) Opening the window on the race (construction, load, show, activation) against (d) its
//     engine reads called directly. Target: 480 entrants <= 2.2 x 240 entrants, and far below
//     what a person notices.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "BenchSeries.h"
#include "ClubBuilder.h"
#include "Common.h"
#include "DataFileCreation.h"
#include "Formats.h"
#include "MessageRecorder.h"
#include "UiRecorder.h"
#include "WindowBench.h"
#include "WindowNavigator.h"
#include "clResults.h"
#include "frmMain.h"
#include "frmResults.h"

namespace {
constexpr int kRuns = 5;
constexpr int kTyped = 60;

struct Race
{
    int race = 0;
    std::vector<int> firstClass; // the entrants of the first class, in sail-number order
};

// One race of `perClass` boats in each of 4 classes, every class started at 10:00; the
// main window's stored choice is that race.
Race BuildRace(const QString& file, int perClass)
{
    CreateDataFile(file);
    ClubBuilder club(file);
    club.Exec("BEGIN");
    Race built;
    const int series = club.Series("Summer");
    built.race = club.Race(series, "Summer 1", "2009-03-05");
    int sailNo = 1000;
    for (int c = 0; c < 4; ++c) {
        const int cls = club.Class(series, QString("Class %1").arg(c));
        club.Start(built.race, cls, "2009-03-05 10:00:00");
        for (int b = 0; b < perClass; ++b, ++sailNo) {
            const int boat =
                club.Boat(QString("Boat %1").arg(sailNo), QString("GBR %1").arg(sailNo));
            const int entrant = club.Entrant(series, boat, cls, 0, 0, {built.race});
            if (c == 0)
                built.firstClass.push_back(entrant);
        }
    }
    club.Setting("LastSeriesYr", "2009");
    club.Setting("LastSeries", QString::number(series));
    club.Setting("LastSchedule", QString::number(built.race));
    club.Exec("COMMIT");
    return built;
}

QString SailNo(int i)
{
    return QString::number(1000 + i);
}

// The i-th finish: 10:20:00 plus 20 s a boat, all within the hour 10.
QString FinishTime(int i)
{
    const int seconds = 20 * 60 + 20 * i;
    return QString("10%1%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void Keys(QWindow* window, const QString& text)
{
    for (const char c : text.toLatin1())
        QTest::keyClick(window, c);
}

void TypeResults(QWindow* window)
{
    for (int i = 0; i < kTyped; ++i) {
        Keys(window, SailNo(i));
        QTest::keyClick(window, Qt::Key_Return);
        Keys(window, i == 0 ? FinishTime(i) : FinishTime(i).mid(2));
        QTest::keyClick(window, Qt::Key_Return);
    }
}

// The program around one opening: a fresh copy of the data file, the engine on it and the main
// window showing the race.
class Session
{
public:
    Session(const QString& master)
    {
        QFile::remove(DataFile);
        QFile::copy(master, DataFile);
        results = std::make_unique<clResults>();
        navigator = std::make_unique<WindowNavigator>(*results, ui);
        main = std::make_unique<frmMain>(*results, ui, *navigator);
        main->Form_Activate();
    }
    ~Session()
    {
        window.reset();
        main.reset();
    }
    frmResults& Open()
    {
        window = std::make_unique<frmResults>(*results, ui, *navigator, *main);
        window->show();
        WaitActive(*window);
        return *window;
    }

    UiRecorder ui;
    std::unique_ptr<clResults> results;
    std::unique_ptr<WindowNavigator> navigator;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<frmResults> window;
};

// The 60 finishes stored as typed.
void CheckTyped(const Race& race)
{
    ClubBuilder club(DataFile);
    Check(club.Value("SELECT count(*) FROM Results WHERE Schedule = ? AND Status = 9 AND "
                     "FinishTime BETWEEN '2009-03-05 10:20:00' AND '2009-03-05 10:40:00'",
                     {race.race})
                  .toInt() == kTyped,
          "60 results stored");
    Check(club.Value("SELECT FinishTime FROM Results WHERE Entrant = ?", {race.firstClass.back()})
                  .toDateTime() == QDateTime(QDate(2009, 3, 5), QTime(10, 39, 40), Qt::UTC),
          "the last finish");
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    MessageRecorder messages;
    SetMessagePresenter(&messages);
    QTemporaryDir dir(bench::WorkFolderTemplate());
    const QString folder = dir.path();
    QDir(folder).mkpath("Data");
    SetProgramFolder(folder);
    DataFile = DefaultDataFile();
    const QString master240 = folder + "/race240.db";
    const QString master480 = folder + "/race480.db";
    const Race race = BuildRace(master240, 60);
    BuildRace(master480, 120);

    std::unique_ptr<Session> session;
    const auto fresh240 = [&] { session = std::make_unique<Session>(master240); };
    const auto fresh480 = [&] { session = std::make_unique<Session>(master480); };
    const auto closeWindow = [&] { session.reset(); };
    {
        fresh240();
        session->Open(); // styles and fonts
        closeWindow();
    }

    const auto checkTyped = [&] {
        Check(session->window->lInfo->text() == "Result saved", "the last save");
        CheckTyped(race);
        closeWindow();
    };

    // (a) typed through the window.
    const double typed = BestOf(
        kRuns,
        [&] {
            fresh240();
            session->Open();
        },
        [&] { TypeResults(session->window->windowHandle()); }, checkTyped);

    // (a') the same typing with the window not repainting: (a) - (a') is the repainting.
    const double unpainted = BestOf(
        kRuns,
        [&] {
            fresh240();
            session->Open().setUpdatesEnabled(false);
        },
        [&] { TypeResults(session->window->windowHandle()); }, checkTyped);

    // (b) the same engine calls made directly.
    const double direct = BestOf(
        kRuns, fresh240,
        [&] {
            clResults& results = *session->results;
            for (int i = 0; i < kTyped; ++i) {
                RecordTable vBoat, vResult, vStart;
                results.GetBoatInRace(race.race, SailNo(i), vBoat);
                const int entrant = ToLong(vBoat(0, 0));
                results.GetResult(race.race, entrant, vResult);
                results.GetStartTimeForEntrant(race.race, entrant, vStart);
                results.PutResult(race.race, entrant, FinishTime(i), "05 Mar 2009", 9, "", "", "",
                                  "");
            }
        },
        [&] {
            CheckTyped(race);
            closeWindow();
        });

    // (c) the opening and (d) its reads, on 240 and on 480 entrants.
    const auto opening = [&](const std::function<void()>& fresh, int entrants) {
        return BestOf(
            kRuns, fresh, [&] { session->Open(); },
            [&] {
                Check(session->window->SelEntry->count() == entrants, "every entrant listed");
                Check(session->ui.beeps == 0 && messages.shown.empty(), "opened without a message");
                closeWindow();
            });
    };
    const auto reads = [&](const std::function<void()>& fresh, int entrants) {
        return BestOf(
            kRuns, fresh,
            [&] {
                clResults& results = *session->results;
                const int series = session->main->SelSeries->currentData().toInt();
                RecordTable vSeries, vRace, vStatus, vEntries, vStarts;
                results.GetSeriesDetails(series, vSeries);
                results.GetRaceDetails(race.race, vRace);
                results.GetStatus(vStatus);
                results.GetEntriesForRace(race.race, vEntries);
                results.GetStartTimes(series, race.race, vStarts);
                Check(vEntries.Rows() == entrants, "every entrant read");
            },
            closeWindow);
    };
    const double open240 = opening(fresh240, 240);
    const double open480 = opening(fresh480, 480);
    const double reads240 = reads(fresh240, 240);
    const double reads480 = reads(fresh480, 480);

    std::printf("results window, one race of 240 entrants, best of %d runs\n", kRuns);
    std::printf("(a) 60 results typed through the window   %8.2f ms\n", typed);
    std::printf("(b) the same engine calls made directly   %8.2f ms\n", direct);
    std::printf("    (a)/(b) = %.2f (target <= 3)\n", typed / direct);
    std::printf("(a') (a) with the window not repainting  %8.2f ms, (a')/(b) = %.2f\n", unpainted,
                unpainted / direct);
    std::printf("(c) opening, 240 entrants                 %8.2f ms\n", open240);
    std::printf("(d) its engine reads, 240 entrants        %8.2f ms\n", reads240);
    std::printf("(c) opening, 480 entrants                 %8.2f ms\n", open480);
    std::printf("(d) its engine reads, 480 entrants        %8.2f ms\n", reads480);
    std::printf("    opening 480/240 = %.2f (target <= 2.2)\n", open480 / open240);
    if (failures > 0) {
        std::printf("%d checks FAILED\n", failures);
        return 1;
    }
    return 0;
}
