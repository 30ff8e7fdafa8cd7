#include "WindowNavigator.h"

#include "frmMain.h"
#include "frmReport.h"
#include "frmResults.h"
#include "frmSelectBoat.h"

bool WindowNavigator::ShowSeries(frmMain&)
{
    return Record(QStringLiteral("frmSeries"));
}

bool WindowNavigator::ShowEntryDetail(frmMain&)
{
    return Record(QStringLiteral("frmEntryDetail"));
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

bool WindowNavigator::ShowBoatDetail(QWidget&)
{
    return Record(QStringLiteral("frmBoatDetail"));
}

bool WindowNavigator::ShowPeopleDetail(QWidget&)
{
    return Record(QStringLiteral("frmPeopleDetail"));
}

bool WindowNavigator::ShowScoring(QWidget&)
{
    return Record(QStringLiteral("frmScoring"));
}

bool WindowNavigator::ShowOptions(QWidget&)
{
    return Record(QStringLiteral("frmOptions"));
}

bool WindowNavigator::ShowClassDetail(frmSeries&)
{
    return Record(QStringLiteral("frmClassDetail"));
}

bool WindowNavigator::ShowRaceDetail(frmSeries&)
{
    return Record(QStringLiteral("frmRaceDetail"));
}

bool WindowNavigator::ShowSelectBoat(frmResults& opener)
{
    return Open(QStringLiteral("frmSelectBoat"), opener, std::make_unique<frmSelectBoat>(opener));
}

bool WindowNavigator::ShowStartTimes(QWidget&)
{
    return Record(QStringLiteral("frmStartTimes"));
}

bool WindowNavigator::ShowBoatModel(frmBoatDetail&)
{
    return Record(QStringLiteral("frmBoatModel"));
}

bool WindowNavigator::ShowHandicapDetail(frmBoatDetail&)
{
    return Record(QStringLiteral("frmHandicapDetail"));
}

void WindowNavigator::ShowNewBoat(int)
{
    // The entries window is not part of the program yet: it is never open.
}
