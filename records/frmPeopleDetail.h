// The people window: one person of the club at a time (owners of boats and entrants of series),
// picked from a list of everybody; adds, changes and deletes people, lists what a person owns
// and has entered, and hands a person saved for the boats window over to it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormDialog.h"

class clResults;
class Navigator;
class UiServices;

class frmPeopleDetail : public FormDialog
{
public:
    // Loads at once: everybody listed with the first person on show, or ready for a new
    // person when `SelectedId` is -1.
    frmPeopleDetail(clResults& results, UiServices& ui, Navigator& navigator, QWidget& opener);

    QComboBox* SelPerson = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLineEdit* tForename = nullptr;
    QLineEdit* tSurname = nullptr;
    QLineEdit* tTitle = nullptr;
    QLineEdit* tAddr1 = nullptr;
    QLineEdit* tAddr2 = nullptr;
    QLineEdit* tCity = nullptr;
    QLineEdit* tPostcode = nullptr;
    QLineEdit* tCountry = nullptr;
    QCheckBox* cMember = nullptr;
    QLineEdit* tEmail = nullptr;
    QLineEdit* tDay = nullptr;
    QLineEdit* tEvening = nullptr;
    QLineEdit* tMobile = nullptr;
    QLineEdit* tFax = nullptr;
    QLabel* ListSeries = nullptr;
    QLabel* ListBoats = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lInfo = nullptr;
    QLabel* Label1 = nullptr;

    void Form_Activate() override;

protected:
    bool QueryClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void SelPerson_Click();
    void SelPerson_KeyPress();
    void SelPerson_LostFocus();
    void tTitle_Change();
    void tForename_Change();
    void tSurname_Change();
    void tAddr1_Change();
    void tAddr2_Change();
    void tCity_Change();
    void tPostcode_Change();
    void tCountry_Change();
    void tEvening_Change();
    void tFax_Change();
    void tDay_Change();
    void tMobile_Change();
    void tEmail_Change();
    void cMember_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void ListBoats_Click();
    void ListSeries_Click();

    void SetChanged(bool value);
    QString ConfirmSave();
    QString SaveDetails();
    void SearchPerson();
    void ListPeople(int Id);
    void ShowDetails();
    // The Id of the selected entry; 0 when nothing is selected.
    int SelectedPerson() const;

    clResults& gResults;
    UiServices& m_ui;
    Navigator& m_navigator;

    int mId = 0;
    bool bChanged = false;
    // The person whose details the fields show (0: empty fields); mId already names a pick
    // while its details load.
    int m_shownId = 0;
};
