// The real desktop services where they can run without a desktop: the per-user settings file,
// the browser named by BROWSER, and the spreadsheet program found on PATH (stand-in scripts).
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "DesktopServices.h"
#include "EngineError.h"
#include "MessageBoxPresenter.h"
#include "WindowFixture.h"

namespace {
// Sets an environment variable for the scope of a test.
class ScopedEnv
{
public:
    // The old value is read in the initialisers, before qputenv overwrites it. The name is kept as
    // a pointer, so it must outlive the object, as a string literal does.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    // A variable that was unset is removed again rather than set to empty. qgetenv gives an empty
    // array in both cases, hence the separate m_had.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

// Adds the shell line, closes the file so that its content is written out, then makes it
// executable. A failed assertion leaves just this function; the calling test runs on.
void WriteScript(const QString& path, const QByteArray& body)
{
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Gives an empty string when the file cannot be opened, so a polling caller simply tries again.
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Waits up to five seconds for the file to exist. The shell creates it before writing to it, so
// callers that read the content also wait for its final newline.
bool WaitForFile(const QString& path)
{
    return QTest::qWaitFor([&] { return QFile::exists(path); }, 5000);
}
} // namespace

class DesktopServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Sends per-user settings into the temporary folder, before a test creates its
        // DesktopServices, so the settings of the person running the tests stay untouched.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        report = dir.path() + "/0305__2E.htm";
        QFile page(report);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }

    QTemporaryDir dir;
    QString report;
};

TEST_F(DesktopServicesTest, UserSettingsLiveInTheStartupSectionOfCorvaneResults)
{
    DesktopServices services;
    EXPECT_EQ(services.GetUserSetting("DataFile"), QString());
    services.SaveUserSetting("DataFile", "/data/Club.db");
    EXPECT_EQ(services.GetUserSetting("DataFile"), "/data/Club.db");
    // Read as plain text while `services` is still alive: the value must be on disk when
    // SaveUserSetting returns, not at destruction.
    const QString stored = ReadAll(dir.path() + "/CorvaneResults/CorvaneResults.conf");
    EXPECT_TRUE(stored.contains("[Startup]\nDataFile=/data/Club.db")) << stored.toStdString();
}

TEST_F(DesktopServicesTest, BrowserNamedByBrowserGetsTheReportAsFileUrl)
{
    const QString script = dir.path() + "/browser";
    // Writes one argument per line to a file named after the script plus ".args".
    WriteScript(script, "printf '%s\\n' \"$@\" > \"$0.args\"\n");
    // A colon separates alternatives in BROWSER and %s marks the place of the address. Here the
    // first alternative is used, with --new-tab as an argument of its own.
    const ScopedEnv browser("BROWSER", (script + " --new-tab %s:other-browser").toUtf8());
    DesktopServices services;
    services.ShowInBrowser(report);
    ASSERT_TRUE(WaitForFile(script + ".args"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadAll(script + ".args").endsWith('\n'); }));
    EXPECT_EQ(ReadAll(script + ".args"), "--new-tab\nfile://" + report + "\n");
}

TEST_F(DesktopServicesTest, BrowserFailuresAreEngineErrors)
{
    DesktopServices services;
    try {
        services.ShowInBrowser(dir.path() + "/missing.htm");
        // Reached if nothing was thrown; without it a call that quietly succeeded would pass the
        // test.
        FAIL() << "a missing page was shown";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, 53);
    }
    const ScopedEnv browser("BROWSER", (dir.path() + "/no-such-browser").toUtf8());
    try {
        services.ShowInBrowser(report);
        FAIL() << "a missing browser was started";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, 429);
    }
}

TEST_F(DesktopServicesTest, WithoutSpreadsheetProgramStartingFails)
{
    // The search path holds just the temporary folder, and that contains no program, so an
    // installed spreadsheet program cannot be found.
    const ScopedEnv path("PATH", dir.path().toUtf8());
    DesktopServices services;
    services.CloseSpreadsheet(); // nothing to close is no failure
    try {
        services.StartSpreadsheet("Corvane Sailtally");
        FAIL() << "a spreadsheet program was found";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, 429);
        EXPECT_EQ(e.source, "Sailtally");
    }
}

TEST_F(DesktopServicesTest, SpreadsheetRunsInItsOwnProfileAndIsClosedBeforeTheNext)
{
    const ScopedEnv data("XDG_DATA_HOME", (dir.path() + "/share").toUtf8());
    const ScopedEnv path("PATH", (dir.path() + ":/usr/bin:/bin").toUtf8());
    // A stand-in that records its arguments and, when ended, that it was closed.
    WriteScript(dir.path() + "/soffice", "dir=$(dirname \"$0\")\n"
                                         "n=$(ls \"$dir\" | grep -c '^run')\n"
                                         "printf '%s\\n' \"$@\" > \"$dir/run$n\"\n"
                                         "trap 'touch \"$dir/closed$n\"; exit 0' TERM\n"
                                         "while :; do sleep 0.1; done\n");
    DesktopServices services;
    services.StartSpreadsheet("Corvane Sailtally");
    services.OpenInSpreadsheet(report);
    // The script numbers its files by the run files already there: none gives run0 and closed0,
    // one gives run1 and closed1.
    ASSERT_TRUE(WaitForFile(dir.path() + "/run0"));
    const QString profile = "file://" + dir.path() + "/share/CorvaneResults/SpreadsheetProfile";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadAll(dir.path() + "/run0").endsWith('\n'); }));
    EXPECT_EQ(ReadAll(dir.path() + "/run0"),
              "-env:UserInstallation=" + profile +
                  "\n--nologo\n--norestore\n--calc\n--infilter=HTML (StarCalc)\n" + report + "\n");

    services.CloseSpreadsheet();
    EXPECT_TRUE(WaitForFile(dir.path() + "/closed0"));
    services.StartSpreadsheet("Corvane Sailtally");
    services.OpenInSpreadsheet(report);
    // A second numbered file shows that a new process was started after the first had been ended.
    ASSERT_TRUE(WaitForFile(dir.path() + "/run1"));
    services.CloseSpreadsheet();
    EXPECT_TRUE(WaitForFile(dir.path() + "/closed1"));
}

// The boxes show their texts as written: a boat named "<b>Swift</b>" is not shown in bold.
TEST_F(DesktopServicesTest, BoxesShowPlainTextAndEscapeDoesNotAnswerAQuestion)
{
    DesktopServices ui;
    MessageBoxPresenter presenter;
    SetMessagePresenter(&presenter);
    // Declared after the presenter, so it runs first on leaving the scope, also after a failed
    // assertion. The global pointer is thus cleared before the presenter is destroyed.
    const auto restore = qScopeGuard([] { SetMessagePresenter(nullptr); });
    const QString text = "Remove boat: <b>Swift</b>?";
    std::vector<Qt::TextFormat> formats;
    // Runs while a box is open: it notes the text and format, then clicks the first button so that
    // the blocking call can return.
    const auto readAndClose = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), text);
        formats.push_back(box->textFormat());
        box->buttons().first()->click();
    };
    WindowFixture::WhenModal(readAndClose);
    // The leading "E-" is not part of the text the box is expected to show.
    ShowMessage("E-" + text);
    WindowFixture::WhenModal(readAndClose);
    ui.ShowList("Boats owned", text);
    EXPECT_EQ(formats, std::vector<Qt::TextFormat>(2, Qt::PlainText));

    bool stayedOpen = false;
    WindowFixture::WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        // Gives a close caused by Escape time to take effect before the visibility is read. The
        // click on Yes then ends the question.
        QApplication::processEvents();
        stayedOpen = box->isVisible();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(ui.AskYesNo("Sailtally", text));
    EXPECT_TRUE(stayedOpen);
}
