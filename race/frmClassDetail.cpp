/*
 * Loads one class split into a title, handicap type and minimum value, checks what the user typed
 * and passes it to clResults for saving. The constructor builds the controls, connects the buttons
 * and then runs Form_Load, so the fields are filled before the dialog is shown. The series window
 * supplies the shared state: iSeries names the series, and the text of lAction gives the class Id,
 * read when loading and again when saving. After a successful save that window shows its class
 * splits anew before this dialog closes; a failed save leaves the dialog open.
 */
#include "frmClassDetail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "clResults.h"
#include "frmSeries.h"

frmClassDetail::frmClassDetail(clResults& results, UiServices&, frmSeries& series)
    : FormDialog(&series), gResults(results), m_series(series)
{
    createControls();
    layoutControls();
    connect(cmdOK, &QPushButton::clicked, this, &frmClassDetail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmClassDetail::cmdCancel_Click);
    ChainTabOrder({tTitle, SelHandicap, tValue, cmdOK, cmdCancel});
    // Loading comes last because it writes into the labels, boxes and list made by createControls.
    Form_Load();
}

void frmClassDetail::createControls()
{
    setObjectName(QStringLiteral("frmClassDetail"));
    setWindowTitle(QStringLiteral("Class details"));
    Label1 = NewLabel(this, "Label1", "Edit class and split in ");
    lSeries = NewLabel(this, "lSeries", QString());
    Label2 = NewLabel(this, "Label2", "Title");
    tTitle = NewTextBox(this, "tTitle", 30, "Class name (for example Class 1 - IRC)");
    Label3 = NewLabel(this, "Label3", "Handicap type");
    SelHandicap = NewDropDownList(this, "SelHandicap", "Handicap type for this class");
    SelHandicap->setFont(FixedWidthFont());
    Label4 = NewLabel(this, "Label4", "Min value");
    tValue = NewTextBox(this, "tValue", 5, "Minimum TCF of boats in this class ");
    cmdOK = NewButton(this, "cmdOK", "OK", QString());
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", QString());
}

void frmClassDetail::layoutControls()
{
    Label1->setAlignment(Qt::AlignCenter);
    lSeries->setAlignment(Qt::AlignCenter);
    // Half the width of 30 capital Ms: if an M is 10 pixels wide, the box is at least 150 pixels,
    // not 300.
    tTitle->setMinimumWidth(QFontMetrics(tTitle->font()).horizontalAdvance(QString(30, 'M')) / 2);
    SelHandicap->setMinimumContentsLength(20);

    auto* fields = new QGridLayout;
    fields->addWidget(Label2, 0, 0);
    fields->addWidget(tTitle, 0, 1);
    fields->addWidget(Label3, 1, 0);
    fields->addWidget(SelHandicap, 1, 1);
    fields->addWidget(Label4, 2, 0);
    fields->addWidget(tValue, 2, 1, Qt::AlignLeft);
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

void frmClassDetail::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    tTitle->setFocus();
}

// A message from loading is not shown: the dialog opens with what was filled before it.
void frmClassDetail::Form_Load()
{
    // Both stay 0 for a new class: iClass below 1 skips reading the class, and iType 0 skips
    // selecting a handicap type.
    int iClass = 0;
    int iType = 0;
    RecordTable vSeries;
    QString sMsg = gResults.GetSeriesDetails(m_series.iSeries, vSeries);
    if (sMsg.isEmpty()) {
        if (HasRows(vSeries))
            lSeries->setText(ToText(vSeries(0, 0)));
        iClass = ToLong(m_series.lAction->text());
    }
    // The minimum value starts as a formatted zero. When an existing class is read, its own value
    // replaces this, and a null minimum leaves the box blank.
    tValue->setText(EditNumberText(0, 3));
    if (sMsg.isEmpty() && iClass >= 1) {
        RecordTable vClass;
        sMsg = gResults.GetClassDetails(iClass, vClass);
        if (sMsg.isEmpty() && HasRows(vClass)) {
            iType = vClass(0, 0).isNull() ? 0 : ToLong(vClass(0, 0));
            tTitle->setText(ToText(vClass(1, 0)));
            const QVariant& MinTCF = vClass(2, 0);
            tValue->setText(MinTCF.isNull() ? QString() : EditNumberText(ToDouble(MinTCF)));
        }
    }
    if (sMsg.isEmpty()) {
        EmptyList(SelHandicap);
        RecordTable vTypes;
        sMsg = gResults.GetHandicapTypes(vTypes);
        if (sMsg.isEmpty() && !vTypes.IsEmpty())
            for (int row = 0; row < vTypes.Rows(); ++row)
                AddListItem(SelHandicap, ToText(vTypes(1, row)), ToLong(vTypes(0, row)));
        // The type can be selected only now, after the list has been filled with the type Ids as
        // item data.
        if (iType != 0)
            SelectItemData(SelHandicap, iType);
    }
}

void frmClassDetail::cmdOK_Click()
{
    // Trimming is done before the checks, so a title of blanks counts as missing and a minimum of
    // blanks counts as left out. The trimmed texts are also the ones saved.
    tTitle->setText(tTitle->text().trimmed());
    tValue->setText(tValue->text().trimmed());
    QString sMsg;
    QWidget* offending = nullptr;
    if (tTitle->text().isEmpty()) {
        sMsg = QStringLiteral("E-Please specify the name of this class");
        offending = tTitle;
    } else if (SelHandicap->currentIndex() < 0) {
        sMsg = QStringLiteral("E-Please specify the handicap type for this class");
        offending = SelHandicap;
    } else if (!tValue->text().isEmpty() && !IsNumeric(tValue->text())) {
        sMsg = QStringLiteral("E-Please enter a valid number for the mimumum TCF or leave blank");
        offending = tValue;
    }
    if (offending != nullptr) {
        offending->setFocus();
        ShowMessage(sMsg);
        return;
    }
    sMsg =
        gResults.PutClassDetails(ToLong(m_series.lAction->text()), m_series.iSeries, tTitle->text(),
                                 tValue->text(), SelHandicap->currentData().toInt());
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    m_series.ShowClassSplits();
    CloseForm();
}

void frmClassDetail::cmdCancel_Click()
{
    close();
}
