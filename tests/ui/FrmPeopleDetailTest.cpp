// The people window: the person on show, saving with its checks and questions, moving to
// another person with unsaved changes, adding, deleting, the two lists, closing, and the
// hand-over of a new owner to the boats window.
#include <QApplication>

#include "Controls.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmBoatDetail.h"
#include "frmPeopleDetail.h"

namespace {
// The tests compare whole lists of messages and questions with these, so the window's wording must
// match to the letter.
const QString kSaveQuestion = QStringLiteral("Do you want to save the changes?");
const QString kForenameMissing = QStringLiteral("Please specify the forename of the person");
const QString kSurnameMissing = QStringLiteral("Please specify the surname of the person");
} // namespace

class FrmPeopleDetailTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The people differ in how they are used. Ann owns two boats and is entered in two series,
        // Dan only owns a boat, and Cat has neither and can be deleted. Bob is no club member,
        // owns nothing and is entered only in Winter.
        ann = club->Person("Ann", "Archer");
        bob = club->Person("Bob", "Baker", false);
        cat = club->Person("Cat", "Cole");
        dan = club->Person("Dan", "Dee");
        const int aurora = club->Boat("Aurora", "GBR 7", 0, ann);
        club->Boat("Swift", "GBR 101", 0, ann);
        club->Boat("Zed", "7", 0, dan);
        const int summer = club->Series("Summer");
        const int spring = club->Series("Spring");
        const int winter = club->Series("Winter"); // no race scheduled yet
        const int summer1 = club->Race(summer, "Summer 1", "2010-06-05");
        const int spring1 = club->Race(spring, "Spring 1", "2009-04-04");
        club->Entrant(summer, aurora, club->Class(summer, "Fast"), ann, 0, {summer1});
        club->Entrant(spring, aurora, club->Class(spring, "Fast"), ann, 0, {spring1});
        club->Entrant(winter, aurora, club->Class(winter, "Fast"), bob);
        StartMain();
    }

    // Opens the people window from the main window's People button and runs `action` with it.
    template <class Action> void WithPeople(Action action)
    {
        Drive<frmPeopleDetail>("frmPeopleDetail", action);
        main->cmdPeople->click();
    }

    static void TypeInto(QLineEdit* box, const QString& text)
    {
        // Key by key at the cursor, which needs the focus and adds to text already there; the
        // boxes it is used on are empty at that point.
        box->setFocus();
        Type(*box, text);
    }
    // Runs `action` at the next event of that type sent to `target`: a failure made to
    // happen between two steps of one handler.
    template <class Action> static void RunOnceOn(QObject* target, QEvent::Type type, Action action)
    {
        // An event filter that belongs to its target, so it is freed with it if the event never
        // comes.
        struct Once : QObject
        {
            QEvent::Type type;
            Action action;
            Once(QObject* target, QEvent::Type t, Action a)
                : QObject(target), type(t), action(std::move(a))
            {
            }
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == type) {
                    // Taken off first, so that events caused by the action cannot start it again.
                    // The object is still inside its own eventFilter here, hence deleteLater and
                    // not delete.
                    parent()->removeEventFilter(this);
                    action();
                    deleteLater();
                }
                // The target still gets the event, after the action has run.
                return false;
            }
        };
        target->installEventFilter(new Once(target, type, std::move(action)));
    }
    // Picks the entry of `Id` as the user's choice would.
    static void Pick(QComboBox* list, int Id) { list->setCurrentIndex(list->findData(Id)); }
    // The column name is put into the text because SQL parameters stand for values only. The cast
    // lets numbers be compared as text, such as -1 for a member, and a null comes back as an empty
    // string.
    QString Stored(const char* column, int Id)
    {
        return club
            ->Value(QStringLiteral("SELECT CAST(%1 AS TEXT) FROM People WHERE Id = ?").arg(column),
                    {Id})
            .toString();
    }
    QStringList QuestionTexts() const
    {
        QStringList texts;
        for (const ShownBox& q : ui.questions)
            texts << q.text;
        return texts;
    }

    int ann = 0, bob = 0, cat = 0, dan = 0;
};

TEST_F(FrmPeopleDetailTest, OpensFromTheMainWindowOnTheFirstPersonWithItsControls)
{
    club->Exec("UPDATE People SET Title = 'Ms', City = NULL, ClubMember = NULL WHERE Id = ?",
               {cat});
    WithPeople([&](frmPeopleDetail& w) {
        EXPECT_EQ(w.windowTitle(), "People");
        EXPECT_EQ(Items(w.SelPerson),
                  QStringList({"Archer, Ann", "Baker, Bob", "Cole, Cat", "Dee, Dan"}));
        EXPECT_EQ(Selected(w.SelPerson), ann);
        EXPECT_EQ(w.tForename->text(), "Ann");
        EXPECT_EQ(w.tSurname->text(), "Archer");
        EXPECT_TRUE(w.cMember->isChecked());
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAdd->isEnabled());
        EXPECT_TRUE(w.SelPerson->isEnabled());
        EXPECT_FALSE(w.SelPerson->isEditable());
        EXPECT_EQ(ui.helpFile, programFolder + "/Help/People.chm");
        EXPECT_EQ(QApplication::focusWidget(), w.SelPerson);

        // Boxes are listed with an empty caption although Ann's details are in them, so this table
        // covers the fixed properties and the values are checked above.
        const ControlRow table[] = {
            {w.SelPerson, "SelPerson", "",
             "Select a person to view or update their details. To search, type the first "
             "letters of the surname",
             0},
            {w.cmdAdd, "cmdAdd", "Add", "Add a new person", 0},
            {w.cmdRemove, "cmdRemove", "Delete",
             "Permanently remove the selected person from the database", 0},
            {w.tForename, "tForename", "", "Forename", 25},
            {w.tSurname, "tSurname", "", "Surname", 25},
            {w.tTitle, "tTitle", "", "Mr Mrs etc", 10},
            {w.tAddr1, "tAddr1", "", "Mailing address line 1", 30},
            {w.tAddr2, "tAddr2", "", "Mailing address line 2", 30},
            {w.tCity, "tCity", "", "City", 30},
            {w.tPostcode, "tPostcode", "", "Postcode", 8},
            {w.tCountry, "tCountry", "", "Country", 20},
            {w.cMember, "cMember", "Member", "Tick if Club member", 0},
            {w.tEmail, "tEmail", "", "Email address", 50},
            {w.tDay, "tDay", "", "Daytime phone number", 25},
            {w.tEvening, "tEvening", "", "Evening phone number", 25},
            {w.tMobile, "tMobile", "", "Mobile phone number", 25},
            {w.tFax, "tFax", "", "Fax number", 25},
            {w.ListSeries, "ListSeries", "List Series entered",
             "List the series the selected person has entered", 0},
            {w.ListBoats, "ListBoats", "List boats owned",
             "List the boats owned by the selected person", 0},
            {w.cmdOK, "cmdOK", "OK", "Save any changes", 0},
            {w.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes", 0},
            {w.lInfo, "lInfo", "", "", 0},
            {w.Label1, "Label1", "F1 for Help", "", 0},
        };
        CheckControls(table);
        for (const ControlRow& row : table)
            EXPECT_EQ(row.control->font(), w.font()) << row.name;
        // The two lists are opened from labels by mouse, so these stay out of the Tab order.
        EXPECT_EQ(w.ListSeries->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(w.ListBoats->focusPolicy(), Qt::NoFocus);

        // SelPerson stands at both ends: after the last button Tab must come round to the list
        // again.
        const QStringList order = {"SelPerson", "tForename", "tSurname",  "tTitle",    "tAddr1",
                                   "tAddr2",    "tCity",     "tPostcode", "tCountry",  "cMember",
                                   "tEmail",    "tDay",      "tEvening",  "tMobile",   "tFax",
                                   "cmdOK",     "cmdCancel", "cmdAdd",    "cmdRemove", "SelPerson"};
        w.cmdOK->setEnabled(true); // every control takes part in the chain
        QWidget* at = w.SelPerson;
        for (const QString& name : order) {
            EXPECT_EQ(at->objectName(), name);
            at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isVisibleTo(&w))
                at = at->nextInFocusChain();
        }
        w.cmdOK->setEnabled(false);

        // Null cells of an older row are empty boxes and an unticked member.
        Pick(w.SelPerson, cat);
        EXPECT_EQ(w.tTitle->text(), "Ms");
        EXPECT_EQ(w.tCity->text(), "");
        EXPECT_FALSE(w.cMember->isChecked());
        EXPECT_FALSE(w.cmdOK->isEnabled());
    });
    EXPECT_EQ(opened, QStringList{"frmPeopleDetail"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmPeopleDetailTest, AddedPersonIsStoredTrimmedInItsColumnsAndSelected)
{
    WithPeople([&](frmPeopleDetail& w) {
        w.cmdAdd->click();
        // While a person is being added the list is locked with no entry selected; several tests
        // below use the lock as the sign that the window is still adding.
        EXPECT_FALSE(w.SelPerson->isEnabled());
        EXPECT_EQ(w.SelPerson->currentIndex(), -1);
        EXPECT_EQ(w.tForename->text(), "");
        EXPECT_FALSE(w.cMember->isChecked());
        EXPECT_FALSE(w.cmdOK->isEnabled());
        // Different texts, so that two columns swapped on saving would show, and blanks at both
        // ends to see them trimmed.
        const struct
        {
            QLineEdit* box;
            const char* typed;
        } fields[] = {{w.tTitle, " T "},    {w.tForename, " F "}, {w.tSurname, " S "},
                      {w.tAddr1, " A1 "},   {w.tAddr2, " A2 "},   {w.tCity, " C "},
                      {w.tPostcode, " P "}, {w.tCountry, " Co "}, {w.tEmail, " E "},
                      {w.tDay, " D "},      {w.tEvening, " Ev "}, {w.tMobile, " M "},
                      {w.tFax, " Fx "}};
        for (const auto& field : fields)
            TypeInto(field.box, field.typed);
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_FALSE(w.cmdAdd->isEnabled());
        w.cMember->setChecked(true);
        w.cmdOK->click();

        ASSERT_EQ(club->Count("People"), 5);
        const int Id = club->Value("SELECT MAX(Id) FROM People").toInt();
        // Tells which box belongs to which column where the names differ: the evening number goes
        // to TelNo and the daytime one to DayTelNo. A ticked member is stored as -1.
        const struct
        {
            const char* column;
            const char* stored;
        } columns[] = {{"Title", "T"},     {"Firstname", "F"},  {"Lastname", "S"},
                       {"Address1", "A1"}, {"Address2", "A2"},  {"City", "C"},
                       {"Postcode", "P"},  {"Country", "Co"},   {"EmailAddress", "E"},
                       {"DayTelNo", "D"},  {"TelNo", "Ev"},     {"MobileNo", "M"},
                       {"FaxNo", "Fx"},    {"ClubMember", "-1"}};
        for (const auto& c : columns)
            EXPECT_EQ(Stored(c.column, Id), c.stored) << c.column;
        EXPECT_EQ(w.lInfo->text(), "Details of person saved");
        EXPECT_TRUE(w.SelPerson->isEnabled());
        EXPECT_EQ(Selected(w.SelPerson), Id);
        EXPECT_EQ(w.SelPerson->currentText(), "S, F");
        EXPECT_EQ(w.tCity->text(), "C"); // shown again as stored
        EXPECT_EQ(QApplication::focusWidget(), w.SelPerson);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAdd->isEnabled());
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmPeopleDetailTest, AddByClickOrEnterPutsTheTypingIntoTheForename)
{
    for (const bool byReturn : {false, true}) {
        SCOPED_TRACE(byReturn);
        WithPeople([&](frmPeopleDetail& w) {
            Press(w.cmdAdd, byReturn);
            // Sent to the window and not to the box, so the letters land wherever the focus is.
            // Add must have moved it by then, whether it was clicked or pressed with Enter.
            Type(w, "Eve");
            EXPECT_EQ(w.tForename->text(), "Eve");
            EXPECT_EQ(QApplication::focusWidget(), w.tForename);
        });
    }
}

TEST_F(FrmPeopleDetailTest, SaveChecksForenameThenSurnameAndMovesTheFocus)
{
    WithPeople([&](frmPeopleDetail& w) {
        w.cmdAdd->click();
        EXPECT_FALSE(w.cmdOK->isEnabled());
        TypeInto(w.tTitle, "Mr");
        EXPECT_TRUE(w.cmdOK->isEnabled());
        // Three blanks are trimmed to nothing and count as a missing surname, but the forename is
        // checked first and the first failure is the one reported.
        TypeInto(w.tSurname, "   ");
        w.cmdOK->click();
        EXPECT_EQ(Shown(), QStringList{kForenameMissing}); // both empty: only the first
        EXPECT_EQ(QApplication::focusWidget(), w.tForename);
        EXPECT_EQ(w.tSurname->text(), ""); // trimmed in place

        TypeInto(w.tForename, " Eve ");
        w.cmdOK->click();
        // Messages pile up: the first is from the OK before, the second from this one, now that
        // the forename is there.
        EXPECT_EQ(Shown(), QStringList({kForenameMissing, kSurnameMissing}));
        EXPECT_EQ(QApplication::focusWidget(), w.tSurname);
        EXPECT_EQ(w.tForename->text(), "Eve");
        EXPECT_TRUE(w.cmdOK->isEnabled()); // still changed
        EXPECT_EQ(messages.shown.back().title, "Error");
    });
    EXPECT_EQ(club->Count("People"), 4);
}

TEST_F(FrmPeopleDetailTest, SameNameIsAskedAboutOnlyForANewPerson)
{
    WithPeople([&](frmPeopleDetail& w) {
        w.cmdAdd->click();
        // The comparison ignores case: ann ARCHER is taken for Ann Archer.
        TypeInto(w.tForename, "ann");
        TypeInto(w.tSurname, "ARCHER");
        ui.answers = {false};
        w.cmdOK->click();
        EXPECT_EQ(QuestionTexts(), QStringList{"A person with this name already exists. "
                                               "Continue to save the details?"});
        EXPECT_EQ(ui.questions.back().title, "Sailtally");
        EXPECT_EQ(club->Count("People"), 4);
        // Answering No leaves everything as typed and the window still adding, so the next OK asks
        // the same question again.
        EXPECT_EQ(w.lInfo->text(), "Details not saved");
        EXPECT_EQ(w.tForename->text(), "ann");
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_FALSE(w.SelPerson->isEnabled());

        ui.answers = {true};
        w.cmdOK->click();
        EXPECT_EQ(club->Count("People"), 5);
        EXPECT_EQ(w.lInfo->text(), "Details of person saved");

        // Renaming Bob to Ann Archer asks nothing.
        Pick(w.SelPerson, bob);
        w.tForename->setText("Ann");
        w.tSurname->setText("Archer");
        w.cmdOK->click();
        EXPECT_EQ(Stored("Firstname", bob), "Ann");
        // Two from the two saves of the new person; the rename of Bob added none.
        EXPECT_EQ(ui.questions.size(), 2u);
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmPeopleDetailTest, NameWithAQuoteOrMarkupIsStoredFoundAndShownAsItStands)
{
    // A quote would end a text literal if the name were pasted into the SQL, and the tags would
    // vanish if it were drawn as rich text.
    const int neil = club->Person("<b>Pat</b>", "O'Neil");
    WithPeople([&](frmPeopleDetail& w) {
        EXPECT_TRUE(Items(w.SelPerson).contains("O'Neil, <b>Pat</b>"));
        w.cmdAdd->click();
        w.tForename->setText("<b>Pat</b>");
        w.tSurname->setText("O'Neil");
        ui.answers = {true};
        w.cmdOK->click();
        ASSERT_EQ(ui.questions.size(), 1u); // found as the same name
        const int Id = club->Value("SELECT MAX(Id) FROM People").toInt();
        EXPECT_NE(Id, neil);
        EXPECT_EQ(Stored("Firstname", Id), "<b>Pat</b>");
        EXPECT_EQ(w.SelPerson->currentText(), "O'Neil, <b>Pat</b>");
        EXPECT_EQ(w.tForename->text(), "<b>Pat</b>");
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmPeopleDetailTest, PickingAnotherPersonWithChangesAsksToSaveThem)
{
    // Ann is edited and Bob picked in each case; in `shown` 1 stands for Ann and 0 for Bob, turned
    // into an Id further down. With Yes and a good name the pick is given up and Ann stays on
    // show. With Yes and no surname the save is refused, yet the window moves on to Bob and the
    // edits are gone.
    const struct
    {
        const char* name;
        bool yes;
        const char* surname; // Ann's surname as edited
        int shown;           // the person on show afterwards
        const char* storedCity;
        const char* storedSurname;
        QStringList messages;
        const char* info;
    } cases[] = {
        {"No drops the edits", false, "Archer", 0, "", "Archer", {}, ""},
        {"Yes saves and keeps the saved person",
         true,
         "Archer",
         1,
         "Bath",
         "Archer",
         {},
         "Details of person saved"},
        {"Yes with a failed check loses the edits",
         true,
         "",
         0,
         "",
         "Archer",
         {kSurnameMissing},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        ui.questions.clear();
        WithPeople([&](frmPeopleDetail& w) {
            TypeInto(w.tCity, "Bath");
            w.tSurname->setText(c.surname);
            ui.answers = {c.yes};
            Pick(w.SelPerson, bob);
            EXPECT_EQ(QuestionTexts(), QStringList{kSaveQuestion});
            const int shown = c.shown == 1 ? ann : bob;
            EXPECT_EQ(Selected(w.SelPerson), shown);
            EXPECT_EQ(w.tForename->text(), shown == ann ? "Ann" : "Bob");
            EXPECT_EQ(w.tCity->text(), shown == ann ? c.storedCity : "");
            EXPECT_FALSE(w.cmdOK->isEnabled());
            EXPECT_EQ(w.lInfo->text(), c.info);
            EXPECT_EQ(Shown(), c.messages);
        });
        EXPECT_EQ(Stored("City", ann), c.storedCity);
        EXPECT_EQ(Stored("Lastname", ann), c.storedSurname);
        // The Yes case stores Bath. Without the reset the next case would type into a filled box
        // and its stored city would not be empty.
        club->Exec("UPDATE People SET City = '' WHERE Id = ?", {ann});
    }
}

TEST_F(FrmPeopleDetailTest, EnterReloadsThePersonTypingSearchesAndLeavingEmptiesTheStatus)
{
    WithPeople([&](frmPeopleDetail& w) {
        // Changed behind the window's back, so that only a fresh read can show Rye.
        club->Exec("UPDATE People SET City = 'Rye' WHERE Id = ?", {ann});
        w.SelPerson->setFocus();
        Key(w, Qt::Key_Return);
        EXPECT_EQ(w.tCity->text(), "Rye"); // read again from the data file
        EXPECT_TRUE(w.isVisible());        // the key went no further

        Type(w, "c");
        EXPECT_EQ(Selected(w.SelPerson), cat);
        EXPECT_EQ(w.tForename->text(), "Cat");
        // Letters typed within the keyboard interval join into one search. After this wait the d
        // starts a new one for Dee instead of making cd, which matches nobody.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        w.tCity->setText("Hove");
        ui.answers = {false};
        Type(w, "d"); // the question comes at the first letter
        EXPECT_EQ(QuestionTexts(), QStringList{kSaveQuestion});
        EXPECT_EQ(Selected(w.SelPerson), dan);
        EXPECT_EQ(Stored("City", cat), "");

        // Enter with changes asks first; Yes saves and the person is shown as stored.
        w.tCity->setText("  Deal ");
        ui.answers = {true};
        Key(w, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(Stored("City", dan), "Deal");
        EXPECT_EQ(w.tCity->text(), "Deal");
        EXPECT_EQ(Selected(w.SelPerson), dan);
        EXPECT_EQ(w.lInfo->text(), ""); // the search empties the status line
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // Put there by hand because the search has just emptied the line, and leaving the list
        // must be seen to do so as well.
        w.lInfo->setText("Details of person saved");
        Key(w, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.tForename);
        EXPECT_EQ(w.lInfo->text(), "");
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmPeopleDetailTest, FailedDetailLoadKeepsThePersonOnShowForTheNextSave)
{
    WithPeople([&](frmPeopleDetail& w) {
        // The entry stays in the list that was filled on opening, so picking it makes the read of
        // its details fail.
        club->Exec("DELETE FROM People WHERE Id = ?", {cat});
        Pick(w.SelPerson, cat);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains("GetPersonDetails"));
        EXPECT_EQ(Selected(w.SelPerson), ann); // back to the person the fields show
        EXPECT_EQ(w.tForename->text(), "Ann");
        EXPECT_FALSE(w.cmdOK->isEnabled());
        // The next save must go to Ann, whom the fields describe. Had the window taken over Cat's
        // Id, this OK would aim at a deleted row.
        w.tCity->setText("Ely");
        w.cmdOK->click();
        EXPECT_EQ(Stored("City", ann), "Ely");
        EXPECT_EQ(club->Count("People"), 3);

        // A new person saved whose details then cannot be read back: the fields show that
        // person, so the next OK changes it rather than adding another.
        messages.shown.clear();
        w.cmdAdd->click();
        w.tForename->setText("Eve");
        w.tSurname->setText("Eden");
        // The save unlocks the list after the person is stored and before the details are read
        // back. Breaking a column at that moment lets the insert succeed and the read fail. The
        // hook is set after Add has locked the list, so the first EnabledChange it meets is the
        // unlocking.
        RunOnceOn(w.SelPerson, QEvent::EnabledChange,
                  [&] { club->Exec("ALTER TABLE People RENAME COLUMN EmailAddress TO Away"); });
        w.cmdOK->click();
        // Put right before anything else, as the second OK has to write this column again.
        club->Exec("ALTER TABLE People RENAME COLUMN Away TO EmailAddress");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains("GetPersonDetails"));
        const int eve = club->Value("SELECT MAX(Id) FROM People").toInt();
        EXPECT_EQ(Selected(w.SelPerson), eve);
        EXPECT_EQ(w.tForename->text(), "Eve");
        w.tCity->setText("Ely");
        w.cmdOK->click();
        EXPECT_EQ(Stored("City", eve), "Ely");
        // Cat's deletion left 3 and Eve makes 4; a second insert on the last OK would give 5.
        EXPECT_EQ(club->Count("People"), 4);
    });
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(FrmPeopleDetailTest, DeleteIsRefusedForPeopleInUse)
{
    WithPeople([&](frmPeopleDetail& w) {
        // Ann is on show from the opening. The message counts her entries in Summer and Spring,
        // which makes 2; Dan's leaves the series part out, as he is entered in none.
        w.cmdRemove->click();
        Pick(w.SelPerson, dan);
        w.cmdRemove->click();
        EXPECT_EQ(Shown(),
                  QStringList({"Delete is not allowed as Archer, Ann is entered in 2 series and "
                               "is a boat owner.",
                               "Delete is not allowed as Dee, Dan is a boat owner."}));
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
        w.cmdAdd->click();
        messages.shown.clear();
        w.cmdRemove->click();
        EXPECT_EQ(Shown(), QStringList{"No person is selected"});
    });
    // The refusal comes before the question, so nobody is asked about a delete that cannot happen.
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(club->Count("People"), 4);
}

TEST_F(FrmPeopleDetailTest, DeleteSelectsTheNeighbourAndAsksNothingAboutTheDeletedEdits)
{
    WithPeople([&](frmPeopleDetail& w) {
        // Cat entered no boat and owns none: not in use.
        Pick(w.SelPerson, cat);
        w.tCity->setText("Edits of the person deleted");
        ui.answers = {true};
        w.cmdRemove->click();
        // One question in all: the unsaved city goes with the person and is not asked about.
        EXPECT_EQ(QuestionTexts(), QStringList{"Permanently delete Cole, Cat?"});
        EXPECT_EQ(Items(w.SelPerson), QStringList({"Archer, Ann", "Baker, Bob", "Dee, Dan"}));
        // Dan moves up to index 2, where Cat stood, and is selected there.
        EXPECT_EQ(Selected(w.SelPerson), dan);
        EXPECT_EQ(w.tForename->text(), "Dan");
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // Without his boat Dan is no longer in use, so the delete gets as far as the question.
        club->Exec("DELETE FROM Boat WHERE Owner = ?", {dan});
        ui.answers = {false};
        w.cmdRemove->click();
        EXPECT_EQ(club->Count("People"), 3);

        // The last entry: the one before it is selected.
        ui.answers = {true};
        w.cmdRemove->click();
        EXPECT_EQ(Items(w.SelPerson), QStringList({"Archer, Ann", "Baker, Bob"}));
        EXPECT_EQ(Selected(w.SelPerson), bob);
        EXPECT_EQ(w.tForename->text(), "Bob");
    });
    EXPECT_EQ(club->Count("People"), 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmPeopleDetailTest, DeletingTheOnlyPersonLeavesAnEmptyNewPerson)
{
    // Entries point to boats and people, and boats to their owners, so the rows are removed in
    // that order.
    club->Exec("DELETE FROM Entrant");
    club->Exec("DELETE FROM Boat");
    club->Exec("DELETE FROM People WHERE Id <> ?", {cat});
    WithPeople([&](frmPeopleDetail& w) {
        w.tCity->setText("Edits of the person deleted");
        ui.answers = {true};
        w.cmdRemove->click();
        EXPECT_EQ(w.SelPerson->count(), 0);
        EXPECT_EQ(w.tForename->text(), "");
        EXPECT_EQ(w.tCity->text(), "");
        EXPECT_FALSE(w.cmdOK->isEnabled());
        // Unlike after Add, the list stays unlocked, though the window is ready to take a new
        // person: OK below inserts without Add having been clicked.
        EXPECT_TRUE(w.SelPerson->isEnabled());

        w.tForename->setText("Eve");
        w.tSurname->setText("Eden");
        w.cmdOK->click();
        EXPECT_EQ(Items(w.SelPerson), QStringList{"Eden, Eve"});
        EXPECT_EQ(w.tForename->text(), "Eve");
    });
    EXPECT_EQ(ui.questions.size(), 1u); // the delete only
    EXPECT_EQ(club->Count("People"), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmPeopleDetailTest, FailedSaveOfANewPersonShowsItsTextOnceAndStaysNew)
{
    WithPeople([&](frmPeopleDetail& w) {
        w.cmdAdd->click();
        w.tForename->setText("Eve");
        w.tSurname->setText("Eden");
        // With the table renamed, statements on People fail in SQLite although the entries pass
        // the window's own checks.
        club->Exec("ALTER TABLE People RENAME TO PeopleAway");
        w.cmdOK->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(w.cmdOK->isEnabled()); // the edits are still to be saved
        EXPECT_FALSE(w.SelPerson->isEnabled());

        club->Exec("ALTER TABLE PeopleAway RENAME TO People");
        w.cmdOK->click();
        EXPECT_EQ(w.SelPerson->currentText(), "Eden, Eve");
    });
    EXPECT_EQ(club->Count("People"), 5); // one new person, no other overwritten
    EXPECT_EQ(Stored("Firstname", ann), "Ann");
    EXPECT_EQ(messages.shown.size(), 1u);
}

// Another program holds the data file while a new person is saved: the save is refused at its
// commit, the window keeps the new person as typed, and the next OK adds it once.
TEST_F(FrmPeopleDetailTest, AddRefusedAtItsCommitStaysNewAndTheNextOkAddsThePersonOnce)
{
    WithPeople([&](frmPeopleDetail& w) {
        w.cmdAdd->click();
        TypeInto(w.tForename, "Carl");
        TypeInto(w.tSurname, "Cox");
        // A reader does not stop SQLite from writing inside a transaction, but here it does stop
        // the commit, which fails with code 5, busy. So the insert may already have been given an
        // Id when the save is refused.
        HoldReadLock();
        w.cmdOK->click();
        // Released before the assertions, since a failed ASSERT leaves the action at once and
        // would keep the lock.
        ReleaseReadLock();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(
            messages.shown[0].text.startsWith("Error  5 raised by SQLite in PutPersonalDetails\r"))
            << messages.shown[0].text.toStdString();
        EXPECT_EQ(w.tForename->text(), "Carl");
        EXPECT_EQ(w.tSurname->text(), "Cox");
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_FALSE(w.SelPerson->isEnabled());

        // Olga may now receive the Id that the refused insert had. A window that had kept that Id
        // would overwrite her row instead of adding Carl.
        const int other = club->Person("Olga", "Other"); // the other program adds one meanwhile
        w.cmdOK->click();
        EXPECT_EQ(w.SelPerson->currentText(), "Cox, Carl");
        EXPECT_EQ(w.lInfo->text(), "Details of person saved");
        EXPECT_EQ(Stored("Lastname", other), "Other");
    });
    EXPECT_EQ(club->Count("People"), 6);
    EXPECT_EQ(club->Value("SELECT count(*) FROM People WHERE Lastname = 'Cox'").toInt(), 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(FrmPeopleDetailTest, ListsOfBoatsOwnedAndSeriesEntered)
{
    WithPeople([&](frmPeopleDetail& w) {
        // Boats are listed as name and number, one to a line. The year behind a series comes from
        // its races: Summer 1 on 2010-06-05 makes Summer 2010. People without any get a text
        // saying so, not an empty list.
        const struct
        {
            int person;
            QLabel* link;
            QString title;
            QString text;
        } cases[] = {
            {ann, w.ListBoats, "Boats owned by Archer, Ann", "Aurora GBR 7\r\nSwift GBR 101"},
            {bob, w.ListBoats, "Boats owned by Baker, Bob", "No boats found"},
            {ann, w.ListSeries, "Series entered by Archer, Ann", "Summer 2010\r\nSpring 2009"},
            {cat, w.ListSeries, "Series entered by Cole, Cat", "No entries found"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.title.toStdString());
            Pick(w.SelPerson, c.person);
            ui.lists.clear();
            QTest::mouseClick(c.link, Qt::LeftButton);
            ASSERT_EQ(ui.lists.size(), 1u);
            EXPECT_EQ(ui.lists[0].title, c.title);
            EXPECT_EQ(ui.lists[0].text, c.text);
        }
        ui.lists.clear();
        // During an add there is no person to list for, so either link gives the message and opens
        // no list.
        w.cmdAdd->click();
        QTest::mouseClick(w.ListBoats, Qt::LeftButton);
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
        EXPECT_TRUE(ui.lists.empty());
    });
    EXPECT_EQ(Shown(), QStringList({"No person is selected", "No person is selected"}));
}

TEST_F(FrmPeopleDetailTest, CancelStaysOpenAfterAFailedSaveAndTheCloseBoxAlwaysCloses)
{
    WithPeople([&](frmPeopleDetail& w) {
        w.tForename->setText("");
        // Yes to saving, but the missing forename refuses it, so Cancel leaves the window open for
        // a correction.
        ui.answers = {true};
        w.cmdCancel->click();
        EXPECT_EQ(Shown(), QStringList{kForenameMissing});
        EXPECT_TRUE(w.isVisible());
        Key(w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        w.cmdCancel->click(); // no question now
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Stored("Firstname", ann), "Ann");

    // The third case has its save refused, so its Wick is the one stored by the second. The first
    // answers No and leaves the city empty.
    const struct
    {
        bool yes;
        const char* forename;
        const char* storedCity;
    } cases[] = {{false, "Ann", ""}, {true, "Ann", "Wick"}, {true, "", "Wick"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedCity);
        messages.shown.clear();
        WithPeople([&](frmPeopleDetail& w) {
            w.tCity->setText("Wick");
            w.tForename->setText(c.forename);
            ui.answers = {c.yes};
            w.close(); // closes also when the save is refused
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(Stored("City", ann), c.storedCity);
        EXPECT_EQ(Shown(), *c.forename ? QStringList() : QStringList{kForenameMissing});
    }
    // One from Cancel and one from each of the three closes; Escape and the second Cancel asked
    // nothing.
    EXPECT_EQ(QuestionTexts(), QStringList(4, kSaveQuestion));
}

TEST_F(FrmPeopleDetailTest, NewOwnerFromTheBoatsWindowIsHandedOverAndTheWindowCloses)
{
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        // A name of its own for each round, so the count by forename below must be 1 both times.
        const QString forename = byCloseBox ? "Gil" : "Fay";
        Drive<frmBoatDetail>("frmBoatDetail", [&](frmBoatDetail& boats) {
            // Registered while the boats window is open and before Add owner is clicked, which
            // opens the people window on an empty new person with the cursor in the forename.
            Drive<frmPeopleDetail>("frmPeopleDetail", [&](frmPeopleDetail& w) {
                EXPECT_FALSE(w.SelPerson->isEnabled());
                EXPECT_EQ(w.SelPerson->currentIndex(), -1);
                EXPECT_EQ(w.tForename->text(), "");
                EXPECT_EQ(w.tSurname->text(), "");
                EXPECT_FALSE(w.cmdOK->isEnabled());
                EXPECT_EQ(QApplication::focusWidget(), w.tForename);
                Type(w, forename);
                w.tSurname->setText("Fox");
                if (byCloseBox) {
                    ui.answers = {true};
                    w.close();
                } else {
                    w.cmdOK->click();
                }
                // Opened from the main window, OK keeps the window open for more work; opened for
                // an owner, a successful save closes it, by OK or by the close box.
                EXPECT_FALSE(w.isVisible());
            });
            boats.cmdAddOwner->click();
            EXPECT_EQ(boats.SelOwner->currentText(), "Fox, " + forename);
            // The new owner counts as an unsaved change to the boat.
            EXPECT_TRUE(boats.cmdOK->isEnabled());
        });
        main->cmdBoats->click();
        EXPECT_EQ(club->Value("SELECT COUNT(*) FROM People WHERE Firstname = ?", {forename}), 1);
    }
    EXPECT_EQ(QuestionTexts(), QStringList{kSaveQuestion}); // only the close box's, once
    EXPECT_TRUE(messages.shown.empty());
}
