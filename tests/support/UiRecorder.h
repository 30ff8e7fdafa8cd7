// Stands in for the desktop in window tests: scripted answers to the Yes/No questions, a
// per-user settings store in memory, and a record of everything that would have been shown,
// opened or started.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

#include "EngineError.h"
#include "UiServices.h"

struct ShownBox
{
    QString title;
    QString text;
};

class UiRecorder : public UiServices
{
public:
    bool AskYesNo(const QString& sTitle, const QString& sText) override
    {
        questions.push_back({sTitle, sText});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << sText.toStdString();
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void ShowList(const QString& sTitle, const QString& sText) override
    {
        lists.push_back({sTitle, sText});
    }
    void Beep() override { ++beeps; }
    void SetBusy(bool bBusy) override
    {
        busy += bBusy ? 1 : -1;
        if (bBusy)
            ++busyTimes;
    }
    void SetHelpFile(const QString& sFile) override
    {
        helpFile = sFile;
        ++helpFileSets;
    }
    QString HelpFile() const override { return helpFile; }

    QString GetUserSetting(const QString& sKey) override
    {
        if (brokenUserSettings)
            ThrowFileError(ErrorNumber::PathFileAccess, "The settings store could not be used");
        const auto found = userSettings.find(sKey);
        return found == userSettings.end() ? QString() : found->second;
    }
    void SaveUserSetting(const QString& sKey, const QString& sValue) override
    {
        if (brokenUserSettings)
            ThrowFileError(ErrorNumber::PathFileAccess, "The settings store could not be used");
        userSettings[sKey] = sValue;
        ++userSettingsSaved;
    }

    void ShowInBrowser(const QString& sFile) override
    {
        viewerCalls << "browser " + sFile;
        if (noBrowser)
            throw EngineError(ErrorNumber::CannotCreateObject, kEngineSource, "No web browser");
    }
    void CloseSpreadsheet() override { viewerCalls << QStringLiteral("spreadsheet close"); }
    void StartSpreadsheet(const QString& sCaption) override
    {
        viewerCalls << "spreadsheet start " + sCaption;
        if (noSpreadsheet)
            throw EngineError(ErrorNumber::CannotCreateObject, kEngineSource,
                              "No spreadsheet program");
    }
    void OpenInSpreadsheet(const QString& sFile) override
    {
        viewerCalls << "spreadsheet open " + sFile;
    }

    // Answers to the coming Yes/No questions, in order (true = Yes); a question without one
    // fails the test and is answered No.
    std::deque<bool> answers;
    std::vector<ShownBox> questions;
    std::vector<ShownBox> lists;
    int beeps = 0;
    int busy = 0;      // the busy pointer's depth now
    int busyTimes = 0; // how often it was set
    QString helpFile;
    int helpFileSets = 0; // one per activation of a window that sets its help file
    std::map<QString, QString> userSettings;
    int userSettingsSaved = 0;
    bool brokenUserSettings = false; // the store fails as an unreadable one would
    // The browser and spreadsheet calls in order: "browser FILE", "spreadsheet close",
    // "spreadsheet start CAPTION", "spreadsheet open FILE".
    QStringList viewerCalls;
    bool noBrowser = false;
    bool noSpreadsheet = false; // no spreadsheet program is installed
};
