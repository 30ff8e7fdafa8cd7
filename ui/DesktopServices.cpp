#include "DesktopServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <unistd.h>

#include "EngineError.h"
#include "MessageBoxPresenter.h"

namespace {
const QString kSettingsName = QStringLiteral("CorvaneResults");
const QString kSettingsSection = QStringLiteral("Startup");

[[noreturn]] void ThrowCannotStart(const QString& what)
{
    throw EngineError(ErrorNumber::CannotCreateObject, kEngineSource, what);
}

void CheckFileExists(const QString& sFile)
{
    if (!QFileInfo(sFile).isFile())
        ThrowFileError(ErrorNumber::FileNotFound, "File not found: " + sFile);
}

void CheckStore(const QSettings& store)
{
    if (store.status() != QSettings::NoError)
        ThrowFileError(ErrorNumber::PathFileAccess,
                       "The settings store " + store.fileName() + " could not be used");
}

// The spreadsheet program runs in a profile folder of its own, so that it is an instance of
// this program's and can be closed without touching a Calc the user opened himself.
QString CalcProfileUrl()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           "/" + kSettingsName + "/SpreadsheetProfile";
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(folder).toString();
}

// True while `pid` is still the spreadsheet instance started with our profile (a pid may be
// reused once the user has closed it).
bool IsOurCalc(qint64 pid)
{
    QFile cmdline("/proc/" + QString::number(pid) + "/cmdline");
    return cmdline.open(QIODevice::ReadOnly) &&
           cmdline.readAll().contains(CalcProfileUrl().toUtf8());
}
} // namespace

namespace {
// Qt answers No to Escape on a Yes/No box, which would drop the edits of a save question.
class IgnoreEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    }
};
} // namespace

bool DesktopServices::AskYesNo(const QString& sTitle, const QString& sText)
{
    QMessageBox box(QMessageBox::Question, sTitle, sText, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    IgnoreEscape escape(&box);
    box.installEventFilter(&escape);
    for (QAbstractButton* button : box.buttons())
        button->installEventFilter(&escape);
    return box.exec() == QMessageBox::Yes;
}

void DesktopServices::ShowList(const QString& sTitle, const QString& sText)
{
    MessageBoxPresenter().Present(MessageIcon::None, sTitle, sText);
}

void DesktopServices::Beep()
{
    QApplication::beep();
}

void DesktopServices::SetBusy(bool bBusy)
{
    if (bBusy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void DesktopServices::SetHelpFile(const QString& sFile)
{
    m_helpFile = sFile;
}

QString DesktopServices::HelpFile() const
{
    return m_helpFile;
}

QString DesktopServices::GetUserSetting(const QString& sKey)
{
    QSettings store(kSettingsName, kSettingsName);
    CheckStore(store);
    return store.value(kSettingsSection + "/" + sKey).toString();
}

void DesktopServices::SaveUserSetting(const QString& sKey, const QString& sValue)
{
    QSettings store(kSettingsName, kSettingsName);
    store.setValue(kSettingsSection + "/" + sKey, sValue);
    store.sync();
    CheckStore(store);
}

void DesktopServices::ShowInBrowser(const QString& sFile)
{
    CheckFileExists(sFile);
    const QString url = QUrl::fromLocalFile(QFileInfo(sFile).absoluteFilePath()).toString();
    // BROWSER names the user's browser (the first of a ":" list; "%s" stands for the page).
    const QString browser = qEnvironmentVariable("BROWSER").section(QLatin1Char(':'), 0, 0);
    if (browser.trimmed().isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl(url)))
            ThrowCannotStart("No web browser could be started for " + sFile);
        return;
    }
    QStringList args = QProcess::splitCommand(browser);
    const QString program = args.takeFirst();
    bool placed = false;
    for (QString& arg : args)
        if (arg.contains(QLatin1String("%s"))) {
            arg.replace(QLatin1String("%s"), url);
            placed = true;
        }
    if (!placed)
        args << url;
    if (!QProcess::startDetached(program, args))
        ThrowCannotStart("The web browser " + program + " could not be started");
}

void DesktopServices::CloseSpreadsheet()
{
    // The instance was started in a session of its own: ending its process group also ends
    // the office process its launcher started.
    if (m_calcPid > 0 && IsOurCalc(m_calcPid)) {
        const pid_t group = getpgid(static_cast<pid_t>(m_calcPid));
        if (group > 0 && group != getpgrp())
            kill(-group, SIGTERM);
        else
            kill(static_cast<pid_t>(m_calcPid), SIGTERM);
    }
    m_calcPid = 0;
    m_calcProgram.clear();
}

void DesktopServices::StartSpreadsheet(const QString&)
{
    // LibreOffice names its window after the document; the caption cannot be given to it.
    m_calcProgram = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (m_calcProgram.isEmpty())
        m_calcProgram = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (m_calcProgram.isEmpty())
        ThrowCannotStart(QStringLiteral(
            "No spreadsheet program was found: LibreOffice Calc (soffice) is not installed"));
}

void DesktopServices::OpenInSpreadsheet(const QString& sFile)
{
    if (m_calcProgram.isEmpty())
        ThrowCannotStart(QStringLiteral("No spreadsheet program has been started"));
    CheckFileExists(sFile);
    QStringList args{"-env:UserInstallation=" + CalcProfileUrl(), QStringLiteral("--nologo"),
                     QStringLiteral("--norestore"), QStringLiteral("--calc")};
    const QString suffix = QFileInfo(sFile).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        args << QStringLiteral("--infilter=HTML (StarCalc)"); // a table page opens as a sheet
    args << QFileInfo(sFile).absoluteFilePath();
    if (!QProcess::startDetached(m_calcProgram, args, QString(), &m_calcPid))
        ThrowCannotStart("The spreadsheet program " + m_calcProgram + " could not be started");
}
