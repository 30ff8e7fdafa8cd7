// The program's help. A window names its help file as HelpFolder + "Name.chm"; the viewer is the
// user's web browser, and the file shown is the page "Name.htm" beside that name. The pages live
// in data/Help and the build installs them into the program folder's Help/.
#pragma once

#include <QObject>
#include <QString>

class UiServices;

// The page that shows the help file `sHelpFile`: the same folder and name, extension ".htm".
QString HelpPage(const QString& sHelpFile);

// What F1 does: the page of `sHelpFile` in the browser, or an information message naming the
// page when it is missing. Nothing while no window has set a help file yet.
void ShowHelp(UiServices& ui, const QString& sHelpFile);

// Catches F1 for the whole program and shows the help file that `ui` holds. Needs the
// QApplication; one is installed while it lives.
class HelpKey : public QObject
{
public:
    explicit HelpKey(UiServices& ui);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UiServices& m_ui;
};
