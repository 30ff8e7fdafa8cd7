// The navigator of the program: builds each window over its opener. A window that is not part
// of the program yet is only named.
#pragma once

#include "Navigator.h"

class WindowNavigator : public Navigator
{
public:
    using Navigator::Navigator;

    bool ShowSeries(frmMain& opener) override;
    bool ShowEntryDetail(frmMain& opener) override;
    bool ShowResults(frmMain& opener) override;
    bool ShowReport(frmMain& opener) override;
    bool ShowBoatDetail(QWidget& opener) override;
    bool ShowPeopleDetail(QWidget& opener) override;
    bool ShowScoring(QWidget& opener) override;
    bool ShowOptions(QWidget& opener) override;
    bool ShowClassDetail(frmSeries& opener) override;
    bool ShowRaceDetail(frmSeries& opener) override;
    bool ShowSelectBoat(frmResults& opener) override;
    bool ShowStartTimes(QWidget& opener) override;
    bool ShowBoatModel(frmBoatDetail& opener) override;
    bool ShowHandicapDetail(frmBoatDetail& opener) override;

    void ShowNewBoat(int Id) override;
};
