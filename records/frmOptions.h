// The options window: the three report texts of the data file, the data file and report folder
// of the per-user settings (used from the next start), and the handicap types: added, renamed,
// removed and the series and boats using one listed. One OK saves everything.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormDialog.h"

class clResults;
class UiServices;

class frmOptions : public FormDialog
{
public:
    // Loads at once: the paths, the report texts and the handicap types, the first selected.
    frmOptions(clResults& results, UiServices& ui, QWidget& opener);

    QLineEdit* tHeading = nullptr;
    QLineEdit* tComment = nullptr;
    QLineEdit* tFootnote = nullptr;
    QLineEdit* tDataFile = nullptr;
    QLineEdit* tReportDir = nullptr;
    QComboBox* SelHCs = nullptr;
    QPushButton* AddHCs = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLabel* ListSeries = nullptr;
    QLabel* ListModels = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lInfo = nullptr;
    QLabel* Label15 = nullptr;

    void Form_Activate() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    QString FillHandicapTypes();
    void SelHCs_Click();
    void AddHCs_Click();
    void cmdOK_Click();
    void cmdRemove_Click();
    void ListModels_Click();
    void ListSeries_Click();
    void cmdCancel_Click();

    clResults& gResults;
    UiServices& m_ui;
    // The handicap type on show; 0 makes a new one at the save.
    int HandicapTypeId = 0;
};
