/*
 * Shows one series in a window: its titles, scoring system and discard rule, plus the lists of its
 * races and classes. The number in iSeries steers it: above zero it names the stored series, while
 * 0 stands for a new one being typed in, for which the list buttons refuse to work. ShowDetails
 * fills the window from clResults, and the field handlers mark edits through SetChanged, which
 * decides which buttons are usable and whether closing asks to save. Filling fields by code fires
 * those same handlers, so code that fills them finishes with SetChanged(false). Races and classes
 * are edited in windows opened through the navigator, which receive this form, with the chosen Id
 * held as text in lAction.
 */
#include "frmSeries.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "ColumnHeadings.h"
#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"
#include "frmMain.h"

namespace {
// The race name starts at this character of a schedule line; a class line's name column is
// this wide.
constexpr int kRaceNameStart = 11;
// ShowClassSplits pads to this width, layoutControls places the headings by it and
// cmdRemoveClass_Click cuts the name back out with it, so the three stay in step only through this
// constant.
constexpr int kClassNameWidth = 31;
constexpr int kTypeNameWidth = 16;

// Builds a picture of "!" followed by one "@" for each column, so a width of 16 gives sixteen
// placeholders. Short text is filled up with blanks on the right, which makes the next column
// start at a fixed character.
QString LeftAligned(const QVariant& value, int width)
{
    return FormatPicture(ToText(value), "!" + QString(width, QLatin1Char('@')));
}

// The columns inside a line are made with blanks, so they line up only in a fixed width font.
// Single selection lets the edit and remove buttons work on one line at most. The parent owns the
// list.
QListWidget* NewLineList(QWidget* parent, const char* name, const QString& toolTip)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setToolTip(toolTip);
    list->setFont(FixedWidthFont());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}
} // namespace

// The order matters: the controls must exist before they are laid out, connected or chained for
// tabbing. Form_Load comes last and runs with the handlers already connected, so the filling does
// mark the form as changed until ShowDetails resets it.
frmSeries::frmSeries(clResults& results, UiServices& ui, Navigator& navigator, frmMain& main)
    : FormDialog(&main), gResults(results), m_ui(ui), m_navigator(navigator), m_main(main)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({tName, tSubName, SelScoring, SelDiscards, cmdOK, cmdCancel, listSchedule,
                   cmdAddSchedule, cmdEditSchedule, cmdRemove, listClassSplits, cmdAddClassSplit,
                   cEditClassSplit, cmdRemoveClass, cmdAddSeries, cmdRemoveSeries});
    Form_Load();
}

void frmSeries::createControls()
{
    setObjectName(QStringLiteral("frmSeries"));
    setWindowTitle(QStringLiteral("Series"));
    tName = NewTextBox(this, "tName", 50, "Title for the series");
    tSubName = NewTextBox(this, "tSubName", 50, "Title for the subseries if any");
    SelScoring = NewDropDownList(this, "SelScoring", "Scoring system to be used for this series");
    SelDiscards = NewDropDownList(this, "SelDiscards", "Discard rule to be used for this series");
    cmdOK = NewButton(this, "cmdOK", "OK", "Save any changes to the series details");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
    cmdAddSeries = NewButton(this, "cmdAddSeries", "Add", "Create a new series");
    cmdRemoveSeries =
        NewButton(this, "cmdRemoveSeries", QString(), "Remove the selected scoring system");
    cmdRemoveSeries->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    listSchedule = NewLineList(this, "listSchedule",
                               "Schedule of races in the series. Click on a race to highlight");
    cmdAddSchedule = NewButton(this, "cmdAddSchedule", "Add", "Add a race to the schedule");
    cmdEditSchedule =
        NewButton(this, "cmdEditSchedule", "Edit", "Edit the details for the highlighted race");
    cmdRemove =
        NewButton(this, "cmdRemove", "Remove", "Remove the highlighted race from the schedule");
    listClassSplits = NewLineList(this, "listClassSplits",
                                  "List of classes in the series. Click on a class to highlight");
    cmdAddClassSplit = NewButton(this, "cmdAddClassSplit", "Add", "Add a class in the series");
    cEditClassSplit =
        NewButton(this, "cEditClassSplit", "Edit", "Edit the details for the highlighted class");
    cmdRemoveClass =
        NewButton(this, "cmdRemoveClass", "Remove", "Remove the highlighted class from the series");
    lInfo = NewLabel(this, "lInfo", QString());
    lAction = NewLabel(this, "lAction", QString());
    // Never seen by the user: it carries the Id of the race or class to edit, or "0" for a new
    // one, while a detail window is opened.
    lAction->setVisible(false);
    Label1 = NewLabel(this, "Label1", "Series title");
    Label2 = NewLabel(this, "Label2", "Sub series");
    Label3 = NewLabel(this, "Label3", "Scoring system");
    Label4 = NewLabel(this, "Label4", "Discard rules");
    Label5 = NewLabel(this, "Label5", "Remove this series");
    Label6 = NewLabel(this, "Label6", "Race schedule");
    Label7 = NewLabel(this, "Label7", "Date");
    Label8 = NewLabel(this, "Label8", "Race title");
    Label9 = NewLabel(this, "Label9", "* Race is in subseries");
    Label10 = NewLabel(this, "Label10", "Classes & splits");
    Label11 = NewLabel(this, "Label11", "Class name");
    Label12 = NewLabel(this, "Label12", "Handicap type");
    Label13 = NewLabel(this, "Label13", "Min TCF");
    Label14 = NewLabel(this, "Label14", "F1 for Help");
}

void frmSeries::layoutControls()
{
    // Room for 45 characters: the race name starts at character 11, which leaves 34 for the name
    // before the list has to scroll, at the minimum width.
    listSchedule->setMinimumWidth(
        QFontMetrics(FixedWidthFont()).horizontalAdvance(QString(45, QLatin1Char('0'))));
    // The columns take 31 + 16 characters and a factor such as 0.850 takes 5 more, 52 in all, so
    // 56 leaves a small margin.
    listClassSplits->setMinimumWidth(
        QFontMetrics(FixedWidthFont()).horizontalAdvance(QString(56, QLatin1Char('0'))));

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(tName, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(tSubName, 1, 1);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(SelScoring, 2, 1);
    fields->addWidget(Label4, 3, 0);
    fields->addWidget(SelDiscards, 3, 1);
    auto* seriesButtons = new QVBoxLayout;
    seriesButtons->addWidget(cmdOK);
    seriesButtons->addWidget(cmdCancel);
    seriesButtons->addWidget(cmdAddSeries);
    auto* removeSeries = new QHBoxLayout;
    removeSeries->addWidget(cmdRemoveSeries);
    removeSeries->addWidget(Label5);
    seriesButtons->addLayout(removeSeries);
    seriesButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(seriesButtons);

    // Puts a list beside a column of its buttons; the stretch keeps the buttons at the top. The
    // returned row has no parent yet and is owned by the window layout once addLayout takes it.
    const auto listWithButtons = [](QListWidget* list,
                                    std::initializer_list<QPushButton*> buttons) {
        auto* row = new QHBoxLayout;
        row->addWidget(list, 1);
        auto* column = new QVBoxLayout;
        for (QPushButton* button : buttons)
            column->addWidget(button);
        column->addStretch();
        row->addLayout(column);
        return row;
    };

    auto* window = new QVBoxLayout(this);
    window->addLayout(top);
    window->addWidget(Label6);
    // Heading positions are given in characters of the list's lines, so they must follow the same
    // constants that the line texts are built with.
    window->addWidget(new ColumnHeadings(listSchedule, {{Label7, 0}, {Label8, kRaceNameStart}}));
    window->addLayout(listWithButtons(listSchedule, {cmdAddSchedule, cmdEditSchedule, cmdRemove}));
    window->addWidget(Label9);
    window->addWidget(Label10);
    window->addWidget(new ColumnHeadings(
        listClassSplits,
        {{Label11, 0}, {Label12, kClassNameWidth}, {Label13, kClassNameWidth + kTypeNameWidth}}));
    window->addLayout(
        listWithButtons(listClassSplits, {cmdAddClassSplit, cEditClassSplit, cmdRemoveClass}));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lInfo, 1);
    bottom->addWidget(Label14);
    window->addLayout(bottom);
    window->addWidget(lAction);
}

// textChanged and currentIndexChanged also fire when code sets a value, not just when the user
// does. Any method that fills these fields therefore has to call SetChanged(false) afterwards, or
// the window would ask to save untouched data.
void frmSeries::connectHandlers()
{
    connect(tName, &QLineEdit::textChanged, this, &frmSeries::tName_Change);
    connect(tSubName, &QLineEdit::textChanged, this, &frmSeries::tSubName_Change);
    connect(SelScoring, &QComboBox::currentIndexChanged, this, &frmSeries::SelScoring_Click);
    connect(SelDiscards, &QComboBox::currentIndexChanged, this, &frmSeries::SelDiscards_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSeries::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSeries::cmdCancel_Click);
    connect(cmdAddSeries, &QPushButton::clicked, this, &frmSeries::cmdAddSeries_Click);
    connect(cmdRemoveSeries, &QPushButton::clicked, this, &frmSeries::cmdRemoveSeries_Click);
    connect(cmdAddSchedule, &QPushButton::clicked, this, &frmSeries::cmdAddSchedule_Click);
    connect(cmdEditSchedule, &QPushButton::clicked, this, &frmSeries::cmdEditSchedule_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSeries::cmdRemove_Click);
    connect(cmdAddClassSplit, &QPushButton::clicked, this, &frmSeries::cmdAddClassSplit_Click);
    connect(cEditClassSplit, &QPushButton::clicked, this, &frmSeries::cEditClassSplit_Click);
    connect(cmdRemoveClass, &QPushButton::clicked, this, &frmSeries::cmdRemoveClass_Click);
    OnLostFocus(listSchedule, [this] { listSchedule_LostFocus(); });
}

void frmSeries::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    tName->setFocus();
}

// Takes over the series selected in the main window. With no selection iSeries keeps its initial
// value.
void frmSeries::Form_Load()
{
    if (m_main.SelSeries->currentIndex() >= 0)
        iSeries = m_main.SelSeries->currentData().toInt();
    ShowDetails();
}

void frmSeries::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Series.chm");
}

// Reads the series, then its races, its classes and the two choice lists. The first error text
// stays in sMsg and stops the later reads, and is shown once at the end. Records are addressed as
// (field, row), so vRecords(1, 0) is the second field of the first row.
void frmSeries::ShowDetails()
{
    ShowMessage(WindowProcedure(QStringLiteral("Series.ShowDetails"), [&](QString& sMsg) {
        int iScoring = 0;
        int iDiscards = 0;
        // Emptied before anything is read, so that no lines of an earlier series remain when
        // iSeries is 0 or the first read fails.
        EmptyList(listSchedule);
        EmptyList(listClassSplits);
        if (iSeries > 0) {
            RecordTable vRecords;
            sMsg = gResults.GetSeriesDetails(iSeries, vRecords);
            if (sMsg.isEmpty() && HasRows(vRecords)) {
                tName->setText(ToText(vRecords(0, 0)));
                tSubName->setText(ToText(vRecords(1, 0)));
                // A missing scoring system or discard rule counts as 0, the same value used when
                // there is no stored series.
                iScoring = vRecords(2, 0).isNull() ? 0 : ToLong(vRecords(2, 0));
                iDiscards = vRecords(3, 0).isNull() ? 0 : ToLong(vRecords(3, 0));
            }
            if (sMsg.isEmpty())
                sMsg = ShowSchedule();
            if (sMsg.isEmpty())
                sMsg = ShowClassSplits();
        }
        // A failed step leaves every later list empty.
        const auto fill = [&](QComboBox* list, int iSelected, auto read) {
            EmptyList(list);
            if (!sMsg.isEmpty())
                return;
            RecordTable vRecords;
            // The read is passed as a pointer to a clResults method, which lets one routine serve
            // both lists. Its error text lands in the shared sMsg, so a failure on the scoring
            // systems also skips the discard rules.
            sMsg = (gResults.*read)(vRecords);
            if (sMsg.isEmpty() && !vRecords.IsEmpty())
                for (int row = 0; row < vRecords.Rows(); ++row)
                    AddListItem(list, ToText(vRecords(1, row)), ToLong(vRecords(0, row)));
            // Has to follow the filling, since the entry is looked up by the Id stored with the
            // items.
            SelectItemData(list, iSelected);
        };
        fill(SelScoring, iScoring, &clResults::GetScoring);
        fill(SelDiscards, iDiscards, &clResults::GetDiscards);
        // Must stay last: setting the titles and the selections above has switched the changed
        // flag on. It is reached after a failed read too, because errors travel in sMsg instead of
        // ending the routine early.
        SetChanged(false);
    }));
}

// Lists the races, one line each, with the race Id stored behind the line for editing and
// removing. Returns the error text of a failed read, or an empty text.
QString frmSeries::ShowSchedule()
{
    EmptyList(listSchedule);
    RecordTable vRecords;
    const QString sMsg = gResults.GetSchedule(vRecords, iSeries);
    if (sMsg.isEmpty() && !vRecords.IsEmpty())
        for (int row = 0; row < vRecords.Rows(); ++row) {
            const QVariant& InSubSeries = vRecords(3, row);
            // A null flag counts as not in the subseries.
            const bool bSubseries = !InSubSeries.isNull() && ToBool(InSubSeries);
            // Both markers are three characters long, so the name starts at the same place with or
            // without the star. For that place to be kRaceNameStart, 11, the date must take 8
            // characters.
            AddListItem(listSchedule,
                        FormatListDate(vRecords(2, row)) + (bSubseries ? "*  " : "   ") +
                            ToText(vRecords(1, row)),
                        vRecords(0, row));
        }
    return sMsg;
}

// Lists the classes in three columns: class name from character 0, handicap type from 31 and
// minimum TCF from 47. The class Id is stored behind the line. Returns the error text of a failed
// read, or an empty text.
QString frmSeries::ShowClassSplits()
{
    EmptyList(listClassSplits);
    RecordTable vRecords;
    const QString sMsg = gResults.GetClassSplits(vRecords, iSeries);
    if (sMsg.isEmpty() && !vRecords.IsEmpty())
        for (int row = 0; row < vRecords.Rows(); ++row) {
            const QVariant& MinTCF = vRecords(3, row);
            // A minimum TCF of 0.85 shows as 0.850; a null one leaves the column blank, which
            // keeps it apart from a real 0.000.
            AddListItem(listClassSplits,
                        LeftAligned(vRecords(2, row), kClassNameWidth) +
                            LeftAligned(vRecords(1, row), kTypeNameWidth) +
                            (MinTCF.isNull() ? QString() : FormatPicture(MinTCF, "0.000")),
                        vRecords(0, row));
        }
    return sMsg;
}

// Asks only when there are changes. The answer is returned so that QueryClose can tell a window
// closed without edits, NotAsked, from one where the user was asked.
frmSeries::Answer frmSeries::ConfirmSave()
{
    Answer answer = Answer::NotAsked;
    if (bChanged) {
        answer = m_ui.AskYesNo(QStringLiteral("Sailtally"),
                               QStringLiteral("Do you want to save the changes?"))
                     ? Answer::Yes
                     : Answer::No;
        if (answer == Answer::Yes)
            cmdOK_Click();
    }
    SetChanged(false);
    return answer;
}

// The one place that sets bChanged, keeping the buttons in step with it. OK works only with
// changes to save, and adding a series only without them, since cmdAddSeries_Click wipes the
// fields without asking.
void frmSeries::SetChanged(bool flag)
{
    bChanged = flag;
    cmdOK->setEnabled(flag);
    cmdAddSeries->setEnabled(!flag);
}

// Checks the fields in order and stops at the first one missing, then stores the series. A refused
// check or a failed store returns before SetChanged(false), so OK stays enabled for another try.
void frmSeries::cmdOK_Click()
{
    // Trimmed before the check, so a title made of blanks counts as empty, and the user sees the
    // text exactly as it is stored.
    tName->setText(tName->text().trimmed());
    tSubName->setText(tSubName->text().trimmed());
    // The checks leave the focus where it is.
    if (tName->text().isEmpty()) {
        ShowMessage(QStringLiteral("X-Please enter the series name"));
        return;
    }
    // An index of -1 means nothing is chosen, which is how cmdAddSeries_Click leaves both lists.
    if (SelScoring->currentIndex() < 0) {
        ShowMessage(QStringLiteral("X-Please select a scoring system"));
        return;
    }
    if (SelDiscards->currentIndex() < 0) {
        ShowMessage(QStringLiteral("X-Please select a discard system"));
        return;
    }
    const QString sMsg = gResults.PutSeriesDetails(
        iSeries, tName->text(), tSubName->text(), SelScoring->currentData().toInt(),
        QString::number(SelDiscards->currentData().toInt()));
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    lInfo->setText(QStringLiteral("Series details saved"));
    // The focus goes to the race list so that the saved message stays until the user moves on:
    // leaving that list clears it.
    listSchedule->setFocus();
    SetChanged(false);
}

// Cancel never asks: the changes are dropped before the close.
void frmSeries::cmdCancel_Click()
{
    // With the flag off ConfirmSave returns NotAsked, so QueryClose also passes over its check for
    // at least one race.
    SetChanged(false);
    close();
}

// ConfirmSave stands first in the condition because it must run on every close. The race check
// counts only if the question was asked, whether the answer was yes or no; a window without
// changes closes even with an empty schedule.
bool frmSeries::QueryClose()
{
    if (ConfirmSave() != Answer::NotAsked && listSchedule->count() == 0) {
        ShowMessage(QStringLiteral("I-There must be at least one race scheduled in the series"));
        return false;
    }
    return true;
}

// Only prepares a blank form and stores nothing. With iSeries at 0, races and classes can't be
// added or edited. Clearing the fields fires their change handlers, hence the reset at the end.
void frmSeries::cmdAddSeries_Click()
{
    iSeries = 0;
    tName->clear();
    tSubName->clear();
    SelScoring->setCurrentIndex(-1);
    SelDiscards->setCurrentIndex(-1);
    EmptyList(listSchedule);
    EmptyList(listClassSplits);
    tName->setFocus();
    SetChanged(false);
}

// Removes the stored series after a confirmation, and only when both lists on screen are empty. On
// success the window turns to the blank form for a new series, so iSeries no longer holds the
// removed Id.
void frmSeries::cmdRemoveSeries_Click()
{
    if (iSeries <= 0) {
        ShowMessage(QStringLiteral("I-No series selected"));
        return;
    }
    if (listSchedule->count() > 0 || listClassSplits->count() > 0) {
        ShowMessage(QStringLiteral(
            "I-Before removing a series, first remove any scheduled races and classes"));
        return;
    }
    if (!m_ui.AskYesNo(QStringLiteral("Sailtally"), "Remove series " + tName->text() + "?"))
        return;
    const QString sMsg = gResults.RemoveSeries(iSeries);
    if (sMsg.isEmpty())
        cmdAddSeries_Click();
    else
        ShowMessage(sMsg);
}

void frmSeries::cmdAddSchedule_Click()
{
    if (iSeries <= 0) {
        ShowMessage(QStringLiteral("I-No series selected"));
        return;
    }
    // Zero asks for a new race. It must be set before the window opens, as the label may still
    // hold the Id of the last race or class edited.
    lAction->setText(QStringLiteral("0"));
    m_navigator.ShowRaceDetail(*this);
}

void frmSeries::cmdEditSchedule_Click()
{
    if (iSeries <= 0) {
        ShowMessage(QStringLiteral("I-No series selected"));
        return;
    }
    const QListWidgetItem* line = SelectedLine(listSchedule);
    if (line == nullptr) {
        ShowMessage(QStringLiteral("I-No scheduled race selected"));
        return;
    }
    // The Id stored behind the line by ShowSchedule, passed on as text.
    lAction->setText(QString::number(line->data(Qt::UserRole).toInt()));
    m_navigator.ShowRaceDetail(*this);
}

void frmSeries::cmdRemove_Click()
{
    if (iSeries <= 0) {
        ShowMessage(QStringLiteral("I-No series selected"));
        return;
    }
    const QListWidgetItem* line = SelectedLine(listSchedule);
    if (line == nullptr) {
        ShowMessage(QStringLiteral("I-No scheduled race selected"));
        return;
    }
    // The question names the race alone: the first 11 characters of the line, date and subseries
    // marker, are cut off.
    if (!m_ui.AskYesNo(QStringLiteral("Remove race from schedule"),
                       "Remove race: " + line->text().mid(kRaceNameStart) + "?"))
        return;
    // On success the window is read again, so the list shows what is stored; on failure the list
    // stays as it was.
    const QString sMsg = gResults.RemoveSchedule(line->data(Qt::UserRole));
    if (sMsg.isEmpty())
        ShowDetails();
    else
        ShowMessage(sMsg);
}

void frmSeries::cmdAddClassSplit_Click()
{
    if (iSeries <= 0) {
        ShowMessage(QStringLiteral("I-No series selected"));
        return;
    }
    // The same label serves races and classes; which of them the number means depends on the
    // navigator call that follows.
    lAction->setText(QStringLiteral("0"));
    m_navigator.ShowClassDetail(*this);
}

void frmSeries::cEditClassSplit_Click()
{
    if (iSeries <= 0) {
        ShowMessage(QStringLiteral("I-No series selected"));
        return;
    }
    const QListWidgetItem* line = SelectedLine(listClassSplits);
    if (line == nullptr) {
        ShowMessage(QStringLiteral("I-No class selected"));
        return;
    }
    lAction->setText(QString::number(line->data(Qt::UserRole).toInt()));
    m_navigator.ShowClassDetail(*this);
}

void frmSeries::cmdRemoveClass_Click()
{
    if (iSeries <= 0) {
        ShowMessage(QStringLiteral("I-No series selected"));
        return;
    }
    const QListWidgetItem* line = SelectedLine(listClassSplits);
    if (line == nullptr) {
        ShowMessage(QStringLiteral("I-No class selected"));
        return;
    }
    // The name is the first 31 characters of the line without the padding that LeftAligned added.
    // Changing the layout of the class lines means changing this cut as well.
    if (!m_ui.AskYesNo(QStringLiteral("Remove class from series"),
                       "Remove class: " + line->text().left(kClassNameWidth).trimmed() + "?"))
        return;
    const QString sMsg = gResults.RemoveClass(line->data(Qt::UserRole));
    if (sMsg.isEmpty())
        ShowDetails();
    else
        ShowMessage(sMsg);
}

// Runs for typed text and for text set by code alike, as do the three handlers below.
void frmSeries::tName_Change()
{
    SetChanged(true);
}

void frmSeries::tSubName_Change()
{
    SetChanged(true);
}

void frmSeries::SelScoring_Click()
{
    SetChanged(true);
}

void frmSeries::SelDiscards_Click()
{
    SetChanged(true);
}

// Ends the life of the message that cmdOK_Click leaves in the status line.
void frmSeries::listSchedule_LostFocus()
{
    lInfo->clear();
}
