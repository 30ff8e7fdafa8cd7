// The boat model dialog: creates a model (SelectedId -1) or corrects the model SelectedId, then
// makes the saved model the selected model of the boats window.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "FormDialog.h"

class clResults;
class frmBoatDetail;
class UiServices;

class frmBoatModel : public FormDialog
{
public:
    frmBoatModel(clResults& results, UiServices& ui, frmBoatDetail& boats);

    QLineEdit* tModel = nullptr;
    QLineEdit* tLOA = nullptr;
    QLineEdit* tDraft = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    clResults& gResults;
    UiServices& m_ui;
    frmBoatDetail& m_boats;
};
