/*
 * An application-wide event filter turns a plain F1 press into a browser page, asking the services
 * for the help file at each press, so the latest one set counts.
 */
#include "Help.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>

#include "Common.h"
#include "UiServices.h"
#include "WindowProcedure.h"

QString HelpPage(const QString& sHelpFile)
{
    QString page = sHelpFile;
    // "Main.CHM" gives "Main.htm"; any other ending stays, so "Main.txt" gives "Main.txt.htm".
    if (page.endsWith(QLatin1String(".chm"), Qt::CaseInsensitive))
        page.chop(4);
    return page + ".htm";
}

void ShowHelp(UiServices& ui, const QString& sHelpFile)
{
    if (sHelpFile.isEmpty())
        return;
    const QString page = HelpPage(sHelpFile);
    if (!QFileInfo(page).isFile()) {
        ShowMessage("I-The help page " + page + " was not found");
        return;
    }
    // An EngineError from the browser start becomes message text here instead of escaping through
    // Qt's event dispatch.
    ShowMessage(
        WindowProcedure(QStringLiteral("Help.Show"), [&](QString&) { ui.ShowInBrowser(page); }));
}

HelpKey::HelpKey(UiServices& ui) : m_ui(ui)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowHelp(m_ui, m_ui.HelpFile());
            // Consumes the key even when no help file is set.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
