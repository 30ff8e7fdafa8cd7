/*
 * Takes the single-instance lock, then builds the engine, the navigator and the main window in
 * that order, because each is constructed from the ones before it; the destructor releases them in
 * reverse.
 */
#include "SailtallyApp.h"

#include <QDir>
#include <QStandardPaths>

#include "Common.h"
#include "UiServices.h"
#include "WindowNavigator.h"
#include "clResults.h"
#include "frmMain.h"

SailtallyApp::SailtallyApp(UiServices& ui, const QString& lockFile) : m_ui(ui), m_instance(lockFile)
{
    // A lock is never stale while its program runs; one left by a dead process is taken over.
    m_instance.setStaleLockTime(0);
}

SailtallyApp::~SailtallyApp()
{
    m_main.reset();
    m_navigator.reset();
    m_results.reset();
}

bool SailtallyApp::Start()
{
    // The zero timeout makes a second copy give up at once instead of waiting.
    if (!m_instance.tryLock(0)) {
        ShowMessage(QStringLiteral("I-Corvane Sailtally is already running"));
        return false;
    }
    m_results = std::make_unique<clResults>();
    m_navigator = std::make_unique<WindowNavigator>(*m_results, m_ui);
    m_main = std::make_unique<frmMain>(*m_results, m_ui, *m_navigator);
    m_main->show();
    m_main->Form_Activate();
    return true;
}

QString DefaultLockFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Qt returns an empty path when it cannot determine the location.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + "/CorvaneSailtally.lock";
}
