// The harness of the window tests: a fresh program folder and data file (EngineFixture), the
// desktop replaced by a UiRecorder, and a navigator whose openings are recorded and, when a
// test asks, driven instead of waiting for a user. Windows run offscreen (ui_tests' main).
#pragma once

#include <QDialog>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>

#include "EngineFixture.h"
#include "Navigator.h"
#include "ReportDefinitions.h"
#include "UiRecorder.h"
#include "frmMain.h"

class WindowFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Reports.fill(ReportDef{}); // the definitions are read once per run: each test starts anew
        navigator = std::make_unique<Navigator>(*results, ui);
        navigator->SetRunner([this](const QString& name, QDialog* window) {
            opened << name;
            if (window != nullptr && onOpen)
                onOpen(name, window);
        });
    }

    void TearDown() override
    {
        main.reset();
        navigator.reset();
        EngineFixture::TearDown();
    }

    // Starts the main window on the fixture's data file as the program does: loaded, shown
    // and activated once.
    frmMain& StartMain()
    {
        main = std::make_unique<frmMain>(*results, ui, *navigator);
        main->show();
        main->Form_Activate();
        return *main;
    }

    // Writes the report definition file of the program folder.
    void WriteReportDefinitions(const QString& text)
    {
        QFile file(ReportDefinitionFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // The texts of the messages shown so far, without their kind prefix (as shown).
    QStringList Shown() const
    {
        QStringList texts;
        for (const ShownMessage& message : messages.shown)
            texts << message.text;
        return texts;
    }

    UiRecorder ui;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<frmMain> main;
    // The windows opened through the navigator, by name, in order.
    QStringList opened;
    // What a test does with a window that opens (instead of a user); unset: it closes at once.
    std::function<void(const QString& name, QDialog* window)> onOpen;
};
