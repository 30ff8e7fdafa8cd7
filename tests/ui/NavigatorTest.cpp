// The navigator: each opening builds its window anew and runs it, knows it is open until it has
// closed, and lets the opener refresh once afterwards; windows not built yet are only named.
#include <QLineEdit>
#include <QVBoxLayout>

#include "Controls.h"
#include "FormDialog.h"
#include "WindowFixture.h"

namespace {
// A dialog that counts its activations and can open another probe over itself.
class Probe : public FormDialog
{
public:
    explicit Probe(QWidget& opener) : FormDialog(&opener)
    {
        tName = NewTextBox(this, "tName", 0, "");
        (new QVBoxLayout(this))->addWidget(tName);
    }
    void Form_Activate() override { ++activations; }
    QLineEdit* tName;
    int activations = 0;
};

class ProbeNavigator : public WindowNavigator
{
public:
    using WindowNavigator::WindowNavigator;
    void ShowProbe(const QString& name, QWidget& opener)
    {
        Open(name, opener, std::make_unique<Probe>(opener));
    }
};

// The main window's refreshes are seen by the help file it sets each time.
class NavigatorTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        probes = std::make_unique<ProbeNavigator>(*results, ui);
        RunOpenings(*probes);
        StartMain();
    }
    void TearDown() override
    {
        main.reset();
        probes.reset();
        WindowFixture::TearDown();
    }
    std::unique_ptr<ProbeNavigator> probes;
};
} // namespace

TEST_F(NavigatorTest, NestedOpeningsRefreshEachOpenerOnceAfterItsWindowCloses)
{
    int outerAfterInner = -1;
    Probe* outerSeen = nullptr;
    Drive<Probe>("outer", [&](Probe& outer) {
        outerSeen = &outer;
        EXPECT_TRUE(probes->IsOpen("outer"));
        EXPECT_EQ(probes->OpenWindow<Probe>("outer"), &outer);
        const int before = outer.activations;
        Drive<Probe>("inner", [&](Probe& inner) {
            EXPECT_TRUE(probes->IsOpen("inner"));
            EXPECT_EQ(inner.parentWidget(), &outer);
        });
        probes->ShowProbe("inner", outer);
        EXPECT_FALSE(probes->IsOpen("inner"));
        outerAfterInner = outer.activations - before;
        ui.helpFile.clear();
    });
    probes->ShowProbe("outer", *main);
    EXPECT_EQ(outerAfterInner, 1);
    EXPECT_FALSE(probes->IsOpen("outer"));
    EXPECT_EQ(probes->OpenWindow<Probe>("outer"), nullptr);
    EXPECT_EQ(ui.helpFile, programFolder + "/Help/ST help.chm"); // the main window refreshed
    EXPECT_EQ(opened, QStringList({"outer", "inner"}));
    EXPECT_TRUE(main->isActiveWindow());
}

TEST_F(NavigatorTest, SameWindowTwiceFindsItsOwnActionAndANewWindow)
{
    std::vector<Probe*> seen;
    for (const char* text : {"first", "second"})
        Drive<Probe>("probe", [&, text](Probe& w) {
            seen.push_back(&w);
            EXPECT_EQ(QGuiApplication::focusWindow(), w.windowHandle()); // keys reach it
            EXPECT_TRUE(w.tName->text().isEmpty()); // nothing kept from the first opening
            w.tName->setText(text);
            w.CloseForm();
        });
    probes->ShowProbe("probe", *main);
    probes->ShowProbe("probe", *main);
    ASSERT_EQ(seen.size(), 2u);
    probes->ShowProbe("probe", *main); // no action left: recorded and closed, never shown
    EXPECT_EQ(opened, QStringList({"probe", "probe", "probe"}));
}

TEST_F(NavigatorTest, ANewBoatWithoutAnOpenEntriesWindowChangesNothing)
{
    SelectedId = 5;
    navigator->ShowNewBoat(3);
    EXPECT_EQ(SelectedId, 5);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}
