// The club of the boats window tests: two people, three models, three boats, Aurora with three
// handicaps and entries in two series; and a navigator that can stand in for an open entries
// window and records the boats handed to it.
#pragma once

#include <QComboBox>
#include <QListWidget>

#include "FormDialog.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmBoatDetail.h"

class BoatsNavigator : public WindowNavigator
{
public:
    using WindowNavigator::WindowNavigator;
    void ShowNewBoat(int Id) override { newBoats.push_back(Id); }
    // An entries window that does nothing but stay open while its test runs.
    void ShowStandInEntries(QWidget& opener)
    {
        Open(QStringLiteral("frmEntryDetail"), opener,
                    std::make_unique<FormDialog>(&opener));
    }
    std::vector<int> newBoats;
};

class BoatsFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        boatsNavigator = new BoatsNavigator(*results, ui);
        navigator.reset(boatsNavigator);
        RunOpenings(*navigator);
        irc = club->HandicapType("IRC");
        ann = club->Person("Ann", "Archer");
        bob = club->Person("Bob", "Baker");
        laser = club->Model("Laser", 4.23, 0.79);
        topper = club->Model("Topper", 0, 0);
        mirror = club->Model("Mirror");
        aurora = club->Boat("Aurora", "GBR 7", laser, ann);
        mistral = club->Boat("Mistral", "GBR 12", topper, bob);
        zephyr = club->Boat("Zephyr", "GBR 100", laser, ann);
        const int summer = club->Series("Summer");
        const int spring = club->Series("Spring");
        club->Race(summer, "Summer 1", "2010-06-01");
        club->Race(spring, "Spring 1", "2009-04-01");
        club->Entrant(summer, aurora, club->Class(summer, "Fast"), ann);
        club->Entrant(spring, aurora, club->Class(spring, "Fast"), ann);
        tcf95 = club->Handicap(aurora, kDefaultHandicapType, 0.95, "2009-03-05");
        tcf97 = club->Handicap(aurora, kDefaultHandicapType, 0.97, "2008-01-01", "2009-03-04");
        club->Handicap(aurora, irc, 1.1, "2010-01-01", "2010-12-31");
        StartMain();
    }

    // Opens the boats window from the main window's Boats button and runs `action` with it.
    template <class Action> void WithBoats(Action action)
    {
        Drive<frmBoatDetail>("frmBoatDetail", action);
        main->cmdBoats->click();
    }

    BoatsNavigator* boatsNavigator = nullptr; // owned by `navigator`
    int irc = 0, ann = 0, bob = 0, laser = 0, topper = 0, mirror = 0;
    int aurora = 0, mistral = 0, zephyr = 0, tcf95 = 0, tcf97 = 0;
};
