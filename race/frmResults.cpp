/*
 * Takes the results of the race chosen in the main window, one boat at a time. A typed sail number
 * or name, or a pick from the list, sets iEntrant, and ShowResult then fills the fields from the
 * data file. Editing a field sets bChanged through SetChanged, and SaveResult checks the fields
 * and stores them under iEntrant. Leaving a boat or closing the window goes through ConfirmSave,
 * which must run while iEntrant still names the boat whose values are in the fields. The handlers
 * also fire when code fills the fields, so ShowResult resets bChanged and restores the status line
 * as its last steps.
 */
#include "frmResults.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "Navigator.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"
#include "frmMain.h"

namespace {
// Statuses: the automatic choice works on list positions (the list is ordered by code).
constexpr int kUnsetPosition = 1;    // DNC with the shipped status rows
constexpr int kFinishedPosition = 7; // the finishing status
// Takes a status id, not a list position. For these ids SelStatus_Click clears a time box that
// holds just the two digits of an hour.
bool EmptiesTheHour(int statusId)
{
    return statusId == 2 || statusId == 4 || statusId == 5;
}
// A status that the scoring places by its finish time.
bool IsFinishingStatus(int statusId)
{
    // Also an id, unlike the position constants above. SaveResult refuses such a status when the
    // time box is empty.
    return statusId > 8;
}

// A cell of a table, or null outside it.
QVariant Cell(const RecordTable& table, int column, int row = 0)
{
    // A missing row and a stored null give the same null here, so callers can read row 0 of a
    // result that has no rows. Negative indexes are not checked.
    if (table.IsEmpty() || column >= table.Columns() || row >= table.Rows())
        return {};
    return table(column, row);
}

bool IsDateTime(const QVariant& value)
{
    // The value must already hold a date-time. A text that could be converted to one does not
    // count.
    return value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid();
}

// Six ASCII digits hhmmss of a time of day.
bool IsFinishTime(const QString& text)
{
    if (text.size() != 6)
        return false;
    // The digit test has to come before toInt, which also accepts a sign: "+1" would pass as hour
    // 1.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // 235959 passes; 240000 fails on the hour and 126000 on the minutes.
    return text.left(2).toInt() < 24 && text.mid(2, 2).toInt() < 60 && text.mid(4, 2).toInt() < 60;
}

QString TimeOfDay(const QString& hhmmss)
{
    // "102703" becomes "10:27:03". The text must have passed IsFinishTime, as nothing is checked
    // here.
    return hhmmss.left(2) + ':' + hhmmss.mid(2, 2) + ':' + hhmmss.mid(4, 2);
}
} // namespace

frmResults::frmResults(clResults& results, UiServices& ui, Navigator& navigator, frmMain& main)
    : FormDialog(&main), gResults(results), m_ui(ui), m_navigator(navigator), m_main(main)
{
    // The order matters: the layout and the handlers need the controls, and Form_Load comes last
    // because it fills them and may already open the start times window.
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({SelEntry, tTime, cmdOK, SelStatus, rFinish[0], rFinish[1], rFinish[2], tDate,
                   tMins, tPercent, tPoints, tNote, cStart, cmdCancel});
    Form_Load();
}

void frmResults::createControls()
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("Results input"));
    lSeries = NewLabel(this, "lSeries", "Results input for");
    lRace = NewLabel(this, "lRace", "Race");
    Label15 = NewLabel(this, "Label15", " Boat name or sail number");
    SelEntry = NewEditableList(
        this, "SelEntry", 0,
        "To find a boat. type the full or numeric sail number or first letters of the name, then "
        "press the Return key. To view the entry list, click on the arrow");
    Label2 = NewLabel(this, "Label2", "Status");
    SelStatus = NewDropDownList(this, "SelStatus", "Status of boat in race");
    cStart = NewButton(this, "cStart", "Start times && remarks",
                       "Class start times, header and footer remarks for this race");
    Frame2 = NewFrame(this, "Frame2", "Finish time");
    tTime =
        NewPrefillBox(Frame2, "tTime", 6, "Finish time in  hhmmss format ( for example 102703)");
    m_finishGroup = new QButtonGroup(this);
    const QString captions[] = {"Same day", "Next day", "Other date"};
    const QString tips[] = {"Finish is on same day as scheduled start date",
                            "Finish is on day after scheduled start date",
                            "Finish is on date specified"};
    // The button id equals the array index, and the rest of the class relies on it: 0 is the start
    // day, 1 the day after, 2 a date typed in tDate.
    for (std::size_t i = 0; i < rFinish.size(); ++i) {
        rFinish[i] = NewOption(Frame2, QStringLiteral("rFinish%1").arg(i), tips[i]);
        rFinish[i]->setText(captions[i]);
        m_finishGroup->addButton(rFinish[i], static_cast<int>(i));
    }
    tDate = NewTextBox(Frame2, "tDate", 11, "Finish date in dd/mm/yy format, for example 20/06/02");
    Frame1 = NewFrame(this, "Frame1", "Penalty or redress");
    tMins = NewTextBox(Frame1, "tMins", 5,
                       "Penalty in minutes added to elapsed time (negative for redress)");
    tPercent = NewTextBox(Frame1, "tPercent", 5,
                          "Percentage penalty applied to elapsed time (negative for redress)");
    tPoints =
        NewTextBox(Frame1, "tPoints", 5, "Penalty places added to result (negative for redress)");
    Text1 = NewLabel(Frame1, "Text1", "mins");
    Text2 = NewLabel(Frame1, "Text2", "%");
    Text3 = NewLabel(Frame1, "Text3", "places");
    Label1 = NewLabel(this, "Label1", "Notes");
    tNote = NewTextBox(this, "tNote", 25, "Notes about the result");
    cmdOK = NewButton(this, "cmdOK", "OK", "Save the results for this boat");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
    lInfo = NewLabel(this, "lInfo", "");
    Label5 = NewLabel(this, "Label5", "F1 for Help");

    QPalette red = lInfo->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lInfo->setPalette(red);
    for (QComboBox* list : {SelEntry, SelStatus}) {
        list->setFont(FixedWidthFont());
        // Measuring every entry on the first show would slow the opening on a long entry list.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    SelEntry->setMinimumContentsLength(46);
    SelStatus->setMinimumContentsLength(24);

    // No boat is chosen yet, so nothing but the boat box and the start times button can be used.
    // The date box stays hidden until rFinish_Click shows it for option 2.
    EnableInputs(false);
    tDate->setVisible(false);
}

void frmResults::layoutControls()
{
    auto* finish = new QGridLayout(Frame2);
    finish->addWidget(tTime, 0, 0);
    for (std::size_t i = 0; i < rFinish.size(); ++i)
        finish->addWidget(rFinish[i], static_cast<int>(i) + 1, 0);
    // Row 3 puts the date box beside "Other date", since option i stands in row i + 1.
    finish->addWidget(tDate, 3, 1);

    auto* penalty = new QGridLayout(Frame1);
    const std::array<std::pair<QLineEdit*, QLabel*>, 3> boxes{
        {{tMins, Text1}, {tPercent, Text2}, {tPoints, Text3}}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        penalty->addWidget(boxes[i].first, static_cast<int>(i), 0);
        penalty->addWidget(boxes[i].second, static_cast<int>(i), 1);
    }

    auto* boat = new QGridLayout;
    boat->addWidget(Label15, 0, 0);
    boat->addWidget(SelEntry, 1, 0);
    boat->addWidget(Label2, 0, 1);
    boat->addWidget(SelStatus, 1, 1);
    boat->addWidget(cStart, 1, 2);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(Frame2);
    inputs->addWidget(Frame1);
    auto* notes = new QVBoxLayout;
    notes->addWidget(Label1);
    notes->addWidget(tNote);
    notes->addStretch();
    inputs->addLayout(notes);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label5);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* window = new QVBoxLayout(this);
    window->addWidget(lSeries);
    window->addWidget(lRace);
    window->addLayout(boat);
    window->addLayout(inputs);
    window->addLayout(buttons);
    window->addWidget(lInfo);
}

void frmResults::connectHandlers()
{
    // This signal comes for picks made in code too. SearchBoat relies on that: selecting the found
    // boat runs SelEntry_Click, which loads the result.
    connect(SelEntry, &QComboBox::currentIndexChanged, this, &frmResults::SelEntry_Click);
    // Only typing: a pick made in code changes the text too, and must not disable the inputs.
    connect(SelEntry->lineEdit(), &QLineEdit::textEdited, this, &frmResults::SelEntry_Change);
    connect(SelStatus, &QComboBox::currentIndexChanged, this, &frmResults::SelStatus_Click);
    connect(tTime, &QLineEdit::textChanged, this, &frmResults::tTime_Change);
    tTime->OnPrefill([this] { tTime_GotFocus(); });
    KeepCheckedOptionAsTabStop(m_finishGroup);
    // A change of option toggles two buttons, the one released and the one chosen. The test lets
    // just the chosen one through.
    connect(m_finishGroup, &QButtonGroup::idToggled, this, [this](int Index, bool bChecked) {
        if (bChecked)
            rFinish_Click(Index);
    });
    // textChanged also comes from setText, so filling these boxes in code marks a change until
    // SetChanged(false) is called.
    for (QLineEdit* box : {tDate, tMins, tPercent, tPoints, tNote})
        connect(box, &QLineEdit::textChanged, this, [this] { SetChanged(true); });
    connect(cStart, &QPushButton::clicked, this, &frmResults::cStart_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmResults::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmResults::cmdCancel_Click);

    // The Enter chain along which a result is typed. In the boat box the key is dropped: the
    // select-boat dialog may open inside the handling, and the key must not reach the box after.
    OnEnter(SelEntry, true, [this] { SelEntry_KeyPress(); });
    OnEnter(tTime, true, [this] { tTime_KeyPress(); });
    OnEnter(SelStatus, false, [this] { tMins->setFocus(); });
    for (std::size_t i = 0; i < rFinish.size(); ++i)
        OnEnter(rFinish[i], false, [this, i] { rFinish_KeyPress(static_cast<int>(i)); });
    OnEnter(tDate, true, [this] { tMins->setFocus(); });
    OnEnter(tMins, true, [this] { tPercent->setFocus(); });
    OnEnter(tPercent, true, [this] { tPoints->setFocus(); });
    OnEnter(tPoints, true, [this] { tNote->setFocus(); });
    OnEnter(tNote, true, [this] { tNote_KeyPress(); });
}

void frmResults::Form_Load()
{
    // Without a last finish tTime_GotFocus fills in nothing, so the hour is offered only after a
    // result with a time has been saved in this window.
    dLastFinish = QDateTime();
    iSeries = m_main.SelSeries->currentData().toInt();
    RecordTable vSeries;
    QString sMsg = gResults.GetSeriesDetails(iSeries, vSeries);
    if (sMsg.isEmpty())
        lSeries->setText(ToText(Cell(vSeries, 0)));
    // Each step of the load runs only while sMsg is empty, so the first failure skips the others
    // and its message is the one shown.
    if (sMsg.isEmpty()) {
        iSchedule = m_main.SelRace->currentData().toInt();
        RecordTable vRace;
        sMsg = gResults.GetRaceDetails(iSchedule, vRace);
        if (sMsg.isEmpty()) {
            const QVariant date = Cell(vRace, 1);
            lRace->setText(ToText(Cell(vRace, 0)) + " - " +
                           (date.isNull() ? QString() : FormatShortDate(date.toDate())));
        }
    }
    if (sMsg.isEmpty())
        sMsg = ShowStatus();
    if (sMsg.isEmpty())
        sMsg = ShowEntries();
    RecordTable vStarts;
    if (sMsg.isEmpty())
        sMsg = gResults.GetStartTimes(iSeries, iSchedule, vStarts);
    // The message about a race without entrants ends up here as well, so such a race also leaves
    // both buttons disabled.
    if (!sMsg.isEmpty()) {
        cStart->setEnabled(false);
        cmdOK->setEnabled(false);
        ShowMessage(sMsg);
        return;
    }
    // One row with a value in column 4 is enough to go on. If no row has one, the start times
    // window opens at once, because SaveResult refuses a boat whose class has no start.
    for (int row = 0; row < vStarts.Rows(); ++row)
        if (!Cell(vStarts, 4, row).isNull())
            return;
    m_navigator.ShowStartTimes(*this);
}

QString frmResults::ShowStatus()
{
    return WindowProcedure(QStringLiteral("Results.ShowStatus"), [&](QString& sMsg) {
        EmptyList(SelStatus);
        RecordTable vRecords;
        sMsg = gResults.GetStatus(vRecords);
        if (!sMsg.isEmpty())
            return;
        // Adding the first line to an empty list can select it. Unblocked, that would run
        // SelStatus_Click and mark a change nobody made.
        const QSignalBlocker blocker(SelStatus);
        // The lines keep the order of the records, and kUnsetPosition and kFinishedPosition depend
        // on that order: another sequence would make tTime_Change pick a different status.
        for (int row = 0; row < vRecords.Rows(); ++row) {
            const QString sCode = ToText(vRecords(1, row));
            const QString sDescription = ToText(vRecords(2, row));
            AddListItem(SelStatus, sDescription.isEmpty() ? sCode : sCode + " - " + sDescription,
                        ToLong(vRecords(0, row)));
        }
    });
}

QString frmResults::ShowEntries()
{
    return WindowProcedure(QStringLiteral("Results.ShowEntries"), [&](QString& sMsg) {
        EmptyList(SelEntry);
        // Emptied together with the list, so that it never names a boat of an earlier load.
        m_boatNames.clear();
        RecordTable vRecords;
        sMsg = gResults.GetEntriesForRace(iSchedule, vRecords);
        if (!sMsg.isEmpty())
            return;
        if (vRecords.IsEmpty()) {
            sMsg = QStringLiteral("I-This race does not have any entrants");
            return;
        }
        // A picture of 34 places for the name. With the list's fixed-width font the sail numbers
        // that follow stand in one column.
        const QString picture = '!' + QString(34, QLatin1Char('@'));
        // Without the blocker a line selected while the list fills would run SelEntry_Click and
        // load a result too early.
        const QSignalBlocker blocker(SelEntry);
        for (int row = 0; row < vRecords.Rows(); ++row) {
            const QString sName = ToText(vRecords(1, row));
            const QString sSailNo = ToText(vRecords(2, row));
            const int id = ToLong(vRecords(0, row));
            AddListItem(SelEntry, FormatPicture(sName + ' ', picture) + sSailNo, id);
            // The short name ConfirmSave puts in a refusal: the sail number, or the boat's name
            // when it has none.
            m_boatNames.insert(id, sSailNo.isEmpty() ? sName : sSailNo);
        }
    });
}

void frmResults::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Results.chm");
}

void frmResults::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    SelEntry->setFocus();
}

void frmResults::SetChanged(bool bFlag)
{
    // The flag and the OK button change together. Setting the flag also clears the status line, so
    // a message must be written after the last field is changed; resetting it leaves the line
    // alone.
    bChanged = bFlag;
    cmdOK->setEnabled(bFlag);
    if (bFlag)
        ClearInfo();
}

// QLabel::clear() lays the window out and repaints the line even when it is empty already, and
// the line is cleared with every character typed into the time box.
void frmResults::ClearInfo()
{
    if (!lInfo->text().isEmpty())
        lInfo->clear();
}

void frmResults::EnableInputs(bool bEnabled)
{
    // The boat box and the start times button are left out, so another boat can still be chosen.
    // Enabling switches OK on as well, which is why ShowResult ends with SetChanged(false).
    for (QWidget* input :
         std::initializer_list<QWidget*>{tTime, rFinish[0], rFinish[1], rFinish[2], tDate,
                                         SelStatus, tMins, tPercent, tPoints, tNote, cmdOK})
        input->setEnabled(bEnabled);
}

// As the user's move into the box: the text selected, so that the next sail number replaces it.
void frmResults::FocusBoatBox()
{
    SelEntry->setFocus();
    SelEntry->lineEdit()->selectAll();
}

// Runs after ConfirmSave(true) and gets its refusal, if any. A typed text is looked up only while
// no line of the list is current; with a current line, that boat's result is loaded again.
void frmResults::SearchBoat(const QString& sRefusal)
{
    // Emptying the status line keeps the refusal of the save asked for before the search.
    const auto emptyInfo = [&] {
        if (lInfo->text() != sRefusal)
            lInfo->setText(sRefusal);
    };
    emptyInfo();
    QString sMsg;
    const QString sTyped = SelEntry->lineEdit()->text();
    bool bShown = false;
    if (!sTyped.isEmpty() && SelEntry->currentIndex() < 0) {
        sMsg = gResults.GetBoatInRace(iSchedule, sTyped, vBoatsFound);
        if (sMsg.isEmpty()) {
            // The found boat is picked below; until then iEntrant stays the boat on show, for
            // which the pick asks the save question.
            const QVariant found = Cell(vBoatsFound, 0);
            const int iFound = found.isNull() ? 0 : ToLong(found);
            // The selection itself runs SelEntry_Click, which sets iEntrant and calls ShowResult.
            // Hence bShown, which prevents a second load at the end.
            if (iFound != 0 && SelectItemData(SelEntry, iFound)) {
                emptyInfo();
                bShown = true; // the pick has shown its result
                // With several matches the first is already on show when the dialog opens to let
                // the user choose among them.
                if (vBoatsFound.Rows() >= 2) {
                    m_ui.Beep();
                    m_navigator.ShowSelectBoat(*this);
                }
            } else {
                // With iEntrant at 0 the ShowResult call below disables the inputs, so nothing can
                // be typed for the previous boat. It also puts this message back after filling the
                // fields.
                iEntrant = 0;
                lInfo->setText(sTyped + " is not entered in this race");
                m_ui.Beep();
                SelEntry->setFocus();
            }
        }
    } else if (SelEntry->currentIndex() >= 0) {
        emptyInfo();
        iEntrant = SelEntry->currentData().toInt();
    }
    if (!sMsg.isEmpty())
        ShowMessage(sMsg);
    else if (!bShown)
        ShowMessage(ShowResult());
}

QString frmResults::ShowResult()
{
    // The fields' own handlers run below; the status line keeps what the caller put there.
    const QString sInfo = lInfo->text();
    // 0 means no boat, and then the fields are shown disabled.
    EnableInputs(iEntrant >= 1);
    RecordTable vResult;
    RecordTable vStart;
    QString sMsg = gResults.GetResult(iSchedule, iEntrant, vResult);
    if (sMsg.isEmpty())
        sMsg = gResults.GetStartTimeForEntrant(iSchedule, iEntrant, vStart);
    if (!sMsg.isEmpty()) {
        // The fields still hold the previous boat's values: never editable for this one.
        EnableInputs(false);
        SetChanged(false);
        return sMsg;
    }
    // Kept for tTime_GotFocus, which needs the class start to work out the day of the offered
    // hour.
    vStartTime = Cell(vStart, 1);

    // A boat without a stored finish starts on "Same day".
    int iDay = 0;
    const QVariant finish = Cell(vResult, 1);
    if (!IsDateTime(finish)) {
        tTime->clear();
    } else {
        const QDateTime dFinish = finish.toDateTime();
        tTime->setText(FormatPicture(dFinish, "hhmmss"));
        tDate->setText(FormatPicture(dFinish, "dd mmm yyyy"));
        // Without a class start the day cannot be counted: the stored day stays in the date box.
        iDay = 2;
        if (IsDateTime(vStartTime)) {
            // Calendar days count, not hours: a start on 20 June at 23:50 and a finish on 21 June
            // at 00:10 give 1, "Next day". Two or more days, or a finish dated before the start,
            // give "Other date", which shows the stored date.
            const qint64 days = vStartTime.toDateTime().date().daysTo(dFinish.date());
            iDay = days == 0 ? 0 : days == 1 ? 1 : 2;
        }
    }
    tMins->setText(NumberBoxText(Cell(vResult, 3)));
    tPercent->setText(NumberBoxText(Cell(vResult, 4)));
    tPoints->setText(NumberBoxText(Cell(vResult, 5)));
    tNote->setText(ToText(Cell(vResult, 6)));
    // Cleared first, or a boat without a stored status would show the previous boat's. This must
    // also follow the time box: setting a full time there can make tTime_Change pick the finishing
    // status, and the stored one has to win.
    SelStatus->setCurrentIndex(-1);
    const QVariant status = Cell(vResult, 2);
    if (!status.isNull())
        SelectItemData(SelStatus, ToLong(status));
    rFinish[iDay]->setChecked(true);
    // Must follow all the assignments above, since their handlers have set the flag although the
    // user changed nothing.
    SetChanged(false);
    lInfo->setText(sInfo);
    return {};
}

// Returns the reason when SaveResult refuses the input, otherwise an empty text. With bMove false
// a refused save leaves bChanged set, which is how QueryClose knows to keep the window open.
QString frmResults::ConfirmSave(bool bMove)
{
    if (!bChanged)
        return {};
    QString sRefusal;
    if (m_ui.AskYesNo(QStringLiteral("Sailtally"),
                      QStringLiteral("Do you want to save the changes?")))
        sRefusal = SaveResult();
    else
        SetChanged(false);
    // A move goes on whatever the save did: asked once, never saved under the next boat. The
    // refusal stays in view under the next boat, so it names the boat it belongs to.
    if (bMove) {
        SetChanged(false);
        if (!sRefusal.isEmpty()) {
            // iEntrant must still be the boat being left, so callers change it only after this
            // call.
            sRefusal = "Result for " + m_boatNames.value(iEntrant) + " not saved: " + sRefusal;
            lInfo->setText(sRefusal);
        }
    }
    return sRefusal;
}

// The checks run in a fixed order: boat, class and start, date, time, status, penalties. The first
// failure sets sMsg and the later checks are skipped, so the user sees one message with the focus
// on its field. Nothing is stored unless all of them pass.
QString frmResults::SaveResult()
{
    // Trimmed before any check, so a time box holding just spaces counts as empty.
    for (QLineEdit* box : {static_cast<QLineEdit*>(tTime), tMins, tPercent, tPoints, tNote}) {
        const QString sTrimmed = box->text().trimmed();
        if (sTrimmed != box->text())
            box->setText(sTrimmed);
    }
    QString sMsg;
    QWidget* field = nullptr;
    QVariant start;
    if (iEntrant == 0) {
        sMsg = QStringLiteral("No boat is selected");
        field = SelEntry;
    } else {
        RecordTable vStart;
        // Read again at each save, so the checks use the start now in the data file and not the
        // one ShowResult kept in vStartTime.
        sMsg = gResults.GetStartTimeForEntrant(iSchedule, iEntrant, vStart);
        if (sMsg.isEmpty()) {
            start = Cell(vStart, 1);
            const QString sClass = ToText(Cell(vStart, 0));
            // Tested before the start, because the message about a missing start needs the class
            // name.
            if (sClass.isEmpty()) {
                sMsg = QStringLiteral(
                    "This boat has not been assigned a class.  Please check the entry details");
                field = SelEntry;
            } else if (!IsDateTime(start)) {
                sMsg = "Please enter the start time for " + sClass;
                field = cStart;
            }
        }
    }
    // The day option gives the date box its day; without a class start it stays as it is.
    if (IsDateTime(start)) {
        // With a start on 20 June, "Same day" writes 20 June and "Next day" 21 June, even while
        // the box is hidden. "Other date" leaves what the user typed.
        const QDateTime dStart = start.toDateTime();
        if (rFinish[0]->isChecked())
            tDate->setText(FormatPicture(dStart, "dd mmm yyyy"));
        else if (rFinish[1]->isChecked())
            tDate->setText(FormatShortDate(dStart.date().addDays(1)));
    }
    // A date text that holds a time of day would give no finish date-time.
    if (sMsg.isEmpty() &&
        (!IsDate(tDate->text()) || !ParseUserDateTime(tDate->text() + " 00:00:00").has_value())) {
        field = tDate;
        sMsg = QStringLiteral("Finish date is invalid");
    }
    QDateTime dFinish;
    const QString sTime = tTime->text();
    // An empty time is allowed at this point; whether it may stay empty depends on the status,
    // tested further down.
    if (sMsg.isEmpty() && !sTime.isEmpty()) {
        if (!IsFinishTime(sTime)) {
            sMsg = QStringLiteral("Finish time is invalid");
        } else {
            dFinish =
                ParseUserDateTime(tDate->text() + ' ' + TimeOfDay(sTime)).value_or(QDateTime());
            // The start is valid here, or sMsg would already be set. With a start at 10:00:00 a
            // finish at 10:00:00 gives 0 seconds and is refused, while 10:00:01 passes.
            if (!dFinish.isValid() || start.toDateTime().secsTo(dFinish) <= 0)
                sMsg = QStringLiteral("Finish time must be after start time");
        }
        if (!sMsg.isEmpty())
            field = tTime;
    }
    if (sMsg.isEmpty() && SelStatus->currentIndex() < 0) {
        field = SelStatus;
        sMsg = QStringLiteral("Please select the finish status");
    }
    // A finisher without a time would be placed by a time nobody measured.
    if (sMsg.isEmpty() && sTime.isEmpty() && IsFinishingStatus(SelStatus->currentData().toInt())) {
        field = tTime;
        sMsg = QStringLiteral("Please enter the finish time");
    }
    // Empty boxes pass. Once one box has failed sMsg is set, so the first wrong box gets the
    // focus.
    for (QLineEdit* box : {tMins, tPercent, tPoints})
        if (sMsg.isEmpty() && !box->text().isEmpty() && !IsNumeric(box->text())) {
            field = box;
            sMsg = QStringLiteral("Penalty or redress value is invalid");
        }
    // Minutes and percentage need only be numeric; places must be whole as well.
    if (sMsg.isEmpty() && !tPoints->text().isEmpty() && !IsWholeNumberText(tPoints->text())) {
        field = tPoints;
        sMsg = QStringLiteral("Penalty must be a whole number");
    }
    if (!sMsg.isEmpty()) {
        // A failed read keeps its prefix; its lone carriage return is a line break here too.
        lInfo->setText(QString(sMsg).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        m_ui.Beep();
        if (field == SelEntry)
            FocusBoatBox();
        else if (field != nullptr)
            field->setFocus();
        // A text that is not empty tells ConfirmSave the save was refused. bChanged is left as it
        // is, so the input still counts as unsaved.
        return lInfo->text();
    }

    sMsg = gResults.PutResult(iSchedule, iEntrant, sTime, tDate->text(),
                              SelStatus->currentData().toInt(), tMins->text(), tPercent->text(),
                              tPoints->text(), tNote->text());
    // The failure has its own message, so no refusal is returned. bChanged is not reset, and the
    // window will not close as if the result were stored.
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return {};
    }
    // A boat saved without a time leaves the last finish alone, so the next boat is still offered
    // the hour of the latest timed one.
    if (!sTime.isEmpty())
        dLastFinish = dFinish;
    lInfo->setText(QStringLiteral("Result saved"));
    // Safe after the message, since resetting the flag does not clear the status line.
    SetChanged(false);
    FocusBoatBox();
    return {};
}

void frmResults::SelEntry_Click(int index)
{
    if (index < 0)
        return;
    // Has to come before iEntrant changes, or the old boat's values would be saved under the new
    // one. The returned refusal can be ignored: it is already in the status line, and ShowResult
    // keeps it there.
    ConfirmSave(true);
    iEntrant = SelEntry->itemData(index).toInt();
    ShowMessage(ShowResult());
}

void frmResults::SelEntry_Change()
{
    // While the text is being typed it may no longer match iEntrant, so the fields are locked.
    // bChanged is kept, and Enter still asks about unsaved changes.
    EnableInputs(false);
}

void frmResults::SelEntry_KeyPress()
{
    // The save question comes first, while iEntrant is still the old boat; the search then keeps
    // the refusal in view.
    SearchBoat(ConfirmSave(true));
    // Still disabled when no boat was found or its result could not be read. The focus then stays
    // where the search left it.
    if (!tTime->isEnabled())
        return;
    tTime->setFocus();
    // Back from the select-boat dialog the window may not be active yet: the focus then
    // arrives with the activation, which fills in nothing.
    if (!tTime->hasFocus()) {
        tTime_GotFocus();
        tTime->setCursorPosition(int(tTime->text().size()));
    }
}

void frmResults::SelStatus_Click(int index)
{
    if (index < 0)
        return;
    // Two characters are taken as the offered hour with nothing added: "10" is cleared, while
    // "1027" or a full time stays.
    if (EmptiesTheHour(SelStatus->itemData(index).toInt()) && tTime->text().size() == 2)
        tTime->clear();
    SetChanged(true);
}

void frmResults::tTime_Change()
{
    // Two characters are what tTime_GotFocus fills in, so the offered hour does not count as a
    // change here. The next digit typed does.
    if (tTime->text().size() != 2)
        SetChanged(true);
    // A valid time turns an unset (or not-come) status into the finishing one.
    if (IsFinishTime(tTime->text()) && SelStatus->count() > kFinishedPosition &&
        (SelStatus->currentIndex() < 0 || SelStatus->currentIndex() == kUnsetPosition))
        SelStatus->setCurrentIndex(kFinishedPosition);
}

// The hour of the last finish, so that the user types only minutes and seconds.
void frmResults::tTime_GotFocus()
{
    // Nothing is offered before a first timed save, over a time already in the box, or without a
    // class start to count the day from.
    if (!dLastFinish.isValid() || !tTime->text().isEmpty() || !IsDateTime(vStartTime))
        return;
    // After a finish at 10:27:03 the box gets "10".
    tTime->setText(FormatPicture(dLastFinish, "hhmmss").left(2));
    // The day is counted from this boat's own class start: a last finish on 21 June with a start
    // on 20 June selects "Next day".
    const qint64 days = vStartTime.toDateTime().date().daysTo(dLastFinish.date());
    rFinish[days == 0 ? 0 : days == 1 ? 1 : 2]->setChecked(true);
}

void frmResults::tTime_KeyPress()
{
    // OK is enabled once something has changed, so Enter after a time saves at once. SaveResult
    // then returns to the boat box, ready for the next sail number. With nothing to save, Enter
    // moves on to the status.
    if (cmdOK->isEnabled())
        SaveResult();
    else
        SelStatus->setFocus();
}

void frmResults::rFinish_Click(int Index)
{
    tDate->setVisible(Index == 2);
    SetChanged(true);
}

void frmResults::rFinish_KeyPress(int Index)
{
    if (Index == 2)
        tTime->setFocus();
    else if (cmdOK->isEnabled())
        cmdOK->setFocus();
    else
        FocusBoatBox();
}

void frmResults::tNote_KeyPress()
{
    if (cmdOK->isEnabled())
        cmdOK->setFocus();
    else
        FocusBoatBox();
}

void frmResults::cStart_Click()
{
    m_navigator.ShowStartTimes(*this);
}

void frmResults::cmdOK_Click()
{
    SaveResult();
}

void frmResults::cmdCancel_Click()
{
    close();
}

bool frmResults::QueryClose()
{
    // Yes with a completed save and No both leave bChanged false, so the window may close. A
    // refused or failed save leaves it true and the window stays open with the input.
    ConfirmSave(false);
    return !bChanged;
}
