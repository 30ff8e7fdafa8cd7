// The report dialog: the options and actions from the definition file, the run, and what is
// shown afterwards in the browser or the spreadsheet program.
#include <QFileInfo>

#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmReport.h"

namespace {
// Each bracketed name is a report, numbered from 0 in this order, and the lines below it are its
// actions, numbered likewise: Run(0, 3) is "Missing sheet". In the first report the last number
// selects what happens afterwards, 1 the browser, 2 the spreadsheet program, 0 nothing, and the
// number before it is the entrant type. Two reports have no actions, which gives an empty action
// list.
const QString kDefinitions = QStringLiteral(R"([Entry list by handicap]
Browser=,,,2,1
Spreadsheet=,,,2,2
Quiet=,,,2,0
Missing sheet=nosuch.xsl,,,2,1
[Entry list by sail number]
[Class sheet]
[Race results]
Everyone=,,,2,1
Series entrants=,,,0,3
)");
} // namespace

// Builds a small database and a definition file, then runs the dialog either directly or from the
// main window. A test that uses Run has to call OpenReport first, because Run works on the dialog
// held here; new definitions have to be written before that call too. Outcomes are read from the
// recorded viewer calls, the messages and the written file.
class FrmReportTest : public WindowFixture
{
protected:
    // A series with one class and a race on 5 March 2010 with one boat entered.
    void SetUp() override
    {
        // The base comes first, as it supplies the club database that the lines below fill.
        WindowFixture::SetUp();
        series = club->Series("Summer");
        const int fast = club->Class(series, "Fast");
        race = club->Race(series, "Summer 1", "2010-03-05");
        const int boat =
            club->Boat("Swift", "GBR 101", club->Model("Laser"), club->Person("Ann", "Archer"));
        club->Handicap(boat, kDefaultHandicapType, 1.1, "2010-01-01");
        club->Entrant(series, boat, fast, club->Person("Ann", "Archer"), 0, {race});
        WriteReportDefinitions(kDefinitions);
    }

    // The dialog as the main window's "Reports" button opens it.
    frmReport& OpenReport()
    {
        frmMain& w = StartMain();
        EXPECT_EQ(results->GetInitialisationInfo(), QString());
        dialog = std::make_unique<frmReport>(*results, ui, w);
        return *dialog;
    }

    void TearDown() override
    {
        // The dialog was built on the fixture's results, ui and main window, so it has to go
        // before the base tears those down.
        dialog.reset();
        WindowFixture::TearDown();
    }

    // The folder and the digits 0305 follow the race date 2010-03-05 from SetUp and change with
    // it.
    QString EntryList() const { return ReportPath + "2010/0305__2E.xml"; }

    // Runs action `action` of report `report`.
    void Run(int report, int action)
    {
        // Choosing the report refills the action list, so it has to come before the index is set:
        // the other way round the index would apply to the previous report's actions.
        dialog->rReport[report]->setChecked(true);
        dialog->SelAction->setCurrentIndex(action);
        dialog->cmdOK->click();
    }

    int series = 0;
    int race = 0;
    // Stays null in tests that open the dialog from the main window.
    std::unique_ptr<frmReport> dialog;
};

TEST_F(FrmReportTest, LoadOffersTheDefinedReportsWithReportThreeChosen)
{
    frmReport& d = OpenReport();
    EXPECT_EQ(d.windowTitle(), "Reports");
    EXPECT_EQ(d.lSeries->text(), "Summer");
    EXPECT_EQ(d.lRace->text(), "Summer 1 - 05/03/2010");
    EXPECT_EQ(d.iSchedule, race);
    const QString captions[] = {"Entry list by handicap",
                                "Entry list by sail number",
                                "Class sheet",
                                "Race results",
                                "",
                                ""};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.rReport[i]->objectName(), QString("rReport%1").arg(i));
        EXPECT_EQ(d.rReport[i]->text(), captions[i]);
        EXPECT_EQ(d.rReport[i]->isEnabled(), i < 4);
        EXPECT_EQ(d.rReport[i]->toolTip(), "Click to select the report required");
    }
    EXPECT_TRUE(d.rReport[3]->isChecked());
    // The two actions belong to report 3, "Race results", so the preselected button has already
    // filled the list.
    ASSERT_EQ(d.SelAction->count(), 2);
    EXPECT_EQ(d.SelAction->itemText(1), "Series entrants");
    EXPECT_EQ(d.SelAction->itemData(0).toInt(), 2); // the entrant type
    EXPECT_EQ(d.SelAction->itemData(1).toInt(), 0);
    EXPECT_EQ(d.SelAction->currentIndex(), 0);

    d.rReport[0]->setChecked(true);
    EXPECT_EQ(d.SelAction->count(), 4);
    EXPECT_EQ(d.SelAction->currentText(), "Browser");
    d.rReport[1]->setChecked(true);
    EXPECT_EQ(d.SelAction->count(), 0);

    EXPECT_EQ(d.cmdOK->text(), "Run report");
    EXPECT_EQ(d.cmdOK->toolTip(), "Run the selected report");
    EXPECT_EQ(d.cmdCancel->toolTip(), "Close this form");
    EXPECT_EQ(d.SelAction->toolTip(), "Select the action to be performed");
    EXPECT_EQ(d.Label5->text(), "F1 for Help");
    d.show();
    EXPECT_EQ(ui.helpFile, programFolder + "/Help/Reports.chm");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmReportTest, FewerThanSixReportsLeaveTheRestDisabledAndAnEmptyRunDoesNothing)
{
    WriteReportDefinitions("[Entry list by handicap]\nBrowser=,,,2,1\n[Class list]\n");
    frmReport& d = OpenReport();
    for (int i = 2; i < 6; ++i) {
        EXPECT_FALSE(d.rReport[i]->isEnabled()) << i;
        EXPECT_TRUE(d.rReport[i]->text().isEmpty()) << i;
    }
    // Button 3 is chosen even though it has no report, which leaves the action list empty; OK must
    // then stop before it turns on the busy state or creates the year folder.
    EXPECT_TRUE(d.rReport[3]->isChecked());
    EXPECT_EQ(d.SelAction->count(), 0);

    d.cmdOK->click();
    EXPECT_EQ(ui.busyTimes, 0);
    EXPECT_TRUE(ui.viewerCalls.isEmpty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(ReportPath + "2010"));
}

TEST_F(FrmReportTest, BrowserRunShowsTheReportAndKeepsTheDialogOpen)
{
    frmReport& d = OpenReport();
    d.show();
    Run(0, 0);
    // The text after << is evaluated only when the check fails, so the index into the empty list
    // is not reached on success.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
    EXPECT_EQ(ui.viewerCalls, QStringList{"browser " + EntryList()});
    EXPECT_TRUE(QFileInfo(EntryList()).isFile());
    EXPECT_EQ(ui.busyTimes, 1);
    // The busy state was entered once and has been left again.
    EXPECT_EQ(ui.busy, 0);
    EXPECT_TRUE(d.isVisible());

    Run(0, 0); // the same report again: the same file, the same browser
    EXPECT_EQ(ui.viewerCalls.size(), 2);
    EXPECT_EQ(ui.viewerCalls[1], "browser " + EntryList());
}

TEST_F(FrmReportTest, EachSpreadsheetRunReplacesThePreviousInstance)
{
    OpenReport();
    Run(0, 1);
    Run(0, 1);
    const QString open = "spreadsheet open " + EntryList();
    // The close comes before each start, even in the first run when there is no earlier instance.
    EXPECT_EQ(ui.viewerCalls,
              QStringList({"spreadsheet close", "spreadsheet start Corvane Sailtally", open,
                           "spreadsheet close", "spreadsheet start Corvane Sailtally", open}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmReportTest, NoSpreadsheetProgramStopsTheRunBeforeTheReport)
{
    ui.noSpreadsheet = true;
    OpenReport();
    Run(0, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages.shown[0].text,
              "Error  429 raised by Sailtally in Report.OK.Click\rNo spreadsheet program");
    // The start is tried before the report is written, so a missing program leaves no file, and
    // the error path still ends the busy state. With the browser the order is the other way round.
    EXPECT_EQ(ui.viewerCalls,
              QStringList({"spreadsheet close", "spreadsheet start Corvane Sailtally"}));
    EXPECT_FALSE(QFileInfo::exists(EntryList()));
    EXPECT_EQ(ui.busy, 0);
}

TEST_F(FrmReportTest, ViewModeZeroWritesTheReportAndShowsNothing)
{
    OpenReport();
    Run(0, 2);
    EXPECT_TRUE(QFileInfo(EntryList()).isFile());
    EXPECT_TRUE(ui.viewerCalls.isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmReportTest, FailedRunShowsItsMessageOnceAndOpensNothing)
{
    OpenReport();
    Run(0, 3);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "File " + ReportPath + "nosuch.xsl was not found"); // an "E-" text
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);

    messages.shown.clear();
    // The open dialog is used again: with the entries gone, the run fails while making the report,
    // and the browser is not called.
    club->Exec("DELETE FROM EntryList");
    Run(0, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "No entrants were found for this race");
    EXPECT_TRUE(ui.viewerCalls.isEmpty());
}

TEST_F(FrmReportTest, BrowserThatCannotStartIsShownAfterTheReportIsWritten)
{
    ui.noBrowser = true;
    OpenReport();
    Run(0, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Error  429 raised by Sailtally in Report.OK.Click\rNo web browser");
    EXPECT_TRUE(QFileInfo(EntryList()).isFile());
}

TEST_F(FrmReportTest, ReportRunFromTheMainWindowAppearsInTheBrowser)
{
    frmMain& w = StartMain();
    // Set before the click, which does not return until the dialog has closed; the Cancel at the
    // end is what lets it return.
    onOpen = [this](const QString&, QDialog* window) {
        auto* d = dynamic_cast<frmReport*>(window);
        ASSERT_NE(d, nullptr);
        d->rReport[0]->setChecked(true);
        d->cmdOK->click();
        d->cmdCancel->click();
    };
    w.cmdReports->click();
    EXPECT_EQ(opened, QStringList{"frmReport"});
    EXPECT_EQ(ui.viewerCalls, QStringList{"browser " + EntryList()});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmReportTest, EscapeLeavesTheDialogOpenAndCancelClosesIt)
{
    frmMain& w = StartMain();
    // Both start as false, so the test also fails if the driver does not run.
    bool openAfterEscape = false;
    bool closedByCancel = false;
    Drive<frmReport>("frmReport", [&](frmReport& d) {
        d.SelAction->setFocus();
        Key(d, Qt::Key_Escape);
        d.cmdCancel->setFocus();
        Key(d, Qt::Key_Escape);
        openAfterEscape = d.isVisible();
        Key(d, Qt::Key_Return); // Enter on the focused Cancel presses it
        closedByCancel = !d.isVisible();
    });
    w.cmdReports->click();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(closedByCancel);
    EXPECT_TRUE(ui.viewerCalls.isEmpty());
}
