// The boats window: one boat of the club at a time, with its model, owner and handicaps; it
// also keeps the list of boat models, adds owners through the people window and hands every
// saved boat to the entries window while that window is open.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "FormDialog.h"
#include "RecordTable.h"

class clResults;
class Navigator;
class UiServices;

class frmBoatDetail : public FormDialog
{
public:
    // Loads at once: the models, the owners and the boats, with the boat `SelectedId` on show
    // (the first boat by name when it is 0 or less).
    frmBoatDetail(clResults& results, UiServices& ui, Navigator& navigator, QWidget& opener);

    QComboBox* SelBoat = nullptr;
    QLineEdit* tName = nullptr;
    QLineEdit* tSailNo = nullptr;
    QComboBox* SelModel = nullptr;
    QComboBox* SelOwner = nullptr;
    QListWidget* listHandicaps = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAddBoat = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdAddModel = nullptr;
    QPushButton* cmdEditModel = nullptr;
    QPushButton* cmdRemoveModel = nullptr;
    QPushButton* cmdAddOwner = nullptr;
    QPushButton* cmdAddHC = nullptr;
    QPushButton* cmdEditHC = nullptr;
    QPushButton* cmdReviseHC = nullptr;
    QCheckBox* cSailNum = nullptr;
    QCheckBox* cDraft = nullptr;
    QLabel* ListModels = nullptr;
    QLabel* ListSeries = nullptr;
    QLabel* lInfo = nullptr;
    // The handicap dialog's action: "0" new, a Handicap.Id to edit, minus one to revise.
    QLabel* lAction = nullptr;
    QLabel* Label1 = nullptr;

    // Refills the handicap list for the boat selected in SelBoat.
    QString ShowHandicaps();
    // Refill the model and owner lists with the entry `Id` selected; always the empty text.
    QString ShowModels(int Id);
    QString ShowPeople(int Id);

    void Form_Activate() override;

protected:
    bool QueryClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void SelBoat_Click();
    void SelBoat_LostFocus();
    void tName_Change();
    void tSailNo_Change();
    void SelModel_Click();
    void SelOwner_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdAddBoat_Click();
    void cmdRemove_Click();
    void cmdAddModel_Click();
    void cmdEditModel_Click();
    void cmdRemoveModel_Click();
    void cmdAddOwner_Click();
    void cmdAddHC_Click();
    void cmdEditHC_Click();
    void cmdReviseHC_Click();
    void cSailNum_Click();
    void cDraft_Click();
    void ListModels_Click();
    void ListSeries_Click();

    QString ListBoats(int Id);
    void ShowDetails();
    QString SaveDetails();
    QString ConfirmSave();
    void CheckChanged();
    void SetButtons();
    // Puts the saved values back into the controls.
    void RestoreSaved();
    // The controls' values become the saved ones.
    void TakeControlsAsSaved();
    void OpenHandicap(bool bRevise);

    clResults& gResults;
    UiServices& m_ui;
    Navigator& m_navigator;

    int mId = 0;
    QString mName;
    QString mSailNo;
    int mModel = 0;
    int mOwner = 0;
    bool bChanged = false;
    RecordTable vHandicaps;
    // The boat whose details the fields show (mId may already follow a pick being loaded).
    int m_shownId = 0;
};
