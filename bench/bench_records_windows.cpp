// Speed of the club records windows on a large club: 2,000 people (some sharing a surname),
// 20 models, 1,000 boats with 3,000 handicaps. The best of several runs, after one untimed
// opening (the first window of a process loads styles and fonts).
//
// People window: (a) its opening from the main window's button (SelectedId 0): construction,
// the load (everybody listed, the first person by name shown), show and activation; against
// (b) the same engine reads made directly (GetPeople, then GetPersonDetails of row 0).
// Target: (a) <= 3 x (b).
//
// Boats window: (a) its opening with SelectedId -1: construction, the load (the models, every
// owner and boat listed, the first boat by name shown with its handicap lines), show and
// activation; against (b) the same engine reads made directly (GetModels, GetPeople, GetBoats,
// then GetBoatDetails and GetHandicaps of row 0). Target: (a) <= 3 x (b).
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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
#include "frmBoatDetail.h"
#include "frmPeopleDetail.h"

namespace {
constexpr int kRuns = 7;
constexpr int kPeople = 2000;
constexpr int kModels = 20;
constexpr int kBoats = 1000;

void BuildClub(const QString& file)
{
    CreateDataFile(file);
    ClubBuilder club(file);
    club.Exec("BEGIN");
    std::vector<int> people;
    for (int i = 0; i < kPeople; ++i) // 1,500 surnames: a quarter of them shared
        people.push_back(club.Person(QString("Forename %1").arg(i),
                                     QString("Surname %1").arg(i % 1500, 4, 10, QLatin1Char('0'))));
    std::vector<int> models;
    for (int i = 0; i < kModels; ++i)
        models.push_back(club.Model(QString("Model %1").arg(i), 4 + i * 0.1, 0.5));
    for (int i = 0; i < kBoats; ++i) {
        const int boat = club.Boat(QString("Boat %1").arg(i), QString("GBR %1").arg(1000 + i),
                                   models[i % kModels], people[(i * 7) % kPeople]);
        club.Handicap(boat, kDefaultHandicapType, 0.9, "2007-01-01", "2007-12-31");
        club.Handicap(boat, kDefaultHandicapType, 0.95, "2008-01-01", "2008-12-31");
        club.Handicap(boat, kDefaultHandicapType, 1.0, "2009-01-01");
    }
    club.Exec("COMMIT");
}

// Closes the window and waits until it has given up the activation: to the opener on a desktop,
// to no window offscreen, where waiting for the opener to be active again only ran out the time.
template <class Window> void Close(std::unique_ptr<Window>& window, const QWidget& opener)
{
    window.reset();
    Check(WaitFor([&] {
              const QWidget* active = QApplication::activeWindow();
              return active == nullptr || active == &opener;
          }),
          "the closed window inactive");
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
    BuildClub(DataFile);

    UiRecorder ui;
    clResults results;
    WindowNavigator navigator(results, ui);
    QWidget opener;
    opener.show();
    WaitActive(opener);

    std::unique_ptr<frmPeopleDetail> people;
    const auto openPeople = [&] {
        SelectedId = 0;
        people = std::make_unique<frmPeopleDetail>(results, ui, navigator, opener);
        people->show();
        WaitActive(*people);
    };
    const auto closePeople = [&] {
        Check(people->SelPerson->count() == kPeople, "everybody listed");
        Check(people->SelPerson->currentText() == "Surname 0000, Forename 0", "the first shown");
        Check(people->tForename->text() == "Forename 0", "its details");
        Check(messages.shown.empty(), "opened without a message");
        Close(people, opener);
    };
    openPeople(); // styles and fonts
    closePeople();

    const double opening = BestOf(kRuns, {}, openPeople, closePeople);
    const double reads =
        BestOf(kRuns, {},
               [&] {
                   RecordTable vPeople;
                   results.GetPeople(vPeople);
                   RecordTable vPerson;
                   results.GetPersonDetails(ToLong(vPeople(0, 0)), vPerson);
                   Check(vPeople.Rows() == kPeople && vPerson.Rows() == 1, "the reads");
               },
               {});

    std::unique_ptr<frmBoatDetail> boats;
    const auto openBoats = [&] {
        SelectedId = -1;
        boats = std::make_unique<frmBoatDetail>(results, ui, navigator, opener);
        boats->show();
        WaitActive(*boats);
    };
    const auto closeBoats = [&] {
        Check(boats->SelModel->count() == kModels, "every model listed");
        Check(boats->SelOwner->count() == kPeople, "every owner listed");
        Check(boats->SelBoat->count() == kBoats, "every boat listed");
        Check(boats->SelBoat->currentText() == "Boat 0", "the first boat shown");
        Check(boats->tSailNo->text() == "GBR 1000", "its sail number");
        Check(boats->SelModel->currentText() == "Model 0", "its model");
        Check(boats->SelOwner->currentText() == "Surname 0000, Forename 0", "its owner");
        Check(boats->listHandicaps->count() == 3, "its handicap lines");
        Check(messages.shown.empty(), "opened without a message");
        Close(boats, opener);
    };
    openBoats(); // its own styles and fonts
    closeBoats();

    const double boatsOpening = BestOf(kRuns, {}, openBoats, closeBoats);
    const double boatsReads =
        BestOf(kRuns, {},
               [&] {
                   RecordTable vModels;
                   results.GetModels(vModels);
                   RecordTable vPeople;
                   results.GetPeople(vPeople);
                   RecordTable vBoats;
                   results.GetBoats(vBoats);
                   const int boat = ToLong(vBoats(0, 0));
                   RecordTable vBoat;
                   results.GetBoatDetails(boat, vBoat);
                   RecordTable vHandicaps;
                   results.GetHandicaps(boat, vHandicaps);
                   Check(vModels.Rows() == kModels && vPeople.Rows() == kPeople &&
                             vBoats.Rows() == kBoats && vBoat.Rows() == 1 && vHandicaps.Rows() == 3,
                         "the boats window's reads");
               },
               {});

    std::printf("people window, %d people, best of %d runs\n", kPeople, kRuns);
    std::printf("(a) opening: load, list, show, activation %8.2f ms\n", opening);
    std::printf("(b) its engine reads made directly        %8.2f ms\n", reads);
    std::printf("    (a)/(b) = %.2f (target <= 3)\n", opening / reads);
    std::printf("boats window, %d models, %d owners, %d boats, best of %d runs\n", kModels, kPeople,
                kBoats, kRuns);
    std::printf("(a) opening: load, lists, show, activation %7.2f ms\n", boatsOpening);
    std::printf("(b) its engine reads made directly        %8.2f ms\n", boatsReads);
    std::printf("    (a)/(b) = %.2f (target <= 3)\n", boatsOpening / boatsReads);
    if (failures > 0) {
        std::printf("%d checks FAILED\n", failures);
        return 1;
    }
    return 0;
}
