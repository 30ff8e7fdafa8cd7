#include "Navigator.h"

Navigator::Navigator(clResults& results, UiServices& ui)
    : m_results(results), m_ui(ui),
      m_run([](const QString&, QDialog& window, QWidget&) { window.exec(); })
{
}

void Navigator::Open(const QString& name, QWidget& opener, std::unique_ptr<QDialog> window)
{
    m_open.insert(name, window.get());
    m_run(name, *window, opener);
    m_open.remove(name);
    window.reset();
    // The opener gets no show event when a modal window over it closes: it refreshes here.
    if (auto* activated = dynamic_cast<Activatable*>(&opener))
        activated->Form_Activate();
}
