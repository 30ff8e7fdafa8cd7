// The main window: holds the current year, series and race, refreshes them from the data file
// whenever it becomes active, and opens the other windows. Closing it ends the program.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "Navigator.h"

class clResults;
class UiServices;

class frmMain : public QWidget, public Activatable
{
public:
    // Runs the start-up (the shared paths from the per-user settings store) at once.
    frmMain(clResults& results, UiServices& ui, Navigator& navigator, QWidget* parent = nullptr);
    // Closes the data file's connection.
    ~frmMain() override;

    // The current selection, read by the windows opened from here.
    QComboBox* SelYear = nullptr;
    QComboBox* SelSeries = nullptr;
    QComboBox* SelRace = nullptr;
    QPushButton* cmdSeries = nullptr;
    QPushButton* cmdEntries = nullptr;
    QPushButton* cmdResults = nullptr;
    QPushButton* cmdReports = nullptr;
    QPushButton* cmdBoats = nullptr;
    QPushButton* cmdPeople = nullptr;
    QPushButton* cmdScoring = nullptr;
    QPushButton* cmdSettings = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;

    // The refresh: run by the program once the window is shown, and by the navigator whenever
    // a window opened from here has closed.
    void Form_Activate() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void Form_Unload();
    void Form_Terminate();

    void SelYear_Click();
    void SelSeries_Click();
    void SelRace_Click();
    void cmdSeries_Click();
    void cmdEntries_Click();
    void cmdResults_Click();
    void cmdReports_Click();
    void cmdBoats_Click();
    void cmdPeople_Click();
    void cmdScoring_Click();
    void cmdSettings_Click();

    QString GetYear();
    QString GetSeries();
    QString GetSchedule();
    QString CheckRaceSelected();

    clResults& gResults;
    UiServices& m_ui;
    Navigator& m_navigator;
};
