// The start times window: class by class, the actual start of each class in the race chosen in
// the main window, with the header note and footnote printed with that class's results. OK saves
// the class on show and moves to the next; after the last it reloads and begins again.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FormDialog.h"
#include "RecordTable.h"

class clResults;
class frmMain;
class UiServices;

class frmStartTimes : public FormDialog
{
public:
    // Loads at once from the main window's series and race; `opener` is the window it opens over.
    frmStartTimes(clResults& results, UiServices& ui, frmMain& main, QWidget& opener);

    QLabel* lSeries = nullptr;
    QLabel* lRace = nullptr;
    QLabel* Label12 = nullptr; // "Class"
    QLabel* lClass = nullptr;
    QLabel* Label4 = nullptr; // "Start time"
    QLineEdit* tTime = nullptr;
    QLabel* Label3 = nullptr; // "Start date"
    QLineEdit* tDate = nullptr;
    QLabel* Label1 = nullptr; // "Header note"
    QPlainTextEdit* tComment = nullptr;
    QLabel* Label2 = nullptr; // "Footnote"
    QPlainTextEdit* tFootnote = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Activate() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void ShowRow(int r);
    void cmdOK_Click();
    void cmdCopy_Click();
    void cmdCancel_Click();

    clResults& gResults;
    UiServices& m_ui;
    frmMain& m_main;

    int iSeries = 0;
    int iRace = 0;
    RecordTable vStartTimes; // one row per class of the series, by class name
    int iRow = 0;
    // The last non-empty notes saved while the window is open, for Copy.
    QString sComment;
    QString sFootnote;
};
