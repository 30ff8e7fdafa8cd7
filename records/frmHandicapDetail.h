// The handicap dialog: creates, edits or revises one handicap of the boat selected in the boats
// window, as that window's action label says.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormDialog.h"

class clResults;
class frmBoatDetail;
class Navigator;
class UiServices;

class frmHandicapDetail : public FormDialog
{
public:
    // Loads at once, showing no message.
    frmHandicapDetail(clResults& results, UiServices& ui, Navigator& navigator,
                      frmBoatDetail& boats);

    QLabel* Heading = nullptr;
    QLabel* lBoat = nullptr;
    QComboBox* SelHandicap = nullptr;
    QLineEdit* tValue = nullptr;
    QLineEdit* tStart = nullptr;
    QLineEdit* tExpire = nullptr;
    QLabel* lExpire = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The boat selected in the boats window and the action of its label, read afresh each time.
    int BoatId() const;
    int ActionNumber() const;

    clResults& gResults;
    UiServices& m_ui;
    Navigator& m_navigator;
    frmBoatDetail& m_boats;
};
