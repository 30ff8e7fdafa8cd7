// The control helpers every window uses, each driven the way Qt's default goes wrong.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Controls.h"
#include "FormDialog.h"
#include "WindowFixture.h"
#include "WindowTesting.h"

namespace {
// A dialog with one control of each kind, shown and active.
class Form : public FormDialog
{
public:
    // The numeric arguments are the typing limits the tests measure: MaxTyped gives back 10 for
    // tFirst and 255 for tNote.
    Form()
    {
        tFirst = NewTextBox(this, "tFirst", 10, "first");
        SelName = NewEditableList(this, "SelName", 0, "names");
        tNote = NewNoteBox(this, "tNote", 255, "note");
        listLines = new QListWidget(this);
        cmdOK = NewButton(this, "cmdOK", "OK", "ok");
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{tFirst, SelName, tNote, listLines, cmdOK})
            layout->addWidget(w);
        // Chained pair by pair, so Tab leads from tFirst through SelName, tNote and listLines to
        // cmdOK. Tests that press Tab count on these neighbours.
        setTabOrder(tFirst, SelName);
        setTabOrder(SelName, tNote);
        setTabOrder(tNote, listLines);
        setTabOrder(listLines, cmdOK);
    }
    QLineEdit* tFirst;
    QComboBox* SelName;
    QPlainTextEdit* tNote;
    QListWidget* listLines;
    QPushButton* cmdOK;
};

class ControlsTest : public testing::Test
{
protected:
    // Keys and focus changes need an active window, so a test body does not start until the form
    // has become active. A failed assertion here skips the body.
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Sends the key to the window rather than to a control, so Qt routes it to whichever control
    // has the focus, as it does for a real key press. Set the focus before calling.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
    // Types one key click per character up to the terminating zero, by the same route as Key. A
    // typing limit or key filter therefore sees single keys, not a whole text.
    void Type(const char* text)
    {
        for (const char* c = text; *c != 0; ++c)
            QTest::keyClick(form.windowHandle(), *c);
    }
    // googletest builds a new fixture for each test, so items, hooks and limits put on these
    // controls do not carry over.
    Form form;
};
} // namespace

TEST_F(ControlsTest, EnterFilterDropsTheKeyOrLeavesItToTheControl)
{
    // returnPressed comes from the line edit itself, so its count tells whether the key got past
    // the filter.
    QSignalSpy returns(form.tFirst, &QLineEdit::returnPressed);
    int ran = 0;
    OnEnter(form.tFirst, true, [&] { ++ran; });
    form.tFirst->setFocus();
    Key(Qt::Key_Return);
    // The keypad's Enter is a different key and carries KeypadModifier. The filter has to accept
    // that modifier while leaving Shift+Return alone.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(returns.count(), 0); // dropped: the box never saw it

    Key(Qt::Key_Return, Qt::ShiftModifier); // another modifier: left alone
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(returns.count(), 1);

    // The list emits itemActivated when it handles Return on its current item, which is why a row
    // is made current first. With `false` both the handler and the list get the key.
    QSignalSpy listReturns(form.listLines, &QListWidget::itemActivated);
    form.listLines->addItem("one");
    form.listLines->setCurrentRow(0);
    int listRan = 0;
    OnEnter(form.listLines, false, [&] { ++listRan; });
    form.listLines->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(listRan, 1);
    EXPECT_EQ(listReturns.count(), 1); // left to the control afterwards
}

TEST_F(ControlsTest, EnterOnAFocusedButtonClicksItOnceAndReturnInABoxClicksNothing)
{
    // Push buttons in a QDialog are auto-default in Qt, so Return in a text box could click one of
    // them. The count must grow with the button focused and stand still with the box focused.
    QSignalSpy clicks(form.cmdOK, &QPushButton::clicked);
    form.cmdOK->setFocus();
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 2);

    // Having had the focus does not make it the default for Return elsewhere.
    form.tFirst->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(form.cmdOK->isDefault());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ControlsTest, TypingInAnEditableListDeselectsWithoutRunningTheHandler)
{
    AddListItem(form.SelName, "Sea Breeze", 1);
    AddListItem(form.SelName, "Seagull", 2);
    // The spy starts after the entries are added, so the one selection below is the base count for
    // the rest of the test.
    QSignalSpy selections(form.SelName, &QComboBox::currentIndexChanged);
    form.SelName->setCurrentIndex(1);
    ASSERT_EQ(selections.count(), 1);

    form.SelName->setFocus();
    // The caret stands after "Sea" in "Seagull". Typing x there must give "Seaxgull" with the
    // caret at 4, which shows that dropping the selection disturbs neither text nor caret.
    form.SelName->lineEdit()->setCursorPosition(3);
    Type("x");
    EXPECT_EQ(form.SelName->currentIndex(), -1);
    EXPECT_EQ(form.SelName->currentText(), "Seaxgull");
    EXPECT_EQ(form.SelName->lineEdit()->cursorPosition(), 4);
    EXPECT_EQ(selections.count(), 1);

    // Enter adds nothing; the entry's exact text re-selects nothing, on Enter or leaving.
    form.SelName->setEditText("Seagull");
    // By default an editable combo box may insert its text or select a matching entry on Return.
    // The count of entries, the index and the signal count rule out both.
    Key(Qt::Key_Return);
    form.tFirst->setFocus();
    EXPECT_EQ(form.SelName->count(), 2);
    EXPECT_EQ(form.SelName->currentIndex(), -1);
    EXPECT_EQ(selections.count(), 1);

    // No completion: "sea" stays "sea".
    form.SelName->setFocus();
    form.SelName->clearEditText();
    // Qt's own completer would extend this to a matching entry such as "Sea Breeze".
    Type("sea");
    EXPECT_EQ(form.SelName->currentText(), "sea");

    // Choosing the entry shown before typing is a selection again.
    form.SelName->setCurrentIndex(1);
    // Setting index 1 is a change because typing had moved the index to -1. Had it stayed at 1, Qt
    // would have emitted nothing and the handler would have missed the choice.
    EXPECT_EQ(selections.count(), 2);
}

TEST_F(ControlsTest, UncheckOptionsLeavesNoneCheckedAndTheGroupExclusive)
{
    QButtonGroup group;
    // Both buttons are children of the form but live on the stack. They go before the fixture's
    // form does, and a destroyed child leaves its parent, so nothing is deleted twice.
    QRadioButton a("a", &form), b("b", &form);
    group.addButton(&a, 0);
    group.addButton(&b, 1);
    b.setChecked(true);
    // An exclusive group does not let its checked button be unchecked, so a plain
    // setChecked(false) would leave b on.
    UncheckOptions(&group);
    EXPECT_EQ(group.checkedId(), -1);
    EXPECT_TRUE(group.exclusive());
    UncheckOptions(&group); // none checked: nothing to do
    a.setChecked(true);
    b.setChecked(true);
    // Checking b clears a in an exclusive group alone, so this tests the behaviour as well as the
    // flag.
    EXPECT_FALSE(a.isChecked());
}

TEST_F(ControlsTest, SelectItemDataMissChangesAndRunsNothing)
{
    QSignalSpy empty(form.SelName, &QComboBox::currentIndexChanged);
    EXPECT_FALSE(SelectItemData(form.SelName, 7)); // an empty list
    EXPECT_EQ(empty.count(), 0);

    AddListItem(form.SelName, "Fast", 7);
    AddListItem(form.SelName, "Slow", 9);
    QSignalSpy selections(form.SelName, &QComboBox::currentIndexChanged);
    EXPECT_TRUE(SelectItemData(form.SelName, 9));
    EXPECT_EQ(form.SelName->currentIndex(), 1);
    // A miss keeps row 1 selected instead of clearing the list, and returns false so that the
    // caller can tell.
    EXPECT_FALSE(SelectItemData(form.SelName, 8));
    EXPECT_EQ(form.SelName->currentIndex(), 1);
    EXPECT_EQ(selections.count(), 1);

    // Constructing the item with the list as parent adds it at once and gives the list ownership.
    auto* line = new QListWidgetItem("Spring 1", form.listLines);
    line->setData(Qt::UserRole, 12);
    EXPECT_FALSE(SelectItemData(form.listLines, 13));
    EXPECT_EQ(SelectedLine(form.listLines), nullptr);
    EXPECT_TRUE(SelectItemData(form.listLines, 12));
    EXPECT_EQ(SelectedLine(form.listLines), line);
}

TEST_F(ControlsTest, SelectedLineIsNoneAfterTabIntoTheListOrCtrlClickOnTheOnlyLine)
{
    EXPECT_EQ(SelectedLine(form.listLines), nullptr); // an empty list
    form.listLines->addItems({"one", "two"});
    form.tNote->setFocus();
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.listLines);
    ASSERT_EQ(form.listLines->currentRow(), 0); // Qt's current row, not a selection
    EXPECT_EQ(SelectedLine(form.listLines), nullptr);

    // The row's rectangle is in viewport coordinates, so the clicks go to the viewport and not to
    // the list widget.
    const QRect first = form.listLines->visualItemRect(form.listLines->item(0));
    QTest::mouseClick(form.listLines->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(SelectedLine(form.listLines), form.listLines->item(0));
    // Ctrl+click takes the highlight off while the line can remain current. Going by the current
    // item would still report a line here.
    QTest::mouseClick(form.listLines->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      first.center());
    EXPECT_EQ(SelectedLine(form.listLines), nullptr);
}

TEST_F(ControlsTest, TickHandlerRunsForTicksOnly)
{
    std::vector<int> ticked;
    OnTick(form.listLines, [&](int row) { ticked.push_back(row); });
    auto* line = new QListWidgetItem("Spring 1", form.listLines);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
    ticked.clear(); // adding a line with its box counts no tick
    // These three calls make the list report a changed item just as a tick does, so the handler
    // has to be told apart by the check state.
    line->setText("Spring 2");
    line->setFlags(line->flags() & ~Qt::ItemIsEditable);
    line->setData(Qt::UserRole, 5);
    EXPECT_TRUE(ticked.empty());

    line->setCheckState(Qt::Checked);
    EXPECT_EQ(ticked, std::vector<int>{0});
    const QRect box = form.listLines->visualItemRect(line);
    // Half a row height in from the left edge lands on the check box: in a row 20 pixels high, 10
    // pixels in and halfway down.
    QTest::mouseClick(form.listLines->viewport(), Qt::LeftButton, {},
                      QPoint(box.left() + box.height() / 2, box.center().y()));
    EXPECT_EQ(line->checkState(), Qt::Unchecked);
    // Unticking counts as well: row 0 is reported once for the change to checked and once for the
    // change back.
    EXPECT_EQ(ticked, (std::vector<int>{0, 0}));
}

TEST_F(ControlsTest, TypingLimitKeepsCodeTextWholeAndStopsTypingAndPasting)
{
    // The stored text has 23 characters against a limit of 10. QLineEdit's own maximum length
    // would cut it in setText, and a later save would then lose the end.
    EXPECT_EQ(MaxTyped(form.tFirst), 10);
    const QString stored = "Sea Breeze of Lymington"; // longer than the limit
    form.tFirst->setText(stored);
    EXPECT_EQ(form.tFirst->text(), stored);

    form.tFirst->setFocus();
    form.tFirst->end(false);
    Type("x");
    QApplication::clipboard()->setText("more");
    form.tFirst->paste();
    EXPECT_EQ(form.tFirst->text(), stored);
    // Deleting must work even while the text is still over the limit.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(form.tFirst->text(), stored.chopped(1));

    form.tFirst->clear();
    // Twelve letters are typed and the first ten stay.
    Type("abcdefghijkl");
    EXPECT_EQ(form.tFirst->text(), "abcdefghij");
    form.tFirst->clear();
    QApplication::clipboard()->setText("line one\nline two");
    form.tFirst->paste(); // too long with its line break: refused whole
    EXPECT_EQ(form.tFirst->text().size(), 0);
}

TEST_F(ControlsTest, NoteBoxLimitsTypingAndPastingTabMovesOnReturnStartsALine)
{
    EXPECT_EQ(MaxTyped(form.tNote), 255);
    form.tNote->setFocus();
    Type("ab");
    Key(Qt::Key_Return);
    Type("c");
    EXPECT_EQ(form.tNote->toPlainText(), "ab\nc");

    form.tNote->setPlainText(QString(254, 'n'));
    form.tNote->moveCursor(QTextCursor::End);
    // With 254 characters there is room for one more: x goes in, y is dropped.
    Type("xy");
    EXPECT_EQ(form.tNote->toPlainText().size(), 255);
    QApplication::clipboard()->setText(QString(40, 'p'));
    form.tNote->selectAll();
    form.tNote->paste(); // replaces the whole text: fits
    EXPECT_EQ(form.tNote->toPlainText(), QString(40, 'p'));
    QApplication::clipboard()->setText(QString(300, 'q'));
    // Nothing is selected after the previous paste, so 40 + 300 characters would exceed 255. The
    // paste is refused whole, not cut to fit.
    form.tNote->paste();
    EXPECT_EQ(form.tNote->toPlainText(), QString(40, 'p'));

    // A plain text edit would by default insert a tab character here.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.listLines);
    EXPECT_EQ(form.tNote->toPlainText(), QString(40, 'p'));
}

TEST_F(ControlsTest, FocusHooksRunOnlyForMovesBetweenControlsOfTheWindow)
{
    int got = 0;
    int lost = 0;
    OnGotFocus(form.tFirst, [&] { ++got; });
    OnLostFocus(form.tFirst, [&] { ++lost; });
    form.tNote->setFocus(); // from the box that had the first focus
    form.tFirst->setFocus();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(got, 1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(lost, 2);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(got, 2);

    // A window that is activated again, a popup, a focus that goes nowhere: nothing runs.
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        WindowFixture::SendFocus(form.tFirst, QEvent::FocusIn, reason);
        WindowFixture::SendFocus(form.tFirst, QEvent::FocusOut, reason);
    }
    // Losing the focus without another control gaining it is not a move, so the lost count stays
    // at 2.
    form.tFirst->clearFocus(); // no widget takes the focus
    EXPECT_EQ(got, 2);
    EXPECT_EQ(lost, 2);

    // A message box opening and closing over the window.
    form.tFirst->setFocus();
    got = lost = 0;
    // Must be set up before the box opens, because information() does not return until the box is
    // closed.
    WindowFixture::WhenModal(
        [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
    QMessageBox::information(&form, "Sailtally", "Boat details saved");
    // Lets focus events still queued from the closing box arrive before the counts are read.
    QApplication::processEvents();
    EXPECT_EQ(got, 0);
    EXPECT_EQ(lost, 0);
}

TEST_F(ControlsTest, LinkLabelRunsOnALeftClickOnlyAndTakesNoFocus)
{
    QLabel* link = NewLinkLabel(&form, "ListBoats", "List boats owned", "boats");
    // The form is already on screen, and a child added to a visible parent stays hidden until
    // shown.
    link->show();
    int clicks = 0;
    OnLinkClick(link, [&] { ++clicks; });
    EXPECT_EQ(link->toolTip(), "boats");
    EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(link, Qt::RightButton);
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5)); // released off the label
    QTest::mouseRelease(link, Qt::LeftButton);                     // a release without a press
    link->setEnabled(false);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    form.cmdOK->setFocus();
    // cmdOK ends the chain and the label was created after it, so a label that took focus would be
    // among the next stops.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), link);
}

TEST_F(ControlsTest, SortedFillOrdersAsTheSortedInsertAndSelectsAndRunsNothing)
{
    // Names that differ just in case, and out of order, so that both the case rule and the order
    // among equals show up.
    const std::vector<ListEntry> entries = {
        {"baker, Bob", 1}, {"Archer, Ann", 2}, {"Baker, Bob", 3}, {"ARCHER, ANN", 4},
        {"Cole, Cat", 5},  {"abbot, Al", 6},   {"Baker, bob", 7},
    };
    QComboBox inserted;
    for (const ListEntry& entry : entries)
        AddSortedListItem(&inserted, entry.text, entry.itemData);

    // An old selected entry makes the fill clear a live selection, the moment when a combo box
    // would normally emit a change.
    AddListItem(form.SelName, "Old", 99);
    form.SelName->setCurrentIndex(0);
    QSignalSpy selections(form.SelName, &QComboBox::currentIndexChanged);
    FillSortedList(form.SelName, entries);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(form.SelName->currentIndex(), -1);
    ASSERT_EQ(form.SelName->count(), int(entries.size()));
    // The one-by-one sorted insert serves as the reference, so both ways of filling must agree on
    // text and on data.
    for (int i = 0; i < inserted.count(); ++i) {
        EXPECT_EQ(form.SelName->itemText(i), inserted.itemText(i)) << i;
        EXPECT_EQ(form.SelName->itemData(i), inserted.itemData(i)) << i;
    }
    EXPECT_EQ(form.SelName->itemData(0), 6);
    EXPECT_EQ(form.SelName->itemData(1), 2); // equal texts in the order given
    EXPECT_EQ(form.SelName->itemData(2), 4);

    FillSortedList(form.SelName, {});
    EXPECT_EQ(form.SelName->count(), 0);
    EXPECT_EQ(selections.count(), 0);
}

TEST_F(ControlsTest, FixedWidthFontGivesEveryCharacterOneWidth)
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    EXPECT_TRUE(HasOneAdvanceWidth(FixedWidthFont(), {}));
    if (HasOneAdvanceWidth(system, {})) // whatever Qt's fixedPitch() says of it
        EXPECT_EQ(FixedWidthFont(), system);

    // Where the system's "monospace" is a proportional font, another font is chosen.
    const QFont proportional = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // If this font were fixed-width already, OneWidthFont would have nothing to replace and the
    // checks below would show nothing.
    ASSERT_FALSE(HasOneAdvanceWidth(proportional, {}));
    const QFont chosen = OneWidthFont(proportional);
    EXPECT_TRUE(HasOneAdvanceWidth(chosen, {}));
    EXPECT_EQ(chosen.pointSizeF(), proportional.pointSizeF());
}
