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

bool WindowNavigator::ShowSeries(frmMain& opener)
{
    return Open(QStringLiteral("frmSeries"), opener,
                std::make_unique<frmSeries>(m_results, m_ui, *this, opener));
}

bool WindowNavigator::ShowEntryDetail(frmMain& opener)
{
    return Open(QStringLiteral("frmEntryDetail"), opener,
                std::make_unique<frmEntryDetail>(m_results, m_ui, *this, opener));
}

bool WindowNavigator::ShowResults(frmMain& opener)
{
    return Open(QStringLiteral("frmResults"), opener,
                std::make_unique<frmResults>(m_results, m_ui, *this, opener));
}

bool WindowNavigator::ShowReport(frmMain& opener)
{
    return Open(QStringLiteral("frmReport"), opener,
                std::make_unique<frmReport>(m_results, m_ui, opener));
}

bool WindowNavigator::ShowBoatDetail(QWidget& opener)
{
    return Open(QStringLiteral("frmBoatDetail"), opener,
                std::make_unique<frmBoatDetail>(m_results, m_ui, *this, opener));
}

bool WindowNavigator::ShowPeopleDetail(QWidget& opener)
{
    return Open(QStringLiteral("frmPeopleDetail"), opener,
                std::make_unique<frmPeopleDetail>(m_results, m_ui, *this, opener));
}

bool WindowNavigator::ShowScoring(QWidget& opener)
{
    return Open(QStringLiteral("frmScoring"), opener,
                std::make_unique<frmScoring>(m_results, m_ui, opener));
}

bool WindowNavigator::ShowOptions(QWidget& opener)
{
    return Open(QStringLiteral("frmOptions"), opener,
                std::make_unique<frmOptions>(m_results, m_ui, opener));
}

bool WindowNavigator::ShowClassDetail(frmSeries& opener)
{
    return Open(QStringLiteral("frmClassDetail"), opener,
                std::make_unique<frmClassDetail>(m_results, m_ui, opener));
}

bool WindowNavigator::ShowRaceDetail(frmSeries& opener)
{
    return Open(QStringLiteral("frmRaceDetail"), opener,
                std::make_unique<frmRaceDetail>(m_results, m_ui, opener));
}

bool WindowNavigator::ShowSelectBoat(frmResults& opener)
{
    return Open(QStringLiteral("frmSelectBoat"), opener, std::make_unique<frmSelectBoat>(opener));
}

bool WindowNavigator::ShowStartTimes(QWidget& opener)
{
    return Open(QStringLiteral("frmStartTimes"), opener,
                std::make_unique<frmStartTimes>(m_results, m_ui, *MainWindow(), opener));
}

bool WindowNavigator::ShowBoatModel(frmBoatDetail& opener)
{
    return Open(QStringLiteral("frmBoatModel"), opener,
                std::make_unique<frmBoatModel>(m_results, m_ui, opener));
}

bool WindowNavigator::ShowHandicapDetail(frmBoatDetail& opener)
{
    return Open(QStringLiteral("frmHandicapDetail"), opener,
                std::make_unique<frmHandicapDetail>(m_results, m_ui, *this, opener));
}

void WindowNavigator::ShowNewBoat(int Id)
{
    if (auto* entries = OpenWindow<frmEntryDetail>(QStringLiteral("frmEntryDetail")))
        entries->ShowNewBoat(Id);
}
