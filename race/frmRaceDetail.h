// The race dialog: adds one race to the schedule of the series on show in the series window, or
// edits the one whose Id the series window's lAction holds.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormDialog.h"

class clResults;
class frmSeries;
class UiServices;

class frmRaceDetail : public FormDialog
{
public:
    frmRaceDetail(clResults& results, UiServices& ui, frmSeries& series);

    QLabel* Label1 = nullptr; // "Edit details of race in"
    QLabel* lSeries = nullptr;
    QLabel* Label2 = nullptr; // "Title"
    QLineEdit* tTitle = nullptr;
    QLabel* Label3 = nullptr; // "Date"
    QLineEdit* tDate = nullptr;
    QLabel* Label4 = nullptr; // "Reference"
    QLineEdit* tRaceId = nullptr;
    QLabel* Label5 = nullptr; // "In sub series"
    QCheckBox* cSubseries = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    clResults& gResults;
    frmSeries& m_series;
};
