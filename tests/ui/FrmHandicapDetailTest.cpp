// The handicap dialog: what it offers for a new, edited or revised handicap, its checks, its
// save and what it refreshes afterwards.
#include <QApplication>

#include "BoatsFixture.h"
#include "Controls.h"
#include "DefaultLocale.h"
#include "Formats.h"
#include "frmHandicapDetail.h"

// Drives the handicap dialog the way a user reaches it, through the buttons of the boats window,
// and then compares its controls, the stored rows and the recorded messages with what is expected.
// WithDialog nests the windows: the test's action is handed to Drive before the click that opens
// the dialog, so it runs while the boats window is still open underneath. The action may therefore
// use `boats` to look at the handicap list behind the dialog, but not after WithDialog has
// returned. A test that changes the default locale does so before WithDialog, since the dialog
// writes its dates as it opens.
class FrmHandicapDetailTest : public BoatsFixture
{
protected:
    // Opens the dialog for Aurora from the boats window: `line` -1 adds, else the line of the
    // handicap list to edit or revise.
    template <class Action> void WithDialog(int line, bool bRevise, Action action)
    {
        WithBoats([&](frmBoatDetail& w) {
            boats = &w;
            Drive<frmHandicapDetail>("frmHandicapDetail", action);
            if (line < 0) {
                w.cmdAddHC->click();
            } else {
                w.listHandicaps->setCurrentRow(line);
                (bRevise ? w.cmdReviseHC : w.cmdEditHC)->click();
            }
            // The click returns once the dialog has closed, so this catches the help file before
            // the boats window closes too.
            helpAfter = ui.helpFile;
        });
    }
    static QDate Today() { return QDate::currentDate(); }
    frmBoatDetail* boats = nullptr;
    QString helpAfter; // the help file once the dialog has closed
};

TEST_F(FrmHandicapDetailTest, NewHandicapOffersTheFirstTypeFromTodayToTheYearsEnd)
{
    WithDialog(-1, false, [&](frmHandicapDetail& d) {
        EXPECT_EQ(d.windowTitle(), "Handicap details");
        EXPECT_EQ(d.Heading->text(), "Create new handicap for ");
        EXPECT_EQ(d.lBoat->text(), "Aurora");
        EXPECT_EQ(d.SelHandicap->currentText(), "Club TCF");
        EXPECT_TRUE(d.SelHandicap->isEnabled());
        EXPECT_TRUE(LinesUp(d.SelHandicap));
        EXPECT_EQ(d.tValue->text(), "");
        EXPECT_EQ(d.tStart->text(), FormatShortDate(Today()));
        EXPECT_EQ(d.tExpire->text(), FormatShortDate(QDate(Today().year(), 12, 31)));
        EXPECT_FALSE(d.lExpire->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.SelHandicap);

        // The third column stays empty for the boxes and the type list although they hold text by
        // now (tStart shows today), so contents are checked above and the table covers fixed
        // captions. lExpire is listed with its caption even though it is hidden for a new
        // handicap.
        const ControlRow table[] = {
            {d.Heading, "Heading", "Create new handicap for ", "", 0},
            {d.lBoat, "lBoat", "Aurora", "", 0},
            {d.SelHandicap, "SelHandicap", "", "Handicap type", 0},
            {d.tValue, "tValue", "", "Handicap value", 5},
            {d.tStart, "tStart", "",
             "Start date for handicap in dd/mm/yy format (for example 17/06/02)", 10},
            {d.tExpire, "tExpire", "",
             "Expiration date for handicap in dd/mm/yy format (for example 17/06/02)", 10},
            {d.lExpire, "lExpire", "(Old value expires on day before)", "", 0},
            {d.cmdOK, "cmdOK", "OK", "Save changes to handicap", 0},
            {d.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes", 0},
        };
        CheckControls(table);
        QWidget* at = d.SelHandicap;
        for (const char* name :
             {"SelHandicap", "tValue", "tStart", "tExpire", "cmdOK", "cmdCancel"}) {
            EXPECT_EQ(at->objectName(), name);
            at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus)
                at = at->nextInFocusChain();
        }
        // Emptied while the dialog is open, so that the path found in helpAfter must have been set
        // again when the dialog closed and cannot be left over from opening the boats window.
        ui.helpFile.clear();
    });
    EXPECT_EQ(helpAfter, programFolder + "/Help/Boats.chm"); // the boats window's, again
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmHandicapDetailTest, OkStoresTheNewHandicapAndRefreshesTheBoatsWindow)
{
    club->Setting("LastModified", "old");
    int linesAfter = 0;
    WithDialog(-1, false, [&](frmHandicapDetail& d) {
        SelectItemData(d.SelHandicap, irc);
        d.tValue->setText("1.05");
        d.tStart->setText("01/01/2011");
        d.tExpire->setText("");
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible());
        // Read inside the action, straight after OK: the list must have been filled again by the
        // time the click returns. The fixture's three handicaps and the new one make 4.
        linesAfter = boats->listHandicaps->count();
    });
    EXPECT_EQ(linesAfter, 4);
    const RecordTable row = club->Rows(
        "SELECT Boat, HandicapType, Handicap, EffectiveFrom, Expires, ModifyDate FROM Handicap "
        "WHERE Handicap = 1.05");
    ASSERT_EQ(row.Rows(), 1);
    // RecordTable takes the column first and the row second: row(3, 0) is EffectiveFrom of the one
    // row found. The expiry left empty in the dialog is stored as null, not as an empty text.
    EXPECT_EQ(row(0, 0).toInt(), aurora);
    EXPECT_EQ(row(1, 0).toInt(), irc);
    EXPECT_EQ(ToDate(row(3, 0)), QDate(2011, 1, 1));
    EXPECT_TRUE(row(4, 0).isNull());
    EXPECT_FALSE(row(5, 0).isNull());
    EXPECT_NE(club->Setting("LastModified"), "old");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(boatsNavigator->newBoats.empty()); // no entries window is open
    EXPECT_TRUE(opened.filter("frmEntryDetail").isEmpty());
}

TEST_F(FrmHandicapDetailTest, ChecksRefuseInOrderAndKeepTheTrimmedTexts)
{
    // Each case has one wrong entry and valid ones before it, so the message and the focus name
    // the check that failed. The values 0 and 10 are both refused, while 9.999 is accepted at the
    // end. An expiry equal to the start is refused like an earlier one, and 31/02/2009 fails as a
    // day that does not exist.
    const struct
    {
        QString value, start, expire, message;
        const char* focus;
    } cases[] = {
        {"0", "01/01/2011", "", "Please specify a valid handicap value", "tValue"},
        {"10", "01/01/2011", "", "Please specify a valid handicap value", "tValue"},
        {"abc", "01/01/2011", "", "Please specify a valid handicap value", "tValue"},
        {"", "01/01/2011", "", "Please specify a valid handicap value", "tValue"},
        {"1", "31/02/2009", "", "Please specify a valid start date", "tStart"},
        {"1", "01/01/2011", "xx", "The expiration date is not a valid date", "tExpire"},
        {"1", "01/01/2011", "01/01/2011", "The expiration date must be later than the start date",
         "tExpire"},
        {"1", "01/01/2011", "31/12/2010", "The expiration date must be later than the start date",
         "tExpire"},
        {" 0.95 ", " 05/03/2009 ", "bad", "The expiration date is not a valid date", "tExpire"},
    };
    WithDialog(-1, false, [&](frmHandicapDetail& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message.toStdString() + " " + c.value.toStdString());
            messages.shown.clear();
            d.tValue->setText(c.value);
            d.tStart->setText(c.start);
            d.tExpire->setText(c.expire);
            d.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList{c.message});
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
            EXPECT_TRUE(d.isVisible());
        }
        // The last case got past the value and the start before the expiry stopped it, and both
        // boxes keep the trimmed text although nothing was saved.
        EXPECT_EQ(d.tValue->text(), "0.95");
        EXPECT_EQ(d.tStart->text(), "05/03/2009");
        // The start is still 05/03/2009 from the last case, so this entry is complete. With the
        // messages emptied, the check after the dialog sees this save alone.
        d.tValue->setText("9.999");
        d.tExpire->setText("");
        messages.shown.clear();
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Count("Handicap"), 4);
}

TEST_F(FrmHandicapDetailTest, EditChangesTheRowItself)
{
    WithDialog(1, false, [&](frmHandicapDetail& d) {
        EXPECT_EQ(d.Heading->text(), "Edit existing handicap for");
        EXPECT_EQ(d.SelHandicap->currentText(), "Club TCF");
        EXPECT_TRUE(d.SelHandicap->isEnabled());
        EXPECT_EQ(d.tValue->text(), "0.97");
        EXPECT_EQ(d.tStart->text(), "01/01/2008");
        EXPECT_EQ(d.tExpire->text(), "04/03/2009");
        d.tValue->setText("0.96");
        d.cmdOK->click();
    });
    // Still three rows and the new value under the old Id: the edit updated the row instead of
    // adding one.
    EXPECT_EQ(club->Count("Handicap"), 3);
    EXPECT_DOUBLE_EQ(club->Value("SELECT Handicap FROM Handicap WHERE Id = ?", {tcf97}).toDouble(),
                     0.96);
}

// OK with the dates as the dialog shows them stores the same days, whatever the user's date
// order and separator: a stored handicap keeps its dates, a new one runs from today to the year's
// end.
TEST_F(FrmHandicapDetailTest, OkWithTheDatesShownStoresTheSameDaysInEveryLocale)
{
    const int irc19 = club->Handicap(aurora, irc, 1.2, "2011-01-01", "2011-12-19"); // line 2
    // Gives start and expiry of a row, with a null expiry as the invalid QDate(), which compares
    // equal to another QDate().
    const auto stored = [&](int id) {
        const RecordTable row =
            club->Rows("SELECT EffectiveFrom, Expires FROM Handicap WHERE Id = ?", {id});
        return std::pair(ToDate(row(0, 0)), row(1, 0).isNull() ? QDate() : ToDate(row(1, 0)));
    };
    for (const QLocale& locale : DateLocales()) {
        SCOPED_TRACE(locale.name().toStdString());
        // In force before the dialogs open, since they write their dates on opening and read them
        // back on OK.
        const DefaultLocale scope(locale);
        for (const int line : {0, 2})
            WithDialog(line, false, [&](frmHandicapDetail& d) {
                d.cmdOK->click();
                EXPECT_FALSE(d.isVisible()) << d.tStart->text().toStdString() << " "
                                            << d.tExpire->text().toStdString();
            });
        EXPECT_EQ(stored(tcf95), std::pair(QDate(2009, 3, 5), QDate()));
        EXPECT_EQ(stored(irc19), std::pair(QDate(2011, 1, 1), QDate(2011, 12, 19)));

        WithDialog(-1, false, [&](frmHandicapDetail& d) {
            d.tValue->setText(EditNumberText(1.3));
            d.cmdOK->click();
            EXPECT_FALSE(d.isVisible());
        });
        // No matching row gives 0, and the assertion then stops the test before the Id is used.
        const int added = club->Value("SELECT Id FROM Handicap WHERE Handicap = 1.3").toInt();
        ASSERT_NE(added, 0);
        EXPECT_EQ(stored(added), std::pair(Today(), QDate(Today().year(), 12, 31)));
        club->Exec("DELETE FROM Handicap WHERE Id = ?", {added}); // the lines stay as they were
        EXPECT_TRUE(messages.shown.empty()) << Shown().join("|").toStdString();
        messages.shown.clear();
    }
}

TEST_F(FrmHandicapDetailTest, ReviseAddsTheNewValueAndExpiresTheOldTheDayBefore)
{
    WithDialog(0, true, [&](frmHandicapDetail& d) {
        EXPECT_EQ(d.Heading->text(), "Revise Club TCF handicap value for");
        EXPECT_FALSE(d.SelHandicap->isEnabled());
        EXPECT_TRUE(d.lExpire->isVisible());
        EXPECT_EQ(d.tValue->text(), "0.95");
        EXPECT_EQ(d.tStart->text(), FormatShortDate(Today()));
        EXPECT_EQ(QApplication::focusWidget(), d.tValue);
        d.tValue->setText("0.93");
        // A start on 1 June 2010 must end the old row on 31 May 2010, so the two runs neither
        // overlap nor leave a gap.
        d.tStart->setText("01/06/2010");
        d.tExpire->setText("");
        d.cmdOK->click();
    });
    const RecordTable row = club->Rows(
        "SELECT HandicapType, EffectiveFrom, Expires FROM Handicap WHERE Handicap = 0.93");
    ASSERT_EQ(row.Rows(), 1);
    EXPECT_EQ(row(0, 0).toInt(), kDefaultHandicapType);
    EXPECT_EQ(ToDate(row(1, 0)), QDate(2010, 6, 1));
    EXPECT_TRUE(row(2, 0).isNull());
    EXPECT_EQ(ToDate(club->Value("SELECT Expires FROM Handicap WHERE Id = ?", {tcf95})),
              QDate(2010, 5, 31));
}

// Aurora's 0.95 (line 0) runs from 5 March 2009 without end: a revise from that day or before
// would end it before it starts.
TEST_F(FrmHandicapDetailTest, AReviseMustStartAfterTheOldValue)
{
    QList<QLocale> locales = DateLocales() << QLocale(QLocale::Arabic, QLocale::Egypt);
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        const DefaultLocale scope(locale);
        WithDialog(0, true, [&](frmHandicapDetail& d) {
            // The old start itself and a day before it. Starting on 5 March 2009 would end the old
            // value on 4 March, a day before it began.
            for (const QDate start : {QDate(2009, 3, 5), QDate(2008, 12, 1)}) {
                messages.shown.clear();
                d.tStart->setText(FormatShortDate(start));
                d.cmdOK->click();
                EXPECT_EQ(Shown(),
                          QStringList{"The start date must be later than the old value's start "
                                      "date, " +
                                      FormatShortDate(QDate(2009, 3, 5))});
                EXPECT_EQ(QApplication::focusWidget(), d.tStart);
                EXPECT_TRUE(d.isVisible());
            }
        });
    }
    // A refused revise does neither half of its work: no row is added and the old one keeps its
    // open end.
    EXPECT_EQ(club->Count("Handicap"), 3);
    EXPECT_TRUE(club->Value("SELECT Expires FROM Handicap WHERE Id = ?", {tcf95}).isNull());

    messages.shown.clear();
    WithDialog(0, true, [&](frmHandicapDetail& d) {
        // The first day allowed: the old value then ends on 5 March 2009, the day it started, and
        // so ran for a single day. The value is left at 0.95, so a revise need not change it.
        d.tStart->setText("06/03/2009");
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Count("Handicap"), 4);
    EXPECT_EQ(ToDate(club->Value("SELECT Expires FROM Handicap WHERE Id = ?", {tcf95})),
              QDate(2009, 3, 5));
}

TEST_F(FrmHandicapDetailTest, AHandicapDeletedMeanwhileIsReportedAndNothingRefreshed)
{
    QStringList linesBefore;
    WithDialog(1, false, [&](frmHandicapDetail& d) {
        linesBefore = Lines(boats->listHandicaps);
        // The row goes after the dialog has loaded it, so it is the update on OK that finds
        // nothing to change.
        club->Exec("DELETE FROM Handicap WHERE Id = ?", {tcf97});
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible());
        // The list still shows the deleted line; a refresh would have dropped it.
        EXPECT_EQ(Lines(boats->listHandicaps), linesBefore);
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages.shown[0].text.contains("PutHandicapDetails"));
    EXPECT_EQ(club->Count("Handicap"), 2);
}

TEST_F(FrmHandicapDetailTest, SavesAreHandedToAnOpenEntriesWindowOnly)
{
    Drive<FormDialog>("frmEntryDetail", [&](FormDialog& entries) {
        // Opened by the entries window to edit Aurora.
        Drive<frmBoatDetail>("frmBoatDetail", [&](frmBoatDetail& w) {
            EXPECT_EQ(Selected(w.SelBoat), aurora);
            Drive<frmHandicapDetail>("frmHandicapDetail", [&](frmHandicapDetail& d) {
                d.tValue->setText("abc");
                d.cmdOK->click(); // refused: nothing handed over
                EXPECT_TRUE(boatsNavigator->newBoats.empty());
                d.tValue->setText("1.2");
                d.cmdOK->click();
            });
            w.cmdAddHC->click();
            // Handed over by the handicap save alone, before the boat itself is saved. The boat's
            // own OK then hands over the same Id again, hence the two entries expected at the end.
            EXPECT_EQ(boatsNavigator->newBoats, std::vector<int>{aurora});
            w.tName->setText("Aurora II");
            w.cmdOK->click();
        });
        // SelectedId tells the boats window where to start, an existing Id to edit or -1 to add,
        // so it is set before ShowBoatDetail.
        SelectedId = aurora;
        navigator->ShowBoatDetail(entries);
        // Opened to add a new boat: straight into adding.
        Drive<frmBoatDetail>("frmBoatDetail", [&](frmBoatDetail& w) {
            EXPECT_FALSE(w.SelBoat->isEnabled());
            EXPECT_EQ(w.tName->text(), "");
            EXPECT_EQ(w.SelModel->currentIndex(), -1);
        });
        SelectedId = -1;
        navigator->ShowBoatDetail(entries);
    });
    boatsNavigator->ShowStandInEntries(*main);
    EXPECT_EQ(boatsNavigator->newBoats, std::vector<int>({aurora, aurora}));
}

TEST_F(FrmHandicapDetailTest, NamesHoldingMarkupAreShownAsTyped)
{
    const QString boat = QStringLiteral("<b>Aurora</b> & 'Co'");
    const QString type = QStringLiteral("<i>Club</i>");
    club->Exec("UPDATE Boat SET BoatName = ? WHERE Id = ?", {boat, aurora});
    club->Exec("UPDATE HandicapType SET Description = ? WHERE Id = ?",
               {type, kDefaultHandicapType});
    WithDialog(0, true, [&](frmHandicapDetail& d) {
        EXPECT_EQ(d.lBoat->text(), boat);
        EXPECT_EQ(d.Heading->text(), "Revise " + type + " handicap value for");
        // QLabel::text() returns the string as set in either format, so the texts alone would not
        // show whether markup is rendered. By default a label guesses the format, and a name
        // holding tags would be drawn as rich text.
        for (const QLabel* label : {d.lBoat, d.Heading})
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    });
}
