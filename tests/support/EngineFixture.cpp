/*
 * Gives each test its own program folder, with the engine and the builder on separate connections
 * to one data file, which lets one lock out the other.
 */
#include "EngineFixture.h"

#include <QDir>

#include "Common.h"
#include "DataFileCreation.h"
#include "Database.h"

void EngineFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    programFolder = dir.path();
    SetProgramFolder(programFolder);
    QDir(programFolder).mkpath(QStringLiteral("Reports"));
    QDir(programFolder).mkpath(QStringLiteral("Help"));
    DataFile = DefaultDataFile();
    HelpFolder = DefaultHelpFolder();
    ReportPath = DefaultReportPath();
    SelectedId = 0;
    CreateDataFile(DataFile);
    SetMessagePresenter(&messages);
    results = std::make_unique<clResults>();
    club = std::make_unique<ClubBuilder>(DataFile);
}

void EngineFixture::HoldReadLock()
{
    // This read opens the engine's connection, so that the timeout below applies to it.
    QString value;
    ASSERT_EQ(results->GetSetting(QStringLiteral("Version"), value), "");
    Execute(results->cn, QStringLiteral("PRAGMA busy_timeout = 50"));
    // A plain BEGIN takes no lock in SQLite; the SELECT after it does.
    club->Exec(QStringLiteral("BEGIN"));
    club->Value(QStringLiteral("SELECT count(*) FROM Settings"));
}

void EngineFixture::ReleaseReadLock()
{
    club->Exec(QStringLiteral("COMMIT"));
}

void EngineFixture::TearDown()
{
    club.reset();
    if (results)
        results->cn.Close();
    // The engine goes before its presenter is unset.
    results.reset();
    SetMessagePresenter(nullptr);
}
