#include "Navigator.h"

#include "frmMain.h"
#include "frmReport.h"

Navigator::Navigator(clResults& results, UiServices& ui)
    : m_results(results), m_ui(ui), m_run([](const QString&, QDialog* window) {
          if (window != nullptr)
              window->exec();
      })
{
}

void Navigator::SetRunner(Runner runner)
{
    m_run = std::move(runner);
}

bool Navigator::Open(const QString& name, std::unique_ptr<QDialog> window)
{
    m_run(name, window.get());
    return window != nullptr;
}

bool Navigator::ShowSeries(frmMain&)
{
    return Open(QStringLiteral("frmSeries"), nullptr);
}

bool Navigator::ShowEntryDetail(frmMain&)
{
    return Open(QStringLiteral("frmEntryDetail"), nullptr);
}

bool Navigator::ShowResults(frmMain&)
{
    return Open(QStringLiteral("frmResults"), nullptr);
}

bool Navigator::ShowReport(frmMain& opener)
{
    return Open(QStringLiteral("frmReport"), std::make_unique<frmReport>(m_results, m_ui, opener));
}

bool Navigator::ShowBoatDetail(QWidget&)
{
    return Open(QStringLiteral("frmBoatDetail"), nullptr);
}

bool Navigator::ShowPeopleDetail(QWidget&)
{
    return Open(QStringLiteral("frmPeopleDetail"), nullptr);
}

bool Navigator::ShowScoring(QWidget&)
{
    return Open(QStringLiteral("frmScoring"), nullptr);
}

bool Navigator::ShowOptions(QWidget&)
{
    return Open(QStringLiteral("frmOptions"), nullptr);
}
