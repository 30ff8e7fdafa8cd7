// Results input: the keyboard road of a typical entry, loading, finding a boat, the checks and
// the save, the save question, closing, stored results shown, and the select-boat dialog.
#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>

#include "Controls.h"
#include "DefaultLocale.h"
#include "Formats.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmResults.h"
#include "frmSelectBoat.h"

namespace {
// What is stored for an entrant: finish ("YYYY-MM-DD HH:MM:SS" or "NULL"), status, the three
// penalties and the notes ("NULL" when null), joined by "|"; empty when there is no row.
QString Text(const QVariant& v)
{
    // Null is tested before the type, because a null variant can still carry a type and would
    // otherwise be converted to a default such as 0 or an empty text. That would hide the
    // difference between a stored NULL and a stored zero.
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDateTime)
        return StoredDateTime(v.toDateTime());
    // Penalties read as doubles go through NumberText, so the expected strings can be written as
    // 1.5, -10 or plain 0. Other values, such as texts, take the toString at the end.
    if (v.typeId() == QMetaType::Double)
        return NumberText(v.toDouble());
    return v.toString();
}
} // namespace

// Fixture for the results window. A test prepares rows, calls Results with an action that works in
// the open window, and usually compares the stored rows after Results returns. Checks inside the
// action see the window's state, those after it see what was left in the database.
class FrmResultsTest : public WindowFixture
{
protected:
    // Series "Summer" with classes Fast and Slow, race "Summer 1" on 5 March 2009, five boats
    // entered (Nomad without a class); the main window's stored choice is that race.
    void SetUp() override
    {
        // The base set-up has to run first, since club is used from the next line on.
        WindowFixture::SetUp();
        series = club->Series("Summer");
        fast = club->Class(series, "Fast");
        slow = club->Class(series, "Slow");
        race = club->Race(series, "Summer 1", "2009-03-05");
        // Three names begin with "Sea" so that typing "Sea" finds several boats, while the digits
        // 1234, 555, 777 and 101 each find just one. Two of the "Sea" boats are in Fast and one in
        // Slow, so a test can tell which class was used.
        seaBreeze = Entry("Sea Breeze", "GBR 1234", fast);
        seagull = Entry("Seagull", "GBR 555", fast);
        sealion = Entry("Sealion", "GBR 777", slow);
        swift = Entry("Swift", "GBR 101", slow);
        nomad = Entry("Nomad", "GBR 900", 0);
        club->Setting("LastSeriesYr", "2009");
        club->Setting("LastSeries", QString::number(series));
        club->Setting("LastSchedule", QString::number(race));
    }

    // Creates the boat and enters it in the series and the race. The returned number is the
    // entrant, not the boat: it is what the boat box keeps as item data, what iEntrant holds and
    // what Stored looks up.
    int Entry(const QString& name, const QString& sailNo, int cls)
    {
        return club->Entrant(series, club->Boat(name, sailNo), cls, 0, 0, {race});
    }

    // Fast started at 10:00, Slow at 10:30 on the race day.
    void StartClasses()
    {
        // Opening the window on a race with entrants and no started class brings up the start
        // times first, so most tests call this before Results. The half hour between the classes
        // matters too: 10:27:03 is a valid finish for Fast but lies before the start of Slow.
        fastStart = club->Start(race, fast, "2009-03-05 10:00:00");
        slowStart = club->Start(race, slow, "2009-03-05 10:30:00");
    }

    // Opens the results window with the main window's Results button and runs `action` in it.
    template <class Action> void Results(Action action)
    {
        // A main window that is already running is used again, so one test can call Results
        // several times, for example once for each row of a table.
        frmMain& w = main ? *main : StartMain();
        // The action has to be registered before the click, because the click is what opens the
        // window, and callers read the stored rows as soon as Results returns.
        Drive<frmResults>("frmResults", [action](frmResults& r) mutable {
            // The focus follows the window's activation.
            EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == r.SelEntry; }, 2000));
            action(r);
        });
        w.cmdResults->click();
        // On a first call this catches a window that never opened. Without it the action and all
        // its checks would be skipped and the test could pass on nothing.
        EXPECT_TRUE(opened.contains("frmResults"));
    }

    // Types a boat and Enter in the boat box, which must have the focus.
    void Find(frmResults& w, const QString& typed)
    {
        // Typed keys go to whichever control has the focus, so with the focus elsewhere the text
        // would land in another box and the later checks would fail for a misleading reason.
        EXPECT_EQ(Focus(), w.SelEntry);
        Type(w, typed);
        Key(w, Qt::Key_Return);
    }

    // The same from anywhere in the window, as a user's click into the boat box.
    void FindAgain(frmResults& w, const QString& typed)
    {
        w.SelEntry->setFocus();
        // The box still shows the last boat. Selecting its text makes the typed characters replace
        // it; otherwise they would be inserted into the old name.
        w.SelEntry->lineEdit()->selectAll();
        Find(w, typed);
    }

    // Reads the row from the database and not from the window, so it proves what was really saved.
    // The order of the columns in the query fixes the order in the joined text: a finish of
    // 10:27:03 with status 9 and no penalties or notes gives "2009-03-05 10:27:03|9|0|0|0|NULL".
    QString Stored(int entrant)
    {
        const RecordTable rows = club->Rows(
            "SELECT FinishTime, Status, PenaltyMins, PenaltyPercent, PenaltyPoints, Notes FROM "
            "Results WHERE Schedule = ? AND Entrant = ?",
            {race, entrant});
        // No row gives an empty text, which cannot be confused with a row whose finish and notes
        // are null, such as "NULL|4|0|0|0|NULL". Tests of refused saves rely on that difference.
        if (rows.Rows() == 0)
            return {};
        QStringList cells;
        for (int c = 0; c < rows.Columns(); ++c)
            cells << Text(rows(c, 0));
        return cells.join('|');
    }

    // Database numbers, filled by SetUp and StartClasses. The test framework builds a new fixture
    // object for each test, so they start at zero every time; zero is also what stands for no
    // class in Entry and for no boat in iEntrant.
    int series = 0, fast = 0, slow = 0, race = 0;
    int fastStart = 0, slowStart = 0;
    int seaBreeze = 0, seagull = 0, sealion = 0, swift = 0, nomad = 0;
};

// Two results are entered with the keyboard alone. Each Enter must leave the focus where the next
// typed text belongs, since nothing here sets the focus by hand.
TEST_F(FrmResultsTest, KeysAloneStoreOneFinishAfterAnother)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        EXPECT_EQ(Focus(), w.tTime);
        Type(w, "102703");
        Key(w, Qt::Key_Return);
        // A complete valid time followed by Enter saves at once and returns to the boat box,
        // without a stop at the status, the penalties or OK.
        EXPECT_EQ(w.lInfo->text(), "Result saved");
        EXPECT_EQ(Focus(), w.SelEntry);

        Find(w, "555");
        EXPECT_EQ(Focus(), w.tTime);
        // Four digits are enough for the second boat: the hour of the last saved finish, 10, is
        // already in the box with the cursor behind it, so typing 2840 makes 102840, stored as
        // 10:28:40.
        Type(w, "2840");
        Key(w, Qt::Key_Return);
        EXPECT_EQ(w.lInfo->text(), "Result saved");
        EXPECT_EQ(Focus(), w.SelEntry);
    });
    EXPECT_EQ(Stored(seaBreeze), "2009-03-05 10:27:03|9|0|0|0|NULL");
    EXPECT_EQ(Stored(seagull), "2009-03-05 10:28:40|9|0|0|0|NULL");
    // A routine entry must not interrupt the user with a message, a question or a beep.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(FrmResultsTest, LoadWithNoClassStartedOpensTheStartTimesFirst)
{
    Results([&](frmResults& w) {
        // The list is in order of opening: the start times come up while the results window is
        // still loading, ahead of the results window itself.
        EXPECT_EQ(opened, QStringList({"frmStartTimes", "frmResults"}));
        EXPECT_EQ(w.lSeries->text(), "Summer");
        EXPECT_EQ(w.lRace->text(), "Summer 1 - 05/03/2009");
        ASSERT_EQ(w.SelEntry->count(), 5);
        // The name is padded to 34 characters before the sail number: five letters of "Nomad" plus
        // 29 blanks.
        EXPECT_EQ(w.SelEntry->itemText(0), "Nomad" + QString(29, ' ') + "GBR 900");
        // The list is sorted by name, not by order of entry: Nomad was entered last but comes
        // first. "Sea Breeze" precedes "Seagull" because its blank sorts before the g. A blank is
        // added to each name below so that a longer name with the same beginning would not match.
        const QStringList names{"Nomad", "Sea Breeze", "Seagull", "Sealion", "Swift"};
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(w.SelEntry->itemText(i).startsWith(names[i] + ' ')) << i;
        EXPECT_EQ(w.SelEntry->itemData(1).toInt(), seaBreeze);
        EXPECT_EQ(w.SelEntry->currentIndex(), -1);
        // Position 7 is read next, so fewer than eight lines must end the test here.
        ASSERT_GE(w.SelStatus->count(), 8);
        // A position in the status list is not the status number: position 7 holds status 9 and
        // position 1 holds status 2. Tests that use setCurrentIndex give positions, those that use
        // findData give status numbers.
        EXPECT_EQ(w.SelStatus->itemText(7), "OK - Finished");
        EXPECT_EQ(w.SelStatus->itemData(7).toInt(), 9);
        EXPECT_EQ(w.SelStatus->itemData(1).toInt(), 2);
        EXPECT_EQ(w.SelStatus->currentIndex(), -1);
        for (QWidget* input : std::initializer_list<QWidget*>{
                 w.tTime, w.rFinish[0], w.rFinish[1], w.rFinish[2], w.tDate, w.SelStatus, w.tMins,
                 w.tPercent, w.tPoints, w.tNote, w.cmdOK})
            EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
        EXPECT_FALSE(w.tDate->isVisible());
        EXPECT_TRUE(w.cStart->isEnabled());
        EXPECT_EQ(Focus(), w.SelEntry);
        EXPECT_EQ(ui.helpFile, programFolder + "/Help/Results.chm");
    });
    // Every class got its start row.
    EXPECT_EQ(club->Count("Start"), 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmResultsTest, LoadWithOneClassStartedOpensNoStartTimes)
{
    // One started class is enough to stop the start times from opening by themselves, even though
    // Fast has no start. They can still be opened with the button, which is why the second list
    // has them after the results window.
    club->Start(race, slow, "2009-03-05 10:30:00");
    Results([&](frmResults& w) {
        EXPECT_EQ(opened, QStringList{"frmResults"});
        w.cStart->click();
        EXPECT_EQ(opened, QStringList({"frmResults", "frmStartTimes"}));
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmResultsTest, RaceWithoutEntrantsSaysSoAndOpensNoStartTimes)
{
    // Overwrites the choice stored by SetUp with a new race nobody has entered, so the window
    // loads that race instead.
    club->Setting("LastSchedule", QString::number(club->Race(series, "Summer 2", "2009-03-12")));
    Results([&](frmResults& w) {
        EXPECT_FALSE(w.cStart->isEnabled());
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_EQ(w.SelEntry->count(), 0);
    });
    EXPECT_EQ(opened, QStringList{"frmResults"});
    EXPECT_EQ(Shown(), QStringList{"This race does not have any entrants"});
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
}

TEST_F(FrmResultsTest, FindingByDigitsSelectsTheBoatAndMovesToTheTime)
{
    StartClasses();
    Results([&](frmResults& w) {
        // The digits alone are typed, without the "GBR" in front, and must still match the full
        // sail number.
        Find(w, "1234");
        EXPECT_EQ(w.SelEntry->currentData().toInt(), seaBreeze);
        EXPECT_EQ(w.iEntrant, seaBreeze);
        for (QWidget* input : std::initializer_list<QWidget*>{
                 w.tTime, w.rFinish[0], w.SelStatus, w.tMins, w.tPercent, w.tPoints, w.tNote})
            EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
        // Finding a boat enables the inputs but is not a change, so there is nothing to save yet.
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_EQ(Focus(), w.tTime);
        EXPECT_TRUE(w.rFinish[0]->isChecked());
    });
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_EQ(opened, QStringList{"frmResults"});
}

TEST_F(FrmResultsTest, TextsFoundNowhereSayNotEnteredAndDisableTheInputs)
{
    StartClasses();
    // Nomad has no class, so typing cannot find it; markup and quotes are found literally.
    Results([&](frmResults& w) {
        // Each text is awkward in its own way: a quote would end a text in an SQL statement, a
        // percent sign is a wildcard in LIKE, the tags could be taken for rich text, and thirty
        // digits overflow even a 64-bit integer. All must simply be reported as not found.
        for (const QString typed :
             {"Xyz", "900", "O'Hara", "50%", "<b>Sw</b>", "123456789012345678901234567890"}) {
            SCOPED_TRACE(typed.toStdString());
            // A boat that exists is found first, so the inputs are enabled and a boat is current.
            // Only then do the checks below show that a failed search clears the boat and disables
            // them again.
            FindAgain(w, "1234");
            EXPECT_TRUE(w.tTime->isEnabled());
            ui.beeps = 0;
            FindAgain(w, typed);
            EXPECT_EQ(w.lInfo->text(), typed + " is not entered in this race");
            EXPECT_EQ(w.iEntrant, 0);
            for (QWidget* input : std::initializer_list<QWidget*>{
                     w.tTime, w.rFinish[0], w.SelStatus, w.tMins, w.tNote, w.cmdOK})
                EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
            EXPECT_EQ(Focus(), w.SelEntry);
            EXPECT_EQ(ui.beeps, 1);
        }
        // The message repeats what the user typed, so the label must show tags as characters and
        // not interpret them.
        EXPECT_EQ(w.lInfo->textFormat(), Qt::PlainText);
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmResultsTest, SeveralBoatsFoundAreOfferedInTheSelectBoatDialog)
{
    StartClasses();
    Results([&](frmResults& w) {
        // The driver is set before Find, because the dialog opens during the search started by
        // Enter there.
        Drive<frmSelectBoat>("frmSelectBoat", [&](frmSelectBoat& d) {
            EXPECT_EQ(w.SelEntry->currentData().toInt(), seaBreeze); // the search's first
            EXPECT_EQ(ui.beeps, 1);
            EXPECT_EQ(d.windowTitle(), "Select boat for results input");
            ASSERT_EQ(d.SelBoat->count(), 3);
            // Fixed columns: the name padded to 30, one blank, the sail number right-aligned in
            // 10, two blanks, then the class. For "Sea Breeze" that is 10 + 20 + 1 + 10 = 41
            // characters before the class and its two blanks, so the sail number column starts at
            // 31 and the class at 43.
            EXPECT_EQ(d.SelBoat->item(0)->text(),
                      "Sea Breeze" + QString(20, ' ') + " " + "  GBR 1234" + "  Fast");
            EXPECT_EQ(d.SelBoat->item(1)->text(),
                      "Seagull" + QString(23, ' ') + " " + "   GBR 555" + "  Fast");
            EXPECT_EQ(d.SelBoat->item(2)->text(),
                      "Sealion" + QString(23, ' ') + " " + "   GBR 777" + "  Slow");
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d.SelBoat->item(i)->text().size() - 6, 41) << i; // before "  Fast"
            ExpectHeadingsOverColumns(d.SelBoat, {{"Boat", 0}, {"Sail nr", 31}, {"Class", 43}});
            EXPECT_TRUE(d.SelBoat->item(0)->isSelected());
            EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == d.SelBoat; }, 2000));
            // Row 2 is Sealion, not the preselected first line, so the checks after Find show that
            // the choice in the dialog replaced the boat the search had set.
            d.SelBoat->setCurrentRow(2);
            d.cmdOK->click();
            EXPECT_FALSE(d.isVisible());
        });
        Find(w, "Sea");
        EXPECT_EQ(w.SelEntry->currentData().toInt(), sealion);
        EXPECT_EQ(w.iEntrant, sealion);
        EXPECT_TRUE(w.tTime->isEnabled());
        EXPECT_EQ(Focus(), w.tTime);
    });
    EXPECT_EQ(opened, QStringList({"frmResults", "frmSelectBoat"}));
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(FrmResultsTest, SelectBoatChoosesByEnterOrDoubleClickAndTheCloseBoxChoosesNothing)
{
    StartClasses();
    // Only Sealion has a stored result. Its time, 104510, appears in the time box only if choosing
    // it in the dialog also loads its result; the other ways end on Sea Breeze, whose time box
    // stays empty.
    club->Result(race, sealion, {QVariant("2009-03-05 10:45:10"), 9});
    enum Way
    {
        Enter,
        DoubleClickThird,
        CloseBox,
        Escape
    };
    for (const auto& [way, boat, time] :
         {std::tuple{Enter, seaBreeze, ""}, std::tuple{DoubleClickThird, sealion, "104510"},
          std::tuple{CloseBox, seaBreeze, ""}, std::tuple{Escape, seaBreeze, ""}}) {
        SCOPED_TRACE(way);
        Results([&, way = way](frmResults& w) {
            Drive<frmSelectBoat>("frmSelectBoat", [&](frmSelectBoat& d) {
                // Counts changes of the boat box made from the dialog. Choosing the line that is
                // already current changes nothing and gives 0, as does closing; only the double
                // click on another boat gives 1.
                QSignalSpy picks(w.SelEntry, &QComboBox::currentIndexChanged);
                if (way == Enter) {
                    Key(d, Qt::Key_Return);
                } else if (way == DoubleClickThird) {
                    const QRect line = d.SelBoat->visualItemRect(d.SelBoat->item(2));
                    // A plain click goes first, as in a user's double click, so the line is
                    // already selected when the double click arrives.
                    QTest::mouseClick(d.SelBoat->viewport(), Qt::LeftButton, {}, line.center());
                    QTest::mouseDClick(d.SelBoat->viewport(), Qt::LeftButton, {}, line.center());
                } else if (way == CloseBox) {
                    d.close();
                } else {
                    // Escape must leave the dialog open, so it is closed explicitly afterwards to
                    // let the search finish.
                    Key(d, Qt::Key_Escape);
                    EXPECT_TRUE(d.isVisible());
                    d.close();
                }
                EXPECT_FALSE(d.isVisible());
                EXPECT_EQ(picks.count(), way == DoubleClickThird ? 1 : 0);
            });
            // Typed in small letters here: the search by name ignores case.
            Find(w, "sea");
            EXPECT_EQ(w.iEntrant, boat);
            EXPECT_EQ(w.SelEntry->currentData().toInt(), boat);
            EXPECT_EQ(w.tTime->text(), time);
            EXPECT_TRUE(w.tTime->isEnabled());
        });
    }
}

TEST_F(FrmResultsTest, TypedFinishChoosesTheFinishingStatusAndIsStoredOnEnter)
{
    StartClasses();
    // An old value is stored so that the check at the end can see that saving a result replaced
    // it.
    club->Setting("LastModified", "01/01/2009 00:00:00");
    Results([&](frmResults& w) {
        Find(w, "1234");
        Type(w, "102703");
        // No status was chosen by hand: completing a valid time picks the finishing one, which is
        // what lets a single Enter save.
        EXPECT_EQ(w.SelStatus->currentText(), "OK - Finished");
        EXPECT_TRUE(w.cmdOK->isEnabled());
        Key(w, Qt::Key_Return);
        EXPECT_EQ(w.lInfo->text(), "Result saved");
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_EQ(Focus(), w.SelEntry);
        // After a save the whole boat text is selected, so the next boat can be typed straight
        // over it. This is why the next step can use Find, which selects nothing itself.
        EXPECT_EQ(w.SelEntry->lineEdit()->selectedText(), w.SelEntry->currentText());

        Find(w, "555");
        // The hour is offered with the cursor behind it and nothing selected, so typed digits are
        // added to it instead of replacing it. Offering it does not count as a change: OK stays
        // disabled and the status unset.
        EXPECT_EQ(w.tTime->text(), "10");
        EXPECT_EQ(w.tTime->cursorPosition(), 2);
        EXPECT_FALSE(w.tTime->hasSelectedText());
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_EQ(w.SelStatus->currentIndex(), -1);
    });
    EXPECT_EQ(Stored(seaBreeze), "2009-03-05 10:27:03|9|0|0|0|NULL");
    EXPECT_NE(club->Setting("LastModified"), "01/01/2009 00:00:00");
}

TEST_F(FrmResultsTest, AValidTimeLeavesAStatusOtherThanUnsetOrNotComeAsItIs)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        // Pairs of the position before and after typing 102703. Unset (-1) and position 1, whose
        // status is 2, become position 7, the finishing status; positions 2 and 0 were chosen on
        // purpose and must survive.
        for (const auto& [position, expected] : {std::pair{-1, 7}, {1, 7}, {2, 2}, {0, 0}}) {
            w.tTime->clear();
            w.SelStatus->setCurrentIndex(position);
            Type(w, "102703");
            EXPECT_EQ(w.SelStatus->currentIndex(), expected) << position;
        }
    });
}

TEST_F(FrmResultsTest, RefusedTimesBeepKeepTheFocusInTheTimeAndStoreNothing)
{
    StartClasses();
    // The first six fail as times: hour 24, minute 60, second 60, five digits only, and two with a
    // character that is no digit. The last three are real times but not later than the Fast start
    // on the same day; 100000 equals it exactly, so a finish at the start is refused as well.
    const struct
    {
        QString time;
        int day;
        QString message;
    } cases[] = {
        {"240000", 0, "Finish time is invalid"},
        {"096000", 0, "Finish time is invalid"},
        {"105960", 0, "Finish time is invalid"},
        {"12345", 0, "Finish time is invalid"},
        {"10.270", 0, "Finish time is invalid"},
        {"10a703", 0, "Finish time is invalid"},
        {"095959", 0, "Finish time must be after start time"},
        {"100000", 0, "Finish time must be after start time"},
        {"001500", 0, "Finish time must be after start time"},
    };
    Results([&](frmResults& w) {
        Find(w, "1234");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.time.toStdString());
            ui.beeps = 0;
            w.tTime->setFocus();
            w.tTime->clear();
            Type(w, c.time);
            // The finishing status needs a time, so with it set the save must get as far as
            // checking the time, whatever the typing did to the status.
            w.SelStatus->setCurrentIndex(7);
            w.rFinish[c.day]->setChecked(true);
            // Enter acts on the control with the focus, so the time box needs it back before the
            // key is pressed.
            w.tTime->setFocus();
            Key(w, Qt::Key_Return);
            EXPECT_EQ(w.lInfo->text(), c.message);
            EXPECT_EQ(ui.beeps, 1);
            EXPECT_EQ(Focus(), w.tTime);
            EXPECT_TRUE(w.cmdOK->isEnabled());
        }
        // After midnight on the next day.
        w.rFinish[1]->setChecked(true);
        // The last refused text, 001500, is still in the box. Only the day changes, and 00:15 on 6
        // March is later than the start at 10:00 on 5 March, so the same time is now accepted.
        w.cmdOK->click();
        EXPECT_EQ(w.lInfo->text(), "Result saved");
        EXPECT_EQ(w.tDate->text(), "06/03/2009");
    });
    EXPECT_EQ(Stored(seaBreeze), "2009-03-06 00:15:00|9|0|0|0|NULL");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmResultsTest, TheFinishingStatusNeedsATimeAndTheOthersNone)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        w.SelStatus->setCurrentIndex(w.SelStatus->findData(9));
        w.cmdOK->click();
        EXPECT_EQ(w.lInfo->text(), "Please enter the finish time");
        EXPECT_EQ(ui.beeps, 1);
        EXPECT_EQ(Focus(), w.tTime);
        EXPECT_TRUE(w.cmdOK->isEnabled());
        // The refusal wrote no row at all, not even one with the status alone.
        EXPECT_EQ(Stored(seaBreeze), "");
        // The boat stays loaded after a save, so it is saved three times without being found
        // again, and the stored row must show the latest status each time.
        for (int status : {2, 4, 5}) { // DNC, DNF, DNS
            SCOPED_TRACE(status);
            w.SelStatus->setCurrentIndex(w.SelStatus->findData(status));
            w.cmdOK->click();
            EXPECT_EQ(w.lInfo->text(), "Result saved");
            EXPECT_EQ(Stored(seaBreeze), QString("NULL|%1|0|0|0|NULL").arg(status));
        }
    });
}

TEST_F(FrmResultsTest, OtherDateMustBeADateWithoutATime)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        Type(w, "102703");
        w.rFinish[2]->setChecked(true);
        EXPECT_TRUE(w.tDate->isVisible());
        // Refused in turn: nothing, a day that February does not have, a date without a year, a
        // time alone, and a full date followed by an hour. The time has its own box, so the date
        // box must hold a date and nothing more.
        for (const QString date : {"", "31/02/2009", "5 Mar", "10:30", "05/03/2009 10"}) {
            SCOPED_TRACE(date.toStdString());
            w.tDate->setText(date);
            w.cmdOK->click();
            EXPECT_EQ(w.lInfo->text(), "Finish date is invalid");
            EXPECT_EQ(Focus(), w.tDate);
        }
        // The stored finish joins both boxes: the day from here and 10:27:03 from the time typed
        // earlier.
        w.tDate->setText("07/03/2009");
        w.cmdOK->click();
        EXPECT_EQ(w.lInfo->text(), "Result saved");
    });
    EXPECT_EQ(Stored(seaBreeze), "2009-03-07 10:27:03|9|0|0|0|NULL");
}

TEST_F(FrmResultsTest, PenaltiesAreCheckedAsNumbersAndPlacesAsWholeNumbers)
{
    StartClasses();
    // Two checks with different messages. A text that is no number at all, such as "two", is an
    // invalid value; one that is a number but not written as a plain whole number, such as "2.0",
    // "+2", "02" or "1e2", is refused for places only. Empty boxes are stored as 0, and negative
    // values are allowed as redress.
    const struct
    {
        QString mins, percent, places;
        QString message; // empty: stored
        const char* field;
        QString stored;
    } cases[] = {
        {"", "", "2", "", "", "0|0|2"},
        {"", "", "-1", "", "", "0|0|-1"},
        {"1.5", "-10", "", "", "", "1.5|-10|0"},
        {"", "", "2.0", "Penalty must be a whole number", "tPoints", ""},
        {"", "", "+2", "Penalty must be a whole number", "tPoints", ""},
        {"", "", "02", "Penalty must be a whole number", "tPoints", ""},
        {"", "", "1.5", "Penalty must be a whole number", "tPoints", ""},
        {"", "", "1e2", "Penalty must be a whole number", "tPoints", ""},
        {"x", "", "", "Penalty or redress value is invalid", "tMins", ""},
        {"", "5%", "", "Penalty or redress value is invalid", "tPercent", ""},
        {"", "", "two", "Penalty or redress value is invalid", "tPoints", ""},
    };
    Results([&](frmResults& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE((c.mins + "/" + c.percent + "/" + c.places).toStdString());
            // Starts each case without a row. Otherwise one saved by the case before could satisfy
            // or spoil the check of what is stored now.
            club->Exec("DELETE FROM Results");
            FindAgain(w, "1234");
            w.tTime->setText("102703");
            w.tMins->setText(c.mins);
            w.tPercent->setText(c.percent);
            w.tPoints->setText(c.places);
            w.cmdOK->click();
            if (c.message.isEmpty()) {
                EXPECT_EQ(w.lInfo->text(), "Result saved");
                EXPECT_EQ(Stored(seaBreeze), "2009-03-05 10:27:03|9|" + c.stored + "|NULL");
            } else {
                EXPECT_EQ(w.lInfo->text(), c.message);
                EXPECT_EQ(Focus()->objectName(), c.field);
                EXPECT_EQ(Stored(seaBreeze), "");
                // Emptying the penalties makes the result valid, and saving it leaves no unsaved
                // change. Without this the search in the next case would ask whether to save.
                w.tMins->clear();
                w.tPercent->clear();
                w.tPoints->clear();
                w.cmdOK->click();
            }
        }
    });
}

TEST_F(FrmResultsTest, ABoatWithoutAClassOrAClassWithoutAStartIsRefused)
{
    StartClasses();
    // The start row of Slow remains but loses its time, so the class is known and only its start
    // is missing.
    club->Exec("UPDATE Start SET StartTime = NULL WHERE Class = ?", {slow});
    Results([&](frmResults& w) {
        w.SelEntry->setCurrentIndex(w.SelEntry->findData(nomad)); // picked from the list
        EXPECT_TRUE(w.tTime->isEnabled());
        // Any change will do: it enables OK, so the save can be tried and refused.
        w.SelStatus->setCurrentIndex(3);
        w.tTime->setFocus();
        w.cmdOK->click();
        EXPECT_EQ(w.lInfo->text(),
                  "This boat has not been assigned a class.  Please check the entry details");
        EXPECT_EQ(Focus(), w.SelEntry);

        // The refused change to Nomad is still unsaved, so moving to another boat asks the save
        // question. The answer no drops it.
        ui.answers = {false};
        FindAgain(w, "101");
        Type(w, "104000");
        w.cmdOK->click();
        EXPECT_EQ(w.lInfo->text(), "Please enter the start time for Slow");
        EXPECT_EQ(Focus(), w.cStart);
        // One beep for each of the two refusals; the question in between adds none.
        EXPECT_EQ(ui.beeps, 2);
    });
    EXPECT_EQ(club->Count("Results"), 0);
}

TEST_F(FrmResultsTest, TheHourAloneIsNoFinishAndANonFinishingStatusEmptiesIt)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        Type(w, "102703");
        Key(w, Qt::Key_Return);
        Find(w, "555");
        EXPECT_EQ(w.tTime->text(), "10");
        // The offered hour is not a change, so OK is disabled and Enter moves on to the status
        // instead of trying to save "10" as a time.
        Key(w, Qt::Key_Return);
        EXPECT_EQ(Focus(), w.SelStatus);
        EXPECT_EQ(Stored(seagull), "");
        // Choosing a status without a finish empties the time box. If the offered 10 stayed there,
        // it would be left as a half-written time beside a boat that did not finish.
        w.SelStatus->setCurrentIndex(w.SelStatus->findData(4)); // DNF
        EXPECT_EQ(w.tTime->text(), "");
        w.cmdOK->click();
        EXPECT_EQ(w.lInfo->text(), "Result saved");
    });
    EXPECT_EQ(Stored(seagull), "NULL|4|0|0|0|NULL");
}

TEST_F(FrmResultsTest, EnterWalksTheFieldsOfAResult)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        // OK disabled: the time goes on to the status, the day and the notes back to the boat.
        const struct
        {
            QWidget* from;
            QWidget* to;
        } unchanged[] = {{w.tTime, w.SelStatus},
                         {w.SelStatus, w.tMins},
                         {w.rFinish[0], w.SelEntry},
                         {w.rFinish[2], w.tTime}};
        for (const auto& step : unchanged) {
            step.from->setFocus();
            Key(w, Qt::Key_Return);
            EXPECT_EQ(Focus(), step.to) << step.from->objectName().toStdString();
        }
        w.rFinish[1]->setChecked(true); // a change: OK enabled
        // With OK enabled the day and the notes lead to OK instead of back to the boat box, while
        // the penalties follow one another.
        const struct
        {
            QWidget* from;
            QWidget* to;
        } changed[] = {{w.rFinish[1], w.cmdOK}, {w.tDate, w.tMins},   {w.tMins, w.tPercent},
                       {w.tPercent, w.tPoints}, {w.tPoints, w.tNote}, {w.tNote, w.cmdOK}};
        w.rFinish[2]->setChecked(true);
        w.rFinish[1]->setChecked(true);
        for (const auto& step : changed) {
            // The date box is hidden unless "Other date" is chosen, and a hidden control cannot
            // take the focus.
            if (step.from == w.tDate)
                w.rFinish[2]->setChecked(true);
            step.from->setFocus();
            Key(w, Qt::Key_Return);
            EXPECT_EQ(Focus(), step.to) << step.from->objectName().toStdString();
        }
        EXPECT_TRUE(w.tNote->text().isEmpty()); // dropped keys type nothing
    });
    // The walk reaches OK but never presses it, so no row may appear.
    EXPECT_EQ(club->Count("Results"), 0);
}

TEST_F(FrmResultsTest, PickingAnotherBoatAsksOnceToSaveTheChanges)
{
    StartClasses();
    // A stored row with no finish and no notes, so the note typed below is the only difference and
    // shows whether the change was saved.
    club->Result(race, seaBreeze, {QVariant(), 2});
    // The answer no comes first because it leaves the row as it was, giving the second pass the
    // same starting point.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        ui.questions.clear();
        Results([&](frmResults& w) {
            Find(w, "1234");
            w.tNote->setText("Protest");
            // The answer must be waiting before the move, since the question is asked while the
            // boat box changes.
            ui.answers = {yes};
            w.SelEntry->setCurrentIndex(w.SelEntry->findData(seagull));
            ASSERT_EQ(ui.questions.size(), 1u);
            EXPECT_EQ(ui.questions[0].title, "Sailtally");
            EXPECT_EQ(ui.questions[0].text, "Do you want to save the changes?");
            EXPECT_EQ(w.iEntrant, seagull);
            EXPECT_EQ(w.tNote->text(), "");
            EXPECT_FALSE(w.cmdOK->isEnabled());
        });
        EXPECT_EQ(Stored(seaBreeze), yes ? "NULL|2|0|0|0|Protest" : "NULL|2|0|0|0|NULL");
    }
}

TEST_F(FrmResultsTest, ARefusedSaveOnAMoveIsAskedOnceAndNeverStoredUnderTheNextBoat)
{
    StartClasses();
    club->Result(race, seagull, {QVariant("2009-03-05 10:40:00"), 9});
    Results([&](frmResults& w) {
        Find(w, "1234");
        Type(w, "0959"); // not a valid time
        ui.answers = {true};
        Type(w, "x");
        // The Enter search also changes the current line of the boat box. Both can lead to the
        // save question, yet the user may be asked only once, even though the save itself is
        // refused.
        FindAgain(w, "555");
        EXPECT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(w.iEntrant, seagull);
        EXPECT_EQ(w.tTime->text(), "104000");
        EXPECT_FALSE(w.cmdOK->isEnabled());
    });
    EXPECT_EQ(Stored(seaBreeze), "");
    // The second boat keeps its own time. The refused text of the first must neither stay in the
    // box nor be written under the new entrant.
    EXPECT_EQ(Stored(seagull), "2009-03-05 10:40:00|9|0|0|0|NULL");
}

TEST_F(FrmResultsTest, ARefusalOnAMoveStaysInViewNamingItsBoatUnlessTheSearchHasItsOwnMessage)
{
    StartClasses();
    enum Move
    {
        EnterOnOneBoat,
        EnterOnSeveralBoats,
        EnterOnTheBoatShown,
        EnterOnNoBoat,
        Pick
    };
    const char* const refusal =
        "Result for GBR 1234 not saved: Finish time must be after start time";
    // Each row gives a way to leave the boat, the entrant current afterwards and the text left in
    // the status line. The refusal has to survive the loading of the next boat; only a search that
    // finds nothing replaces it with its own message.
    for (const auto& [move, boat, info] :
         {std::tuple{EnterOnOneBoat, seagull, QString(refusal)},
          std::tuple{EnterOnSeveralBoats, seaBreeze, QString(refusal)},
          std::tuple{EnterOnTheBoatShown, seaBreeze, QString(refusal)},
          std::tuple{EnterOnNoBoat, 0, QString("Xyz is not entered in this race")},
          std::tuple{Pick, sealion, QString(refusal)}}) {
        SCOPED_TRACE(move);
        ui.questions.clear();
        Results([&, move = move](frmResults& w) {
            Find(w, "1234");
            Type(w, "095959"); // the class starts at 10:00
            ui.answers = {true};
            if (move == Pick) {
                w.SelEntry->setCurrentIndex(w.SelEntry->findData(sealion));
            } else if (move == EnterOnTheBoatShown) {
                // Nothing is typed: Enter on the boat already shown searches for it again, which
                // reloads it and drops the refused finish like a real move.
                w.SelEntry->setFocus();
                Key(w, Qt::Key_Return);
            } else {
                if (move == EnterOnSeveralBoats)
                    Drive<frmSelectBoat>("frmSelectBoat",
                                         [](frmSelectBoat& d) { Key(d, Qt::Key_Return); });
                FindAgain(w, move == EnterOnOneBoat  ? "555"
                             : move == EnterOnNoBoat ? "Xyz"
                                                     : "Sea");
            }
            EXPECT_EQ(ui.questions.size(), 1u);
            EXPECT_EQ(w.iEntrant, boat);
            EXPECT_EQ(w.lInfo->text(), info);
            EXPECT_EQ(w.tTime->text(), ""); // the typed finish is dropped
            EXPECT_FALSE(w.cmdOK->isEnabled());
        });
    }
    EXPECT_EQ(club->Count("Results"), 0);
}

TEST_F(FrmResultsTest, ClosingWithAChangeThatIsRefusedStaysOpen)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        Type(w, "9");
        w.SelStatus->setCurrentIndex(7);
        // Answering yes leads to a save, the single digit 9 is refused as a time, and the window
        // stays open so the entry can be corrected. Answering no, further down, closes it and
        // drops the entry, so two questions are counted in all.
        ui.answers = {true};
        w.cmdCancel->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.lInfo->text(), "Finish time is invalid");
        ui.answers = {false};
        w.cmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(club->Count("Results"), 0);
}

TEST_F(FrmResultsTest, StoredResultsAreShownUnchanged)
{
    StartClasses();
    // The finish is shortly after midnight, so loading has to work out "Next day" from the stored
    // date and the race day. The values after the status are minutes, percent, places and notes.
    club->Result(race, seaBreeze, {QVariant("2009-03-06 00:15:00"), 9, 1.5, -10, 2, "Late"});
    club->Result(race, seagull, {QVariant(), 4});
    club->Result(race, sealion, {QVariant("2009-03-05 11:00:00"), 9});
    // The start is removed only after the result of Sealion is stored, leaving a finish whose
    // class no longer has a start to compare it with.
    club->Exec("UPDATE Start SET StartTime = NULL WHERE Class = ?", {slow});
    const struct
    {
        QString typed;
        QString time;
        int day;
        QString date;
        QString status, mins, percent, places, note;
    } cases[] = {
        {"1234", "001500", 1, "", "OK - Finished", "1.5", "-10", "2", "Late"},
        {"555", "", 0, "", "DNF - Did not finish", "0", "0", "0", ""},
        // Its class has no start any more: the stored day stays in the date box.
        {"777", "110000", 2, "05 Mar 2009", "OK - Finished", "0", "0", "0", ""},
    };
    Results([&](frmResults& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            FindAgain(w, c.typed);
            EXPECT_EQ(w.tTime->text(), c.time);
            EXPECT_TRUE(w.rFinish[c.day]->isChecked());
            // Asks whether the box would be shown within the window, which does not depend on the
            // window itself being on the screen.
            EXPECT_EQ(w.tDate->isVisibleTo(&w), c.day == 2);
            if (!c.date.isEmpty())
                EXPECT_EQ(w.tDate->text(), c.date);
            EXPECT_EQ(w.SelStatus->currentText(), c.status);
            EXPECT_EQ(w.tMins->text(), c.mins);
            EXPECT_EQ(w.tPercent->text(), c.percent);
            EXPECT_EQ(w.tPoints->text(), c.places);
            EXPECT_EQ(w.tNote->text(), c.note);
            // Filling the boxes from a stored row must not count as a change, or every look at a
            // result would end in the save question.
            EXPECT_FALSE(w.cmdOK->isEnabled());
        }
        // Saved unchanged, the day stays the stored one.
        Type(w, "");
        // Sealion is the boat still loaded. The note enables OK, but even a boat with a stored
        // result cannot be saved while its class has no start.
        w.tNote->setText("x");
        w.cmdOK->click();
        EXPECT_EQ(w.lInfo->text(), "Please enter the start time for Slow");
    });
    EXPECT_TRUE(messages.shown.empty());
}

// The boxes show a stored result in the user's own digits and signs, and what they show saves
// as the same values.
TEST_F(FrmResultsTest, AStoredResultShownInOtherScriptsSavesAgainAsItWas)
{
    StartClasses();
    // Arabic and Persian have digits of their own, and Hebrew can put an invisible direction mark
    // before a minus sign. British English is the plain case to compare with.
    for (const char* name : {"en_GB", "ar_EG", "fa_IR", "he_IL"}) {
        SCOPED_TRACE(name);
        const DefaultLocale scope{QLocale(QString::fromLatin1(name))};
        club->Exec("DELETE FROM Results");
        // Negative and fractional values are used because they bring in the minus sign and the
        // decimal separator, which differ between the locales as the digits do.
        club->Result(race, seaBreeze, {QVariant("2009-03-05 10:27:03"), 9, -1.5, 12.5, -1, "Late"});
        Results([&](frmResults& w) {
            Find(w, "1234");
            // Only the note changes, so the time and penalties make the full trip: from the row to
            // the text in the boxes, and back to numbers in the row.
            w.tNote->setText("Protest");
            w.cmdOK->click();
            EXPECT_EQ(w.lInfo->text(), "Result saved");
        });
        EXPECT_EQ(Stored(seaBreeze), "2009-03-05 10:27:03|9|-1.5|12.5|-1|Protest");
    }
}

TEST_F(FrmResultsTest, AFailedReadLeavesNoInputsToEditAndTheLoadShowsItsTag)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        w.tNote->setText("Kept?");
        ui.answers = {false};
        // The table disappears only after Sea Breeze is loaded, so the read that fails is the one
        // for Seagull. The answer no given above means no save is tried first.
        club->Exec("ALTER TABLE Results RENAME TO Gone");
        w.SelEntry->setCurrentIndex(w.SelEntry->findData(seagull));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains("GetResult"))
            << messages.shown[0].text.toStdString();
        // With the result unread, the boxes do not show what is stored. Disabling them keeps the
        // user from saving over a row that was never seen.
        for (QWidget* input :
             std::initializer_list<QWidget*>{w.tTime, w.SelStatus, w.tNote, w.cmdOK})
            EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
        EXPECT_FALSE(w.bChanged);
    });
    // No status rows: the load fails under its tag and disables the start times and OK.
    messages.shown.clear();
    // The results table is put back first, so the empty status list is the only thing wrong when
    // the window opens again.
    club->Exec("ALTER TABLE Gone RENAME TO Results");
    club->Exec("DELETE FROM Status");
    Results([&](frmResults& w) {
        EXPECT_FALSE(w.cStart->isEnabled());
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_EQ(w.SelStatus->count(), 0);
    });
    // A single failure must give a single message; which of the two tags it carries is left open.
    ASSERT_EQ(Shown().size(), 1) << Shown().join("; ").toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains("Results.ShowStatus") ||
                messages.shown[0].text.contains("GetStatus"))
        << messages.shown[0].text.toStdString();
}

TEST_F(FrmResultsTest, ControlsMatchTheirTableAndTabOrder)
{
    StartClasses();
    Results([&](frmResults& w) {
        EXPECT_EQ(w.windowTitle(), "Results input");
        // The controls as they are after loading and before a boat is found, so every input of a
        // result is disabled. The doubled ampersand in the button text is how Qt shows one instead
        // of marking a shortcut key.
        const struct
        {
            const char* name;
            const char* kind;
            QString text;
            QString toolTip;
            int maxLength; // -1: not a text box
            bool enabled;
        } controls[] = {
            {"lSeries", "QLabel", "Summer", "", -1, true},
            {"lRace", "QLabel", "Summer 1 - 05/03/2009", "", -1, true},
            {"Label15", "QLabel", " Boat name or sail number", "", -1, true},
            {"SelEntry", "QComboBox", "",
             "To find a boat. type the full or numeric sail number or first letters of the name, "
             "then press the Return key. To view the entry list, click on the arrow",
             -1, true},
            {"Label2", "QLabel", "Status", "", -1, true},
            {"SelStatus", "QComboBox", "", "Status of boat in race", -1, false},
            {"cStart", "QPushButton", "Start times && remarks",
             "Class start times, header and footer remarks for this race", -1, true},
            {"Frame2", "QGroupBox", "Finish time", "", -1, true},
            {"tTime", "QLineEdit", "", "Finish time in  hhmmss format ( for example 102703)", 6,
             false},
            {"rFinish0", "QRadioButton", "Same day",
             "Finish is on same day as scheduled start date", -1, false},
            {"rFinish1", "QRadioButton", "Next day", "Finish is on day after scheduled start date",
             -1, false},
            {"rFinish2", "QRadioButton", "Other date", "Finish is on date specified", -1, false},
            {"tDate", "QLineEdit", "", "Finish date in dd/mm/yy format, for example 20/06/02", 11,
             false},
            {"Frame1", "QGroupBox", "Penalty or redress", "", -1, true},
            {"tMins", "QLineEdit", "",
             "Penalty in minutes added to elapsed time (negative for redress)", 5, false},
            {"tPercent", "QLineEdit", "",
             "Percentage penalty applied to elapsed time (negative for redress)", 5, false},
            {"tPoints", "QLineEdit", "", "Penalty places added to result (negative for redress)", 5,
             false},
            {"Text1", "QLabel", "mins", "", -1, true},
            {"Text2", "QLabel", "%", "", -1, true},
            {"Text3", "QLabel", "places", "", -1, true},
            {"Label1", "QLabel", "Notes", "", -1, true},
            {"tNote", "QLineEdit", "", "Notes about the result", 25, false},
            {"cmdOK", "QPushButton", "OK", "Save the results for this boat", -1, false},
            {"cmdCancel", "QPushButton", "Cancel", "Close the form without saving any changes", -1,
             true},
            {"lInfo", "QLabel", "", "", -1, true},
            {"Label5", "QLabel", "F1 for Help", "", -1, true},
        };
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name);
            auto* control = w.findChild<QWidget*>(c.name);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->inherits(c.kind));
            EXPECT_EQ(control->toolTip(), c.toolTip);
            EXPECT_EQ(control->isEnabled(), c.enabled);
            if (auto* label = qobject_cast<QLabel*>(control))
                EXPECT_EQ(label->text(), c.text);
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                EXPECT_EQ(button->text(), c.text);
                // No day is chosen until a boat is found; "Same day" is only set then.
                EXPECT_FALSE(button->isChecked());
            }
            if (auto* frame = qobject_cast<QGroupBox*>(control))
                EXPECT_EQ(frame->title(), c.text);
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                EXPECT_EQ(MaxTyped(box), c.maxLength);
                EXPECT_EQ(box->inputMask(), "");
            }
            // In a dialog a default button would take the Enter key, which here has to move
            // between the fields or save from the time box.
            if (auto* button = qobject_cast<QPushButton*>(control))
                EXPECT_FALSE(button->isDefault() || button->autoDefault());
            EXPECT_EQ(control->focusPolicy() == Qt::NoFocus,
                      qobject_cast<QLabel*>(control) || qobject_cast<QGroupBox*>(control));
        }
        EXPECT_TRUE(w.SelEntry->isEditable());
        EXPECT_FALSE(w.SelStatus->isEditable());
        EXPECT_TRUE(LinesUp(w.SelEntry));
        EXPECT_TRUE(LinesUp(w.SelStatus));
        EXPECT_EQ(w.lInfo->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_FALSE(w.tDate->isVisible());

        // The tab order, with every input enabled and the date box shown.
        Find(w, "1234");
        // Besides showing the date box, this is a change, so OK is enabled and can take its place
        // in the tab order.
        w.rFinish[2]->setChecked(true);
        w.SelEntry->setFocus();
        QStringList order{Focus()->objectName()};
        for (int i = 0; i < 11; ++i) {
            Key(w, Qt::Key_Tab);
            order << Focus()->objectName();
        }
        // Eleven tabs give twelve names. Only the checked button of the three days is a tab stop,
        // so "rFinish2" stands for the group, and OK comes directly after the time so that a typed
        // finish can be saved quickly.
        EXPECT_EQ(order,
                  QStringList({"SelEntry", "tTime", "cmdOK", "SelStatus", "rFinish2", "tDate",
                               "tMins", "tPercent", "tPoints", "tNote", "cStart", "cmdCancel"}));
        // Escape closes nothing.
        ui.answers = {false};
        Key(w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(FrmResultsTest, SelectBoatControlsMatchTheirTable)
{
    StartClasses();
    Results([&](frmResults& w) {
        Drive<frmSelectBoat>("frmSelectBoat", [&](frmSelectBoat& d) {
            const struct
            {
                const char* name;
                QString text;
            } labels[] = {
                {"Label4",
                 "More than one boat was found. Please select from the list then press OK."},
                {"Label6", "Boat"},
                {"Label1", "Sail nr"},
                {"Label2", "Class"},
            };
            for (const auto& l : labels) {
                auto* label = d.findChild<QLabel*>(l.name);
                ASSERT_NE(label, nullptr) << l.name;
                EXPECT_EQ(label->text(), l.text);
            }
            EXPECT_EQ(d.SelBoat->objectName(), "SelBoat");
            EXPECT_EQ(d.SelBoat->toolTip(),
                      "Click on the boat for which you want to enter a result");
            EXPECT_EQ(d.SelBoat->selectionMode(), QAbstractItemView::SingleSelection);
            EXPECT_TRUE(LinesUp(d.SelBoat));
            EXPECT_EQ(d.cmdOK->objectName(), "cmdOK");
            EXPECT_EQ(d.cmdOK->text(), "OK");
            EXPECT_EQ(d.cmdOK->toolTip(), "Select the boat  highlighted in the list");
            EXPECT_EQ(d.findChildren<QPushButton*>().size(), 1); // no Cancel
            EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == d.SelBoat; }, 2000));
            Key(d, Qt::Key_Tab);
            EXPECT_EQ(Focus(), d.cmdOK);

            // OK with no line selected chooses nothing.
            d.SelBoat->clearSelection();
            d.cmdOK->click();
            EXPECT_TRUE(d.isVisible());
            // Filled once: a later activation keeps the user's choice.
            d.SelBoat->setCurrentRow(1);
            // Hiding and showing activates the dialog again. Filling the list a second time would
            // give six lines or put the choice back on row 0.
            d.hide();
            d.show();
            EXPECT_EQ(d.SelBoat->count(), 3);
            EXPECT_EQ(d.SelBoat->currentRow(), 1);
        });
        Find(w, "Sea");
        // OK was pressed only while nothing was selected, so moving to row 1 chose nothing and the
        // first boat of the search remains.
        EXPECT_EQ(w.iEntrant, seaBreeze);
    });
}

TEST_F(FrmResultsTest, AFailedReadOfTheClassStartGoesToTheStatusLineWithItsPrefix)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        Type(w, "102703");
        // The boat is loaded and its time typed before the table goes, so the failing read is the
        // one the save makes to compare the finish with the start.
        club->Exec("ALTER TABLE Start RENAME TO Gone");
        Key(w, Qt::Key_Return);
        EXPECT_TRUE(w.lInfo->text().startsWith("C-Error")) << w.lInfo->text().toStdString();
        EXPECT_TRUE(w.lInfo->text().contains("GetStartTimeForEntrant\n"));
        EXPECT_FALSE(w.lInfo->text().contains('\r'));
        EXPECT_EQ(ui.beeps, 1);
        // The entry is kept and can be saved again once the read works; a failed read is treated
        // like a refusal, with one beep and no message box.
        EXPECT_TRUE(w.cmdOK->isEnabled());
        // The name is put back while the window is still open, so nothing that runs after this,
        // closing included, meets the missing table.
        club->Exec("ALTER TABLE Gone RENAME TO Start");
    });
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Count("Results"), 0);
}
