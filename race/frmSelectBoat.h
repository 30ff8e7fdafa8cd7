// Choosing one boat when a search in the results window found several: the chosen boat becomes
// the results window's selected boat, which shows its stored result.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "FormDialog.h"

class frmResults;

class frmSelectBoat : public FormDialog
{
public:
    explicit frmSelectBoat(frmResults& results);

    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* SelBoat = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectHandlers();

    void Form_Fill();
    void cmdOK_Click();

    frmResults& m_results;
    bool m_filled = false;
};
