/*
 * Fills a small dialog for one handicap of the boat picked in the boats window and writes it back
 * through `gResults`. Which boat and which handicap are not passed in: both are read from the
 * boats window's controls, so its list and action label must be set before this dialog is
 * constructed. An action of 0 starts a new handicap, a positive one edits that Id, and a negative
 * one replaces the value of the Id without its sign. After a successful save the boats window
 * relists its handicaps, and the entries window, if open, is given the boat.
 */
#include "frmHandicapDetail.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <limits>

#include "Common.h"
#include "Controls.h"
#include "EngineError.h"
#include "Formats.h"
#include "Navigator.h"
#include "WindowProcedure.h"
#include "clResults.h"
#include "frmBoatDetail.h"

namespace {
// A value cell of the handicap or its template, as the text shown for editing.
QString ValueText(const QVariant& cell)
{
    // Null and text cells go through as text, because turning them into a number first would lose
    // an empty field or change what was stored. Only true numbers get the editing format.
    if (cell.isNull() || cell.typeId() == QMetaType::QString)
        return ToText(cell);
    return EditNumberText(ToDouble(cell));
}


// A handicap type's Id as the 16-bit number that is stored; a larger one would store another.
short TypeNumber(const QVariant& value)
{
    // The range is tested on the full int, before narrowing. Without the test, 40000 would turn
    // into -25536 and point at some other type.
    const int number = ToLong(value);
    if (number < std::numeric_limits<short>::min() || number > std::numeric_limits<short>::max())
        ThrowOverflow("the handicap type " + QString::number(number) + " is too large");
    return short(number);
}
} // namespace

frmHandicapDetail::frmHandicapDetail(clResults& results, UiServices& ui, Navigator& navigator,
                                     frmBoatDetail& boats)
    : FormDialog(&boats), gResults(results), m_ui(ui), m_navigator(navigator), m_boats(boats)
{
    createControls();
    layoutControls();
    connectHandlers();
    // The order follows the layout from top to bottom; the labels are left out.
    ChainTabOrder({SelHandicap, tValue, tStart, tExpire, cmdOK, cmdCancel});
    // Must come last, since it writes into controls that createControls has made.
    Form_Load();
}

void frmHandicapDetail::createControls()
{
    setObjectName(QStringLiteral("frmHandicapDetail"));
    setWindowTitle(QStringLiteral("Handicap details"));
    Heading = NewLabel(this, "Heading", "Create new handicap for ");
    lBoat = NewLabel(this, "lBoat", QString());
    SelHandicap = NewDropDownList(this, "SelHandicap", "Handicap type");
    SelHandicap->setFont(FixedWidthFont());
    tValue = NewTextBox(this, "tValue", 5, "Handicap value");
    tStart = NewTextBox(this, "tStart", 10,
                        "Start date for handicap in dd/mm/yy format (for example 17/06/02)");
    tExpire = NewTextBox(this, "tExpire", 10,
                         "Expiration date for handicap in dd/mm/yy format (for example 17/06/02)");
    lExpire = NewLabel(this, "lExpire", "(Old value expires on day before)");
    lExpire->setVisible(false);
    cmdOK = NewButton(this, "cmdOK", "OK", "Save changes to handicap");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
}

void frmHandicapDetail::layoutControls()
{
    auto* heading = new QHBoxLayout;
    heading->addWidget(Heading);
    heading->addWidget(lBoat);
    heading->addStretch();

    auto* fields = new QFormLayout;
    fields->addRow("Handicap type", SelHandicap);
    fields->addRow("Value", tValue);
    fields->addRow("Start date", tStart);
    fields->addRow("Expiration date", tExpire);
    fields->addRow(QString(), lExpire);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* window = new QVBoxLayout(this);
    window->addLayout(heading);
    window->addLayout(fields);
    window->addLayout(buttons);
}

void frmHandicapDetail::connectHandlers()
{
    connect(cmdOK, &QPushButton::clicked, this, &frmHandicapDetail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHandicapDetail::cmdCancel_Click);
}

void frmHandicapDetail::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Form_Load disables the type list for a revise, and a disabled widget can't take the focus,
    // so typing then starts at the value.
    if (SelHandicap->isEnabled())
        SelHandicap->setFocus();
    else
        tValue->setFocus();
}

int frmHandicapDetail::BoatId() const
{
    // With nothing selected the result is 0 rather than whatever an invalid QVariant would give.
    return m_boats.SelBoat->currentIndex() < 0 ? 0 : m_boats.SelBoat->currentData().toInt();
}

int frmHandicapDetail::ActionNumber() const
{
    return ToLong(m_boats.lAction->text());
}

void frmHandicapDetail::Form_Load()
{
    // A failure of any step leaves the dialog with what was filled so far; nothing is shown.
    WindowProcedure(QStringLiteral("HandicapDetail.Load"), [&](QString& sMsg) {
        // The boat comes first, so a failed read of it leaves the date and value fields empty and
        // the type list unfilled.
        RecordTable vBoat;
        sMsg = gResults.GetBoatDetails(BoatId(), vBoat);
        if (!sMsg.isEmpty())
            return;
        lBoat->setText(ToText(vBoat(0, 0)));
        const int iAction = ActionNumber();
        RecordTable vHandicap;
        sMsg = gResults.GetHandicapDetail(iAction, vHandicap);
        if (!sMsg.isEmpty())
            return;
        // A reference into `vHandicap`, so that table has to outlive its use. A null type marks a
        // handicap that doesn't exist yet.
        const QVariant& type = vHandicap(0, 0);
        const bool bHasType = !type.isNull();
        const short iType = bHasType ? TypeNumber(type) : 0;
        tValue->setText(ValueText(vHandicap(1, 0)));
        // A stored date as ToText writes it, the user's short date form, as the template's.
        tStart->setText(ToText(vHandicap(2, 0)));
        tExpire->setText(ToText(vHandicap(3, 0)));
        RecordTable vTypes;
        sMsg = gResults.GetHandicapTypes(vTypes);
        if (!sMsg.isEmpty())
            return;
        // The types have to be listed before SelectItemData can find one of them. The Id travels
        // as item data, which cmdOK_Click reads back at the save.
        if (!vTypes.IsEmpty())
            for (int row = 0; row < vTypes.Rows(); ++row)
                AddListItem(SelHandicap, ToText(vTypes(1, row)), ToLong(vTypes(0, row)));
        if (bHasType) {
            if (!SelectItemData(SelHandicap, int(iType)))
                return;
            // A revise continues the same handicap type with a new value, so the type is shown but
            // can't be changed, and the note about the old value's expiry appears.
            if (iAction < 0) {
                Heading->setText("Revise " + SelHandicap->currentText() + " handicap value for");
                SelHandicap->setEnabled(false);
                lExpire->setVisible(true);
            } else {
                Heading->setText(QStringLiteral("Edit existing handicap for"));
            }
        } else if (SelHandicap->count() > 0) {
            SelHandicap->setCurrentIndex(0);
        }
    });
}

void frmHandicapDetail::cmdOK_Click()
{
    // Declared outside the lambda because the entries window needs the boat after the save has
    // finished.
    int iBoat = 0;
    const QString sMsg = WindowProcedure(QStringLiteral("HandicapDetail.OK"), [&](QString& sMsg) {
        if (SelHandicap->currentIndex() < 0) {
            sMsg = QStringLiteral("E-Please specify a handicap type");
            SelHandicap->setFocus();
        }
        // The trimming is done even when the type is missing, so the user sees the texts as they
        // will be checked. An expiration date of blanks becomes empty and so counts as none.
        tValue->setText(tValue->text().trimmed());
        tStart->setText(tStart->text().trimmed());
        tExpire->setText(tExpire->text().trimmed());
        if (!sMsg.isEmpty())
            return;
        const std::optional<double> value = ParseUserNumber(tValue->text());
        const std::optional<QDate> start = ParseUserDate(tStart->text());
        const bool bExpires = !tExpire->text().isEmpty();
        const std::optional<QDate> expire = ParseUserDate(tExpire->text());
        // Both bounds are excluded: 0 and 10 are refused, 0.01 and 9.99 accepted. The checks form
        // one chain, so the first bad field gives the message and gets the focus, and a date is
        // dereferenced only after an earlier branch has ruled out its absence.
        if (!value || *value <= 0 || *value >= 10) {
            sMsg = QStringLiteral("E-Please specify a valid handicap value");
            tValue->setFocus();
        } else if (!start) {
            sMsg = QStringLiteral("E-Please specify a valid start date");
            tStart->setFocus();
        } else if (bExpires && !expire) {
            sMsg = QStringLiteral("E-The expiration date is not a valid date");
            // Equal dates are refused as well: a handicap starting on 17/06/02 can expire on
            // 18/06/02 at the earliest.
            tExpire->setFocus();
        } else if (bExpires && *expire <= *start) {
            sMsg = QStringLiteral("E-The expiration date must be later than the start date");
            tExpire->setFocus();
        }
        if (!sMsg.isEmpty())
            return;
        // A revise ends the old value on the day before the new start, so that start must come
        // after the old value's own.
        const int iAction = ActionNumber();
        // The sign only marks the revise; action -12 looks up handicap 12.
        if (iAction < 0) {
            RecordTable vOld;
            sMsg = gResults.GetHandicapDetail(-iAction, vOld);
            if (!sMsg.isEmpty())
                return;
            const QVariant& oldStart = vOld(2, 0);
            // An old value without a start date sets no limit. One that started on 01/04/09
            // refuses a new start on that day and accepts 02/04/09.
            if (!oldStart.isNull() && *start <= ToDate(oldStart)) {
                sMsg = "E-The start date must be later than the old value's start date, " +
                       ToText(oldStart);
                tStart->setFocus();
                return;
            }
        }
        iBoat = BoatId();
        // The trimmed texts are passed on, not the numbers and dates parsed above; those serve
        // only for the checks. TypeNumber may throw here, which ends the step before the write.
        sMsg = gResults.PutHandicapDetails(iAction, iBoat, TypeNumber(SelHandicap->currentData()),
                                           tValue->text(), tStart->text(), tExpire->text());
    });
    // On failure the dialog stays open with the input intact, so it can be corrected and saved
    // again.
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // Runs before the dialog closes and only after a successful write, so the list behind it shows
    // the stored handicap.
    m_boats.ShowHandicaps();
    if (m_navigator.IsOpen(QStringLiteral("frmEntryDetail")))
        m_navigator.ShowNewBoat(iBoat);
    CloseForm();
}

void frmHandicapDetail::cmdCancel_Click()
{
    close();
}
