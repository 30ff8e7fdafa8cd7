// The real UI services on a Linux desktop: message boxes, QSettings, the user's web browser and
// LibreOffice Calc as the spreadsheet program, and F1.
#pragma once

#include <QString>

#include "Help.h"
#include "UiServices.h"

class DesktopServices : public UiServices
{
public:
    bool AskYesNo(const QString& sTitle, const QString& sText) override;
    void ShowList(const QString& sTitle, const QString& sText) override;
    void Beep() override;
    void SetBusy(bool bBusy) override;
    void SetHelpFile(const QString& sFile) override;
    QString HelpFile() const override;

    QString GetUserSetting(const QString& sKey) override;
    void SaveUserSetting(const QString& sKey, const QString& sValue) override;

    void ShowInBrowser(const QString& sFile) override;

    void CloseSpreadsheet() override;
    void StartSpreadsheet(const QString& sCaption) override;
    void OpenInSpreadsheet(const QString& sFile) override;

private:
    QString m_helpFile;
    QString m_calcProgram; // the spreadsheet program made ready for the next file
    qint64 m_calcPid = 0;  // the instance started last; 0 when none
    // F1 for the whole program: needs the QApplication.
    HelpKey m_helpKey{*this};
};
