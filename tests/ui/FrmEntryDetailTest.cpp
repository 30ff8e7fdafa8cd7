// The entries window: loading the entry of the first boat, the race lines, the tick rules, the
// save checks and the save, the save question on a move, removing an entry, the boat buttons,
// the hand-over of a saved boat, closing, and the control table.
#include <QApplication>
#include <QDate>
#include <QTest>

#include <vector>

#include "Controls.h"
#include "DefaultLocale.h"
#include "Formats.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmBoatDetail.h"
#include "frmEntryDetail.h"
#include "frmHandicapDetail.h"

namespace {
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The line of a boat in SelEntry: the name and a blank in 34 characters, then the sail number.
QString BoatLine(const QString& name, const QString& sailNo)
{
    // The pad fills the text up to column 34, so "Beta" and its blank take 5 characters, 29 more
    // blanks follow and the sail number starts at column 34. leftJustified does not cut by
    // default, so a name of 34 or more characters would push the sail number to the right.
    return (name + " ").leftJustified(34) + sailNo;
}

// Gives one flag per row in list order, so a test compares the whole list at once and a missing or
// extra race fails as well as a wrong tick. A partly checked box would count as not ticked.
std::vector<bool> Ticks(const QListWidget* list)
{
    std::vector<bool> ticks;
    for (int i = 0; i < list->count(); ++i)
        ticks.push_back(list->item(i)->checkState() == Qt::Checked);
    return ticks;
}

// Sets the box from code instead of by a mouse click. The window takes this as an edit too: the
// tests find OK enabled after a call. The row must exist, since item() gives null outside the
// list.
void Tick(QListWidget* list, int row, bool on)
{
    list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}
} // namespace

// Every test starts from the same small club, built anew for it. Most tests do their checks in a
// lambda passed to Entries, which runs while the window is open, and then check the database and
// the messages after it has closed.
class FrmEntryDetailTest : public WindowFixture
{
protected:
    // Series "Summer" with class "Fast" and three races; boats alpha, Beta and charlie with
    // their owners; Beta entered in Spring 1 and Spring 2 with a handicap of 1.1.
    void SetUp() override
    {
        // The base set-up has to come first, since every line below works through `club`.
        WindowFixture::SetUp();
        series = club->Series("Summer");
        fast = club->Class(series, "Fast");
        spring1 = club->Race(series, "Spring 1", "2009-03-01");
        // The last argument puts the race in a subseries: Spring 2 and Spring 3 get it and are
        // listed with an asterisk, while Spring 1 is not.
        spring2 = club->Race(series, "Spring 2", "2009-03-08", true);
        spring3 = club->Race(series, "Spring 3", "2009-03-15", true);
        ann = club->Person("Ann", "Archer");
        bob = club->Person("Bob", "Baker");
        cat = club->Person("Cat", "Carter");
        const int model = club->Model("Laser");
        alpha = club->Boat("alpha", "GBR 1", model, ann);
        beta = club->Boat("Beta", "GBR 2", model, bob);
        charlie = club->Boat("charlie", "GBR 3", model, cat);
        // The 0 is the kind of entry and matches the index of the option button, here rEnter[0].
        // The empty QVariant leaves the name on results unset, so the window shows that box blank.
        betaEntry =
            club->Entrant(series, beta, fast, bob, 0, {spring1, spring2}, QVariant(), "2009-03-01");
        // Without an end date the handicap stays valid, so it covers all three race days. The race
        // list still shows it only for the races Beta is entered in.
        club->Handicap(beta, kDefaultHandicapType, 1.1, "2009-01-01");
    }

    // Opens the window as the main window's "Entries" button does and runs `action` with it.
    template <class Action> void Entries(Action action)
    {
        // A test may call Entries several times, once per case of a loop. The main window is
        // started on the first call and kept for the later ones, while the entries window is
        // opened anew each time.
        if (!main)
            StartMain();
        // The action must be handed over before the click, because the click is what opens the
        // window and the action runs while it is open. An ASSERT that fails inside the action
        // leaves only that lambda, not the test.
        Drive<frmEntryDetail>("frmEntryDetail", action);
        main->cmdEntries->click();
        ASSERT_TRUE(opened.contains("frmEntryDetail"));
    }

    // Lists all boats and shows `boat`'s entry.
    static void ShowBoat(frmEntryDetail& w, int boat)
    {
        // Listing all boats first makes boats without an entry selectable. If the option is
        // already set, Qt sends no toggle and the list stays as it is, so only the selection
        // changes. When the boat on show has unsaved edits, either step can raise the save
        // question.
        w.RShow[2]->setChecked(true);
        ASSERT_TRUE(SelectItemData(w.SelEntry, boat));
    }

    // Reads the saved races of a boat straight from the database, by race date, so that a test
    // compares what was stored and not what the window shows. A boat without an entry, or with an
    // entry in no race, gives an empty list.
    QStringList EntryListOf(int boat)
    {
        const RecordTable rows = club->Rows(
            "SELECT Schedule.RaceName FROM EntryList JOIN Entrant ON EntryList.Entrant = "
            "Entrant.Id JOIN Schedule ON EntryList.Schedule = Schedule.Id WHERE Entrant.Boat = ? "
            "ORDER BY Schedule.RaceDate",
            {boat});
        QStringList races;
        // RecordTable takes the column first and the row second, so rows(0, r) is the race name of
        // row r. IsEmpty is asked before Rows so that an empty result ends the loop at once.
        for (int r = 0; !rows.IsEmpty() && r < rows.Rows(); ++r)
            races << rows(0, r).toString();
        return races;
    }

    // The ids are 0 until SetUp fills them. GoogleTest makes a new fixture object for each test,
    // so no id is carried from one test to the next.
    int series = 0, fast = 0, spring1 = 0, spring2 = 0, spring3 = 0;
    int ann = 0, bob = 0, cat = 0, alpha = 0, beta = 0, charlie = 0, betaEntry = 0;
};

TEST_F(FrmEntryDetailTest, LoadShowsTheEntryOfTheFirstBoatEntered)
{
    Entries([&](frmEntryDetail& w) {
        EXPECT_EQ(w.windowTitle(), "Race entries");
        EXPECT_EQ(w.lSeries->text(), "Summer");
        EXPECT_TRUE(w.RShow[0]->isChecked());
        // Only boats entered are listed at first, so alpha and charlie are missing although they
        // exist.
        EXPECT_EQ(Items(w.SelEntry), QStringList({BoatLine("Beta", "GBR 2")}));
        EXPECT_EQ(w.SelEntry->currentIndex(), 0);
        EXPECT_EQ(w.iBoat, beta);
        EXPECT_EQ(w.SelEntrant->currentText(), "Baker, Bob");
        EXPECT_EQ(w.SelEntrant->currentData().toInt(), bob);
        EXPECT_EQ(w.SelClass->currentText(), "Fast");
        EXPECT_TRUE(w.rEnter[0]->isChecked());
        EXPECT_EQ(w.tEntryDate->text(), "01/03/2009");
        EXPECT_EQ(w.tDisplay->text(), "");
        // A line is a mark, the date in 8 characters, a blank, the race name in 28, a blank and
        // then the handicaps. "Spring 1" has 8 characters, so 20 blanks fill the name and one more
        // separates it, which makes Blanks(21). Spring 3 has no figure because Beta is not entered
        // in it.
        EXPECT_EQ(Lines(w.listSchedule), QStringList({" 01/03/09 Spring 1" + Blanks(21) + "1.100",
                                                      "*08/03/09 Spring 2" + Blanks(21) + "1.100",
                                                      "*15/03/09 Spring 3" + Blanks(21)}));
        EXPECT_EQ(Ticks(w.listSchedule), std::vector<bool>({true, true, false}));
        EXPECT_EQ(w.listSchedule->item(1)->data(Qt::UserRole).toInt(), spring2);
        // Nothing has been edited yet, so there is nothing to save, and adding a boat is allowed.
        // An edit swaps the two, as the tick rules test shows.
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAdd->isEnabled());
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_TRUE(navigator->IsOpen("frmEntryDetail"));
        EXPECT_EQ(ui.helpFile, programFolder + "/Help/Entries.chm");
    });
    // Checked after Entries returns: the navigator must drop the window when it closes, or a boat
    // handed over later would go to a window that is gone.
    EXPECT_FALSE(navigator->IsOpen("frmEntryDetail"));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, RaceLinesShowEachValidHandicapOrTwoAsterisks)
{
    // No handicap valid on Spring 2; two on Spring 3; a long race name is cut to 28 characters.
    club->Exec("DELETE FROM Handicap");
    // This one ends on 5 March and the next starts on 10 March, so Spring 1 on the 1st has 1.100,
    // Spring 2 on the 8th falls in the gap, and Spring 3 on the 15th has both later ones.
    club->Handicap(beta, kDefaultHandicapType, 1.1, "2009-01-01", "2009-03-05");
    club->Handicap(beta, kDefaultHandicapType, 0.95, "2009-03-10");
    club->Handicap(beta, kDefaultHandicapType, 1.05, "2009-03-12");
    // Handicaps are listed only for races the boat is entered in, so without this entry the Spring
    // 3 line would end after the name.
    club->Enter(betaEntry, spring3);
    club->Exec("UPDATE Schedule SET RaceName = ? WHERE Id = ?",
               {"Spring 3 and a very long name indeed", spring3});
    Entries([&](frmEntryDetail& w) {
        // Each figure takes 5 characters and nothing separates two of them, so 0.950 and 1.050
        // read as "0.9501.050". The cut name fills its 28 characters, which leaves the one
        // separating blank in front of the figures at column 39.
        EXPECT_EQ(Lines(w.listSchedule),
                  QStringList({" 01/03/09 Spring 1" + Blanks(21) + "1.100",
                               "*08/03/09 Spring 2" + Blanks(21) + "  **",
                               "*15/03/09 Spring 3 and a very long nam 0.9501.050"}));
        EXPECT_EQ(Ticks(w.listSchedule), std::vector<bool>({true, true, true}));
        ExpectHeadingsOverColumns(w.listSchedule, {{"Date", 1}, {"Race", 10}, {"Handicap", 39}});
    });
}

TEST_F(FrmEntryDetailTest, SeriesWithoutEntriesShowsNoEntryUntilAllBoatsAreListed)
{
    club->Exec("DELETE FROM EntryList");
    club->Exec("DELETE FROM Entrant");
    Entries([&](frmEntryDetail& w) {
        EXPECT_EQ(w.SelEntry->count(), 0);
        EXPECT_EQ(w.iBoat, 0);
        EXPECT_EQ(w.SelEntrant->count(), 0);
        EXPECT_EQ(w.listSchedule->count(), 0);
        // Before any boat is shown both are enabled.
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAdd->isEnabled());
        // OK is enabled here although no boat is on show, so the save itself has to refuse.
        w.cmdOK->click();
        EXPECT_EQ(Shown(), QStringList{"No boat is selected"});

        // A boat not entered: its owner enters it; no class, kind, date, name or race.
        w.RShow[2]->setChecked(true);
        // The order ignores case: a plain comparison of character codes would put "Beta" before
        // "alpha".
        EXPECT_EQ(Items(w.SelEntry),
                  QStringList({BoatLine("alpha", "GBR 1"), BoatLine("Beta", "GBR 2"),
                               BoatLine("charlie", "GBR 3")}));
        EXPECT_EQ(w.iBoat, alpha);
        EXPECT_EQ(w.SelEntrant->currentData().toInt(), ann);
        EXPECT_EQ(w.SelClass->currentIndex(), -1);
        EXPECT_EQ(w.SelClass->count(), 1);
        EXPECT_EQ(w.tEntryDate->text(), "");
        EXPECT_EQ(Ticks(w.listSchedule), std::vector<bool>({false, false, false}));
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // The list's own search: typing the first letters selects, and shows that boat.
        w.SelEntry->setFocus();
        Type(w, "c");
        // Qt joins letters typed within this interval into one search text. Waiting a little
        // longer lets the search for "c" end before the boat on show is checked.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        EXPECT_EQ(w.iBoat, charlie);
        EXPECT_EQ(w.SelEntrant->currentData().toInt(), cat);
    });
    // The messages add up over the whole test, so finding the same single message again proves
    // that the steps after the OK click raised none.
    EXPECT_EQ(Shown(), QStringList{"No boat is selected"});
}

TEST_F(FrmEntryDetailTest, ABoatNotEnteredShownAfterAnEntryKeepsNothingOfIt)
{
    // The doubled quote is SQL's way to write one quote inside a text. The tags must come back as
    // typed characters, so the box may not read them as markup.
    club->Exec("UPDATE Entrant SET EntrantType = 3, NameOnResults = 'Bob''s <b>boat</b>'");
    Entries([&](frmEntryDetail& w) {
        EXPECT_EQ(w.tDisplay->text(), "Bob's <b>boat</b>");
        EXPECT_TRUE(w.rEnter[3]->isChecked());
        w.RShow[2]->setChecked(true); // alpha, not entered, follows Beta's entry
        EXPECT_EQ(w.iBoat, alpha);
        EXPECT_EQ(w.SelEntrant->currentData().toInt(), ann);
        EXPECT_EQ(w.SelClass->currentIndex(), -1);
        // All four options must be off. If one of them stayed on from Beta, alpha could be saved
        // with a kind of entry that nobody chose for it.
        for (QRadioButton* option : w.rEnter)
            EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
        EXPECT_EQ(w.tDisplay->text(), "");
        EXPECT_EQ(w.tEntryDate->text(), "");
        EXPECT_EQ(Ticks(w.listSchedule), std::vector<bool>({false, false, false}));
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // Saved as soon as it is complete, it is entered as typed, not as Beta was.
        w.tEntryDate->setText("05/03/09");
        SelectItemData(w.SelClass, fast);
        // Option 2 ticks no race by itself, so the entry is saved without any. The checks below
        // find the entry itself stored, but no race for it.
        w.rEnter[2]->click();
        w.cmdOK->click();
        EXPECT_EQ(club->Value("SELECT EntrantType FROM Entrant WHERE Boat = ?", {alpha}).toInt(),
                  2);
        // A blank name is stored as NULL and not as an empty text, so Beta's name is neither kept
        // nor replaced by "".
        EXPECT_TRUE(
            club->Value("SELECT NameOnResults FROM Entrant WHERE Boat = ?", {alpha}).isNull());
        EXPECT_TRUE(EntryListOf(alpha).isEmpty());
    });
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, TickRulesTickTheRacesFromTheEntryDate)
{
    // Sorted by date: Spring 1, Spring 2 (sub), Spring 3 (sub), yesterday, today, tomorrow (sub).
    const QDate today = QDate::currentDate();
    // These races are placed relative to the current day, because a blank entry date is filled in
    // with today and the ticks then depend on the day the test runs.
    club->Race(series, "Yesterday", today.addDays(-1));
    club->Race(series, "Today", today);
    club->Race(series, "Tomorrow", today.addDays(1), true);
    const struct
    {
        QString date;
        int option;
        std::vector<bool> ticks;
    } cases[] = {
        {"", 3, {false, false, false, false, true, true}},
        {"", 0, {false, false, false, false, true, true}},
        {"", 1, {false, false, false, false, false, true}},
        {"", 2, {true, false, false, false, false, false}}, // the ticks stay
        {"08/03/09", 0, {false, true, true, true, true, true}},
        {"08/03/09", 3, {false, true, true, true, true, true}},
        {"08/03/09", 1, {false, true, true, false, false, true}},
        {"abc", 3, {true, false, false, false, false, false}}, // not a date: no tick changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toStdString() + " option " + std::to_string(c.option));
        Entries([&](frmEntryDetail& w) {
            ShowBoat(w, charlie);
            // Spring 1 is ticked beforehand to tell the rules apart. Options 0, 1 and 3 must clear
            // it, since it lies before every date used here, while option 2 or an unreadable date
            // must leave it ticked.
            Tick(w.listSchedule, 0, true);
            w.tEntryDate->setText(c.date);
            w.rEnter[c.option]->click();
            EXPECT_EQ(Ticks(w.listSchedule), c.ticks);
            if (c.date.isEmpty()) {
                const auto filled = ParseUserDateTime(w.tEntryDate->text());
                ASSERT_TRUE(filled.has_value()) << w.tEntryDate->text().toStdString();
                EXPECT_EQ(filled->date(), QDate::currentDate());
                // A date alone, such as 01/03/2009, has 10 characters, so a longer text must hold
                // the time as well.
                EXPECT_GT(w.tEntryDate->text().size(), 10); // the date and the time of day
            } else {
                EXPECT_EQ(w.tEntryDate->text(), c.date);
            }
            // Choosing a kind of entry counts as an edit even when no tick changes, as with option
            // 2 or the date "abc". Adding a boat is blocked until the edit is saved or dropped.
            EXPECT_TRUE(w.bChanged);
            EXPECT_TRUE(w.cmdOK->isEnabled());
            EXPECT_FALSE(w.cmdAdd->isEnabled());
        });
    }
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, SaveChecksRefuseInOrderAndMoveTheFocus)
{
    Entries([&](frmEntryDetail& w) {
        ShowBoat(w, charlie); // its owner enters it; no date, class or kind of entry
        // Each refusal must give exactly one message, put the focus on the field to correct and
        // store nothing. The count stays at 1 because Beta's entry is the only one in the table.
        const auto check = [&](const QString& message, QWidget* focus) {
            messages.shown.clear();
            w.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList{message});
            EXPECT_EQ(QApplication::focusWidget(), focus);
            EXPECT_EQ(club->Count("Entrant"), 1);
        };
        // The entrant and the date are both wrong here, and only the entrant is reported, which
        // shows that the checks stop at the first failure. Each field is then put right in turn to
        // reach the next check.
        w.SelEntrant->setCurrentIndex(-1);
        w.tEntryDate->setText("abc");
        check("Please specify the entrant name", w.SelEntrant);
        SelectItemData(w.SelEntrant, cat);
        // "31/02/09" has the right form but names no real day, and "5.5" is a number and no date.
        // A blank date is refused as well: it is choosing a kind of entry that fills it in, not
        // saving.
        for (const QString date : {"abc", "31/02/09", "", "5.5"}) {
            SCOPED_TRACE(date.toStdString());
            w.tEntryDate->setText(date);
            check("Please specify a valid entry date", w.tEntryDate);
        }
        w.tEntryDate->setText("05/03/09");
        check("Please specify the class", w.SelClass);
        SelectItemData(w.SelClass, fast);
        check("Please specify whether the boat is entered in the series", w.rEnter[2]);
        EXPECT_TRUE(w.cmdOK->isEnabled());
    });
}

TEST_F(FrmEntryDetailTest, SaveStoresTheEntryAndShowsItsHandicaps)
{
    Entries([&](frmEntryDetail& w) {
        ShowBoat(w, charlie);
        w.tEntryDate->setText("05/03/09");
        SelectItemData(w.SelClass, fast);
        w.rEnter[3]->click(); // ticks Spring 2 and Spring 3
        // The ticks are changed by hand after the option is chosen, since choosing it sets them
        // afresh from the entry date. With 5 March it ticks Spring 2 and Spring 3, and the save
        // must store the corrected set, Spring 1 and Spring 3.
        Tick(w.listSchedule, 1, false);
        Tick(w.listSchedule, 0, true);
        w.cmdOK->click();
        EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
        const RecordTable row = club->Rows("SELECT EntrantType, EntryDate, NameOnResults, Class, "
                                           "Entrant, Series FROM Entrant WHERE Boat = ?",
                                           {charlie});
        ASSERT_EQ(row.Rows(), 1);
        EXPECT_EQ(row(0, 0).toInt(), 3);
        // The date is typed in day order but stored as year, month and day, whatever the form on
        // screen.
        EXPECT_EQ(row(1, 0).toString(), "2009-03-05");
        EXPECT_TRUE(row(2, 0).isNull());
        EXPECT_EQ(row(3, 0).toInt(), fast);
        EXPECT_EQ(row(4, 0).toInt(), cat);
        EXPECT_EQ(row(5, 0).toInt(), series);
        EXPECT_EQ(EntryListOf(charlie), QStringList({"Spring 1", "Spring 3"}));
        EXPECT_EQ(w.lInfo->text(), "Entry details saved");
        EXPECT_EQ(QApplication::focusWidget(), w.SelEntry);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAdd->isEnabled());
        // Read back: charlie has no handicap on either race date.
        EXPECT_EQ(Lines(w.listSchedule), QStringList({" 01/03/09 Spring 1" + Blanks(21) + "  **",
                                                      "*08/03/09 Spring 2" + Blanks(21),
                                                      "*15/03/09 Spring 3" + Blanks(21) + "  **"}));
        EXPECT_EQ(Ticks(w.listSchedule), std::vector<bool>({true, false, true}));

        // Leaving the boat list empties the status line.
        w.tDisplay->setFocus();
        EXPECT_EQ(w.lInfo->text(), "");

        // A date with a time of day is a date; the entry keeps the day only.
        SelectItemData(w.SelEntry, alpha);
        w.tEntryDate->setText("5/3/2009 10:30");
        SelectItemData(w.SelClass, fast);
        w.rEnter[2]->click();
        w.cmdOK->click();
        EXPECT_EQ(club->Value("SELECT EntryDate FROM Entrant WHERE Boat = ?", {alpha}).toString(),
                  "2009-03-05");
        // The time is dropped only in the stored value. The box keeps the text as typed after the
        // save.
        EXPECT_EQ(w.tEntryDate->text(), "5/3/2009 10:30");
    });
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

// The entry date the window fills in, and a stored one as shown, save as the same day whatever
// the user's date order and separator.
TEST_F(FrmEntryDetailTest, EntryDatesShownSaveAsTheSameDayInEveryLocale)
{
    for (const QLocale& locale : DateLocales()) {
        SCOPED_TRACE(locale.name().toStdString());
        // The locale has to be set before the window opens and must last until it has closed,
        // since the window both writes and reads dates in it. The object therefore lives for one
        // pass of the loop.
        const DefaultLocale scope(locale);
        Entries([&](frmEntryDetail& w) {
            ShowBoat(w, charlie);
            SelectItemData(w.SelClass, fast);
            w.rEnter[2]->click(); // fills in the date
            w.cmdOK->click();
            ShowBoat(w, beta);
            // OK is enabled only after an edit, so the name is changed to make the window read its
            // own date text and save it again. Beta's date, 1 March, would come back as 3 January
            // if day and month were swapped.
            w.tDisplay->setText("Bee");
            w.cmdOK->click();
        });
        EXPECT_EQ(ToDate(club->Value("SELECT EntryDate FROM Entrant WHERE Boat = ?", {charlie})),
                  QDate::currentDate());
        EXPECT_EQ(ToDate(club->Value("SELECT EntryDate FROM Entrant WHERE Boat = ?", {beta})),
                  QDate(2009, 3, 1));
        EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
        // Charlie must be without an entry again for the next locale, or the date box would show
        // the stored date and not be filled in. Beta's entry stays and is saved once more in each
        // pass.
        club->Exec("DELETE FROM Entrant WHERE Boat = ?", {charlie});
    }
}

// What the officer reads in the race list is what the date boxes take, in every date order.
TEST_F(FrmEntryDetailTest, RaceDatesReadBackAsTheSameDaysInEveryDateOrder)
{
    for (const QLocale& locale : DateLocales()) {
        SCOPED_TRACE(locale.name().toStdString());
        const DefaultLocale scope(locale);
        Entries([&](frmEntryDetail& w) {
            // The dates start at column 1, after the asterisk or blank of the subseries mark. 8
            // March would come back as 3 August if the list and the reader used different orders.
            EXPECT_EQ(DatesAt(w.listSchedule, 1),
                      QList<QDate>({QDate(2009, 3, 1), QDate(2009, 3, 8), QDate(2009, 3, 15)}));
        });
    }
}

TEST_F(FrmEntryDetailTest, UntickingARaceDeletesItsEntryButKeepsItsResult)
{
    club->Result(spring2, betaEntry, ResultRow{});
    Entries([&](frmEntryDetail& w) {
        Tick(w.listSchedule, 1, false);
        EXPECT_TRUE(w.cmdOK->isEnabled());
        w.cmdOK->click();
        EXPECT_EQ(EntryListOf(beta), QStringList{"Spring 1"});
        // Only the EntryList row may go. The result still points to the entrant and the race, so
        // deleting it along with the tick would lose a score that was already recorded.
        EXPECT_EQ(club->Value("SELECT COUNT(*) FROM Results WHERE Entrant = ? AND Schedule = ?",
                              {betaEntry, spring2})
                      .toInt(),
                  1);
        EXPECT_EQ(Ticks(w.listSchedule), std::vector<bool>({true, false, false}));
    });
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, MovingWithUnsavedChangesAsksAndGoesOnWhateverTheAnswer)
{
    const struct
    {
        bool yes;
        bool clearClass;
        QStringList shown;
        QStringList stored;
    } cases[] = {
        {false, false, {}, {"Spring 1", "Spring 2"}},
        {true, true, {"Please specify the class"}, {"Spring 1", "Spring 2"}},
        {true, false, {}, {"Spring 1", "Spring 2", "Spring 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.join("").toStdString() + (c.yes ? " yes" : " no"));
        // A case that saved has stored Spring 3, so that row is removed to give each case the same
        // start.
        club->Exec("DELETE FROM EntryList WHERE Schedule = ?", {spring3});
        messages.shown.clear();
        ui.questions.clear();
        Entries([&](frmEntryDetail& w) {
            Tick(w.listSchedule, 2, true);
            if (c.clearClass)
                w.SelClass->setCurrentIndex(-1);
            // The answer must be waiting before the next line, because changing the list is what
            // raises the question.
            ui.answers = {c.yes};
            w.RShow[2]->setChecked(true); // relists all boats and shows alpha
            ASSERT_EQ(ui.questions.size(), 1u);
            EXPECT_EQ(ui.questions[0].title, "Sailtally");
            EXPECT_EQ(ui.questions[0].text, "Do you want to save the changes?");
            EXPECT_EQ(Shown(), c.shown);
            EXPECT_EQ(EntryListOf(beta), c.stored);
            EXPECT_EQ(w.iBoat, alpha);
            EXPECT_EQ(w.SelEntrant->currentData().toInt(), ann);
            // The edit belonged to Beta. If the flag stayed set, leaving alpha untouched would
            // raise the question again.
            EXPECT_FALSE(w.bChanged);
        });
    }
}

TEST_F(FrmEntryDetailTest, RemoveAsksFirstAndDeletesTheEntryWithItsResults)
{
    const int other = club->Entrant(series, alpha, fast, ann, 0, {spring1});
    club->Result(spring1, betaEntry, ResultRow{});
    // A known time is stored so that the check further down can tell that removing an entry leaves
    // it as it was.
    club->Setting("LastModified", "01 Mar 2009 10:00");
    Entries([&](frmEntryDetail& w) {
        ASSERT_EQ(w.iBoat, alpha);
        // alpha has no result; No keeps it.
        ui.answers = {false};
        w.cmdRemove->click();
        EXPECT_EQ(ui.questions.back().text, "Remove this entry?");
        EXPECT_EQ(club->Count("Entrant"), 2);

        // Beta with a result and unsaved edits: Yes removes it and saves nothing back.
        SelectItemData(w.SelEntry, beta);
        // These edits are pending when Remove is clicked. Only the question about removing may
        // appear, which the count of 2 proves, and the edits must not bring the entry back by
        // being saved.
        Tick(w.listSchedule, 2, true);
        w.tDisplay->setText("Edited");
        ui.answers = {true};
        w.cmdRemove->click();
        ASSERT_EQ(ui.questions.size(), 2u);
        EXPECT_EQ(ui.questions[1].title, "Sailtally");
        EXPECT_EQ(ui.questions[1].text,
                  "There are results for this entry. Do you still want to remove it?");
        EXPECT_EQ(club->Value("SELECT COUNT(*) FROM Entrant WHERE Boat = ?", {beta}).toInt(), 0);
        // Counts the race entries of everyone but alpha, so it finds rows that Beta's entry would
        // have left behind without an entrant.
        EXPECT_EQ(club->Value("SELECT COUNT(*) FROM EntryList WHERE Entrant <> ?", {other}).toInt(),
                  0);
        EXPECT_EQ(club->Count("Results"), 0);
        EXPECT_EQ(club->Setting("LastModified"), "01 Mar 2009 10:00");
        EXPECT_EQ(Items(w.SelEntry), QStringList({BoatLine("alpha", "GBR 1")}));
        EXPECT_EQ(w.iBoat, alpha);

        // A boat not entered, and no boat at all.
        ShowBoat(w, charlie);
        w.cmdRemove->click();
        w.RShow[0]->setChecked(true);
        // The tables are emptied behind the window's back. The list is read again only when the
        // option changes, so the switches below are needed to end with an empty list and no boat
        // on show.
        club->Exec("DELETE FROM EntryList");
        club->Exec("DELETE FROM Entrant");
        w.RShow[2]->setChecked(true);
        ASSERT_TRUE(SelectItemData(w.SelEntry, beta));
        club->Exec("DELETE FROM Boat");
        w.RShow[0]->setChecked(true);
        w.cmdRemove->click();
        w.cmdEdit->click();
    });
    EXPECT_EQ(ui.questions.size(), 2u);
    // The first message is for charlie, who is listed but not entered. The other two come from
    // Remove and Edit once no boat is left.
    EXPECT_EQ(Shown(), QStringList({"No entry was found for this boat", "No boat is selected",
                                    "No boat is selected"}));
}

TEST_F(FrmEntryDetailTest, SeriesWithoutClassesSaysSoOnEachBoatAndListsNoRace)
{
    club->Exec("DELETE FROM Class");
    Entries([&](frmEntryDetail& w) {
        EXPECT_EQ(w.iBoat, beta); // its entry's class is gone: shown as not entered
        EXPECT_EQ(w.SelClass->count(), 0);
        EXPECT_EQ(w.listSchedule->count(), 0);
        w.RShow[2]->setChecked(true);
        SelectItemData(w.SelEntry, charlie);
        EXPECT_EQ(w.listSchedule->count(), 0);
    });
    // One message for each boat shown: Beta on loading, alpha when all boats are listed, and
    // charlie when selected.
    EXPECT_EQ(Shown(), QStringList(3, "There are no classes in this series"));
}

TEST_F(FrmEntryDetailTest, BoatButtonsOpenTheBoatsWindowAndASavedBoatIsShown)
{
    Entries([&](frmEntryDetail& w) {
        // 99 is neither a boat used here nor the value for adding, so the check shows that the
        // button really set it: -1 asks for a new boat, and Edit passes the id of the boat on
        // show.
        SelectedId = 99;
        w.cmdAdd->click();
        EXPECT_EQ(SelectedId, -1);
        w.cmdEdit->click();
        EXPECT_EQ(SelectedId, beta);
        EXPECT_EQ(opened, QStringList({"frmEntryDetail", "frmBoatDetail", "frmBoatDetail"}));

        // A boat and a person added elsewhere, handed over as the boats window does.
        const int dave = club->Person("Dave", "Dunn");
        const int delta = club->Boat("delta", "GBR 4", 0, dave);
        ui.helpFile.clear();
        navigator->ShowNewBoat(delta);
        EXPECT_TRUE(w.RShow[2]->isChecked());
        EXPECT_EQ(w.SelEntry->count(), 4);
        EXPECT_EQ(w.SelEntry->currentText(), BoatLine("delta", "GBR 4"));
        EXPECT_EQ(w.iBoat, delta);
        EXPECT_EQ(w.SelEntrant->currentText(), "Dunn, Dave");
        EXPECT_EQ(w.SelEntrant->count(), 4);
        EXPECT_FALSE(w.cmdOK->isEnabled());

        // An entered boat is shown with its entry.
        navigator->ShowNewBoat(beta);
        EXPECT_EQ(w.iBoat, beta);
        EXPECT_TRUE(w.rEnter[0]->isChecked());
    });
    // The window has closed by now, so this hand-over finds no receiver and must pass without a
    // message.
    navigator->ShowNewBoat(alpha); // no entries window open: nothing happens
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, ABoatHandedOverWhileAllBoatsAreListedAsksToSaveTheEditsFirst)
{
    // The edits are those of the entry on show, asked about before its fields are refilled.
    const struct
    {
        bool yes;
        QStringList stored;
    } cases[] = {
        {true, {"Spring 1", "Spring 2", "Spring 3"}},
        {false, {"Spring 1", "Spring 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        club->Exec("DELETE FROM EntryList WHERE Schedule = ?", {spring3});
        ui.questions.clear();
        Entries([&](frmEntryDetail& w) {
            // All boats are listed already, so the hand-over changes no option and the question
            // cannot come from that switch. It has to be asked by the hand-over itself, and only
            // once.
            ShowBoat(w, beta);
            Tick(w.listSchedule, 2, true);
            ui.answers = {c.yes};
            navigator->ShowNewBoat(alpha);
            EXPECT_EQ(ui.questions.size(), 1u);
            EXPECT_EQ(w.iBoat, alpha);
            EXPECT_FALSE(w.bChanged);
        });
        EXPECT_EQ(EntryListOf(beta), c.stored);
    }
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, CancelAsksBeforeClosingTheCloseBoxDropsChanges)
{
    const struct
    {
        bool cancel;
        std::deque<bool> answers;
        QStringList stored;
    } cases[] = {
        {true, {true}, {"Spring 1", "Spring 2", "Spring 3"}},
        {true, {false}, {"Spring 1", "Spring 2"}},
        {false, {}, {"Spring 1", "Spring 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancel ? "Cancel" : "close box");
        club->Exec("DELETE FROM EntryList WHERE Schedule = ?", {spring3});
        Entries([&](frmEntryDetail& w) {
            Tick(w.listSchedule, 2, true);
            // Escape would close a plain Qt dialog, so the test makes sure that it leaves this
            // window open with its edits.
            Key(w, Qt::Key_Escape);
            EXPECT_TRUE(w.isVisible());
            ui.answers = c.answers;
            if (c.cancel)
                w.cmdCancel->click();
            else
                w.close();
            EXPECT_FALSE(w.isVisible());
            // For Cancel an empty queue proves that the question was asked and used up the answer.
            EXPECT_TRUE(ui.answers.empty());
        });
        EXPECT_EQ(EntryListOf(beta), c.stored);
    }
}

TEST_F(FrmEntryDetailTest, ControlsFollowTheControlTable)
{
    Entries([&](frmEntryDetail& w) {
        // Each row gives the widget, its object name, its caption and its tool tip. The fifth
        // value, present on the two text boxes, is the greatest number of characters that can be
        // typed.
        const ControlRow controls[] = {
            {w.lSeries, "lSeries", "Summer", ""},
            {w.Frame1, "Frame1", "Select boat", ""},
            {w.RShow[0], "RShow0", "Only boats entered", "Only list boats already entered"},
            {w.RShow[2], "RShow2", "All boats", "List all boats"},
            {w.SelEntry, "SelEntry", "",
             "Select a  boat to view or update the entry details or add it as a new entrant. To "
             "search, type the first letters of the name"},
            {w.cmdAdd, "cmdAdd", "Add new boat", "Add a new boat to the list of boats"},
            {w.cmdEdit, "cmdEdit", "Edit details", "View or edit the details of the selected boat"},
            {w.cmdRemove, "cmdRemove", "", "Remove the selected boat from the entry list "},
            {w.SelEntrant, "SelEntrant", "",
             "The person entering the series or race (usually the owner).  To search, type the "
             "first letters of the surname"},
            {w.tDisplay, "tDisplay", "",
             "Name which appears on results. If blank, the forename and surname of the entrant "
             "appear.",
             35},
            {w.tEntryDate, "tEntryDate", "",
             "The date of entry in dd/mm/yy format (for example 17/06/02)", 10},
            {w.SelClass, "SelClass", "", "The class in which the boat is entered."},
            {w.Frame2, "Frame2", "Entered in", ""},
            {w.rEnter[0], "rEnter0", "Series and subseries",
             "Boat is entered in the main series and any subseries"},
            {w.rEnter[1], "rEnter1", "Subseries",
             "Boat is entered in the subseries but not the main series"},
            {w.rEnter[2], "rEnter2", "Individual races",
             "Boat is not a series entrant and is only entered in individual races "},
            {w.rEnter[3], "rEnter3", "Series",
             "Boat is entered in the main series but not any subseries"},
            {w.listSchedule, "listSchedule", "", "Tick the box to enter the boat in that race"},
            {w.Command1, "Command1", "Assign boats by class split",
             "Assign boats to specific classes based on the current handicap and class split "
             "figure"},
            {w.cmdOK, "cmdOK", "OK", "Save the entry details"},
            {w.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes"},
            {w.lInfo, "lInfo", "", ""},
            {w.Label5, "Label5", "F1 for Help", ""},
        };
        CheckControls(controls);
        EXPECT_FALSE(w.cmdRemove->icon().isNull());
        for (QComboBox* list : {w.SelEntry, w.SelEntrant, w.SelClass})
            EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
        for (QWidget* fixed :
             std::initializer_list<QWidget*>{w.SelEntry, w.SelEntrant, w.SelClass, w.listSchedule})
            EXPECT_TRUE(LinesUp(fixed));
        QStringList labels;
        // The fixed labels are found by their text among all labels of the window, at any depth.
        for (const QLabel* label : w.findChildren<QLabel*>())
            labels << label->text();
        for (const QString text :
             {"Remove boat from entry list", "Entered by", "List on results as", "Entry date",
              "Class", "Date", "Race", "Handicap", "* Race is in subseries",
              "** No valid handicap on race date"})
            EXPECT_TRUE(labels.contains(text)) << text.toStdString();

        // Tab walks the table's order, each option array being one stop.
        EXPECT_EQ(TabOrder(w, w.RShow[0], 11).join(' '),
                  "RShow0 SelEntry cmdAdd cmdEdit cmdRemove SelEntrant tDisplay tEntryDate "
                  "SelClass rEnter0 listSchedule cmdCancel");
        // Typing stops at the limit; a longer text set by code stays whole.
        w.tEntryDate->setFocus();
        w.tEntryDate->selectAll();
        // The text has 11 characters and the box takes 10, so the last 1 is dropped. Everything
        // was selected first, so typing replaces the loaded date and does not add to it.
        Type(w, "01/03/20091");
        EXPECT_EQ(w.tEntryDate->text(), "01/03/2009");
    });
}

TEST_F(FrmEntryDetailTest, ABoatAddedInTheBoatsWindowIsShownAmongAllBoats)
{
    const int model = club->Value("SELECT Id FROM BoatType").toInt();
    Entries([&](frmEntryDetail& w) {
        // The steps for the boats window are set up before Add is clicked, since the click opens
        // that window. The click returns only after it has closed, so the new boat can be looked
        // up right below.
        Drive<frmBoatDetail>("frmBoatDetail", [&](frmBoatDetail& b) {
            EXPECT_FALSE(b.SelBoat->isEnabled()); // straight into adding a boat
            EXPECT_EQ(b.tName->text(), "");
            b.tName->setText("delta");
            b.tSailNo->setText("GBR 4");
            SelectItemData(b.SelModel, model);
            SelectItemData(b.SelOwner, cat);
            b.cmdOK->click();
            EXPECT_EQ(b.lInfo->text(), "Boat details saved");
        });
        // Cleared first, so that the check at the end shows the help file being set again when the
        // entries window takes over from the boats window.
        ui.helpFile.clear();
        w.cmdAdd->click();
        const int delta = club->Value("SELECT Id FROM Boat WHERE BoatName = 'delta'").toInt();
        // A missing row would give 0, so this stops the lambda before the checks below compare
        // against no boat.
        ASSERT_GT(delta, 0);
        EXPECT_TRUE(w.RShow[2]->isChecked());
        EXPECT_EQ(w.SelEntry->currentText(), BoatLine("delta", "GBR 4"));
        EXPECT_EQ(w.iBoat, delta);
        EXPECT_EQ(w.SelEntrant->currentData().toInt(), cat);
        EXPECT_EQ(ui.helpFile, programFolder + "/Help/Entries.chm");
    });
    EXPECT_EQ(opened, QStringList({"frmEntryDetail", "frmBoatDetail"}));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, AHandicapSavedOverTheBoatsWindowRefreshesTheEntry)
{
    Entries([&](frmEntryDetail& w) {
        // Three windows are nested here: Edit opens the boats window, whose button opens the
        // handicap window. Each set of steps is handed over before the click that opens its
        // window.
        Drive<frmBoatDetail>("frmBoatDetail", [&](frmBoatDetail& b) {
            EXPECT_EQ(b.tName->text(), "Beta");
            Drive<frmHandicapDetail>("frmHandicapDetail", [&](frmHandicapDetail& d) {
                SelectItemData(d.SelHandicap, kDefaultHandicapType);
                d.tValue->setText("1.2");
                d.tStart->setText("05/03/09");
                d.tExpire->setText("");
                d.cmdOK->click();
                EXPECT_FALSE(d.isVisible());
            });
            b.cmdAddHC->click();
        });
        w.cmdEdit->click();
        EXPECT_TRUE(w.RShow[2]->isChecked());
        EXPECT_EQ(w.iBoat, beta);
        // The new handicap of 1.2 starts on 5 March and the old one of 1.1 has no end. Spring 1 on
        // the 1st therefore keeps 1.100 alone, and Spring 2 on the 8th shows both as "1.1001.200".
        // Spring 3 stays blank because Beta is not entered in it.
        EXPECT_EQ(Lines(w.listSchedule),
                  QStringList({" 01/03/09 Spring 1" + Blanks(21) + "1.100",
                               "*08/03/09 Spring 2" + Blanks(21) + "1.1001.200",
                               "*15/03/09 Spring 3" + Blanks(21)}));
        // Reading the entry again must not count as an edit.
        EXPECT_FALSE(w.cmdOK->isEnabled());
    });
    EXPECT_EQ(opened, QStringList({"frmEntryDetail", "frmBoatDetail", "frmHandicapDetail"}));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();
}

TEST_F(FrmEntryDetailTest, NamesAreListedAsTypedAndADeletedBoatShowsTheEngineText)
{
    // Tags, quotes and an ampersand are put into every name on show, so a text that is read as
    // markup or pasted into SQL would come out changed or fail.
    const int pat = club->Person("<i>Pat</i>", "O'Brien");
    const int swift = club->Boat("<b>Swift</b>", "IRL 'S'", 0, pat);
    club->Exec("UPDATE Class SET ClassName = ? WHERE Id = ?", {"Fast & \"Furious\"", fast});
    Entries([&](frmEntryDetail& w) {
        ShowBoat(w, swift);
        EXPECT_EQ(w.SelEntry->currentText(), BoatLine("<b>Swift</b>", "IRL 'S'"));
        EXPECT_EQ(w.SelEntrant->currentText(), "O'Brien, <i>Pat</i>");
        EXPECT_EQ(w.SelClass->itemText(0), "Fast & \"Furious\"");
        EXPECT_TRUE(Shown().isEmpty()) << Shown().join("|").toStdString();

        // The list still holds charlie's line after the row is gone, so selecting it makes the
        // window look up a boat that no longer exists. It must report this once, still take
        // charlie as the boat on show, and leave nothing to save.
        club->Exec("DELETE FROM Boat WHERE Id = ?", {charlie});
        SelectItemData(w.SelEntry, charlie);
        ASSERT_EQ(Shown().size(), 1);
        EXPECT_TRUE(Shown()[0].contains("GetBoatDetails")) << Shown()[0].toStdString();
        EXPECT_EQ(w.iBoat, charlie);
        EXPECT_FALSE(w.cmdOK->isEnabled());
    });
}

TEST_F(FrmEntryDetailTest, WithoutPeopleTheEntrantIsAskedFor)
{
    // Beta's entry still holds Bob's id, but there is no person left to select. The save must ask
    // for the entrant and must not store the new tick under an entrant who cannot be shown.
    club->Exec("DELETE FROM People");
    Entries([&](frmEntryDetail& w) {
        EXPECT_EQ(w.SelEntrant->count(), 0);
        Tick(w.listSchedule, 2, true);
        w.cmdOK->click();
        EXPECT_EQ(QApplication::focusWidget(), w.SelEntrant);
    });
    EXPECT_EQ(Shown(), QStringList{"Please specify the entrant name"});
    EXPECT_EQ(EntryListOf(beta), QStringList({"Spring 1", "Spring 2"}));
}
