// Sailtally: the race officer's results program.
#include <QApplication>
#include <QSettings>

#include "Common.h"
#include "MessageBoxPresenter.h"
#include "clResults.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MessageBoxPresenter presenter;
    SetMessagePresenter(&presenter);

    QSettings settings(QStringLiteral("CorvaneResults"), QStringLiteral("CorvaneResults"));
    settings.beginGroup(QStringLiteral("Startup"));
    DataFile = settings.value(QStringLiteral("DataFile")).toString();
    if (DataFile.isEmpty())
        DataFile = DefaultDataFile();
    HelpFolder = DefaultHelpFolder();
    ReportPath = settings.value(QStringLiteral("ReportPath")).toString();
    if (ReportPath.isEmpty())
        ReportPath = DefaultReportPath();

    clResults results;
    QString version;
    QString sMsg = results.GetSetting(QStringLiteral("Version"), version);
    if (sMsg.isEmpty())
        sMsg = "I-Opened " + DataFile + " (schema " + version + ")";
    ShowMessage(sMsg);
    results.cn.Close();
    return 0;
}
