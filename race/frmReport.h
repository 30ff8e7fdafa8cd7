// The report dialog: one of the defined reports and one of its actions, run for the race chosen
// in the main window, then shown in the browser or the spreadsheet program.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "FormDialog.h"

class clResults;
class frmMain;
class UiServices;

class frmReport : public FormDialog
{
public:
    // Loads at once: the report options, report 3 with its actions, the series and the race.
    frmReport(clResults& results, UiServices& ui, frmMain& main);

    QLabel* lSeries = nullptr;
    QLabel* lRace = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 6> rReport{};
    QGroupBox* Frame2 = nullptr;
    QComboBox* SelAction = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label5 = nullptr;

    void Form_Activate() override;

    // The series and race the reports are run for.
    int iSeries = 0;
    int iSchedule = 0;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void rReport_Click(int Index);
    void cmdOK_Click();
    void cmdCancel_Click();

    clResults& gResults;
    UiServices& m_ui;
    frmMain& m_main;
    QButtonGroup* m_reportGroup = nullptr;
};
