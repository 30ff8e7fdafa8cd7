// Results input: the race officer finds a boat by its sail number or the first letters of its
// name, types its finish time, status and any penalty, and stores one result; then the next
// boat. Built for the keyboard: Enter carries the user from field to field and saves.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <array>

#include "FormDialog.h"
#include "PrefillBox.h"
#include "RecordTable.h"

class clResults;
class frmMain;
class Navigator;
class UiServices;

class frmResults : public FormDialog
{
public:
    // Loads at once from the main window's series and race; opens the start times window first
    // when no class of the race has started.
    frmResults(clResults& results, UiServices& ui, Navigator& navigator, frmMain& main);

    QLabel* lSeries = nullptr;
    QLabel* lRace = nullptr;
    QLabel* Label15 = nullptr;
    QComboBox* SelEntry = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* SelStatus = nullptr;
    QPushButton* cStart = nullptr;
    QGroupBox* Frame2 = nullptr;
    PrefillBox* tTime = nullptr;
    std::array<QRadioButton*, 3> rFinish{};
    QLineEdit* tDate = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* tMins = nullptr;
    QLineEdit* tPercent = nullptr;
    QLineEdit* tPoints = nullptr;
    QLabel* Text1 = nullptr;
    QLabel* Text2 = nullptr;
    QLabel* Text3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* tNote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lInfo = nullptr;
    QLabel* Label5 = nullptr;

    // The rows of the last search (Entrant.Id, boat name, full sail number, class), read by
    // the select-boat dialog.
    RecordTable vBoatsFound;

    // Shows the stored result of iEntrant; the message text of a failed read.
    QString ShowResult();

    void Form_Activate() override;

    int iSeries = 0;
    int iSchedule = 0;
    int iEntrant = 0; // the boat whose result is being entered; 0 none
    bool bChanged = false;

protected:
    bool QueryClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    QString ShowStatus();
    QString ShowEntries();

    void SetChanged(bool bFlag);
    void ClearInfo();
    void EnableInputs(bool bEnabled);
    void FocusBoatBox();
    // sRefusal: the refused save's message in the status line, which the search keeps there.
    void SearchBoat(const QString& sRefusal);
    // The save question; returns the refusal of a save that the checks refused, which on a move
    // names the boat and stays in the status line.
    QString ConfirmSave(bool bMove);
    // Returns the checks' refusal shown in the status line; empty when stored, or when the
    // store itself failed (its message box is shown).
    QString SaveResult();
    void ChooseDay(const QDate& from, const QDate& to);

    void SelEntry_Click(int index);
    void SelEntry_Change();
    void SelEntry_KeyPress();
    void SelStatus_Click(int index);
    void tTime_Change();
    void tTime_GotFocus();
    void tTime_KeyPress();
    void rFinish_Click(int Index);
    void rFinish_KeyPress(int Index);
    void tNote_KeyPress();
    void cStart_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    clResults& gResults;
    UiServices& m_ui;
    Navigator& m_navigator;
    frmMain& m_main;
    QButtonGroup* m_finishGroup = nullptr;
    QVariant vStartTime;   // the shown boat's class start: a QDateTime, or no date
    QDateTime dLastFinish; // the last finish saved during this opening; invalid: none
    // Entrant.Id of each boat in the boat box: its sail number, or its name without one.
    QHash<int, QString> m_boatNames;
};
