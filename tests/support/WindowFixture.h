// The harness of the window tests: a fresh program folder and data file (EngineFixture), the
// desktop replaced by a UiRecorder, and a navigator whose openings are recorded and, when a
// test asks, driven instead of waiting for a user. Windows run offscreen (ui_tests' main).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "EngineFixture.h"
#include "ReportDefinitions.h"
#include "TextPrinter.h"
#include "UiRecorder.h"
#include "WindowNavigator.h"
#include "frmMain.h"

class WindowFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Reports.fill(ReportDef{}); // the definitions are read once per run: each test starts anew
        navigator = std::make_unique<WindowNavigator>(*results, ui);
        RunOpenings(*navigator);
    }

    // Makes `nav`'s openings recorded and, where a test asks, driven.
    void RunOpenings(Navigator& nav)
    {
        nav.SetRunner([this](const QString& name, QDialog& window, QWidget& opener) {
            opened << name;
            auto driven = drives.find(name);
            if (driven != drives.end() && !driven->second.empty()) {
                auto action = std::move(driven->second.front());
                driven->second.pop_front();
                RunDriven(window, opener, action);
            } else if (onOpen) {
                onOpen(name, &window);
            }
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

    // What to do with the next opening of the window `name` (instead of a user): the window is
    // shown and active when `action` runs with it typed, and closed afterwards if still open;
    // then its opener is the active window again. Each call serves one opening, in order.
    template <class Window, class Action> void Drive(const QString& name, Action action)
    {
        drives[name].push_back([name, action](QDialog& window) mutable {
            auto* typed = dynamic_cast<Window*>(&window);
            ASSERT_NE(typed, nullptr) << name.toStdString() << " is another type of window";
            action(*typed);
        });
    }

    // Opens the window `name` with the main window's `button` (starting the main window when it
    // is not there yet) and runs `action` with it; fails the test when the window did not open.
    template <class Window, class Action>
    void OpenFromMain(QPushButton* frmMain::*button, const QString& name, Action action)
    {
        frmMain& m = main ? *main : StartMain();
        bool ran = false;
        Drive<Window>(name, [&](Window& w) {
            ran = true;
            action(w);
        });
        (m.*button)->click();
        EXPECT_TRUE(ran) << name.toStdString() << " did not open";
    }

public:
    // Keys through the window, so that they take the real road to its focus widget.
    static void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.window()->windowHandle(), key, modifiers);
    }
    static void Type(QWidget& window, const QString& text)
    {
        for (const char c : text.toLatin1())
            QTest::keyClick(window.window()->windowHandle(), c);
    }
    // A button pressed as the user does: a mouse click, which gives it the focus, or Return
    // while it has the focus.
    static void Press(QPushButton* button, bool byReturn)
    {
        if (!byReturn) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        button->setFocus();
        Key(*button, Qt::Key_Return);
    }

    // A focus event with a reason the offscreen platform never produces (a window activated,
    // a popup opened), sent straight to `control`.
    static void SendFocus(QWidget* control, QEvent::Type type, Qt::FocusReason reason)
    {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(control, &event);
    }

    // Runs `act` with the next modal window (a real message box) once it is shown; the modal
    // is closed afterwards in any case, and given up after `timeoutMs`, so that a failing check
    // inside `act` can never leave exec() waiting.
    static void WhenModal(std::function<void(QWidget*)> act, int timeoutMs = 5000)
    {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, act, timeoutMs, waited = 0]() mutable {
            QWidget* modal = QApplication::activeModalWidget();
            waited += 10;
            if (modal == nullptr && waited < timeoutMs)
                return;
            timer->stop();
            timer->deleteLater();
            if (modal == nullptr) {
                ADD_FAILURE() << "no modal window appeared";
                return;
            }
            const auto closeIt = qScopeGuard([modal] {
                if (modal->isVisible())
                    modal->close();
            });
            act(modal);
        });
        timer->start(10);
    }

protected:
    UiRecorder ui;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<frmMain> main;
    // The windows opened through the navigator, by name, in order.
    QStringList opened;
    // What a test does with a window that opens and has no Drive action; unset: it closes at
    // once, never shown.
    std::function<void(const QString& name, QDialog* window)> onOpen;

private:
    static void RunDriven(QDialog& window, QWidget& opener,
                          const std::function<void(QDialog&)>& action)
    {
        window.show();
        EXPECT_TRUE(WaitForFocusWindow(window)) << window.objectName().toStdString();
        action(window);
        if (window.isVisible())
            window.done(QDialog::Rejected); // past any veto: the test has done with it
        QWidget* openerWindow = opener.window();
        if (openerWindow->isVisible())
            EXPECT_TRUE(WaitForFocusWindow(*openerWindow));
    }

    // Activates `window` and waits until it takes the keys. qWaitForWindowActive alone is not
    // enough for a dialog over another window: Qt counts it active while its opener still is.
    static bool WaitForFocusWindow(QWidget& window)
    {
        window.activateWindow();
        return QTest::qWaitFor(
            [&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
    }

    std::map<QString, std::deque<std::function<void(QDialog&)>>> drives;
};
