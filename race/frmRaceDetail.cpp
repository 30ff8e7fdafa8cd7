/*
 * Edits one race of a series, or takes in a new one, and writes it through clResults. The series
 * window supplies the context: its iSeries names the series, and the text of its lAction, read
 * once on loading and again on saving, names the race. That text therefore has to stay unchanged
 * while the dialog is open. After a successful save the series window redraws its schedule and the
 * dialog closes; after a refusal it stays open with the input kept.
 */
#include "frmRaceDetail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "clResults.h"
#include "frmSeries.h"

// Form_Load comes last because it writes into the controls made by the calls before it.
frmRaceDetail::frmRaceDetail(clResults& results, UiServices&, frmSeries& series)
    : FormDialog(&series), gResults(results), m_series(series)
{
    createControls();
    layoutControls();
    connect(cmdOK, &QPushButton::clicked, this, &frmRaceDetail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRaceDetail::cmdCancel_Click);
    ChainTabOrder({tTitle, tDate, tRaceId, cSubseries, cmdOK, cmdCancel});
    Form_Load();
}

void frmRaceDetail::createControls()
{
    setObjectName(QStringLiteral("frmRaceDetail"));
    setWindowTitle(QStringLiteral("Race details"));
    Label1 = NewLabel(this, "Label1", "Edit details of race in");
    lSeries = NewLabel(this, "lSeries", QString());
    Label2 = NewLabel(this, "Label2", "Title");
    tTitle = NewTextBox(this, "tTitle", 30, "Name of race (form example Tollmere Double Leg 1)");
    Label3 = NewLabel(this, "Label3", "Date");
    tDate = NewTextBox(this, "tDate", 10,
                       "Scheduled date of race in dd/mm/yy format (for example 18/06/02)");
    Label4 = NewLabel(this, "Label4", "Reference");
    tRaceId = NewTextBox(this, "tRaceId", 20, "Text  identifying this race to external systems");
    Label5 = NewLabel(this, "Label5", "In sub series");
    cSubseries =
        NewCheckBox(this, "cSubseries", QString(),
                    "Tick this box if there is a subseries and this race is included in it");
    cmdOK = NewButton(this, "cmdOK", "OK", "Save  the chenges");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
}

void frmRaceDetail::layoutControls()
{
    Label1->setAlignment(Qt::AlignCenter);
    lSeries->setAlignment(Qt::AlignCenter);

    auto* fields = new QGridLayout;
    fields->addWidget(Label2, 0, 0);
    fields->addWidget(tTitle, 0, 1);
    fields->addWidget(Label3, 1, 0);
    fields->addWidget(tDate, 1, 1, Qt::AlignLeft);
    fields->addWidget(Label4, 2, 0);
    fields->addWidget(tRaceId, 2, 1);
    fields->addWidget(Label5, 3, 0);
    fields->addWidget(cSubseries, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* window = new QVBoxLayout(this);
    window->addWidget(Label1);
    window->addWidget(lSeries);
    window->addLayout(fields);
    window->addLayout(buttons);
}

// Focus is set after the base class has handled the event, so typing starts in the title and not
// in whatever control had the focus.
void frmRaceDetail::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    tTitle->setFocus();
}

// A message from loading is not shown: the dialog opens with what was filled before it.
void frmRaceDetail::Form_Load()
{
    int iRace = 0;
    RecordTable vSeries;
    QString sMsg = gResults.GetSeriesDetails(m_series.iSeries, vSeries);
    if (sMsg.isEmpty()) {
        if (HasRows(vSeries))
            lSeries->setText(ToText(vSeries(0, 0)));
        // A value below 1 means a new race: the block below is skipped and the fields keep their
        // blank start values. A text of "12" loads race 12.
        iRace = ToLong(m_series.lAction->text());
    }
    if (sMsg.isEmpty() && iRace >= 1) {
        RecordTable vRace;
        sMsg = gResults.GetRaceDetails(iRace, vRace);
        if (sMsg.isEmpty() && HasRows(vRace)) {
            tTitle->setText(ToText(vRace(0, 0)));
            // A race may be stored without a date; null is tested before the conversion and shows
            // as an empty box.
            const QVariant& RaceDate = vRace(1, 0);
            tDate->setText(RaceDate.isNull() ? QString() : FormatShortDate(ToDate(RaceDate)));
            const QVariant& InSubSeries = vRace(2, 0);
            // Null counts as not in the sub series, and the test in front keeps ToBool from being
            // called on it.
            cSubseries->setChecked(!InSubSeries.isNull() && ToBool(InSubSeries));
            tRaceId->setText(ToText(vRace(3, 0)));
        }
    }
}

// Checks the title first and the date second, so one message is shown at a time and the focus goes
// to the box it concerns. Nothing is written until both pass.
void frmRaceDetail::cmdOK_Click()
{
    // The date is read as typed.
    tTitle->setText(tTitle->text().trimmed());
    // The trimmed texts go back into the boxes, so what is saved is what the user sees, and a
    // title of blanks alone becomes empty and is refused below.
    tRaceId->setText(tRaceId->text().trimmed());
    QString sMsg;
    QWidget* offending = nullptr;
    if (tTitle->text().isEmpty()) {
        sMsg = QStringLiteral("E-Please specify the name of the race");
        offending = tTitle;
    } else if (!IsDate(tDate->text())) {
        sMsg = QStringLiteral("E-Please specify a valid date for the race");
        offending = tDate;
    }
    if (offending != nullptr) {
        offending->setFocus();
        ShowMessage(sMsg);
        return;
    }
    // A named variable is needed because the call hands an Id back through this argument.
    QVariant Id = m_series.lAction->text(); // the Id handed back is not wanted
    sMsg = gResults.PutScheduleDetails(Id, m_series.iSeries, tTitle->text(), tDate->text(),
                                       cSubseries->isChecked(), tRaceId->text());
    // Returning here keeps the dialog open, so the user can correct the input and try again
    // without retyping it.
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // Runs after the save, so the schedule in the series window is read with the new or changed
    // race in it.
    m_series.ShowSchedule();
    CloseForm();
}

void frmRaceDetail::cmdCancel_Click()
{
    close();
}
