// Start-up of the program: one running copy per user, the main window shown and refreshed.
#include <QFile>

#include "SailtallyApp.h"
#include "WindowFixture.h"

class SailtallyAppTest : public WindowFixture
{
protected:
    // The path is the same for a whole test, inside the fixture's program folder, so two copies
    // started in one test contend for one lock.
    QString LockFile() const { return programFolder + "/running.lock"; }
};

TEST_F(SailtallyAppTest, StartShowsTheRefreshedMainWindow)
{
    club->Series("Summer");
    SailtallyApp app(ui, LockFile());
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.MainWindow(), nullptr);
    EXPECT_TRUE(app.MainWindow()->isVisible());
    EXPECT_EQ(app.MainWindow()->SelSeries->currentText(), "Summer");
    EXPECT_TRUE(app.MainWindow()->windowTitle().startsWith("Corvane Sailtally   "));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SailtallyAppTest, SecondCopyIsToldAndOpensNothing)
{
    SailtallyApp first(ui, LockFile());
    ASSERT_TRUE(first.Start());
    // Whatever the first start showed is dropped, so the single message counted below can only
    // come from the second copy.
    messages.shown.clear();

    UiRecorder secondUi;
    // No message about this other data file may appear: the one message expected below is about
    // the running copy.
    secondUi.userSettings = {{"DataFile", programFolder + "/Data/Missing.db"}};
    SailtallyApp second(secondUi, LockFile());
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(second.MainWindow(), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].text, "Corvane Sailtally is already running");
    EXPECT_TRUE(secondUi.helpFile.isEmpty()); // no window was activated
}

TEST_F(SailtallyAppTest, LockOfACopyThatDiedIsTakenOver)
{
    QFile stale(LockFile());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("2147483000\nsailtally\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing writes out the buffered text, so Start meets a complete lock file that names this
    // machine as its host.
    stale.close();
    SailtallyApp app(ui, LockFile());
    EXPECT_TRUE(app.Start());
}
