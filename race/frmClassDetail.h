// The class dialog: adds one class split to the series on show in the series window, or edits
// the one whose Id the series window's lAction holds.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormDialog.h"

class clResults;
class frmSeries;
class UiServices;

class frmClassDetail : public FormDialog
{
public:
    frmClassDetail(clResults& results, UiServices& ui, frmSeries& series);

    QLabel* Label1 = nullptr; // "Edit class and split in "
    QLabel* lSeries = nullptr;
    QLabel* Label2 = nullptr; // "Title"
    QLineEdit* tTitle = nullptr;
    QLabel* Label3 = nullptr; // "Handicap type"
    QComboBox* SelHandicap = nullptr;
    QLabel* Label4 = nullptr; // "Min value"
    QLineEdit* tValue = nullptr;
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
