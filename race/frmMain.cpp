/*
 * Keeps three linked drop-down lists, for year, series and race, in step with the data file and
 * opens the other windows for the selection they hold. Form_Activate refills them from the top
 * down. A change in one list, made by the user or by code, runs its click handler, which refills
 * the list below where there is one and then stores the new choice as a setting; those settings
 * decide what the next refill reselects. The refill methods hand back a message text, empty on
 * success, and the first failure stops the steps after it. The shared clResults object has to
 * outlive this window, whose destructor closes its connection.
 */
#include "frmMain.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "Navigator.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"

// The handlers are connected before anything fills the lists, so the first refill already runs
// through them. Form_Load sets just the shared paths; the three lists stay empty until the first
// Form_Activate.
frmMain::frmMain(clResults& results, UiServices& ui, Navigator& navigator, QWidget* parent)
    : QWidget(parent), gResults(results), m_ui(ui), m_navigator(navigator)
{
    createControls();
    layoutControls();
    connectHandlers();
    navigator.SetMainWindow(*this);
    ChainTabOrder({SelYear, SelSeries, SelRace, cmdSeries, cmdEntries, cmdResults, cmdReports,
                   cmdBoats, cmdPeople, cmdScoring, cmdSettings});
    Form_Load();
}

frmMain::~frmMain()
{
    Form_Terminate();
}

// The controls are children of this window, so Qt deletes them with it and the members stay plain
// pointers.
void frmMain::createControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Corvane Sailtally"));
    SelYear =
        NewDropDownList(this, "SelYear", "Selects the year on which you are currently working");
    SelSeries = NewDropDownList(this, "SelSeries",
                                "Selects the series on which you are currently working. To "
                                "search, type the first letters of the name");
    SelRace = NewDropDownList(
        this, "SelRace", "Selects a race within the series on which you are currently working");
    cmdSeries = NewButton(this, "cmdSeries", "Series", "Add new series or update existing details");
    cmdEntries =
        NewButton(this, "cmdEntries", "Entries", "Add new race entries or update existing details");
    cmdResults = NewButton(this, "cmdResults", "Results", "Enter the results of a race");
    cmdReports =
        NewButton(this, "cmdReports", "Reports", "Create class lists, results and other reports");
    cmdBoats = NewButton(this, "cmdBoats", "Boats", "Add new boats or update existing details");
    cmdPeople = NewButton(this, "cmdPeople", "People",
                          "Add new people (owners or entrants)  or update existing details");
    cmdScoring =
        NewButton(this, "cmdScoring", "Scoring", "Define or change scoring and discard systems");
    cmdSettings =
        NewButton(this, "cmdSettings", "Options", "Change settings such as the title on reports");
    Label6 = NewLabel(this, "Label6", "Series year");
    Label2 = NewLabel(this, "Label2", "Current series");
    Label3 = NewLabel(this, "Label3", "Current race");
    Label1 = NewLabel(this, "Label1", "Sailtally");
    Label5 = NewLabel(this, "Label5", "F1 for Help");
}

void frmMain::layoutControls()
{
    QFont heading = Label1->font();
    heading.setPointSizeF(heading.pointSizeF() * 2);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->setAlignment(Qt::AlignCenter);
    SelSeries->setMinimumContentsLength(30);
    SelRace->setMinimumContentsLength(30);

    auto* selection = new QGridLayout;
    selection->addWidget(Label6, 0, 0);
    selection->addWidget(SelYear, 0, 1);
    selection->addWidget(Label2, 1, 0);
    selection->addWidget(SelSeries, 1, 1);
    selection->addWidget(Label3, 2, 0);
    selection->addWidget(SelRace, 2, 1);
    selection->setColumnStretch(1, 1);

    auto* buttons = new QGridLayout;
    QPushButton* const order[] = {cmdSeries, cmdEntries, cmdResults, cmdReports,
                                  cmdBoats,  cmdPeople,  cmdScoring, cmdSettings};
    // Two rows of four: i = 5, cmdPeople, lands in row 5 / 4 = 1 and column 5 % 4 = 1. The 8 has
    // to match the length of order.
    for (int i = 0; i < 8; ++i)
        buttons->addWidget(order[i], i / 4, i % 4);

    // Spare height goes around the controls; the heading keeps its own height.
    Label1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* window = new QVBoxLayout(this);
    window->addWidget(Label1);
    window->addStretch(1);
    window->addLayout(selection);
    window->addSpacing(12);
    window->addStretch(1);
    window->addLayout(buttons);
    window->addStretch(1);
    window->addWidget(Label5, 0, Qt::AlignRight);

    // The caption ends with the change stamp, which the title bar must show whole: its text and
    // room for the title bar's icon and buttons.
    const QString caption =
        "Corvane Sailtally" + QString(19, QLatin1Char(' ')) + "Data last updated 00 May 0000 00:00";
    // The sample caption repeats the wording and the 19 spaces that Form_Activate puts in the
    // title, so the two have to change together or the width no longer fits.
    const int captionWidth = fontMetrics().horizontalAdvance(caption) + 160;
    // The larger of the two widths is taken, so a short caption cannot squeeze the controls below
    // what their layout needs.
    setMinimumWidth(std::max(window->minimumSize().width(), captionWidth));
}

void frmMain::connectHandlers()
{
    // currentIndexChanged also fires when code calls setCurrentIndex, and the chain from year to
    // series to race depends on that. A signal sent for user choices alone, such as activated,
    // would leave the lower lists unfilled when a stored value is reselected.
    connect(SelYear, &QComboBox::currentIndexChanged, this, &frmMain::SelYear_Click);
    connect(SelSeries, &QComboBox::currentIndexChanged, this, &frmMain::SelSeries_Click);
    connect(SelRace, &QComboBox::currentIndexChanged, this, &frmMain::SelRace_Click);
    connect(cmdSeries, &QPushButton::clicked, this, &frmMain::cmdSeries_Click);
    connect(cmdEntries, &QPushButton::clicked, this, &frmMain::cmdEntries_Click);
    connect(cmdResults, &QPushButton::clicked, this, &frmMain::cmdResults_Click);
    connect(cmdReports, &QPushButton::clicked, this, &frmMain::cmdReports_Click);
    connect(cmdBoats, &QPushButton::clicked, this, &frmMain::cmdBoats_Click);
    connect(cmdPeople, &QPushButton::clicked, this, &frmMain::cmdPeople_Click);
    connect(cmdScoring, &QPushButton::clicked, this, &frmMain::cmdScoring_Click);
    connect(cmdSettings, &QPushButton::clicked, this, &frmMain::cmdSettings_Click);
}

// The shared paths from the per-user settings store, with their defaults. (Another running
// copy of the program has been refused before this window is made.)
void frmMain::Form_Load()
{
    // Cleared ahead of the guarded block, so a settings read that fails part way leaves an empty
    // path and not an earlier value.
    DataFile.clear();
    HelpFolder.clear();
    ReportPath.clear();
    ShowMessage(WindowProcedure(QStringLiteral("Main.Load"), [&](QString&) {
        DataFile = m_ui.GetUserSetting(QStringLiteral("DataFile"));
        // An empty setting counts as not set and gets the default; the help folder has no setting
        // of its own.
        if (DataFile.isEmpty())
            DataFile = DefaultDataFile();
        HelpFolder = DefaultHelpFolder();
        ReportPath = m_ui.GetUserSetting(QStringLiteral("ReportPath"));
        if (ReportPath.isEmpty())
            ReportPath = DefaultReportPath();
    }));
}

// The refresh through which this window learns of the changes made in the other windows.
void frmMain::Form_Activate()
{
    // Set on every activation because other windows, such as the reports window, switch to a help
    // file of their own.
    m_ui.SetHelpFile(HelpFolder + "ST help.chm");
    // Selecting a year already refills the series, and selecting a series its races. The two
    // further calls are still needed for the case where no stored year matches: then no year is
    // selected here to start the chain.
    QString sMsg = GetYear();
    if (sMsg.isEmpty())
        sMsg = GetSeries();
    if (sMsg.isEmpty())
        sMsg = GetSchedule();
    QString sModified;
    if (sMsg.isEmpty())
        sMsg = gResults.GetSetting(QStringLiteral("LastModified"), sModified);
    // After a failure in an earlier step the stamp is not read, and the title ends with "Data last
    // updated" and no date.
    setWindowTitle("Corvane Sailtally" + QString(19, QLatin1Char(' ')) + "Data last updated " +
                   sModified);
    ShowMessage(sMsg);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

// The result of the write is dropped, so a setting that cannot be stored does not keep the window
// from closing. Without the index check an empty race list would store 0, because an invalid
// QVariant converts to 0.
void frmMain::Form_Unload()
{
    if (SelRace->currentIndex() >= 0)
        gResults.PutSetting(QStringLiteral("LastSchedule"),
                            QString::number(SelRace->currentData().toInt()));
}

// Runs from the destructor, where an escaping exception would end the process through
// std::terminate; hence the catch of everything.
void frmMain::Form_Terminate()
{
    try {
        gResults.cn.Close();
    } catch (...) {
        // The program is ending: a connection that will not close changes nothing.
    }
}

// Refills the years and reselects the stored one; selecting it refills the series.
QString frmMain::GetYear()
{
    return WindowProcedure(QStringLiteral("Main.GetYear"), [&](QString& sMsg) {
        RecordTable vRecords;
        QString sLastYear;
        sMsg = gResults.GetCurrentYear(vRecords, sLastYear);
        EmptyList(SelYear);
        if (sMsg.isEmpty() && !vRecords.IsEmpty()) {
            for (int row = 0; row < vRecords.Rows(); ++row) {
                // RecordTable takes the column first and the row second, so this is the first
                // column of each row.
                const QString sYear = ToText(vRecords(0, row));
                const int index = AddListItem(SelYear, sYear, ToLong(sYear));
                // Years are compared as text. A match runs SelYear_Click at once, so the series
                // and races are refilled while later years are still being added here.
                if (sYear == sLastYear)
                    SelYear->setCurrentIndex(index);
            }
        }
        if (sMsg.isEmpty())
            SelYear->update();
    });
}

// Refills the series of the selected year (every series when none is), selecting the stored
// one or else the first; selecting one refills its races.
QString frmMain::GetSeries()
{
    return WindowProcedure(QStringLiteral("Main.GetSeries"), [&](QString& sMsg) {
        RecordTable vRecords;
        int iLastSeries = 0;
        // The year comes from the list and not from the stored setting, which SelYear_Click writes
        // only after this method has returned.
        const QString sYear = SelYear->currentIndex() >= 0 ? SelYear->currentText() : QString();
        sMsg = gResults.GetCurrentSeries(vRecords, iLastSeries, sYear);
        EmptyList(SelSeries);
        if (sMsg.isEmpty() && !vRecords.IsEmpty()) {
            for (int row = 0; row < vRecords.Rows(); ++row) {
                const int iSeries = ToLong(vRecords(0, row));
                // The list is sorted by name, so the index holds just at the moment of insertion:
                // a name added later may sort in ahead and shift it. That is why the match is
                // selected inside the loop and not remembered for afterwards.
                const int index = AddSortedListItem(SelSeries, ToText(vRecords(1, row)), iSeries);
                if (iSeries == iLastSeries)
                    SelSeries->setCurrentIndex(index);
            }
            // Reached without a selection when the stored series is not among the rows, for
            // example after a change of year. Choosing the first one runs SelSeries_Click, which
            // makes it the new stored series.
            if (SelSeries->currentIndex() < 0)
                SelSeries->setCurrentIndex(0);
        }
        if (sMsg.isEmpty())
            SelSeries->update();
    });
}

// Refills the races of the selected series, selecting the stored one or else the first.
QString frmMain::GetSchedule()
{
    return WindowProcedure(QStringLiteral("GetSchedule"), [&](QString& sMsg) {
        // Emptied before the series is checked, so that without a selected series no races of a
        // former one stay on offer.
        EmptyList(SelRace);
        if (SelSeries->currentIndex() >= 0) {
            RecordTable vRecords;
            int iLastRace = 0;
            int iSeries = SelSeries->currentData().toInt();
            sMsg = gResults.GetCurrentSchedule(vRecords, iSeries, iLastRace);
            if (sMsg.isEmpty() && !vRecords.IsEmpty()) {
                for (int row = 0; row < vRecords.Rows(); ++row) {
                    const int iRace = ToLong(vRecords(0, row));
                    // The item shows columns 1 and 2 joined by a dash and carries the race Id as
                    // its data, which the handlers and other windows read through currentData.
                    const int index = AddListItem(
                        SelRace, ToText(vRecords(1, row)) + " - " + ToText(vRecords(2, row)),
                        iRace);
                    if (iRace == iLastRace)
                        SelRace->setCurrentIndex(index);
                }
                // As with the series, falling back to the first race also stores it, through
                // SelRace_Click.
                if (SelRace->currentIndex() < 0)
                    SelRace->setCurrentIndex(0);
            }
        }
        if (sMsg.isEmpty())
            SelRace->update();
    });
}

// The nested handlers finish first: when the new year has a series with races, LastSchedule is
// written, then LastSeries and finally LastSeriesYr. If the series cannot be read, the year is not
// stored.
void frmMain::SelYear_Click()
{
    QString sMsg = GetSeries();
    if (sMsg.isEmpty())
        sMsg = gResults.PutSetting(QStringLiteral("LastSeriesYr"), SelYear->currentText());
    ShowMessage(sMsg);
}

// Stores the series once its races are listed; a failed refill leaves the former setting in place.
void frmMain::SelSeries_Click()
{
    QString sMsg = GetSchedule();
    if (sMsg.isEmpty())
        sMsg = gResults.PutSetting(QStringLiteral("LastSeries"),
                                   QString::number(SelSeries->currentData().toInt()));
    ShowMessage(sMsg);
}

void frmMain::SelRace_Click()
{
    ShowMessage(gResults.PutSetting(QStringLiteral("LastSchedule"),
                                    QString::number(SelRace->currentData().toInt())));
}

// Whether the results and report windows can open: a series, a race and a class.
QString frmMain::CheckRaceSelected()
{
    QString sMsg;
    if (SelRace->currentIndex() < 0)
        sMsg = QStringLiteral("X-Please first  select a race or create a schedule for the series");
    // Tested second on purpose of order: without a series there are no races either, and this
    // message then replaces the one about the race, naming the step that has to come first.
    if (SelSeries->currentIndex() < 0)
        sMsg = QStringLiteral("X-Please first select or create a series");
    if (sMsg.isEmpty()) {
        RecordTable vRecords;
        // Asked for its message alone; the classes themselves are dropped when the method returns.
        sMsg = gResults.GetEntryClasses(SelSeries->currentData().toInt(), vRecords);
    }
    return sMsg;
}

void frmMain::cmdSeries_Click()
{
    m_navigator.ShowSeries(*this);
}

void frmMain::cmdEntries_Click()
{
    QString sMsg;
    // Entries belong to a whole series, so it is enough that the race list has items; unlike
    // CheckRaceSelected, no race has to be selected.
    if (SelSeries->currentIndex() < 0)
        sMsg = QStringLiteral("X-Please first select or create a series");
    else if (SelRace->count() == 0)
        sMsg = QStringLiteral("X-Please first create a schedule for the series");
    if (!sMsg.isEmpty())
        ShowMessage(sMsg);
    else
        m_navigator.ShowEntryDetail(*this);
}

void frmMain::cmdResults_Click()
{
    const QString sMsg = CheckRaceSelected();
    if (!sMsg.isEmpty())
        ShowMessage(sMsg);
    else
        m_navigator.ShowResults(*this);
}

void frmMain::cmdReports_Click()
{
    // Reports need this information as well as a race, and a failure here is shown before the
    // selection is checked.
    QString sMsg = gResults.GetInitialisationInfo();
    if (sMsg.isEmpty())
        sMsg = CheckRaceSelected();
    if (!sMsg.isEmpty())
        ShowMessage(sMsg);
    else
        m_navigator.ShowReport(*this);
}

void frmMain::cmdBoats_Click()
{
    // SelectedId is shared and not a member, so it is set before the window opens to replace any
    // value left by earlier use. The people button sets 0 instead of -1.
    SelectedId = -1;
    m_navigator.ShowBoatDetail(*this);
}

void frmMain::cmdPeople_Click()
{
    SelectedId = 0;
    m_navigator.ShowPeopleDetail(*this);
}

void frmMain::cmdScoring_Click()
{
    m_navigator.ShowScoring(*this);
}

void frmMain::cmdSettings_Click()
{
    m_navigator.ShowOptions(*this);
}
