/*
 * Builds windows on request and hands each one, with its name and its opener, to the base class's
 * Open. The window is an argument of that call, so its constructor has finished before Open begins
 * and cannot rely on anything Open does. Windows that receive the navigator as well can ask for
 * further windows through it. ShowNewBoat differs: it builds nothing and passes an Id to a window
 * obtained by name.
 */
#include "WindowNavigator.h"

#include "frmBoatDetail.h"
#include "frmBoatModel.h"
#include "frmClassDetail.h"
#include "frmEntryDetail.h"
#include "frmHandicapDetail.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "frmPeopleDetail.h"
#include "frmRaceDetail.h"
#include "frmReport.h"
#include "frmResults.h"
#include "frmScoring.h"
#include "frmSelectBoat.h"
#include "frmSeries.h"
#include "frmStartTimes.h"

void WindowNavigator::ShowSeries(frmMain& opener)
{
    Open(QStringLiteral("frmSeries"), opener,
         std::make_unique<frmSeries>(m_results, m_ui, *this, opener));
}

void WindowNavigator::ShowEntryDetail(frmMain& opener)
{
    Open(QStringLiteral("frmEntryDetail"), opener,
         std::make_unique<frmEntryDetail>(m_results, m_ui, *this, opener));
}

void WindowNavigator::ShowResults(frmMain& opener)
{
    Open(QStringLiteral("frmResults"), opener,
         std::make_unique<frmResults>(m_results, m_ui, *this, opener));
}

void WindowNavigator::ShowReport(frmMain& opener)
{
    Open(QStringLiteral("frmReport"), opener, std::make_unique<frmReport>(m_results, m_ui, opener));
}

void WindowNavigator::ShowBoatDetail(QWidget& opener)
{
    Open(QStringLiteral("frmBoatDetail"), opener,
         std::make_unique<frmBoatDetail>(m_results, m_ui, *this, opener));
}

void WindowNavigator::ShowPeopleDetail(QWidget& opener)
{
    Open(QStringLiteral("frmPeopleDetail"), opener,
         std::make_unique<frmPeopleDetail>(m_results, m_ui, *this, opener));
}

void WindowNavigator::ShowScoring(QWidget& opener)
{
    Open(QStringLiteral("frmScoring"), opener,
         std::make_unique<frmScoring>(m_results, m_ui, opener));
}

void WindowNavigator::ShowOptions(QWidget& opener)
{
    Open(QStringLiteral("frmOptions"), opener,
         std::make_unique<frmOptions>(m_results, m_ui, opener));
}

void WindowNavigator::ShowClassDetail(frmSeries& opener)
{
    Open(QStringLiteral("frmClassDetail"), opener,
         std::make_unique<frmClassDetail>(m_results, m_ui, opener));
}

void WindowNavigator::ShowRaceDetail(frmSeries& opener)
{
    Open(QStringLiteral("frmRaceDetail"), opener,
         std::make_unique<frmRaceDetail>(m_results, m_ui, opener));
}

void WindowNavigator::ShowSelectBoat(frmResults& opener)
{
    // This window gets no engine or UI services, only the results window that opened it.
    Open(QStringLiteral("frmSelectBoat"), opener, std::make_unique<frmSelectBoat>(opener));
}

void WindowNavigator::ShowStartTimes(QWidget& opener)
{
    // The opener may be any widget, so the main window is passed separately; it must exist by the
    // time this is called, as the pointer is dereferenced here.
    Open(QStringLiteral("frmStartTimes"), opener,
         std::make_unique<frmStartTimes>(m_results, m_ui, *MainWindow(), opener));
}

void WindowNavigator::ShowBoatModel(frmBoatDetail& opener)
{
    Open(QStringLiteral("frmBoatModel"), opener,
         std::make_unique<frmBoatModel>(m_results, m_ui, opener));
}

void WindowNavigator::ShowHandicapDetail(frmBoatDetail& opener)
{
    Open(QStringLiteral("frmHandicapDetail"), opener,
         std::make_unique<frmHandicapDetail>(m_results, m_ui, *this, opener));
}

void WindowNavigator::ShowNewBoat(int Id)
{
    // The name is the one ShowEntryDetail gives to Open, so change both together. When OpenWindow
    // returns null the Id is dropped and no window is created.
    if (auto* entries = OpenWindow<frmEntryDetail>(QStringLiteral("frmEntryDetail")))
        entries->ShowNewBoat(Id);
}
