// The scoring window: the scoring systems (points of places 1 to 7 and of three groups of
// non-finishing statuses) and the discard rules that a series names. One OK saves the system
// and the rule on show together and closes the window; a name typed over a selected one renames it.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "FormDialog.h"

class clResults;
class RecordTable;
class UiServices;

class frmScoring : public FormDialog
{
public:
    // Loads at once: both lists filled, the first system and the first rule on show.
    frmScoring(clResults& results, UiServices& ui, QWidget& opener);

    QComboBox* SelScoring = nullptr;
    QPushButton* cmdAddScoring = nullptr;
    // 0 to 6 the points of places 1 to 7; 7, 8, 9 the points of the status groups
    // DNF/DNS/OCS/RAF, BFD/DNE/DSQ and DNC; 10, 11, 12 their minimums.
    std::array<QLineEdit*, 13> tValue{};
    QComboBox* SelBase = nullptr;
    QComboBox* SelBaseDSQ = nullptr;
    QComboBox* SelbaseDNC = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLabel* ListSeries = nullptr;
    QComboBox* SelDiscards = nullptr;
    QPushButton* cmdAddDiscard = nullptr;
    std::array<QLineEdit*, 5> tRun{};
    std::array<QLineEdit*, 5> tDiscards{};
    QPushButton* cmdRemoveDis = nullptr;
    QLabel* Label11 = nullptr;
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
    QString FillScoring();
    QString FillDiscards();
    void SelScoring_Click();
    void SelDiscards_Click();
    void cmdAddScoring_Click();
    void cmdAddDiscard_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdRemove_Click();
    void cmdRemoveDis_Click();
    void ListSeries_Click();
    void Label11_Click();
    void EmptyPoints();
    // The plain-box text of the series listed as using a system.
    static QString SeriesUsing(const RecordTable& vSeries, const QString& sKind);
    // The Id of the scoring system of that name (letter case ignored), 0 when there is none.
    int ScoringNamed(const QString& sName);

    clResults& gResults;
    UiServices& m_ui;
    // The systems on show; 0 makes a new one at the save.
    int ScoringId = 0;
    int DiscardsId = 0;
};
