// The boats window: the boat on show, its saving, adding and deleting, the model list, the
// owners, the handicap lines and the openings of the model and handicap dialogs.
#include <QApplication>

#include "BoatsFixture.h"
#include "Controls.h"
#include "DefaultLocale.h"
#include "frmBoatModel.h"
#include "frmHandicapDetail.h"

namespace {
// Asked when a changed boat is about to be left. The picking test compares this text with the
// first of its three questions and otherwise only counts them.
const QString kSaveQuestion = QStringLiteral("Do you want to save the changes?");
} // namespace

// gtest builds a new fixture object for each test and runs SetUp on it, so the Ids in aurora,
// laser, tcf97 and the rest are set afresh before each test body. Changes made to `club` before
// WithBoats are there when the window first reads its lists; changes made inside the action reach
// a window that has already read them.
class FrmBoatDetailTest : public BoatsFixture
{
};

TEST_F(FrmBoatDetailTest, OpensOnTheFirstBoatByNameWithItsControls)
{
    // WithBoats hands the action to Drive before it clicks the Boats button, because the action
    // has to be in place when the window opens. What the window leaves behind, such as messages,
    // questions and database rows, is checked after the call.
    WithBoats([&](frmBoatDetail& w) {
        EXPECT_EQ(w.windowTitle(), "Boats");
        EXPECT_EQ(Items(w.SelBoat), QStringList({"Aurora", "Mistral", "Zephyr"}));
        EXPECT_EQ(Selected(w.SelBoat), aurora);
        EXPECT_EQ(w.tName->text(), "Aurora");
        EXPECT_EQ(w.tSailNo->text(), "GBR 7");
        EXPECT_EQ(Selected(w.SelModel), laser);
        EXPECT_EQ(w.SelOwner->currentText(), "Archer, Ann");
        EXPECT_EQ(Items(w.SelModel), QStringList({"Laser", "Mirror", "Topper"}));
        EXPECT_EQ(Items(w.SelOwner), QStringList({"Archer, Ann", "Baker, Bob"}));
        // OK is off as long as the fields hold what was read, and the buttons that add a boat or
        // work on handicaps are on. An edit turns this round, as the test of OK shows.
        EXPECT_FALSE(w.cmdOK->isEnabled());
        for (QPushButton* b : {w.cmdAddBoat, w.cmdAddHC, w.cmdEditHC, w.cmdReviseHC})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(ui.helpFile, programFolder + "/Help/Boats.chm");
        EXPECT_EQ(QApplication::focusWidget(), w.SelBoat);

        // A row may stop early, since the typing limit defaults to 0 and `enabled` to unset.
        // CheckControls compares the limit for text boxes and note boxes alone, so 30 and 10 count
        // here while the 0 of a combo box is not looked at. The caption of a combo box or list is
        // not compared either. No row gives `enabled`, which is why the state of the buttons is
        // checked separately above.
        const ControlRow table[] = {
            {w.SelBoat, "SelBoat", "",
             "Select a boat to view or update its details. To search, type the first letters of "
             "the name or digits of the sail number"},
            {w.tName, "tName", "", "Boat name", 30},
            {w.tSailNo, "tSailNo", "", "Full sail number (for example GBR1234T)", 10},
            {w.SelModel, "SelModel", "",
             "Model of boat. To search, type the first letters of the model"},
            {w.SelOwner, "SelOwner", "",
             "Owner of boat. To search, type the first letter of the surname."},
            {w.listHandicaps, "listHandicaps", "",
             "Handicaps allocated to the boat Click on a handicap to highlight"},
            {w.cmdOK, "cmdOK", "OK", "Save any changes to the boat details"},
            {w.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes"},
            {w.cmdAddBoat, "cmdAddBoat", "Add", "Add a new boat"},
            {w.cmdRemove, "cmdRemove", "Delete",
             "Permanently remove the selected boat from the database"},
            {w.cmdAddModel, "cmdAddModel", "Add", "Add a new model of boat"},
            {w.cmdEditModel, "cmdEditModel", "Edit", "Update the details of the selected model"},
            {w.cmdRemoveModel, "cmdRemoveModel", "Delete",
             "Permanently remove the selected model from the database"},
            {w.cmdAddOwner, "cmdAddOwner", "Add", "Add a new person"},
            {w.cmdAddHC, "cmdAddHC", "Add", "Add a new handicap"},
            {w.cmdEditHC, "cmdEditHC", "Edit",
             "Update the details of the handicap highlighted in the list"},
            {w.cmdReviseHC, "cmdReviseHC", "Revise",
             "Create a revised value for the handicap highlighted in the list and expire the "
             "current value"},
            {w.cSailNum, "cSailNum", "Show sail numbers",
             "Tick this box to view sail numbers and list boats by sail number"},
            {w.cDraft, "cDraft", "Show drafts", "Tick this box to show drafts"},
            {w.ListModels, "ListModels", "List boats of this type",
             "List the boats of the same type as the selected model"},
            {w.ListSeries, "ListSeries", "List series entered",
             "List the series in which the selected boat is entered"},
            {w.lInfo, "lInfo", "", ""},
            {w.lAction, "lAction", "", ""},
            {w.Label1, "Label1", "F1 for Help", ""},
        };
        CheckControls(table);
        EXPECT_FALSE(w.cSailNum->isChecked());
        EXPECT_FALSE(w.cDraft->isChecked());
        EXPECT_FALSE(w.lAction->isVisible());
        EXPECT_FALSE(w.SelBoat->isEditable());
        // The casts give the braces one element type: a QComboBox pointer and a QListWidget
        // pointer do not deduce to a common one. LinesUp finds the real class again with
        // qobject_cast to choose how to read the texts.
        for (QWidget* list :
             {static_cast<QWidget*>(w.SelBoat), static_cast<QWidget*>(w.SelModel),
              static_cast<QWidget*>(w.SelOwner), static_cast<QWidget*>(w.listHandicaps)})
            EXPECT_TRUE(LinesUp(list));
        // Without a focus policy the two links are neither stops for Tab nor able to take the
        // focus when clicked. The walk along the chain below relies on this to pass over them.
        EXPECT_EQ(w.ListModels->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(w.ListSeries->focusPolicy(), Qt::NoFocus);

        const QStringList order = {"SelBoat",     "tName",       "tSailNo",      "SelModel",
                                   "SelOwner",    "cmdOK",       "cmdCancel",    "listHandicaps",
                                   "cmdAddHC",    "cmdEditHC",   "cmdReviseHC",  "cmdAddBoat",
                                   "cmdRemove",   "cmdAddModel", "cmdEditModel", "cmdRemoveModel",
                                   "cmdAddOwner", "cSailNum",    "cDraft"};
        w.cmdOK->setEnabled(true); // every control takes part in the chain
        QWidget* at = w.SelBoat;
        // The name is compared before the step, so the first turn checks SelBoat itself. The inner
        // loop then passes over whatever Tab would not stop at, such as labels and hidden widgets.
        // Qt's focus chain is a ring, so the step after cDraft still finds a widget, but nothing
        // compares it.
        for (const QString& name : order) {
            EXPECT_EQ(at->objectName(), name);
            at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isVisibleTo(&w))
                at = at->nextInFocusChain();
        }
    });
    EXPECT_EQ(opened, QStringList{"frmBoatDetail"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoatDetailTest, HandicapLinesLineUpInTheirPictures)
{
    club->Exec("UPDATE Handicap SET HandicapType = ? WHERE Boat = ? AND Handicap = 1.1",
               {irc, aurora});
    WithBoats([&](frmBoatDetail& w) {
        // The type is padded to 21 characters (8 + 13 for Club TCF, 3 + 18 for IRC). The value
        // fills 21 to 25, and after two spaces the start date stands at 28 to 35 and the expiry at
        // 38. A handicap without an expiry keeps the two spaces and ends there.
        EXPECT_EQ(Lines(w.listHandicaps),
                  QStringList({"Club TCF" + QString(13, ' ') + "0.950  05/03/09  ",
                               "Club TCF" + QString(13, ' ') + "0.970  01/01/08  04/03/09",
                               "IRC" + QString(18, ' ') + "1.100  01/01/10  31/12/10"}));
        // The offsets are the column starts of the lines above. A change to the padding of the
        // lines therefore has to move the headings too, and also the columns 28 and 38 that the
        // date test reads.
        ExpectHeadingsOverColumns(w.listHandicaps,
                                  {{"Type", 0}, {"Value", 21}, {"Starts", 28}, {"Expires", 38}});
        // Mistral has no handicaps, so an empty list shows that Aurora's three lines were removed
        // and not merely added to.
        w.SelBoat->setCurrentIndex(w.SelBoat->findData(mistral));
        EXPECT_EQ(w.listHandicaps->count(), 0);
    });
}

// What the officer reads in the handicap list is what the date boxes take, in every date order.
TEST_F(FrmBoatDetailTest, HandicapDatesReadBackAsTheSameDaysInEveryDateOrder)
{
    // The window is opened anew for each locale while `scope` is alive, so the dates are written
    // and read back under the same setting. A mismatch would show: 5 March 2009 written as
    // 05/03/09 but read month first becomes 3 May. The two dates of 1 January could not reveal
    // this, as they read the same both ways.
    for (const QLocale& locale : DateLocales()) {
        SCOPED_TRACE(locale.name().toStdString());
        const DefaultLocale scope(locale);
        WithBoats([&](frmBoatDetail& w) {
            EXPECT_EQ(DatesAt(w.listHandicaps, 28),
                      QList<QDate>({QDate(2009, 3, 5), QDate(2008, 1, 1), QDate(2010, 1, 1)}));
            // Aurora's first line is 38 characters long, so the eight characters taken from column
            // 38 are an empty string. That gives no date, and DatesAt turns it into the null QDate
            // expected first.
            EXPECT_EQ(DatesAt(w.listHandicaps, 38),
                      QList<QDate>({QDate(), QDate(2009, 3, 4), QDate(2010, 12, 31)}));
        });
    }
}

TEST_F(FrmBoatDetailTest, ShowSailNumbersListsByNumberTextAndKeepsTheBoat)
{
    WithBoats([&](frmBoatDetail& w) {
        w.cSailNum->setChecked(true);
        // The numbers are sorted as text, so 100 comes before 12 and 12 before 7. Each is padded
        // to seven characters, which puts the names in one column.
        EXPECT_EQ(Items(w.SelBoat),
                  QStringList({"100    Zephyr", "12     Mistral", "7      Aurora"}));
        // Aurora moves from the first row to the last, so the selection has to follow the Id and
        // not the row. Rebuilding the list must not count as an edit either, hence OK stays off.
        EXPECT_EQ(Selected(w.SelBoat), aurora);
        EXPECT_EQ(w.tName->text(), "Aurora");
        EXPECT_FALSE(w.cmdOK->isEnabled());
        w.cSailNum->setChecked(false);
        EXPECT_EQ(Items(w.SelBoat), QStringList({"Aurora", "Mistral", "Zephyr"}));
        EXPECT_EQ(Selected(w.SelBoat), aurora);

        // While a boat is being added, the first boat by name takes its place.
        w.cmdAddBoat->click();
        // Add has left no entry selected, so there is no boat to keep. The first row of this list
        // would be Zephyr; Aurora is first by name only. The tick also ends the adding, which is
        // why the boat list is enabled again.
        w.cSailNum->setChecked(true);
        EXPECT_EQ(Selected(w.SelBoat), aurora);
        EXPECT_EQ(w.tName->text(), "Aurora");
        EXPECT_TRUE(w.SelBoat->isEnabled());
    });
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(FrmBoatDetailTest, OkSavesTheTrimmedNameAndRelistsTheBoat)
{
    // A marker planted before the save. The test asks only that the save replaces it, not what the
    // new value is.
    club->Setting("LastModified", "old");
    WithBoats([&](frmBoatDetail& w) {
        w.tName->setText("  Aurora II  ");
        EXPECT_TRUE(w.cmdOK->isEnabled());
        // While a change is unsaved, a new boat or handicap cannot be started; both buttons wait
        // until the save or another way out has settled the edit.
        EXPECT_FALSE(w.cmdAddBoat->isEnabled());
        EXPECT_FALSE(w.cmdAddHC->isEnabled());
        w.cmdOK->click();
        EXPECT_EQ(w.tName->text(), "Aurora II");
        EXPECT_EQ(w.lInfo->text(), "Boat details saved");
        // The entry takes the trimmed name, and the boat is still selected by its Id after the
        // list is filled again.
        EXPECT_EQ(Items(w.SelBoat), QStringList({"Aurora II", "Mistral", "Zephyr"}));
        EXPECT_EQ(Selected(w.SelBoat), aurora);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAddBoat->isEnabled());
    });
    EXPECT_EQ(club->Value("SELECT BoatName FROM Boat WHERE Id = ?", {aurora}), "Aurora II");
    EXPECT_NE(club->Setting("LastModified"), "old");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoatDetailTest, AddSavesANewBoatAndEnablesTheList)
{
    WithBoats([&](frmBoatDetail& w) {
        w.cmdAddBoat->click();
        // The boat list is locked while a boat is being added, so no other boat can be picked over
        // the half-typed one. The save unlocks it and selects the new entry.
        EXPECT_FALSE(w.SelBoat->isEnabled());
        EXPECT_EQ(w.SelBoat->currentIndex(), -1);
        EXPECT_EQ(w.tName->text(), "");
        EXPECT_EQ(w.tSailNo->text(), "");
        EXPECT_EQ(w.SelModel->currentIndex(), -1);
        EXPECT_EQ(w.SelOwner->currentIndex(), -1);
        EXPECT_EQ(w.listHandicaps->count(), 0);
        w.tName->setText("Breeze");
        w.tSailNo->setText("gbr 12-34");
        SelectItemData(w.SelModel, laser);
        SelectItemData(w.SelOwner, bob);
        w.cmdOK->click();
        EXPECT_TRUE(w.SelBoat->isEnabled());
        EXPECT_EQ(w.SelBoat->currentText(), "Breeze");
        EXPECT_EQ(w.lInfo->text(), "Boat details saved");
    });
    const RecordTable row = club->Rows(
        "SELECT FullSailNo, SailNo, BoatType, Owner FROM Boat WHERE BoatName = 'Breeze'");
    // An assertion that stops the test, since the reads below need the record to exist. The first
    // index of `row` is the field and the second the record, so row(1, 0) is SailNo of the only
    // record.
    ASSERT_EQ(row.Rows(), 1);
    EXPECT_EQ(row(0, 0), "gbr 12-34");
    // The full sail number is stored as typed, while SailNo joins its digits: 12 and 34 in "gbr
    // 12-34" become 1234.
    EXPECT_EQ(row(1, 0).toInt(), 1234);
    EXPECT_EQ(row(2, 0).toInt(), laser);
    EXPECT_EQ(row(3, 0).toInt(), bob);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoatDetailTest, AddByClickOrEnterPutsTheTypingIntoTheName)
{
    for (const bool byReturn : {false, true}) {
        SCOPED_TRACE(byReturn);
        WithBoats([&](frmBoatDetail& w) {
            // The text is typed at the window and not set on the box, so it lands in tName only if
            // the button has moved the focus there. Both the click and the Enter key have to do
            // so, and each is tried in a newly opened window.
            Press(w.cmdAddBoat, byReturn);
            Type(w, "Breeze");
            EXPECT_EQ(w.tName->text(), "Breeze");
            EXPECT_EQ(QApplication::focusWidget(), w.tName);
        });
    }
}

TEST_F(FrmBoatDetailTest, SaveChecksRunInOrderAndMoveTheFocus)
{
    // The checks run in the order name, sail number, model, owner and stop at the first that
    // fails. The second case lacks all four and still gives only the message about the name. Texts
    // of spaces alone count as empty.
    const struct
    {
        QString name, sailNo;
        bool model, owner;
        QString message;
        const char* focus;
    } cases[] = {
        {"", "GBR 5", true, true, "Please specify the boat name", "tName"},
        {"   ", "", false, false, "Please specify the boat name", "tName"},
        {"Echo", " ", true, true, "Please specify the sail number", "tSailNo"},
        {"Echo", "GBR 5", false, true, "Please specify the model of boat", "SelModel"},
        {"Echo", "GBR 5", true, false, "Please specify the owner", "SelOwner"},
    };
    WithBoats([&](frmBoatDetail& w) {
        w.cmdAddBoat->click();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message.toStdString());
            // Cleared on each turn so that Shown() holds the message of this case alone. The turns
            // share one window and one started boat, so each sets all four fields, also those that
            // the case leaves valid.
            messages.shown.clear();
            w.tName->setText(c.name);
            w.tSailNo->setText(c.sailNo);
            if (c.model)
                SelectItemData(w.SelModel, laser);
            else
                w.SelModel->setCurrentIndex(-1);
            if (c.owner)
                SelectItemData(w.SelOwner, ann);
            else
                w.SelOwner->setCurrentIndex(-1);
            w.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList{c.message});
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        }
    });
    // The three boats of the fixture: none of the five refused saves wrote a record.
    EXPECT_EQ(club->Count("Boat"), 3);
}

TEST_F(FrmBoatDetailTest, NewBoatWithAKnownSailNumberAsksFirst)
{
    const QString question = QStringLiteral(
        "A boat with this sail number already exists. Continue to save the details?");
    WithBoats([&](frmBoatDetail& w) {
        // The number typed differs from Zephyr's "GBR 100" in its letter case and still counts as
        // known. The answer must be set before each call, because the question comes up inside the
        // click on OK.
        auto enterEcho = [&] {
            w.cmdAddBoat->click();
            w.tName->setText("Echo");
            w.tSailNo->setText("gbr 100");
            SelectItemData(w.SelModel, laser);
            SelectItemData(w.SelOwner, bob);
            w.cmdOK->click();
        };
        ui.answers = {false};
        enterEcho();
        EXPECT_EQ(club->Count("Boat"), 3);
        // Answering No drops the whole entry, not just the number: all four fields are empty again
        // and the count of boats is unchanged.
        EXPECT_EQ(w.tName->text(), "");
        EXPECT_EQ(w.tSailNo->text(), "");
        EXPECT_EQ(w.SelModel->currentIndex(), -1);
        EXPECT_EQ(w.SelOwner->currentIndex(), -1);
        EXPECT_EQ(w.lInfo->text(), "Details not saved");

        ui.answers = {true};
        enterEcho();
        EXPECT_EQ(club->Count("Boat"), 4);
        EXPECT_EQ(w.SelBoat->currentText(), "Echo");

        // An existing boat is never asked about.
        SelectItemData(w.SelBoat, mistral);
        // Aurora already has this number, yet the save goes through without a question; the count
        // of two below shows it, one for each call of enterEcho.
        w.tSailNo->setText("GBR 7");
        w.cmdOK->click();
    });
    ASSERT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.questions[0].title, "Sailtally");
    EXPECT_EQ(ui.questions[0].text, question);
    EXPECT_EQ(club->Value("SELECT FullSailNo FROM Boat WHERE Id = ?", {mistral}), "GBR 7");
}

TEST_F(FrmBoatDetailTest, PickingAnotherBoatWithChangesAsksToSave)
{
    WithBoats([&](frmBoatDetail& w) {
        // No: the change is dropped and the picked boat shown.
        ui.answers = {false};
        w.tName->setText("Aurora X");
        SelectItemData(w.SelBoat, mistral);
        EXPECT_EQ(w.tName->text(), "Mistral");
        EXPECT_EQ(Selected(w.SelModel), topper);
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // Yes: saved, and the saved boat stays on show.
        ui.answers = {true};
        w.tName->setText("Mistral II");
        SelectItemData(w.SelBoat, zephyr);
        // The pick of Zephyr gives way to the save: the list goes back to Mistral, so the selected
        // entry and the fields keep naming the same boat.
        EXPECT_EQ(Selected(w.SelBoat), mistral);
        EXPECT_EQ(w.tName->text(), "Mistral II");
        EXPECT_EQ(w.lInfo->text(), "Boat details saved");
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // Yes with an empty name: refused, and the picked boat is shown all the same.
        ui.answers = {true};
        w.tName->setText("");
        SelectItemData(w.SelBoat, zephyr);
        EXPECT_EQ(Shown(), QStringList{"Please specify the boat name"});
        EXPECT_EQ(Selected(w.SelBoat), zephyr);
        EXPECT_EQ(w.tName->text(), "Zephyr");
    });
    EXPECT_EQ(ui.questions.size(), 3u);
    EXPECT_EQ(ui.questions[0].text, kSaveQuestion);
    // Aurora X was dropped by the first No. Mistral keeps the name of its accepted save, as the
    // empty name that followed was refused before anything was written.
    EXPECT_EQ(club->Value("SELECT BoatName FROM Boat WHERE Id = ?", {aurora}), "Aurora");
    EXPECT_EQ(club->Value("SELECT BoatName FROM Boat WHERE Id = ?", {mistral}), "Mistral II");
}

TEST_F(FrmBoatDetailTest, DeleteRefusesAnEnteredBoatAndRemovesAnother)
{
    // Gives Mistral a handicap of its own, so that the counts at the end can tell that deleting a
    // boat takes its handicaps along and leaves Aurora's three alone.
    club->Handicap(mistral, irc, 1.0, "2010-01-01");
    WithBoats([&](frmBoatDetail& w) {
        // Aurora is entered in the Summer and Spring series, hence the 2. The refusal comes before
        // any question: the two questions counted at the end belong to the later deletions. The
        // message quotes the entry as the list shows it, so with sail numbers on it includes the
        // number and its padding.
        w.cmdRemove->click();
        w.cSailNum->setChecked(true);
        w.cmdRemove->click();
        EXPECT_EQ(Shown(), QStringList({"Delete is not allowed as Aurora is entered in 2 series.",
                                        "Delete is not allowed as 7      Aurora is entered in 2 "
                                        "series."}));
        w.cSailNum->setChecked(false);
        messages.shown.clear();

        // An unsaved edit goes with the deleted boat: the next boat is shown without a question.
        SelectItemData(w.SelBoat, mistral);
        w.tName->setText("Mistral X");
        ui.answers = {true};
        w.cmdRemove->click();
        // The question names the boat as listed, not by the unsaved text in the name box.
        EXPECT_EQ(ui.questions.back().text, "Permanently delete boat Mistral?");
        EXPECT_EQ(Items(w.SelBoat), QStringList({"Aurora", "Zephyr"}));
        // Mistral stood at index 1, and Zephyr moves up into that place. When Zephyr goes in turn,
        // index 1 no longer exists, so the selection falls back to index 0, Aurora.
        EXPECT_EQ(Selected(w.SelBoat), zephyr);
        EXPECT_EQ(w.tName->text(), "Zephyr");
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // The last entry gives way to the one before it.
        ui.answers = {true};
        w.cmdRemove->click();
        EXPECT_EQ(Selected(w.SelBoat), aurora);
    });
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(club->Value("SELECT count(*) FROM Boat WHERE Id = ?", {mistral}).toInt(), 0);
    EXPECT_EQ(club->Value("SELECT count(*) FROM Handicap WHERE Boat = ?", {mistral}).toInt(), 0);
    EXPECT_EQ(club->Value("SELECT count(*) FROM Handicap WHERE Boat = ?", {aurora}).toInt(), 3);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoatDetailTest, DeletingTheOnlyBoatLeavesNothingSelected)
{
    // Zephyr is the one to keep because the fixture enters Aurora in two series, which would make
    // the window refuse the deletion.
    club->Exec("DELETE FROM Boat WHERE Id <> ?", {zephyr});
    WithBoats([&](frmBoatDetail& w) {
        ui.answers = {true};
        w.cmdRemove->click();
        EXPECT_EQ(w.SelBoat->count(), 0);
        EXPECT_EQ(w.SelBoat->currentIndex(), -1);
        EXPECT_EQ(w.tName->text(), "");
        EXPECT_EQ(w.SelModel->currentIndex(), -1);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        // With the list empty, deleting, adding a handicap and listing the series each have to
        // stop at a message. The expected texts follow the order of these three calls, and the one
        // for the handicap is worded differently.
        w.cmdRemove->click();
        w.cmdAddHC->click();
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
    });
    EXPECT_EQ(Shown(),
              QStringList({"No boat is selected", "No boat selected", "No boat is selected"}));
    EXPECT_EQ(club->Count("Boat"), 0);
}

TEST_F(FrmBoatDetailTest, ModelDeleteRefusesAModelInUseAndPicksTheNextEntry)
{
    WithBoats([&](frmBoatDetail& w) {
        // The window opens on Aurora's model, Laser, which Zephyr shares, so two boats stand in
        // the way. No boat has the model Mirror, so it can go.
        w.cmdRemoveModel->click();
        EXPECT_EQ(Shown(), QStringList{"Delete is not allowed as 2 Laser boats exist."});
        messages.shown.clear();
        SelectItemData(w.SelModel, mirror);
        ui.answers = {true};
        w.cmdRemoveModel->click();
        EXPECT_EQ(ui.questions.back().text, "Permanently delete model Mirror?");
        EXPECT_EQ(Items(w.SelModel), QStringList({"Laser", "Topper"}));
        // Mirror was at index 1 of Laser, Mirror, Topper, and Topper takes that index. The window
        // thus changes the model shown for Aurora, which counts as an unsaved edit.
        EXPECT_EQ(Selected(w.SelModel), topper);
        EXPECT_TRUE(w.cmdOK->isEnabled()); // Aurora's saved model is Laser

        w.SelModel->setCurrentIndex(-1);
        w.cmdRemoveModel->click();
        w.cmdEditModel->click();
        QTest::mouseClick(w.ListModels, Qt::LeftButton);
    });
    EXPECT_EQ(Shown(), QStringList({"No model is selected", "No model is selected",
                                    "No model of boat is selected"}));
    EXPECT_EQ(club->Count("BoatType"), 2);
    // Edit without a model stops at its message and never opens the model dialog.
    EXPECT_TRUE(opened.filter("frmBoatModel").isEmpty());
}

TEST_F(FrmBoatDetailTest, DraftsAndTheListsBehindTheLinks)
{
    WithBoats([&](frmBoatDetail& w) {
        w.cDraft->setChecked(true);
        // The draft starts at character 36, after the 5 letters of Laser and 31 spaces. Mirror was
        // created without a draft and Topper with 0, and both show the bare name.
        EXPECT_EQ(Items(w.SelModel),
                  QStringList({"Laser" + QString(31, ' ') + "0.79m", "Mirror", "Topper"}));
        EXPECT_EQ(Selected(w.SelModel), laser);
        EXPECT_FALSE(w.cmdOK->isEnabled());

        QTest::mouseClick(w.ListModels, Qt::LeftButton);
        SelectItemData(w.SelModel, mirror);
        QTest::mouseClick(w.ListModels, Qt::LeftButton);
        SelectItemData(w.SelModel, laser);
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
        SelectItemData(w.SelBoat, mistral);
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
    });
    ASSERT_EQ(ui.lists.size(), 4u);
    // A title quotes the entry as it stands in the list, so Laser carries its padding and draft
    // into it. The years of the series match those of the races in the fixture, 2010 and 2009.
    // Where nothing is found a text is still shown, so four clicks give four lists.
    const std::pair<QString, QString> expected[] = {
        {"Boats of type Laser" + QString(31, ' ') + "0.79m", "Aurora GBR 7\r\nZephyr GBR 100"},
        {"Boats of type Mirror", "No boats found"},
        {"Series entered by Aurora", "Summer (2010)\r\nSpring (2009)"},
        {"Series entered by Mistral", "No entries found"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.lists[i].title, expected[i].first) << i;
        EXPECT_EQ(ui.lists[i].text, expected[i].second) << i;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoatDetailTest, HandicapButtonsHandTheActionToTheDialog)
{
    QStringList actions;
    // Runs while the handicap dialog is open and reads lAction of the boats window behind it, the
    // hidden label through which the action is handed over. It asks the navigator for that window
    // because `w` exists only inside the action below.
    auto record = [&](frmHandicapDetail&) {
        actions << navigator->OpenWindow<frmBoatDetail>("frmBoatDetail")->lAction->text();
    };
    WithBoats([&](frmBoatDetail& w) {
        w.cmdEditHC->click();
        w.cmdReviseHC->click();
        // Row 1 is the handicap 0.970, whose Id is tcf97. Edit hands over the Id itself, Revise
        // the Id with a minus sign, and Add 0, so the sign and the zero tell the three actions
        // apart.
        w.listHandicaps->setCurrentRow(1);
        // One arrangement for each of the three dialogs that the next clicks open, made beforehand
        // because the dialog comes up inside the click.
        for (int i = 0; i < 3; ++i)
            Drive<frmHandicapDetail>("frmHandicapDetail", record);
        w.cmdEditHC->click();
        w.cmdReviseHC->click();
        w.cmdAddHC->click();
        // A line that is current but not highlighted is no choice.
        w.listHandicaps->clearSelection();
        w.cmdEditHC->click();

        // Now both a boat and a highlighted handicap are lacking. Edit reports the missing boat,
        // so that check comes before the one for the handicap.
        w.cmdAddBoat->click();
        w.cmdAddHC->click();
        w.cmdEditHC->click();
    });
    EXPECT_EQ(actions, QStringList({QString::number(tcf97), "-" + QString::number(tcf97), "0"}));
    EXPECT_EQ(Shown(),
              QStringList({"No handicap selected", "No handicap selected", "No handicap selected",
                           "No boat selected", "No boat selected"}));
}

TEST_F(FrmBoatDetailTest, ClosingAsksToSaveAndCancelStaysOpenAfterARefusedSave)
{
    WithBoats([&](frmBoatDetail& w) {
        // Yes leads to a save that the empty name stops, and Cancel then keeps the window open for
        // a correction. The second click asks again, and No closes it with the edit dropped.
        ui.answers = {true};
        w.tName->setText("");
        w.cmdCancel->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Shown(), QStringList{"Please specify the boat name"});
        ui.answers = {false};
        w.cmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    });
    WithBoats([&](frmBoatDetail& w) {
        // The close box closes whatever the save gave.
        ui.answers = {true};
        w.tName->setText("");
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    WithBoats([&](frmBoatDetail& w) {
        // Escape neither closes the window nor asks. The four questions counted below are two for
        // Cancel and one for each of the two calls of close().
        Key(w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        w.tName->setText("Aurora III");
        ui.answers = {true};
        w.close();
    });
    EXPECT_EQ(ui.questions.size(), 4u);
    EXPECT_EQ(club->Value("SELECT BoatName FROM Boat WHERE Id = ?", {aurora}), "Aurora III");
}

TEST_F(FrmBoatDetailTest, ABoatThatCannotBeReadLeavesTheShownBoatInForce)
{
    WithBoats([&](frmBoatDetail& w) {
        // The list was filled before this, so it still offers Mistral although its record is gone.
        // Picking it makes the read fail.
        club->Exec("DELETE FROM Boat WHERE Id = ?", {mistral}); // by another user
        SelectItemData(w.SelBoat, mistral);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(Selected(w.SelBoat), aurora);
        EXPECT_EQ(w.tName->text(), "Aurora");
        EXPECT_EQ(w.listHandicaps->count(), 3);
        // A save now writes Aurora, not the boat that could not be read.
        w.tName->setText("Aurora II");
        w.cmdOK->click();
        EXPECT_EQ(Selected(w.SelBoat), aurora);
    });
    EXPECT_EQ(club->Value("SELECT BoatName FROM Boat WHERE Id = ?", {aurora}), "Aurora II");
    // One of the three boats was deleted behind the window's back, and the save updated Aurora
    // without adding a record.
    EXPECT_EQ(club->Count("Boat"), 2);
}

TEST_F(FrmBoatDetailTest, AddOwnerHandsOverAndANewPersonBecomesTheOwner)
{
    WithBoats([&](frmBoatDetail& w) {
        // A value that the click has to overwrite; without it the -1 checked below might have been
        // there already.
        SelectedId = 99;
        w.cmdAddOwner->click();
        EXPECT_EQ(SelectedId, -1);
        EXPECT_TRUE(opened.contains("frmPeopleDetail"));
        // What the people window does after saving a person while this window is open.
        const int fay = club->Person("Fay", "Fox");
        EXPECT_EQ(w.ShowPeople(fay), "");
        EXPECT_EQ(Items(w.SelOwner), QStringList({"Archer, Ann", "Baker, Bob", "Fox, Fay"}));
        // The people window passes on the new Id, and the owners are listed again before it is
        // selected, as Fay was not in the list when the window opened. The new owner is an unsaved
        // change to Aurora, so OK comes on and adding a handicap is locked.
        EXPECT_EQ(Selected(w.SelOwner), fay);
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_FALSE(w.cmdAddHC->isEnabled());
    });
    EXPECT_EQ(ui.questions.size(), 0u); // the test's window closes past the question
}

TEST_F(FrmBoatDetailTest, HandicapsThatCannotBeReadLeaveThePickedBoatShownWhole)
{
    WithBoats([&](frmBoatDetail& w) {
        // With the table renamed, the boat's own details can still be read but its handicaps
        // cannot, so the pick fails halfway. The name is put back straight after the pick, so that
        // only this one read fails.
        club->Exec("ALTER TABLE Handicap RENAME TO HandicapAway");
        SelectItemData(w.SelBoat, mistral);
        club->Exec("ALTER TABLE HandicapAway RENAME TO Handicap");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
        // The fields show the boat whose details were read, so nothing counts as a change and
        // no save can write one boat's name over another.
        EXPECT_EQ(w.tName->text(), "Mistral");
        EXPECT_EQ(w.tSailNo->text(), "GBR 12");
        EXPECT_EQ(Selected(w.SelModel), topper);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        // Closing has to pass without a question, which confirms that the failed read left no
        // change pending.
        w.close();
    });
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(club->Value("SELECT BoatName FROM Boat WHERE Id = ?", {mistral}), "Mistral");
}
