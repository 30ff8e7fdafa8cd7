/*
 * Steps through the classes of one race and saves a start time and two notes for each. Form_Load
 * reads the rows into vStartTimes, ShowRow puts row iRow into the fields, and cmdOK_Click writes
 * the fields back and moves on, wrapping round after the last row. The loaded rows are not updated
 * as saves are made; the new values come in with the reload at the wrap. No record of edits is
 * kept here, so OK is what preserves typed text.
 */
#include "frmStartTimes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "UiServices.h"
#include "clResults.h"
#include "frmMain.h"

namespace {
constexpr int kNoteLength = 255;

// Accepts 0 to 9 alone, where QChar::isDigit would let in digits of other scripts. Empty text
// passes, so the length needs its own check.
bool IsAsciiDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Four digits hhmm of a time of day.
bool IsStartTime(const QString& text)
{
    // The digit test comes before toInt, so that signs such as in "+930" are refused. "1020"
    // passes as 10 and 20; "2400" fails on the hour and "0960" on the minute.
    return text.size() == 4 && IsAsciiDigits(text) && text.left(2).toInt() < 24 &&
           text.mid(2, 2).toInt() < 60;
}

// Rules out an empty table before asking for its row count, and refuses a negative row.
bool HasRow(const RecordTable& table, int row)
{
    return !table.IsEmpty() && row >= 0 && row < table.Rows();
}
} // namespace

frmStartTimes::frmStartTimes(clResults& results, UiServices& ui, frmMain& main, QWidget& opener)
    : FormDialog(&opener), gResults(results), m_ui(ui), m_main(main)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({tTime, tDate, tComment, tFootnote, cmdCopy, cmdOK, cmdCancel});
    Form_Load();
}

void frmStartTimes::createControls()
{
    setObjectName(QStringLiteral("frmStartTimes"));
    setWindowTitle(QStringLiteral("Class start times and remarks"));
    lSeries = NewLabel(this, "lSeries", "Results input for");
    lRace = NewLabel(this, "lRace", "Race");
    Label12 = NewLabel(this, "Label12", "Class");
    lClass = NewLabel(this, "lClass", QString());
    Label4 = NewLabel(this, "Label4", "Start time");
    tTime = NewTextBox(this, "tTime", 4,
                       "Actual start time for the class in hhmm format (for example 1020)");
    Label3 = NewLabel(this, "Label3", "Start date");
    tDate =
        NewTextBox(this, "tDate", 10,
                   "Actual start date for the class  in dd/mm/yy format (for example 18/04/03)");
    Label1 = NewLabel(this, "Label1", "Header note");
    tComment =
        NewNoteBox(this, "tComment", kNoteLength, "Text to appear above the results for the class");
    Label2 = NewLabel(this, "Label2", "Footnote");
    tFootnote = NewNoteBox(this, "tFootnote", kNoteLength,
                           "Text to appear below the results for the class");
    cmdCopy = NewButton(this, "cmdCopy", "Copy", "Copy previously entered header and footer text");
    // No note has been saved from this window yet, so there is nothing to copy; cmdOK_Click turns
    // the button on.
    cmdCopy->setEnabled(false);
    cmdOK = NewButton(this, "cmdOK", "OK",
                      "Save the changes and show the details for the next class in this race");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
}

void frmStartTimes::layoutControls()
{
    // Four text lines high; left alone, a QPlainTextEdit would grow with the window.
    tComment->setFixedHeight(tComment->fontMetrics().lineSpacing() * 4);
    tFootnote->setFixedHeight(tFootnote->fontMetrics().lineSpacing() * 4);

    auto* fields = new QGridLayout;
    fields->addWidget(Label12, 0, 0);
    fields->addWidget(lClass, 0, 1);
    fields->addWidget(Label4, 1, 0);
    fields->addWidget(tTime, 1, 1, Qt::AlignLeft);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(tDate, 2, 1, Qt::AlignLeft);
    fields->addWidget(Label1, 3, 0, Qt::AlignTop);
    fields->addWidget(tComment, 3, 1);
    fields->addWidget(Label2, 4, 0, Qt::AlignTop);
    fields->addWidget(tFootnote, 4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* window = new QVBoxLayout(this);
    window->addWidget(lSeries);
    window->addWidget(lRace);
    window->addLayout(fields);
    window->addLayout(buttons);
    // Taken once the layout is complete, since sizeHint() depends on what it holds.
    resize(420, sizeHint().height());
}

void frmStartTimes::connectHandlers()
{
    connect(cmdCopy, &QPushButton::clicked, this, &frmStartTimes::cmdCopy_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmStartTimes::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmStartTimes::cmdCancel_Click);
    // Enter in the time box goes on to OK; a second Enter presses it.
    OnEnter(tTime, true, [this] { cmdOK->setFocus(); });
}

void frmStartTimes::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    tTime->setFocus();
}

void frmStartTimes::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Results.chm");
}

// Reads series, race and start times in turn, going on while sMsg is empty, so the first failure
// is the one reported. A series or race that returns no row is not an error; its heading keeps the
// caption from createControls.
void frmStartTimes::Form_Load()
{
    iSeries = m_main.SelSeries->currentData().toInt();
    RecordTable vSeries;
    QString sMsg = gResults.GetSeriesDetails(iSeries, vSeries);
    if (sMsg.isEmpty() && HasRow(vSeries, 0))
        lSeries->setText(ToText(vSeries(0, 0)));
    if (sMsg.isEmpty()) {
        iRace = m_main.SelRace->currentData().toInt();
        RecordTable vRace;
        sMsg = gResults.GetRaceDetails(iRace, vRace);
        if (sMsg.isEmpty() && HasRow(vRace, 0)) {
            const QVariant& RaceDate = vRace(1, 0);
            lRace->setText(ToText(vRace(0, 0)) + " - " +
                           (RaceDate.isNull() ? QString() : FormatShortDate(ToDate(RaceDate))));
        }
    }
    if (sMsg.isEmpty())
        sMsg = gResults.GetStartTimes(iSeries, iRace, vStartTimes);
    if (sMsg.isEmpty()) {
        iRow = 0;
        ShowRow(iRow);
    }
    ShowMessage(sMsg);
}

// The date is shown in the user's short form, which the save reads back unchanged.
void frmStartTimes::ShowRow(int r)
{
    if (!HasRow(vStartTimes, r))
        return;
    lClass->setText(ToText(vStartTimes(3, r)));
    tComment->setPlainText(ToText(vStartTimes(6, r)));
    tFootnote->setPlainText(ToText(vStartTimes(7, r)));
    const QVariant& StartTime = vStartTimes(4, r);
    // No start recorded: the time stays blank and the date from column 8 is offered, so a start on
    // that day needs just the time.
    if (StartTime.isNull()) {
        tTime->clear();
        const QVariant& RaceDate = vStartTimes(8, r);
        tDate->setText(RaceDate.isNull() ? QString() : FormatShortDate(ToDate(RaceDate)));
    } else {
        // One stored value is split over two boxes: a start at 10:20 shows as "1020" here and its
        // date in tDate.
        tTime->setText(FormatPicture(StartTime, QStringLiteral("hhmm")));
        tDate->setText(FormatShortDate(ToDateTime(StartTime).date()));
    }
}

// Checks the fields, saves the class on show and moves on. sMsg decides at each stage: a bad time
// or date skips the save, and a failed save keeps the same row on show with the typed text.
void frmStartTimes::cmdOK_Click()
{
    tTime->setText(tTime->text().trimmed());
    tDate->setText(tDate->text().trimmed());
    tComment->setPlainText(tComment->toPlainText().trimmed());
    tFootnote->setPlainText(tFootnote->toPlainText().trimmed());
    // Ready for the next class or for correcting a bad time; a date error moves the focus again
    // below.
    tTime->setFocus();
    if (!HasRow(vStartTimes, iRow))
        return; // nothing was loaded to save

    QString sMsg;
    QVariant Start; // no value: the class has not started
    const QString sTime = tTime->text();
    // A blank time is a valid entry: Start stays without a value and the date box is ignored.
    if (!sTime.isEmpty()) {
        if (!IsStartTime(sTime)) {
            sMsg = QStringLiteral("E-Please enter a valid start time");
        } else {
            // "18/04/03" and "1020" are joined as "18/04/03 10:20" for parsing. The time has
            // passed its check by then, so a failure is put down to the date.
            const auto parsed =
                ParseUserDateTime(tDate->text() + " " + sTime.left(2) + ":" + sTime.mid(2, 2));
            if (parsed) {
                Start = *parsed;
            } else {
                sMsg = QStringLiteral("E-Please enter a valid start date");
                tDate->setFocus();
            }
        }
    }
    const QString sTop = tComment->toPlainText();
    const QString sFoot = tFootnote->toPlainText();
    if (sMsg.isEmpty())
        sMsg = gResults.PutStartTime(ToLong(vStartTimes(2, iRow)), Start, sTop, sFoot);
    if (sMsg.isEmpty()) {
        // A blank note does not replace the remembered one, so Copy still offers the last real
        // text after a class saved without notes.
        if (!sTop.isEmpty())
            sComment = sTop;
        if (!sFoot.isEmpty())
            sFootnote = sFoot;
        cmdCopy->setEnabled(!sComment.isEmpty() || !sFootnote.isEmpty());
        // With three classes iRow runs 0, 1, 2 and back to 0; with a single class each successful
        // save reloads.
        if (iRow == vStartTimes.Rows() - 1) {
            // A failed reload keeps the table as it was.
            RecordTable vReloaded;
            sMsg = gResults.GetStartTimes(iSeries, iRace, vReloaded);
            if (sMsg.isEmpty() && HasRow(vReloaded, 0))
                vStartTimes = vReloaded;
            iRow = 0;
        } else {
            ++iRow;
        }
        ShowRow(iRow);
    }
    // A failed reload is reported too, although the class itself has been saved by then.
    ShowMessage(sMsg);
}

// Overwrites both boxes at once; nothing is stored until OK.
void frmStartTimes::cmdCopy_Click()
{
    tComment->setPlainText(sComment);
    tFootnote->setPlainText(sFootnote);
}

void frmStartTimes::cmdCancel_Click()
{
    close();
}
