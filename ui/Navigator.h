// The one place through which a window opens another. Each window of the program has its method
// here: it builds the window over its opener and runs it modally. A window that is not part of
// the program yet is only named, so that its opener's checks run and nothing opens.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class clResults;
class frmMain;
class UiServices;

class Navigator
{
public:
    Navigator(clResults& results, UiServices& ui);

    // Each returns when the window has closed: true when a window was shown (its opener is the
    // active window again and refreshes), false when there was none to show.
    bool ShowSeries(frmMain& opener);
    bool ShowEntryDetail(frmMain& opener);
    bool ShowResults(frmMain& opener);
    bool ShowReport(frmMain& opener);
    bool ShowBoatDetail(QWidget& opener);
    bool ShowPeopleDetail(QWidget& opener);
    bool ShowScoring(QWidget& opener);
    bool ShowOptions(QWidget& opener);

    // How an opened window runs: modally (exec) unless a test installs its own runner, which is
    // given the window's name and the window (nullptr while that window does not exist yet) and
    // may record the opening or drive the window instead of waiting for a user.
    using Runner = std::function<void(const QString& name, QDialog* window)>;
    void SetRunner(Runner runner);

private:
    bool Open(const QString& name, std::unique_ptr<QDialog> window);

    clResults& m_results;
    UiServices& m_ui;
    Runner m_run;
};
