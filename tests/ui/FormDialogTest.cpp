// The one closing path of the dialogs: Escape does nothing, every other way asks the veto once,
// and the window's own close after a save asks nothing.
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

#include "Controls.h"
#include "FormDialog.h"

namespace {
class VetoForm : public FormDialog
{
public:
    VetoForm()
    {
        tName = NewTextBox(this, "tName", 0, "");
        cmdSave = NewButton(this, "cmdSave", "Save", "");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(tName);
        layout->addWidget(cmdSave);
        connect(this, &QDialog::rejected, this, [this] { ++rejections; });
    }
    QLineEdit* tName;
    QPushButton* cmdSave;
    int asked = 0;
    int rejections = 0;
    std::function<bool()> veto = [] { return true; };

protected:
    bool QueryClose() override
    {
        ++asked;
        return veto();
    }
};

class FormDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    VetoForm form;
};
} // namespace

TEST_F(FormDialogTest, EscapeInATextBoxOrOnAButtonLeavesTheDialogOpen)
{
    for (QWidget* focus : std::initializer_list<QWidget*>{form.tName, form.cmdSave}) {
        focus->setFocus();
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.asked, 0);
    EXPECT_EQ(form.rejections, 0);
}

TEST_F(FormDialogTest, CloseBoxAndRejectAskTheVetoAndARefusalKeepsTheWindowOpen)
{
    form.veto = [] { return false; };
    EXPECT_FALSE(form.windowHandle()->close()); // the close box's road
    form.reject();
    EXPECT_FALSE(form.close());
    EXPECT_EQ(form.asked, 3);
    EXPECT_TRUE(form.isVisible());

    form.veto = [] { return true; };
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.asked, 4);
    EXPECT_EQ(form.rejections, 1);
}

TEST_F(FormDialogTest, ClosingByCodeAsksNothingAlsoInsideTheVeto)
{
    form.CloseForm();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.asked, 0);

    // Close box -> save question -> save -> the save closes the window itself.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.veto = [this] {
        form.reject(); // a second way in while the veto runs waits for its answer
        EXPECT_TRUE(form.isVisible());
        form.CloseForm();
        return true;
    };
    EXPECT_TRUE(form.windowHandle()->close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.asked, 1);
    EXPECT_EQ(form.rejections, 2); // one per closing
}
