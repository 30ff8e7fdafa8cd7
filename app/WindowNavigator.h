// The navigator of the program: builds each window over its opener. A window that is not part
// of the program yet is only named.
#pragma once

#include "Navigator.h"

class WindowNavigator : public Navigator
{
public:
    using Navigator::Navigator;

    void ShowSeries(frmMain& opener) override;
    void ShowEntryDetail(frmMain& opener) override;
    void ShowResults(frmMain& opener) override;
    void ShowReport(frmMain& opener) override;
    void ShowBoatDetail(QWidget& opener) override;
    void ShowPeopleDetail(QWidget& opener) override;
    void ShowScoring(QWidget& opener) override;
    void ShowOptions(QWidget& opener) override;
    void ShowClassDetail(frmSeries& opener) override;
    void ShowRaceDetail(frmSeries& opener) override;
    void ShowSelectBoat(frmResults& opener) override;
    void ShowStartTimes(QWidget& opener) override;
    void ShowBoatModel(frmBoatDetail& opener) override;
    void ShowHandicapDetail(frmBoatDetail& opener) override;

    void ShowNewBoat(int Id) override;
};
