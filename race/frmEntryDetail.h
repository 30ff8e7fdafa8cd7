// The entries window: for a boat of the list, who enters it in the series chosen in the main
// window, its class, entry date and kind of entry, the races it sails and the name on results.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "FormDialog.h"
#include "RecordTable.h"

class clResults;
class frmMain;
class Navigator;
class UiServices;

class frmEntryDetail : public FormDialog
{
public:
    // Loads at once: the series of the main window, the boats entered, the first one's entry.
    frmEntryDetail(clResults& results, UiServices& ui, Navigator& navigator, frmMain& main);

    QLabel* lSeries = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> RShow{}; // the array has no member 1
    QComboBox* SelEntry = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QComboBox* SelEntrant = nullptr;
    QLineEdit* tDisplay = nullptr;
    QLineEdit* tEntryDate = nullptr;
    QComboBox* SelClass = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 4> rEnter{}; // the index is the entry's EntrantType
    QListWidget* listSchedule = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lInfo = nullptr;
    QLabel* Label5 = nullptr;

    void Form_Activate() override;

    // Refills the entrant list when it is empty, then selects the person Id (if listed).
    QString ShowPeople(int Id);
    // A boat saved in the boats window or the handicap dialog: listed among all boats and shown.
    QString ShowNewBoat(int Id);

    // The series on show; the boat whose entry is on show (0 before any, -1 after a selection
    // event found none); the series' races, row i being line i of listSchedule.
    int iSeries = 0;
    int iBoat = 0;
    RecordTable vSchedule;
    bool bChanged = false;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void RShow_Click(int Index);
    void SelEntry_Click();
    void SelEntry_LostFocus();
    void rEnter_Click(int Index);
    void cmdOK_Click();
    void cmdRemove_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();

    QString ShowEntries(int Id);
    QString ShowClasses(int Id);
    QString ShowRaces(const RecordTable& vRaces);
    void ConfirmSave();
    void SetChanged(bool flag);

    clResults& gResults;
    UiServices& m_ui;
    Navigator& m_navigator;
    frmMain& m_main;
    QButtonGroup* m_showGroup = nullptr;
    QButtonGroup* m_enterGroup = nullptr;
    // Set while an entry is being shown: choosing its kind of entry then applies no tick rules.
    bool m_showingEntry = false;
};
