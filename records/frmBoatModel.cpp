/*
 * Builds the form for a boat model's name, length and draft, fills it during construction and
 * writes it back through clResults on OK. Loading reads SelectedId inside the constructor, so that
 * value must be set before the dialog is built. A save trims and checks the boxes, stores them,
 * refills the model list of the boats window and closes; a failed check or save leaves the form
 * open with its text.
 */
#include "frmBoatModel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "clResults.h"
#include "frmBoatDetail.h"

namespace {
// A checked length or draft: an empty box is 0.
double BoxNumber(const QLineEdit* box)
{
    return box->text().isEmpty() ? 0 : ParseUserNumber(box->text()).value_or(0);
}
} // namespace

frmBoatModel::frmBoatModel(clResults& results, UiServices& ui, frmBoatDetail& boats)
    : FormDialog(&boats), gResults(results), m_ui(ui), m_boats(boats)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({tModel, tLOA, tDraft, cmdOK, cmdCancel});
    // Form_Load writes into the boxes, so it has to follow createControls; until then their
    // pointers are null.
    Form_Load();
}

void frmBoatModel::createControls()
{
    setObjectName(QStringLiteral("frmBoatModel"));
    setWindowTitle(QStringLiteral("Model of boat"));
    tModel = NewTextBox(this, "tModel", 30, "Model of boat");
    tLOA = NewTextBox(this, "tLOA", 5, "Length in metres");
    tDraft = NewTextBox(this, "tDraft", 10, "Draft in metres");
    cmdOK = NewButton(this, "cmdOK", "OK", "Save the details");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
}

void frmBoatModel::layoutControls()
{
    auto* fields = new QFormLayout;
    fields->addRow("Model", tModel);
    fields->addRow("LOA (m)", tLOA);
    fields->addRow("Draft (m)", tDraft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* window = new QVBoxLayout(this);
    window->addLayout(fields);
    window->addLayout(buttons);
}

void frmBoatModel::connectHandlers()
{
    connect(cmdOK, &QPushButton::clicked, this, &frmBoatModel::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBoatModel::cmdCancel_Click);
}

void frmBoatModel::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    tModel->setFocus();
}

void frmBoatModel::Form_Load()
{
    // A new model has no record to read, so the boxes stay empty for typing.
    if (SelectedId == -1)
        return;
    // A model that cannot be read leaves the boxes empty; nothing is shown.
    RecordTable vModel;
    // An empty return text means vModel is filled. Cells are addressed as column, row, so (1, 0)
    // below is the length in the first row.
    if (!gResults.GetModelDetails(SelectedId, vModel).isEmpty())
        return;
    tModel->setText(ToText(vModel(0, 0)));
    tLOA->setText(NumberBoxText(vModel(1, 0)));
    tDraft->setText(NumberBoxText(vModel(2, 0)));
}

void frmBoatModel::cmdOK_Click()
{
    QString sMsg;
    // The trimmed text goes back into the boxes before the checks: a length of two spaces becomes
    // empty and is saved as 0, while a name of spaces is refused.
    tModel->setText(tModel->text().trimmed());
    tLOA->setText(tLOA->text().trimmed());
    tDraft->setText(tDraft->text().trimmed());
    if (tModel->text().isEmpty()) {
        sMsg = QStringLiteral("E-Please specify a name for the model of boat");
        tModel->setFocus();
    } else if (!tLOA->text().isEmpty() && !IsNumeric(tLOA->text())) {
        sMsg = QStringLiteral("E- The LOA is not a valid number");
        tLOA->setFocus();
    } else if (!tDraft->text().isEmpty() && !IsNumeric(tDraft->text())) {
        sMsg = QStringLiteral("E-The draft is not a valid number");
        tDraft->setFocus();
    }
    int Id = SelectedId; // receives a new model's Id; SelectedId stays as it is
    if (sMsg.isEmpty())
        sMsg = gResults.PutModelDetails(Id, tModel->text(), BoxNumber(tLOA), BoxNumber(tDraft));
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // After a creation Id holds the new model's number, where SelectedId would still be -1.
    m_boats.ShowModels(Id);
    CloseForm();
}

void frmBoatModel::cmdCancel_Click()
{
    close();
}
