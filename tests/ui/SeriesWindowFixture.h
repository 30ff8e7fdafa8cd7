// The series window opened from the main window on a small club: series "Summer" with class
// "Fast" (Club TCF, minimum 0.95) and three races, the boat "Beta" entered in the first two.
#pragma once

#include <QApplication>
#include <QListWidget>

#include "Controls.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmSeries.h"

class SeriesWindowFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        summer = club->Series("Summer");
        fast = club->Class(summer, "Fast", kDefaultHandicapType, 0.95);
        spring1 = club->Race(summer, "Spring 1", "2009-03-01");
        spring2 = club->Race(summer, "Spring 2", "2009-03-08", true, "X1");
        spring3 = club->Race(summer, "Spring 3", "2009-03-15", true);
        beta = club->Boat("Beta", "GBR 2");
        club->Entrant(summer, beta, fast, 0, 0, {spring1, spring2});
    }

    // Opens the series window from the main window with `series` selected there (0: none
    // selected, the data file then holds no series) and runs `action` with it. A second opening
    // refreshes the main window that is already there, as closing a window does.
    template <class Action> void OpenSeries(int series, Action action)
    {
        if (series == 0)
            for (const char* table : {"EntryList", "Entrant", "Schedule", "Class", "Series"})
                club->Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        else
            club->Setting("LastSeries", QString::number(series));
        if (main)
            main->Form_Activate();
        OpenFromMain<frmSeries>(&frmMain::cmdSeries, "frmSeries", action);
    }

    int summer = 0;
    int fast = 0;
    int spring1 = 0;
    int spring2 = 0;
    int spring3 = 0;
    int beta = 0;
};
