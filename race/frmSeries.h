// The series window: a racing series' titles, scoring system and discard rule, its race
// schedule and its class splits. The class and race dialogs opened from here read iSeries and
// the caption of lAction, and call ShowClassSplits or ShowSchedule after they save.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "FormDialog.h"

class clResults;
class frmMain;
class UiServices;

class frmSeries : public FormDialog
{
public:
    // Loads the series selected in the main window, or no series when none is.
    frmSeries(clResults& results, UiServices& ui, Navigator& navigator, frmMain& main);

    QLineEdit* tName = nullptr;
    QLineEdit* tSubName = nullptr;
    QComboBox* SelScoring = nullptr;
    QComboBox* SelDiscards = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAddSeries = nullptr;
    QPushButton* cmdRemoveSeries = nullptr;
    QListWidget* listSchedule = nullptr;
    QPushButton* cmdAddSchedule = nullptr;
    QPushButton* cmdEditSchedule = nullptr;
    QPushButton* cmdRemove = nullptr;
    QListWidget* listClassSplits = nullptr;
    QPushButton* cmdAddClassSplit = nullptr;
    QPushButton* cEditClassSplit = nullptr;
    QPushButton* cmdRemoveClass = nullptr;
    QLabel* lInfo = nullptr;
    // Never shown: its caption hands "0" (new) or the Id to edit to the class and race dialogs.
    QLabel* lAction = nullptr;
    // Headings, legends and "F1 for Help".
    QLabel* Label1 = nullptr;  // "Series title"
    QLabel* Label2 = nullptr;  // "Sub series"
    QLabel* Label3 = nullptr;  // "Scoring system"
    QLabel* Label4 = nullptr;  // "Discard rules"
    QLabel* Label5 = nullptr;  // "Remove this series"
    QLabel* Label6 = nullptr;  // "Race schedule"
    QLabel* Label7 = nullptr;  // "Date"
    QLabel* Label8 = nullptr;  // "Race title"
    QLabel* Label9 = nullptr;  // "* Race is in subseries"
    QLabel* Label10 = nullptr; // "Classes & splits"
    QLabel* Label11 = nullptr; // "Class name"
    QLabel* Label12 = nullptr; // "Handicap type"
    QLabel* Label13 = nullptr; // "Min TCF"
    QLabel* Label14 = nullptr; // "F1 for Help"

    // The series on show; 0 when none, also while a new series is typed and not yet saved.
    int iSeries = 0;

    // Refill their lists from the data file; each returns the engine's message as it came.
    QString ShowClassSplits();
    QString ShowSchedule();

    void Form_Activate() override;

protected:
    // Closing: the save question, then a series without races keeps the window open.
    bool QueryClose() override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Answer
    {
        NotAsked,
        Yes,
        No
    };

    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void ShowDetails();
    Answer ConfirmSave();
    void SetChanged(bool flag);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdAddSeries_Click();
    void cmdRemoveSeries_Click();
    void cmdAddSchedule_Click();
    void cmdEditSchedule_Click();
    void cmdRemove_Click();
    void cmdAddClassSplit_Click();
    void cEditClassSplit_Click();
    void cmdRemoveClass_Click();
    void tName_Change();
    void tSubName_Change();
    void SelScoring_Click();
    void SelDiscards_Click();
    void listSchedule_LostFocus();

    clResults& gResults;
    UiServices& m_ui;
    Navigator& m_navigator;
    frmMain& m_main;
    bool bChanged = false;
};
