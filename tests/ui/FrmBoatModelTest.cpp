// The boat model dialog: adding and correcting a model, its checks, and the boats window's
// model list afterwards.
#include <QApplication>

#include "BoatsFixture.h"
#include "Controls.h"
#include "frmBoatModel.h"

// The action runs while the model dialog is up. The after fields are filled once the dialog's
// button click returns, because the boats window is only reachable inside the WithBoats callback;
// tests check them after WithDialog returns.
class FrmBoatModelTest : public BoatsFixture
{
protected:
    // Opens the dialog from the boats window: Add, or Edit of `model`.
    template <class Action> void WithDialog(int model, Action action)
    {
        WithBoats([&](frmBoatDetail& w) {
            boats = &w;
            // The action is registered before either button is clicked, since the click opens the
            // dialog and does not return until the action has run.
            Drive<frmBoatModel>("frmBoatModel", action);
            if (model == 0) {
                w.cmdAddModel->click();
            } else {
                // Editing works on the model selected in the list, so the selection has to be made
                // before the click.
                SelectItemData(w.SelModel, model);
                w.cmdEditModel->click();
            }
            afterModel = Selected(w.SelModel);
            afterText = w.SelModel->currentText();
            okAfter = w.cmdOK->isEnabled();
        });
    }
    frmBoatDetail* boats = nullptr;
    int afterModel = 0;
    QString afterText;
    bool okAfter = false;
};

TEST_F(FrmBoatModelTest, AddNameOnlyStoresZerosAndSelectsTheNewModel)
{
    WithDialog(0, [&](frmBoatModel& d) {
        EXPECT_EQ(d.windowTitle(), "Model of boat");
        EXPECT_EQ(SelectedId, -1);
        const ControlRow table[] = {
            {d.tModel, "tModel", "", "Model of boat", 30},
            {d.tLOA, "tLOA", "", "Length in metres", 5},
            {d.tDraft, "tDraft", "", "Draft in metres", 10},
            {d.cmdOK, "cmdOK", "OK", "Save the details", 0},
            {d.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes", 0},
        };
        CheckControls(table);
        for (QLineEdit* box : {d.tModel, d.tLOA, d.tDraft})
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
        // Walks the focus chain from the box that has the focus on opening. Five steps must give
        // exactly these names in this order, so another widget slipped in between would fail the
        // walk.
        QWidget* at = QApplication::focusWidget();
        for (const char* name : {"tModel", "tLOA", "tDraft", "cmdOK", "cmdCancel"}) {
            EXPECT_EQ(at->objectName(), name);
            at = at->nextInFocusChain();
        }
        d.tModel->setText("Wayfarer");
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    // RecordTable is indexed by column, then row: row(1, 0) is the LOA of the first record. The
    // row count is asserted first because the later reads need that record.
    const RecordTable row =
        club->Rows("SELECT Id, LOA, Draft FROM BoatType WHERE Model = 'Wayfarer'");
    ASSERT_EQ(row.Rows(), 1);
    EXPECT_EQ(row(1, 0).toDouble(), 0);
    EXPECT_EQ(row(2, 0).toDouble(), 0);
    EXPECT_EQ(afterModel, row(0, 0).toInt());
    EXPECT_EQ(afterText, "Wayfarer");
    EXPECT_TRUE(okAfter);
    EXPECT_EQ(SelectedId, -1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoatModelTest, ChecksRefuseTheFirstBadBoxAndStoreWhatPasses)
{
    // The third case has all three boxes bad and expects the name message, which pins the name
    // check ahead of the number checks. Messages are compared exactly, including the leading space
    // in the LOA text.
    const struct
    {
        QString model, loa, draft, message;
        const char* focus;
    } cases[] = {
        {"Solo", "4.8m", "", " The LOA is not a valid number", "tLOA"},
        {"Solo", "", "x", "The draft is not a valid number", "tDraft"},
        {"", "4.8m", "x", "Please specify a name for the model of boat", "tModel"},
        {"  ", "", "", "Please specify a name for the model of boat", "tModel"},
    };
    WithDialog(0, [&](frmBoatModel& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message.toStdString());
            // Cleared for each case, so that Shown() must hold this case's message alone.
            messages.shown.clear();
            d.tModel->setText(c.model);
            d.tLOA->setText(c.loa);
            d.tDraft->setText(c.draft);
            d.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList{c.message});
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        }
        // Counted while the dialog is still open: the three models from the fixture are there and
        // no refused attempt added a fourth.
        EXPECT_EQ(club->Count("BoatType"), 3);
        messages.shown.clear();
        // The same dialog must still save after four refusals. Surrounding blanks are dropped, so
        // " Solo " is found as 'Solo' below, and " -1 " is stored as -1: a negative length passes
        // the check.
        d.tModel->setText(" Solo ");
        d.tLOA->setText(" -1 ");
        d.tDraft->setText("0");
        d.cmdOK->click();
    });
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Value("SELECT LOA FROM BoatType WHERE Model = 'Solo'").toDouble(), -1);
}

TEST_F(FrmBoatModelTest, EditShowsTheModelAndRenamingKeepsItsId)
{
    // A draft of zero is shown as "0", not as the blank box that a new model gets.
    WithDialog(topper, [&](frmBoatModel& d) { EXPECT_EQ(d.tDraft->text(), "0"); });
    WithDialog(laser, [&](frmBoatModel& d) {
        EXPECT_EQ(d.tModel->text(), "Laser");
        EXPECT_EQ(d.tLOA->text(), "4.23");
        EXPECT_EQ(d.tDraft->text(), "0.79");
        d.tModel->setText("Laser Std");
        d.tLOA->setText(" 4.82 ");
        d.cmdOK->click();
    });
    EXPECT_EQ(afterModel, laser);
    EXPECT_EQ(afterText, "Laser Std");
    EXPECT_FALSE(okAfter); // still Aurora's saved model
    EXPECT_EQ(club->Count("BoatType"), 3);
    EXPECT_DOUBLE_EQ(club->Value("SELECT LOA FROM BoatType WHERE Id = ?", {laser}).toDouble(),
                     4.82);
    // This local table hides the fixture's pointer of the same name. Column 2 must show the new
    // name for the first boat, as the boat refers to its model by the unchanged id.
    RecordTable boats;
    EXPECT_EQ(results->GetBoats(boats), "");
    EXPECT_EQ(boats(2, 0), "Laser Std");
}
