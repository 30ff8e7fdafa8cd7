/*
 * Lets the user pick a report and an action for it, then creates the report and opens the result
 * in a spreadsheet or the browser. The Reports table drives the window: a radio button's id is the
 * index of its report, and a row of SelAction is the index into that report's Actions. Checking a
 * button refills SelAction, and cmdOK_Click turns the two positions back into a table entry. Both
 * orders must therefore match the table.
 */
#include "frmReport.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "ReportDefinitions.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"
#include "frmMain.h"

// The handlers are connected before Form_Load, which relies on them: checking its default option
// is what first fills the action list.
frmReport::frmReport(clResults& results, UiServices& ui, frmMain& main)
    : FormDialog(&main), gResults(results), m_ui(ui), m_main(main)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({rReport[0], rReport[1], rReport[2], rReport[3], rReport[4], rReport[5],
                   SelAction, cmdOK, cmdCancel});
    Form_Load();
}

void frmReport::createControls()
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Reports"));
    lSeries = NewLabel(this, "lSeries", "Report for");
    lRace = NewLabel(this, "lRace", "Race");
    Frame1 = NewFrame(this, "Frame1", "Required report");
    m_reportGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < rReport.size(); ++i) {
        rReport[i] = NewOption(Frame1, QStringLiteral("rReport%1").arg(i),
                               "Click to select the report required");
        // The explicit id makes checkedId return the index into Reports; without it Qt would
        // assign negative ids of its own.
        m_reportGroup->addButton(rReport[i], static_cast<int>(i));
    }
    Frame2 = NewFrame(this, "Frame2", "Action");
    SelAction = NewDropDownList(Frame2, "SelAction", "Select the action to be performed");
    cmdOK = NewButton(this, "cmdOK", "Run report", "Run the selected report");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close this form");
    Label5 = NewLabel(this, "Label5", "F1 for Help");
}

void frmReport::layoutControls()
{
    auto* options = new QVBoxLayout(Frame1);
    for (QRadioButton* option : rReport)
        options->addWidget(option);
    auto* action = new QVBoxLayout(Frame2);
    action->addWidget(SelAction);
    SelAction->setMinimumContentsLength(30);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label5);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* window = new QVBoxLayout(this);
    window->addWidget(lSeries);
    window->addWidget(lRace);
    window->addWidget(Frame1);
    window->addWidget(Frame2);
    window->addLayout(buttons);
}

void frmReport::connectHandlers()
{
    KeepCheckedOptionAsTabStop(m_reportGroup);
    // A switch from one option to another toggles two buttons, the old one off and the new one on.
    // The test drops the first, so the list is filled once, for the new report.
    connect(m_reportGroup, &QButtonGroup::idToggled, this, [this](int Index, bool bChecked) {
        if (bChecked)
            rReport_Click(Index);
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmReport::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReport::cmdCancel_Click);
}

void frmReport::Form_Load()
{
    for (std::size_t i = 0; i < rReport.size(); ++i) {
        rReport[i]->setText(Reports[i].Caption);
        // A report with an empty caption is a gap in the table: its button stays in place, which
        // keeps the numbering, but cannot be chosen.
        rReport[i]->setEnabled(!Reports[i].Caption.isEmpty());
    }
    // Runs rReport_Click(3) through the toggle signal, so the action list is ready before the
    // window shows.
    rReport[3]->setChecked(true);

    // The two reads show nothing when they fail; the labels then keep their texts.
    iSeries = m_main.SelSeries->currentData().toInt();
    RecordTable vRecords;
    const QString sMsg = gResults.GetSeriesDetails(iSeries, vRecords);
    if (sMsg.isEmpty() && HasRows(vRecords))
        lSeries->setText(ToText(vRecords(0, 0)));
    if (sMsg.isEmpty()) {
        iSchedule = m_main.SelRace->currentData().toInt();
        RecordTable vRace;
        if (gResults.GetRaceDetails(iSchedule, vRace).isEmpty() && HasRows(vRace))
            lRace->setText(ToText(vRace(0, 0)) + " - " + ToText(vRace(1, 0)));
    }
}

// The main window sets its own help file again when it is next activated.
void frmReport::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Reports.chm");
}

void frmReport::rReport_Click(int Index)
{
    EmptyList(SelAction);
    // Actions are added in table order, not sorted, because cmdOK_Click uses the row number to
    // find the action. EntrantType is attached as item data and is not read back here.
    for (const ReportAction& action : Reports[Index].Actions)
        AddListItem(SelAction, action.Caption, action.EntrantType);
    if (SelAction->count() > 0)
        SelAction->setCurrentIndex(0);
}

void frmReport::cmdOK_Click()
{
    // A report without actions has nothing to run.
    if (SelAction->currentIndex() < 0)
        return;
    // Lives until the method returns, so the busy state also covers creating and opening the
    // report.
    BusyPointer busy(m_ui);
    // checkedId gives -1 when no button is checked; max turns that into report 0 and keeps the
    // table index valid.
    const int ReportNr = std::max(0, m_reportGroup->checkedId());
    const int Action = SelAction->currentIndex();
    const int ViewMode = Reports[ReportNr].Actions[Action].ViewMode;
    ShowMessage(WindowProcedure(QStringLiteral("Report.OK.Click"), [&](QString& sMsg) {
        // A spreadsheet report always replaces the instance of the one before.
        if (ViewMode == 2) {
            // This happens before the report is created, so if creating it fails the earlier
            // spreadsheet is already closed.
            m_ui.CloseSpreadsheet();
            m_ui.StartSpreadsheet(QStringLiteral("Corvane Sailtally"));
        }
        QString ReportFile;
        sMsg = gResults.CreateReport(ReportNr, Action, ViewMode, iSchedule, ReportFile);
        // Leaves just the lambda: no file is opened, and the outer method goes on to ShowMessage.
        if (!sMsg.isEmpty())
            return;
        // Mode 2 opens the spreadsheet and modes 1 and 3 the browser; with another mode the report
        // is created but not opened.
        if (ViewMode == 2)
            m_ui.OpenInSpreadsheet(ReportFile);
        else if (ViewMode == 1 || ViewMode == 3)
            m_ui.ShowInBrowser(ReportFile);
    }));
}

void frmReport::cmdCancel_Click()
{
    close();
}
