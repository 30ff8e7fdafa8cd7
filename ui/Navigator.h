// The one place through which a window opens another: a method per window, each taking its
// opener by reference. This interface knows no window; the part that builds the windows lives
// above them (app/WindowNavigator). Each opening creates the window anew, runs it modally over
// its opener, destroys it, then lets the opener refresh as it does on becoming active again.
#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class clResults;
class frmBoatDetail;
class frmMain;
class frmResults;
class frmSeries;
class UiServices;

// A window that refreshes whenever it becomes the active one again.
class Activatable
{
public:
    virtual ~Activatable() = default;
    virtual void Form_Activate() = 0;
};

class Navigator
{
public:
    Navigator(clResults& results, UiServices& ui);
    virtual ~Navigator() = default;
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // Each returns when the window has closed and its opener has refreshed.
    virtual void ShowSeries(frmMain& opener) = 0;
    virtual void ShowEntryDetail(frmMain& opener) = 0;
    virtual void ShowResults(frmMain& opener) = 0;
    virtual void ShowReport(frmMain& opener) = 0;
    virtual void ShowBoatDetail(QWidget& opener) = 0;
    virtual void ShowPeopleDetail(QWidget& opener) = 0;
    virtual void ShowScoring(QWidget& opener) = 0;
    virtual void ShowOptions(QWidget& opener) = 0;
    virtual void ShowClassDetail(frmSeries& opener) = 0;
    virtual void ShowRaceDetail(frmSeries& opener) = 0;
    virtual void ShowSelectBoat(frmResults& opener) = 0;
    // Reads the main window's series and race, whoever opens it.
    virtual void ShowStartTimes(QWidget& opener) = 0;
    virtual void ShowBoatModel(frmBoatDetail& opener) = 0;
    virtual void ShowHandicapDetail(frmBoatDetail& opener) = 0;

    // Hands a saved boat to the open entries window; does nothing while none is open.
    virtual void ShowNewBoat(int Id) = 0;

    // True from a window's opening until it has closed; no window is built to answer it.
    bool IsOpen(const QString& name) const { return m_open.contains(name); }
    // The open window of that name, typed; nullptr when none is open (or of another type).
    template <class Window> Window* OpenWindow(const QString& name) const
    {
        return dynamic_cast<Window*>(m_open.value(name));
    }

    // The main window, for windows that read its selection while opened by another.
    void SetMainWindow(frmMain& main) { m_main = &main; }
    frmMain* MainWindow() const { return m_main; }

    // How an opened window runs: modally (exec) unless a test installs its own runner, which
    // is given the window's name, the window and its opener, and may record the opening or
    // drive the window instead of a user.
    using Runner = std::function<void(const QString& name, QDialog& window, QWidget& opener)>;
    void SetRunner(Runner runner) { m_run = std::move(runner); }

protected:
    // Runs `window` over `opener` and lets the opener refresh afterwards.
    void Open(const QString& name, QWidget& opener, std::unique_ptr<QDialog> window);

    clResults& m_results;
    UiServices& m_ui;

private:
    Runner m_run;
    QHash<QString, QDialog*> m_open;
    frmMain* m_main = nullptr;
};
