// Sailtally: the race officer's results program.
#include <QApplication>

#include "Common.h"
#include "DesktopServices.h"
#include "MessageBoxPresenter.h"
#include "SailtallyApp.h"

// Declares the application, the presenter and the services before the program object, so they
// outlive its windows. When Start returns false the event loop is never entered and the exit code
// is 0.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("CorvaneResults"));
    QApplication::setApplicationName(QStringLiteral("CorvaneResults"));

    MessageBoxPresenter presenter;
    SetMessagePresenter(&presenter);
    DesktopServices ui;
    SailtallyApp sailtally(ui, DefaultLockFile());
    if (!sailtally.Start())
        return 0;
    return QApplication::exec();
}
