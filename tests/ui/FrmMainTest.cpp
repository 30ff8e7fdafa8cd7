// The main window: start-up paths, the refresh with the stored choices, the choice handlers,
// the buttons' checks and openings, and what closing stores.
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QTest>

#include "WindowFixture.h"
#include "WindowTesting.h"

namespace {
// The caption up to the stamp, including 19 spaces in a row and one at the end. The window appends
// the LastModified setting, so without readable data the caption is exactly this text.
const QString kCaptionStart =
    "Corvane Sailtally" + QString(19, QLatin1Char(' ')) + "Data last updated ";
} // namespace

// Tests prepare the database, the user store or the report definitions first and then build the
// window, because it reads its paths when constructed and fills its lists when activated. Data
// changed later shows once Form_Activate runs again or a window opened by one of the buttons
// closes. Messages and opened windows are recorded, so a test can check that a click did one and
// not the other.
class FrmMainTest : public WindowFixture
{
};

TEST_F(FrmMainTest, ControlsCarryTheirNamesCaptionsAndToolTips)
{
    frmMain& w = StartMain();
    // The three lists carry an empty text here because what they show depends on the data; the
    // tests further down check it.
    const ControlRow controls[] = {
        {w.SelYear, "SelYear", "", "Selects the year on which you are currently working"},
        {w.SelSeries, "SelSeries", "",
         "Selects the series on which you are currently working. To search, type the first "
         "letters of the name"},
        {w.SelRace, "SelRace", "",
         "Selects a race within the series on which you are currently working"},
        {w.cmdSeries, "cmdSeries", "Series", "Add new series or update existing details"},
        {w.cmdEntries, "cmdEntries", "Entries", "Add new race entries or update existing details"},
        {w.cmdResults, "cmdResults", "Results", "Enter the results of a race"},
        {w.cmdReports, "cmdReports", "Reports", "Create class lists, results and other reports"},
        {w.cmdBoats, "cmdBoats", "Boats", "Add new boats or update existing details"},
        {w.cmdPeople, "cmdPeople", "People",
         "Add new people (owners or entrants)  or update existing details"},
        {w.cmdScoring, "cmdScoring", "Scoring", "Define or change scoring and discard systems"},
        {w.cmdSettings, "cmdSettings", "Options", "Change settings such as the title on reports"},
        {w.Label6, "Label6", "Series year", ""},
        {w.Label2, "Label2", "Current series", ""},
        {w.Label3, "Label3", "Current race", ""},
        {w.Label1, "Label1", "Sailtally", ""},
        {w.Label5, "Label5", "F1 for Help", ""},
    };
    CheckControls(controls);
    // As the lists cannot be edited, typed letters pick an entry, which is the search that the
    // tool tip of the series list describes.
    for (QComboBox* list : {w.SelYear, w.SelSeries, w.SelRace})
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();

    // Tab walks the selectors, then the buttons in table order.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Ten steps from the year list give eleven names, the start included. Tab moves the focus only
    // in an active window, hence the wait before it.
    EXPECT_EQ(
        TabOrder(w, w.SelYear, 10),
        QStringList({"SelYear", "SelSeries", "SelRace", "cmdSeries", "cmdEntries", "cmdResults",
                     "cmdReports", "cmdBoats", "cmdPeople", "cmdScoring", "cmdSettings"}));
}

TEST_F(FrmMainTest, LoadTakesThePathsFromTheUserStoreOrTheirDefaults)
{
    // Empty stored paths count as not set, so each falls back to its place under the program
    // folder.
    ui.userSettings = {{"DataFile", ""}, {"ReportPath", ""}};
    StartMain();
    EXPECT_EQ(DataFile, programFolder + "/Data/Sailtally.db");
    EXPECT_EQ(HelpFolder, programFolder + "/Help/");
    EXPECT_EQ(ReportPath, programFolder + "/Reports/");
    // The paths are globals, so the first window goes before the second is built and sets them
    // again.
    main.reset();

    // A stored report folder is used as stored, without a separator added.
    ui.userSettings = {{"DataFile", programFolder + "/Other.db"},
                       {"ReportPath", programFolder + "/Published"}};
    // Built but not activated: the constructor alone loads the paths. Loading must not write them
    // back, which the save counter checks.
    frmMain loaded(*results, ui, *navigator);
    EXPECT_EQ(DataFile, programFolder + "/Other.db");
    EXPECT_EQ(ReportPath, programFolder + "/Published");
    EXPECT_EQ(ui.userSettingsSaved, 0);
}

TEST_F(FrmMainTest, UnreadableUserStoreShowsMainLoadFailureAndLeavesPathsEmpty)
{
    // Set before the window is built, as its constructor reads the store. The help folder stays
    // empty too, although it is not among the stored paths: the failure ends the whole load, not
    // just the reading of one path. The carriage return in the expected text makes sure that
    // Main.Load is the complete name of the place.
    ui.brokenUserSettings = true;
    frmMain w(*results, ui, *navigator);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Error  75 raised by Sailtally in Main.Load\r"))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(DataFile.isEmpty());
    EXPECT_TRUE(HelpFolder.isEmpty());
    EXPECT_TRUE(ReportPath.isEmpty());
}

TEST_F(FrmMainTest, FirstStartSelectsFirstSeriesAndRaceAndStoresThemButNoYear)
{
    // Created out of alphabetical order and with a small first letter, so neither the order of the
    // ids nor a case-sensitive sort gives the expected list: such a sort would put beta after
    // Gamma.
    const int beta = club->Series("beta");
    const int alpha = club->Series("Alpha");
    club->Series("Gamma");
    club->Race(beta, "Beta 1", "2009-05-01");
    const int alpha1 = club->Race(alpha, "Spring 1", "2009-03-05");
    club->Race(alpha, "Spring 2", "2009-03-12");

    frmMain& w = StartMain();
    EXPECT_EQ(Items(w.SelYear), QStringList{"2009"});
    // With no year stored none is chosen, and the series are then not filtered: Gamma is listed
    // although it has no race.
    EXPECT_EQ(w.SelYear->currentIndex(), -1);
    EXPECT_EQ(Items(w.SelSeries), QStringList({"Alpha", "beta", "Gamma"})); // case-blind order
    EXPECT_EQ(w.SelSeries->currentText(), "Alpha");
    EXPECT_EQ(Items(w.SelRace), QStringList({"Spring 1 - 05/03/2009", "Spring 2 - 12/03/2009"}));
    EXPECT_EQ(w.SelRace->currentData().toInt(), alpha1);
    EXPECT_EQ(club->Setting("LastSeries"), QString::number(alpha));
    EXPECT_EQ(club->Setting("LastSchedule"), QString::number(alpha1));
    // The choices are stored without stamping the data as changed.
    EXPECT_EQ(club->Value("SELECT count(*) FROM Settings WHERE Parameter = 'LastSeriesYr'").toInt(),
              0);
    EXPECT_EQ(club->Value("SELECT count(*) FROM Settings WHERE Parameter = 'LastModified'").toInt(),
              0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ui.helpFile, programFolder + "/Help/ST help.chm");
}

TEST_F(FrmMainTest, ActivationRestoresTheStoredChoices)
{
    const int old = club->Series("Old");
    club->Race(old, "Old 1", "2008-06-01");
    const int summer = club->Series("Summer");
    club->Race(summer, "Summer 1", "2009-06-01");
    // The second race is the stored one because the first is what the window falls back to.
    // Finding Summer 2 selected proves that the setting was used.
    const int summer2 = club->Race(summer, "Summer 2", "2009-06-08");
    club->Setting("LastSeriesYr", "2009");
    club->Setting("LastSeries", QString::number(summer));
    club->Setting("LastSchedule", QString::number(summer2));

    frmMain& w = StartMain();
    EXPECT_EQ(Items(w.SelYear), QStringList({"2009", "2008"}));
    EXPECT_EQ(w.SelYear->currentText(), "2009");
    // The year filters the series: Old has its only race in 2008 and drops out.
    EXPECT_EQ(Items(w.SelSeries), QStringList{"Summer"});
    EXPECT_EQ(w.SelRace->currentData().toInt(), summer2);
    // Filling a list can change its selection on the way; the stored choices must come through the
    // start unaltered.
    EXPECT_EQ(club->Setting("LastSeriesYr"), "2009");
    EXPECT_EQ(club->Setting("LastSchedule"), QString::number(summer2));
}

TEST_F(FrmMainTest, StoredYearWithoutRacesSelectsNoYearAndListsEverySeries)
{
    const int summer = club->Series("Summer");
    club->Race(summer, "Summer 1", "2009-06-01");
    club->Series("Winter");
    // No race lies in 2005, so the year cannot be found in the list. The window then behaves as if
    // no year were chosen and lists Winter too, which has no race. The setting keeps 2005, as a
    // failed restore is not a choice.
    club->Setting("LastSeriesYr", "2005");

    frmMain& w = StartMain();
    EXPECT_EQ(w.SelYear->currentIndex(), -1);
    EXPECT_EQ(Items(w.SelSeries), QStringList({"Summer", "Winter"}));
    EXPECT_EQ(club->Setting("LastSeriesYr"), "2005");
}

TEST_F(FrmMainTest, StoredSeriesOutsideTheYearGivesTheFirstSeriesOfTheYear)
{
    const int old = club->Series("Old");
    club->Race(old, "Old 1", "2008-06-01");
    const int summer = club->Series("Summer");
    club->Race(summer, "Summer 1", "2009-06-01");
    const int autumn = club->Series("Autumn");
    club->Race(autumn, "Autumn 1", "2009-10-01");
    club->Setting("LastSeriesYr", "2009");
    // The stored series exists but has no race in the stored year. Its replacement is the first by
    // name, not by id or date: Autumn was created after Summer and races later. The replacement is
    // stored like a choice of the user.
    club->Setting("LastSeries", QString::number(old));

    frmMain& w = StartMain();
    EXPECT_EQ(Items(w.SelSeries), QStringList({"Autumn", "Summer"}));
    EXPECT_EQ(w.SelSeries->currentText(), "Autumn");
    EXPECT_EQ(club->Setting("LastSeries"), QString::number(autumn));
}

TEST_F(FrmMainTest, ChoosingAYearOrSeriesRefillsTheNextListAndStoresTheChoice)
{
    const int old = club->Series("Old");
    const int old1 = club->Race(old, "Old 1", "2008-06-01");
    const int summer = club->Series("Summer");
    club->Race(summer, "Summer 1", "2009-06-01");
    const int summer2 = club->Race(summer, "Summer 2", "2009-06-08");
    frmMain& w = StartMain();

    // At the start no year is selected, so this is a change of index, which is what fires the
    // handler. The one choice must run down the lists: it refills the series, selects Old, refills
    // the races, selects the first and stores all three settings.
    w.SelYear->setCurrentIndex(w.SelYear->findText("2008"));
    EXPECT_EQ(Items(w.SelSeries), QStringList{"Old"});
    EXPECT_EQ(Items(w.SelRace), QStringList{"Old 1 - 01/06/2008"});
    EXPECT_EQ(club->Setting("LastSeriesYr"), "2008");
    EXPECT_EQ(club->Setting("LastSeries"), QString::number(old));
    EXPECT_EQ(club->Setting("LastSchedule"), QString::number(old1));

    w.SelYear->setCurrentIndex(w.SelYear->findText("2009"));
    // Index 0 is selected after the refill, so index 1 is a real change and its handler stores
    // Summer 2.
    w.SelRace->setCurrentIndex(1);
    EXPECT_EQ(club->Setting("LastSchedule"), QString::number(summer2));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmMainTest, CaptionEndsWithTheStampAndAnEmptyDataFileLeavesEverySelectorEmpty)
{
    club->Setting("LastModified", "05 Mar 2009 10:30");
    frmMain& w = StartMain();
    EXPECT_EQ(w.windowTitle(), kCaptionStart + "05 Mar 2009 10:30");
    // A count is never negative, so a sum of zero means that all three lists are empty.
    EXPECT_EQ(w.SelYear->count() + w.SelSeries->count() + w.SelRace->count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmMainTest, TheSmallestWindowShowsTheWholeStampAndSpareHeightGoesAroundTheControls)
{
    club->Setting("LastModified", "05 Mar 2009 10:30");
    frmMain& w = StartMain();
    // Measured in the window's own font, the whole caption has to fit into the minimum width, or
    // the stamp at its end would be cut off.
    EXPECT_GT(w.minimumWidth(), w.fontMetrics().horizontalAdvance(w.windowTitle()));
    w.resize(w.minimumSizeHint());
    // A layout normally recalculates later, from the event loop. Activating it at once makes the
    // positions read below belong to the new size.
    w.layout()->activate();
    const int headingHeight = w.Label1->height();
    const int selectionToButtons = w.cmdSeries->y() - w.SelRace->geometry().bottom();
    // Of the 300 extra pixels, more than 50 must go above the selectors and more than 50 between
    // them and the buttons, while the heading keeps its height. The second gap is compared with
    // its size in the smallest window, the first is checked as it stands.
    w.resize(w.width(), w.height() + 300);
    w.layout()->activate();
    EXPECT_EQ(w.Label1->height(), headingHeight);
    EXPECT_GT(w.SelYear->y() - w.Label1->geometry().bottom(), 50);
    EXPECT_GT(w.cmdSeries->y() - w.SelRace->geometry().bottom(), selectionToButtons + 50);
}

TEST_F(FrmMainTest, MissingDataFileShowsOneConnectFailureAndButtonsRefuse)
{
    // The stored path names a file that does not exist. Start-up has to report this once and go on
    // with empty lists and a caption without a stamp, not repeat the failure for each list.
    ui.userSettings = {{"DataFile", programFolder + "/Data/Missing.db"}};
    frmMain& w = StartMain();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(" in ConnectDb\r"))
        << messages.shown[0].text.toStdString();
    EXPECT_EQ(w.windowTitle(), kCaptionStart);
    EXPECT_EQ(w.SelSeries->count(), 0);

    w.cmdEntries->click();
    // The connect failure is still in the messages, so the button's own answer is the last entry.
    EXPECT_EQ(Shown().last(), "Please first select or create a series");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(FrmMainTest, ButtonChecksRefuseWithoutSeriesRaceOrClass)
{
    const QString noSeries = "Please first select or create a series";
    const QString noSchedule = "Please first create a schedule for the series";
    const QString noRace = "Please first  select a race or create a schedule for the series";
    const QString noClass = "There are no classes in this series";
    // With the definitions in place, the answers of the Reports button come from its checks and
    // not from a failure to read the definitions.
    WriteReportDefinitions("[Results]\nAll=,,,2,1\n");
    frmMain& w = StartMain();
    // Empties the messages before the click, so the result holds what this one button had to say.
    const auto answers = [&](QPushButton* button) {
        messages.shown.clear();
        button->click();
        return Shown();
    };

    EXPECT_EQ(answers(w.cmdEntries), QStringList{noSeries});
    EXPECT_EQ(answers(w.cmdResults), QStringList{noSeries});
    EXPECT_EQ(answers(w.cmdReports), QStringList{noSeries});

    const int summer = club->Series("Summer");
    // The series went straight into the database, so the window must be activated again before it
    // can list and select it. Each round removes one obstacle: first the missing series, then the
    // missing race, which leaves the missing class.
    w.Form_Activate();
    EXPECT_EQ(answers(w.cmdEntries), QStringList{noSchedule});
    EXPECT_EQ(answers(w.cmdResults), QStringList{noRace});
    EXPECT_EQ(answers(w.cmdReports), QStringList{noRace});

    club->Race(summer, "Summer 1", "2009-06-01");
    w.Form_Activate();
    EXPECT_EQ(answers(w.cmdResults), QStringList{noClass});
    EXPECT_EQ(answers(w.cmdReports), QStringList{noClass});
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(FrmMainTest, ButtonsOpenTheirWindowsAndHandOverTheRecord)
{
    const int summer = club->Series("Summer");
    const int fast = club->Class(summer, "Fast");
    const int race = club->Race(summer, "Summer 1", "2009-06-01");
    // The results window opens on a started race with an entrant, and opens nothing itself.
    club->Entrant(summer, club->Boat("Swift", "GBR 101"), fast, 0, 0, {race});
    club->Start(race, fast, "2009-06-01 10:00:00");
    WriteReportDefinitions("[Results]\nAll=,,,2,1\n");
    frmMain& w = StartMain();
    const struct
    {
        // A pointer to member names the button without a window; the loop applies it to w.
        QPushButton* frmMain::*button;
        QString window;
        // 99 marks a button that leaves SelectedId as it was. Boats leaves -1 behind and People 0.
        int selectedId;
    } cases[] = {
        {&frmMain::cmdSeries, "frmSeries", 99},    {&frmMain::cmdEntries, "frmEntryDetail", 99},
        {&frmMain::cmdResults, "frmResults", 99},  {&frmMain::cmdReports, "frmReport", 99},
        {&frmMain::cmdBoats, "frmBoatDetail", -1}, {&frmMain::cmdPeople, "frmPeopleDetail", 0},
        {&frmMain::cmdScoring, "frmScoring", 99},  {&frmMain::cmdSettings, "frmOptions", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        opened.clear();
        // Set again for each case, or the 0 left by People would still be there when Scoring
        // expects 99.
        SelectedId = 99;
        (w.*c.button)->click();
        EXPECT_EQ(opened, QStringList{c.window});
        EXPECT_EQ(SelectedId, c.selectedId);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmMainTest, ClosingAWindowRefreshesTheMainWindow)
{
    const int summer = club->Series("Summer");
    club->Class(summer, "Fast");
    club->Race(summer, "Summer 1", "2009-06-01");
    WriteReportDefinitions("[Results]\nAll=,,,2,1\n");
    frmMain& w = StartMain();
    // Another window changes the data while it is open.
    onOpen = [this](const QString&, QDialog*) {
        // Runs when the report window opens and gives a later refresh three things to do: list a
        // new series, show a new stamp and set the emptied help file again. The test never calls
        // Form_Activate, so the click itself has to end in that refresh.
        club->Race(club->Series("Autumn"), "Autumn 1", "2009-10-01");
        club->Setting("LastModified", "06 Jun 2009 18:00");
        ui.helpFile.clear();
    };
    w.cmdReports->click();
    EXPECT_EQ(opened, QStringList{"frmReport"});
    EXPECT_EQ(Items(w.SelSeries), QStringList({"Autumn", "Summer"}));
    EXPECT_EQ(w.windowTitle(), kCaptionStart + "06 Jun 2009 18:00");
    EXPECT_EQ(ui.helpFile, programFolder + "/Help/ST help.chm");
}

TEST_F(FrmMainTest, MissingReportDefinitionsAreShownAndTheDialogStaysShut)
{
    const int summer = club->Series("Summer");
    club->Class(summer, "Fast");
    club->Race(summer, "Summer 1", "2009-06-01");
    // The class and the race let the click pass the button's checks, so it gets as far as reading
    // the definitions, which are now gone.
    QFile::remove(ReportDefinitionFile());
    frmMain& w = StartMain();
    w.cmdReports->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages.shown[0].text.contains(" in GetInitialisationInfo\r"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(FrmMainTest, ClosingStoresTheSelectedRaceAndNothingInTheUserStore)
{
    const int summer = club->Series("Summer");
    club->Race(summer, "Summer 1", "2009-06-01");
    const int summer2 = club->Race(summer, "Summer 2", "2009-06-08");
    frmMain& w = StartMain();
    {
        const QSignalBlocker quiet(w.SelRace); // a selection the handler has not stored
        w.SelRace->setCurrentIndex(1);
    }
    // Makes sure that the blocked signal really kept the choice from being stored; without this,
    // the check after closing would prove nothing.
    EXPECT_NE(club->Setting("LastSchedule"), QString::number(summer2));
    EXPECT_TRUE(w.close());
    EXPECT_EQ(club->Setting("LastSchedule"), QString::number(summer2));
    EXPECT_EQ(ui.userSettingsSaved, 0);
}

TEST_F(FrmMainTest, EnterOnAFocusedButtonOpensItsWindowAndAClosingRefreshesOnce)
{
    const int summer = club->Series("Summer");
    club->Class(summer, "Fast");
    club->Race(summer, "Summer 1", "2009-06-01");
    WriteReportDefinitions("[Results]\nAll=,,,2,1\n");
    frmMain& w = StartMain();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The key goes to the focused button, so the window must be active first. Return and the
    // keypad's Enter have different key codes, so each is tried on its own.
    w.cmdScoring->setFocus();
    Key(w, Qt::Key_Return);
    EXPECT_EQ(opened, QStringList{"frmScoring"});

    // Each refresh sets the help file once.
    onOpen = [&](const QString&, QDialog*) {
        // Zeroed while the report window is open, so the 1 expected below counts the closing
        // alone. Two refreshes, say one by the button and one by the activation, would give 2.
        ui.helpFileSets = 0;
        club->Setting("LastModified", "06 Jun 2009 18:00");
    };
    opened.clear();
    w.cmdReports->setFocus();
    Key(w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, QStringList{"frmReport"});
    EXPECT_EQ(ui.helpFileSets, 1);
    EXPECT_EQ(w.windowTitle(), kCaptionStart + "06 Jun 2009 18:00");
}
