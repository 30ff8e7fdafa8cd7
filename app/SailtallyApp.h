// The program's run around its main window: the single-instance test, the engine object, the
// main window and its first activation. Destroying it ends the run: the main window closes the
// data file's connection, then the engine object goes.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class clResults;
class frmMain;
class Navigator;
class UiServices;

class SailtallyApp
{
public:
    // `lockFile` marks a running copy of the program (DefaultLockFile()).
    SailtallyApp(UiServices& ui, const QString& lockFile);
    ~SailtallyApp();

    // Starts the program and shows the main window; false, after telling the user, when another
    // copy is already running (nothing else is done then: no window, no data file).
    bool Start();

    frmMain* MainWindow() const { return m_main.get(); }

private:
    UiServices& m_ui;
    QLockFile m_instance;
    std::unique_ptr<clResults> m_results;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<frmMain> m_main;
};

// The lock file of the user's running copy, in the user's runtime (or temporary) folder.
QString DefaultLockFile();
