// The start times window opened over the main window and from the results window: loading, the
// time and date checks, the save and the cycle through the classes, Copy, the note boxes, and
// closing without saving.
#include <QApplication>

#include "Controls.h"
#include "Formats.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmResults.h"
#include "frmStartTimes.h"

namespace {
// Gives one stored value for comparison in Stored. A null becomes the word NULL, which keeps it
// apart from an empty string, and a date and time goes through StoredDateTime, so expectations can
// be written as 2009-03-05 10:20:00.
QString Text(const QVariant& v)
{
    // Null is tested before the type, because a null QVariant can still carry the QDateTime type
    // and would otherwise go to the date formatter.
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDateTime)
        return StoredDateTime(v.toDateTime());
    return v.toString();
}
} // namespace

// Each test prepares rows and settings, acts on the window inside StartTimes and reads the
// database back with Stored.
class FrmStartTimesTest : public WindowFixture
{
protected:
    // Series "Summer" with classes Alpha, Beta and Gamma, race "Summer 1" on 5 March 2009 with
    // no class starts; the main window's stored choice is that race.
    void SetUp() override
    {
        WindowFixture::SetUp();
        series = club->Series("Summer");
        alpha = club->Class(series, "Alpha");
        beta = club->Class(series, "Beta");
        gamma = club->Class(series, "Gamma");
        race = club->Race(series, "Summer 1", "2009-03-05");
        // The main window is not started here but in StartTimes or the test itself, so a test can
        // still add settings, starts or boats that must be there before anything loads.
        club->Setting("LastSeriesYr", "2009");
        club->Setting("LastSeries", QString::number(series));
        club->Setting("LastSchedule", QString::number(race));
    }

    // Opens the window over the main window and runs `action` in it.
    template <class Action> void StartTimes(Action action)
    {
        // Takes a main window that is already running, so a test may open the start times window
        // more than once.
        frmMain& m = main ? *main : StartMain();
        bool ran = false;
        // The action is handed over before the window is opened and runs while ShowStartTimes is
        // at work. It holds ran and action by reference, so it must not outlive this call.
        Drive<frmStartTimes>("frmStartTimes", [&](frmStartTimes& w) {
            ran = true;
            action(w);
        });
        navigator->ShowStartTimes(m);
        // Without this check a window that never opened would skip every expectation in the
        // action, and the test would pass.
        EXPECT_TRUE(ran) << "the start times window did not open";
    }

    // A class's start in the race: "StartTime|TopNote|Footnote", "NULL" for a null; empty when
    // the class has no start row.
    QString Stored(int cls)
    {
        const RecordTable rows = club->Rows(
            "SELECT StartTime, TopNote, Footnote FROM Start WHERE Schedule = ? AND Class = ?",
            {race, cls});
        if (rows.Rows() == 0)
            return {};
        // The table is indexed by column first, then row. A class with a start and no notes gives
        // "2009-03-05 10:20:00|NULL|NULL".
        return Text(rows(0, 0)) + "|" + Text(rows(1, 0)) + "|" + Text(rows(2, 0));
    }

    // Replaces the time and presses OK.
    static void SaveTime(frmStartTimes& w, const QString& time)
    {
        w.tTime->setText(time);
        // A click from code does not move the focus, so a later check of Focus() sees what the
        // window itself did.
        w.cmdOK->click();
    }

    // Row ids, filled in by SetUp and used as keys in the queries.
    int series = 0, alpha = 0, beta = 0, gamma = 0, race = 0;
};

TEST_F(FrmStartTimesTest, ControlsCarryTheirNamesTextsLimitsAndTabOrder)
{
    StartTimes([&](frmStartTimes& w) {
        EXPECT_EQ(w.windowTitle(), "Class start times and remarks");
        const ControlRow labels[] = {
            {w.lSeries, "lSeries", "Summer", ""},
            {w.lRace, "lRace", "Summer 1 - 05/03/2009", ""},
            {w.Label12, "Label12", "Class", ""},
            {w.lClass, "lClass", "Alpha", ""},
            {w.Label4, "Label4", "Start time", ""},
            {w.Label3, "Label3", "Start date", ""},
            {w.Label1, "Label1", "Header note", ""},
            {w.Label2, "Label2", "Footnote", ""},
        };
        CheckControls(labels);
        // After the control come its name, text, help text, text limit (0 for a button) and a flag
        // that is false only for Copy, which is disabled at this point.
        const ControlRow controls[] = {
            {w.tTime, "tTime", "",
             "Actual start time for the class in hhmm format (for example 1020)", 4, true},
            {w.tDate, "tDate", "",
             "Actual start date for the class  in dd/mm/yy format (for example 18/04/03)", 10,
             true},
            {w.tComment, "tComment", "", "Text to appear above the results for the class", 255,
             true},
            {w.tFootnote, "tFootnote", "", "Text to appear below the results for the class", 255,
             true},
            {w.cmdCopy, "cmdCopy", "Copy", "Copy previously entered header and footer text", 0,
             false},
            {w.cmdOK, "cmdOK", "OK",
             "Save the changes and show the details for the next class in this race", 0, true},
            {w.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes", 0,
             true},
        };
        CheckControls(controls);
        EXPECT_EQ(w.tTime->text(), "");
        EXPECT_EQ(w.tDate->text(), "05/03/2009");
        EXPECT_EQ(w.tComment->toPlainText(), "");
        EXPECT_EQ(w.tFootnote->toPlainText(), "");
        EXPECT_EQ(Focus(), w.tTime);
        EXPECT_EQ(ui.helpFile, HelpFolder + "Results.chm");

        // Seven moves from tTime give eight names. Six controls take the focus, so the last two
        // names show the order starting over.
        EXPECT_EQ(TabOrder(w, w.tTime, 7), QStringList({"tTime", "tDate", "tComment", "tFootnote",
                                                        "cmdOK", "cmdCancel", "tTime", "tDate"}))
            << "a disabled Copy takes no focus";
    });
    // A start row for every class, made at load.
    EXPECT_EQ(club->Count("Start"), 3);
    // The date box showed 05/03/2009 while the row holds no start: the day of the race is only
    // proposed on screen until a time is saved.
    EXPECT_EQ(Stored(alpha), "NULL|NULL|NULL");
}

TEST_F(FrmStartTimesTest, KeysAloneStoreAStartAndShowTheNextClass)
{
    // A known old value, so that the check at the end proves the save changed the setting.
    club->Setting("LastModified", "old");
    StartTimes([&](frmStartTimes& w) {
        Type(w, "1020");
        // Enter in the time box goes past the date and both notes straight to OK, and the second
        // Enter presses it.
        Key(w, Qt::Key_Return);
        EXPECT_EQ(Focus(), w.cmdOK);
        EXPECT_EQ(Stored(alpha), "NULL|NULL|NULL") << "the first Enter only moves on";
        Key(w, Qt::Key_Return);
        EXPECT_EQ(Stored(alpha), "2009-03-05 10:20:00|NULL|NULL");
        EXPECT_EQ(w.lClass->text(), "Beta");
        EXPECT_TRUE(w.tTime->text().isEmpty());
        EXPECT_EQ(w.tDate->text(), "05/03/2009");
        EXPECT_EQ(Focus(), w.tTime);
    });
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_NE(club->Setting("LastModified"), "old");
}

TEST_F(FrmStartTimesTest, TimeThatIsNotFourDigitsOfADayIsRefused)
{
    StartTimes([&](frmStartTimes& w) {
        // In turn: hour 24, minute 60, three digits, a colon among four characters, full-width
        // digits that Unicode also counts as digits, letters, and a sign that would still parse as
        // a number.
        for (const QString& time : QStringList{"2400", "1260", "960", "10:2",
                                               QString::fromUtf8("１０２０"), "ab12", "-100"}) {
            SCOPED_TRACE(time.toStdString());
            messages.shown.clear();
            // The focus starts elsewhere, so finding it in tTime afterwards shows that the refusal
            // moved it there.
            w.tDate->setFocus();
            SaveTime(w, time);
            // ASSERT rather than EXPECT, because the next lines read the first message and there
            // may be none.
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Please enter a valid start time");
            EXPECT_EQ(messages.shown[0].title, "Error");
            EXPECT_EQ(w.lClass->text(), "Alpha");
            EXPECT_EQ(Focus(), w.tTime);
            EXPECT_EQ(Stored(alpha), "NULL|NULL|NULL");
        }
        messages.shown.clear();
        // Spaces around the digits are ignored, and 0000 is midnight, not an empty time.
        SaveTime(w, " 0000 ");
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_EQ(Stored(alpha), "2009-03-05 00:00:00|NULL|NULL");
    });
}

TEST_F(FrmStartTimesTest, StartDateThatIsNoDateIsRefusedWithTheFocusInTheDateBox)
{
    StartTimes([&](frmStartTimes& w) {
        // A day that February lacks even in a leap year, plain letters, nothing at all, and a date
        // with a time behind it. The time given is valid, so only the date can cause the refusal.
        for (const QString& date : QStringList{"31/02/2024", "abc", "", "05/03/2009 10:00"}) {
            SCOPED_TRACE(date.toStdString());
            messages.shown.clear();
            w.tDate->setText(date);
            SaveTime(w, "1020");
            EXPECT_EQ(Shown(), QStringList({"Please enter a valid start date"}));
            EXPECT_EQ(Focus(), w.tDate);
            EXPECT_EQ(w.lClass->text(), "Alpha");
            EXPECT_EQ(Stored(alpha), "NULL|NULL|NULL");
        }
    });
}

TEST_F(FrmStartTimesTest, StartDateIsReadInTheUsersDateOrder)
{
    // A started class shows its own day; an untouched date is saved as it was shown.
    club->Start(race, alpha, "2009-03-13 09:05:00");
    StartTimes([&](frmStartTimes& w) {
        // The leading zero matters: the box must show four digits, or saving the untouched time
        // would be refused as 960 is.
        EXPECT_EQ(w.tTime->text(), "0905");
        EXPECT_EQ(w.tDate->text(), FormatShortDate(QDate(2009, 3, 13)));
        SaveTime(w, "0930");
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_EQ(Stored(alpha), "2009-03-13 09:30:00|NULL|NULL");
    });
}

TEST_F(FrmStartTimesTest, EmptyTimeClearsTheStartWithoutCheckingTheDate)
{
    club->Start(race, alpha, "2009-03-05 10:00:00", "Top", "Foot");
    StartTimes([&](frmStartTimes& w) {
        EXPECT_EQ(w.tTime->text(), "1000");
        EXPECT_EQ(w.tComment->toPlainText(), "Top");
        EXPECT_EQ(w.tFootnote->toPlainText(), "Foot");
        // This date would be refused beside a time. With the time box blank the start is cleared
        // and the date is never looked at.
        w.tDate->setText("abc");
        // A note of spaces alone is stored as null, while the untouched footnote stays.
        w.tComment->setPlainText("  ");
        SaveTime(w, " ");
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_EQ(w.lClass->text(), "Beta");
    });
    EXPECT_EQ(Stored(alpha), "NULL|NULL|Foot");
}

TEST_F(FrmStartTimesTest, OkAfterTheLastClassShowsTheFirstAsStored)
{
    StartTimes([&](frmStartTimes& w) {
        SaveTime(w, "1020");
        SaveTime(w, "1030");
        EXPECT_EQ(w.lClass->text(), "Gamma");
        // A class added while the window is open appears at the reload.
        const int aardvark = club->Class(series, "Aardvark");
        // OK on Gamma, the last class, reads the classes again. They come in name order, so
        // Aardvark is now ahead of Alpha, and the reload has also made its start row.
        SaveTime(w, "1040");
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_EQ(w.lClass->text(), "Aardvark");
        EXPECT_TRUE(w.tTime->text().isEmpty());
        EXPECT_EQ(Stored(aardvark), "NULL|NULL|NULL");
        SaveTime(w, "");
        EXPECT_EQ(w.lClass->text(), "Alpha");
        // Alpha's time comes back from the database, where the first OK put it.
        EXPECT_EQ(w.tTime->text(), "1020");
        EXPECT_EQ(w.tDate->text(), "05/03/2009");
    });
    EXPECT_EQ(Stored(gamma), "2009-03-05 10:40:00|NULL|NULL");
}

TEST_F(FrmStartTimesTest, SingleClassIsStoredAndShownAgainAtEveryOk)
{
    // With one class left every OK wraps round to it, so the box shows the time just stored; the
    // second round also overwrites an existing start.
    club->Exec("DELETE FROM Class WHERE Id <> ?", {alpha});
    StartTimes([&](frmStartTimes& w) {
        for (const QString& time : QStringList{"1020", "1105"}) {
            SaveTime(w, time);
            EXPECT_EQ(w.lClass->text(), "Alpha");
            EXPECT_EQ(w.tTime->text(), time);
            EXPECT_EQ(Focus(), w.tTime);
        }
    });
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(Stored(alpha), "2009-03-05 11:05:00|NULL|NULL");
}

TEST_F(FrmStartTimesTest, CopyFillsBothNotesFromTheLastSaved)
{
    club->Start(race, gamma, QVariant(), "Gamma head", QVariant());
    StartTimes([&](frmStartTimes& w) {
        SaveTime(w, "");
        EXPECT_FALSE(w.cmdCopy->isEnabled()) << "saved without a note";
        EXPECT_EQ(w.lClass->text(), "Beta");
        // Beta is saved with a footnote and no header, which is enough to enable Copy.
        w.tFootnote->setPlainText("Wind NE");
        SaveTime(w, "");
        EXPECT_TRUE(w.cmdCopy->isEnabled());
        EXPECT_EQ(w.lClass->text(), "Gamma");
        EXPECT_EQ(w.tComment->toPlainText(), "Gamma head");
        // Copy replaces both boxes, even with an empty text: Beta had no header, so "Gamma head"
        // goes.
        w.cmdCopy->click();
        EXPECT_EQ(w.tComment->toPlainText(), "");
        EXPECT_EQ(w.tFootnote->toPlainText(), "Wind NE");
        EXPECT_EQ(Stored(gamma), "NULL|Gamma head|NULL") << "nothing stored until OK";
        SaveTime(w, "");
        EXPECT_EQ(Stored(gamma), "NULL|NULL|Wind NE");
    });
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FrmStartTimesTest, CancelAndTheCloseBoxLoseTheEditsOfTheClassOnShow)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        StartTimes([&](frmStartTimes& w) {
            // Alpha is saved and the window moves on to Beta, so the edits that follow belong to
            // Beta. Closing must lose those and leave Alpha's start alone.
            SaveTime(w, "1020");
            Type(w, "1100");
            w.tFootnote->setPlainText("Lost");
            if (closeBox)
                w.close();
            else
                w.cmdCancel->click();
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(Stored(alpha), "2009-03-05 10:20:00|NULL|NULL");
        EXPECT_EQ(Stored(beta), "NULL|NULL|NULL");
    }
    // Neither way of closing asks whether to drop the edits.
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(FrmStartTimesTest, EscapeDoesNotClose)
{
    StartTimes([&](frmStartTimes& w) {
        Key(w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(FrmStartTimesTest, NewStartsTakeTheDefaultNotesOfTheSettings)
{
    // Set before the window opens, because the notes are copied into the start rows as these are
    // made at load.
    club->Setting("Comment", "Welcome");
    club->Setting("Footnote", "");
    StartTimes([&](frmStartTimes& w) {
        EXPECT_EQ(w.tComment->toPlainText(), "Welcome");
        EXPECT_EQ(w.tFootnote->toPlainText(), "");
    });
    // OK was never pressed, so the note was stored by the load itself. The empty Footnote setting
    // gives a null.
    EXPECT_EQ(Stored(alpha), "NULL|Welcome|NULL");
}

TEST_F(FrmStartTimesTest, NoteBoxesTakeLineBreaksAndAtMost255Characters)
{
    StartTimes([&](frmStartTimes& w) {
        w.tComment->setFocus();
        Type(w, "Line one");
        // In a note box Enter adds a line, unlike in the time box; Tab is the key that leaves.
        Key(w, Qt::Key_Return);
        Type(w, "two");
        Key(w, Qt::Key_Tab);
        EXPECT_EQ(Focus(), w.tFootnote);
        Key(w, Qt::Key_Tab);
        EXPECT_EQ(Focus(), w.cmdOK) << "the disabled Copy is passed over";

        w.tFootnote->setPlainText(QString(254, 'x'));
        w.tFootnote->setFocus();
        // Setting the text puts the cursor at the start, so it has to be moved for the typing to
        // land at the end.
        w.tFootnote->moveCursor(QTextCursor::End);
        // 254 characters leave room for one: y fits, z is dropped, and the Enter after it adds
        // nothing.
        Type(w, "yz");
        EXPECT_EQ(w.tFootnote->toPlainText(), QString(254, 'x') + "y");
        Key(w, Qt::Key_Return);
        EXPECT_EQ(w.tFootnote->toPlainText().size(), 255) << "a line break counts";

        w.cmdOK->click();
    });
    EXPECT_EQ(Stored(alpha), "NULL|Line one\ntwo|" + QString(254, 'x') + "y");
}

TEST_F(FrmStartTimesTest, FailedSaveKeepsTheClassOnShowAsTyped)
{
    StartTimes([&](frmStartTimes& w) {
        // The row is removed behind the open window, so the save finds nothing to update and
        // fails.
        club->Exec("DELETE FROM Start WHERE Class = ?", {alpha});
        w.tComment->setPlainText("Kept");
        SaveTime(w, "1020");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains("PutStartTime"))
            << messages.shown[0].text.toStdString();
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(w.lClass->text(), "Alpha");
        EXPECT_EQ(w.tTime->text(), "1020");
        EXPECT_EQ(w.tComment->toPlainText(), "Kept");
        // A note was typed, but Copy takes notes only from a save that succeeded.
        EXPECT_FALSE(w.cmdCopy->isEnabled());
    });
}

TEST_F(FrmStartTimesTest, ResultsWindowOpensItAtLoadWithoutStartsAndFromItsButton)
{
    const int boat = club->Boat("Swift", "GBR 101");
    club->Entrant(series, boat, alpha, 0, 0, {race});
    // Handles the window that opens by itself while the results load, as no class has a start yet.
    // It has to be in place before cmdResults is clicked.
    Drive<frmStartTimes>("frmStartTimes", [&](frmStartTimes& w) {
        EXPECT_EQ(w.lClass->text(), "Alpha");
        SaveTime(w, "1020");
    });
    Drive<frmResults>("frmResults", [&](frmResults& r) {
        // Set up inside the results action, just before the button that opens the window a second
        // time.
        Drive<frmStartTimes>("frmStartTimes", [&](frmStartTimes& w) {
            EXPECT_EQ(w.lSeries->text(), "Summer");
            EXPECT_EQ(w.tTime->text(), "1020") << "read afresh at each opening";
            EXPECT_FALSE(w.cmdCopy->isEnabled());
            SaveTime(w, "1000");
        });
        r.cStart->click();
        EXPECT_EQ(ui.helpFile, HelpFolder + "Results.chm");
    });
    StartMain().cmdResults->click();
    // The first start times window comes before the results window, the second from its button.
    EXPECT_EQ(opened, QStringList({"frmStartTimes", "frmResults", "frmStartTimes"}));
    EXPECT_EQ(Stored(alpha), "2009-03-05 10:00:00|NULL|NULL");
}
