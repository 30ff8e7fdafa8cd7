/*
 * Holds the values shared by the whole program and turns failures into texts for the user. A text
 * from ErrorText can go straight to ShowMessage, which picks icon and title by its first letter
 * and hands the rest to the installed presenter. The default paths are built from the program
 * folder at each call, so a change of folder reaches later calls only.
 */
#include "Common.h"

#include <QCoreApplication>

#include "EngineError.h"

QString DataFile;
QString HelpFolder;
QString ReportPath;
int SelectedId = 0;
QString gCrLf = QStringLiteral("\r\n");

namespace {
MessagePresenter* g_presenter = nullptr;
QString g_programFolder;
} // namespace

QString ErrorText(const QString& sErr, const QString& sWhere, const EngineError* pending)
{
    if (!sErr.isEmpty())
        return sErr;
    if (pending == nullptr || pending->number == 0)
        return {};
    // A number that is not negative stands after a blank, as the classic Str() wrote it.
    const QString number = pending->number >= 0 ? " " + QString::number(pending->number)
                                                : QString::number(pending->number);
    return "C-Error " + number + " raised by " + pending->source + " in " + sWhere + "\r" +
           pending->description;
}

void ShowMessage(const QVariant& vMsg)
{
    if (!vMsg.isValid() || vMsg.isNull())
        return;
    const QString text = vMsg.toString();
    if (text.isEmpty())
        return;
    MessageIcon icon = MessageIcon::Exclamation;
    QString title = QStringLiteral("Error");
    // Any other first letter keeps the exclamation icon and the title Error.
    if (text.at(0) == QLatin1Char('C')) {
        icon = MessageIcon::Critical;
    } else if (text.at(0) == QLatin1Char('I')) {
        icon = MessageIcon::Information;
        title = QStringLiteral("Information");
    }
    // mid(2) drops the kind letter and its dash: "I-Saved" is presented as "Saved".
    if (g_presenter != nullptr)
        g_presenter->Present(icon, title, text.mid(2));
}

void SetMessagePresenter(MessagePresenter* presenter)
{
    g_presenter = presenter;
}

MessagePresenter* GetMessagePresenter()
{
    return g_presenter;
}

QString ProgramFolder()
{
    // Until a folder is set, the folder of the executable is used; without an application object
    // the result is empty.
    if (g_programFolder.isEmpty() && QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return g_programFolder;
}

void SetProgramFolder(const QString& folder)
{
    g_programFolder = folder;
}

QString DefaultDataFile()
{
    return ProgramFolder() + "/Data/Sailtally.db";
}

QString DefaultHelpFolder()
{
    return ProgramFolder() + "/Help/";
}

QString DefaultReportPath()
{
    return ProgramFolder() + "/Reports/";
}
