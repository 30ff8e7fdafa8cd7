// The race dialog opened from the series window: loading a new or stored race, the checks, the
// save and the series window's schedule afterwards, and closing without saving.
#include "frmRaceDetail.h"
#include "Formats.h"
#include "SeriesWindowFixture.h"

// Drives the race dialog through the series window and checks what reaches the database and the
// schedule list. OpenRace opens the series, arms the driver for the dialog and clicks Add or Edit;
// the action then works the dialog, and the optional last step sees the series window once it has
// closed. Race reads the stored row back, so that expectations rest on the table and not on the
// screen. Three races, Spring 1 to Spring 3, stand in the schedule before a test, so a row count
// of 3 means nothing was added and 2 means one is gone.
class FrmRaceDetailTest : public SeriesWindowFixture
{
protected:
    // Opens the series window on "Summer", then the race dialog for a new race (`raceId` 0) or
    // for editing that race; `action` runs with both windows, `after` once the dialog closed.
    template <class Action>
    void OpenRace(int raceId, Action action, std::function<void(frmSeries&)> after = {})
    {
        OpenSeries(summer, [&](frmSeries& w) {
            // The driver has to be armed before the click, because the click returns only after
            // the dialog has closed and a later line could not reach the open window.
            Drive<frmRaceDetail>("frmRaceDetail", [&](frmRaceDetail& d) { action(w, d); });
            if (raceId == 0) {
                w.cmdAddSchedule->click();
            } else {
                // A race that is not in the list ends this lambda here, since a fatal assertion
                // returns from the function it stands in; neither Edit nor the last step then
                // runs.
                ASSERT_TRUE(SelectItemData(w.listSchedule, raceId));
                w.cmdEditSchedule->click();
            }
            // An empty std::function throws when called, so the default is tested first.
            if (after)
                after(w);
        });
    }

    // The stored race: its date, InSubSeries as the number stored, its reference and series.
    RecordTable Race(const QString& name)
    {
        // The tests expect -1 here for a ticked race and 0 for one outside the sub series. Results
        // are addressed column first, so row(2, 0) is the reference of the first row.
        return club->Rows("SELECT RaceDate, InSubSeries * 1, Reference, Series FROM Schedule "
                          "WHERE RaceName = ?",
                          {name});
    }
};

TEST_F(FrmRaceDetailTest, ControlsCarryTheirNamesTextsLimitsAndTabOrder)
{
    OpenRace(0, [&](frmSeries&, frmRaceDetail& d) {
        EXPECT_EQ(d.windowTitle(), "Race details");
        EXPECT_EQ(d.Label1->text(), "Edit details of race in");
        EXPECT_EQ(d.lSeries->textFormat(), Qt::PlainText);
        for (QLabel* centred : {d.Label1, d.lSeries})
            EXPECT_TRUE(centred->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(d.Label2->text(), "Title");
        EXPECT_EQ(d.Label3->text(), "Date");
        EXPECT_EQ(d.Label4->text(), "Reference");
        EXPECT_EQ(d.Label5->text(), "In sub series");
        // The number that ends a text box's line is its length limit; the check box and the
        // buttons leave it out.
        const ControlRow controls[] = {
            {d.tTitle, "tTitle", "", "Name of race (form example Tollmere Double Leg 1)", 30},
            {d.tDate, "tDate", "",
             "Scheduled date of race in dd/mm/yy format (for example 18/06/02)", 10},
            {d.tRaceId, "tRaceId", "", "Text  identifying this race to external systems", 20},
            {d.cSubseries, "cSubseries", "",
             "Tick this box if there is a subseries and this race is included in it"},
            {d.cmdOK, "cmdOK", "OK", "Save  the chenges"},
            {d.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes"},
        };
        CheckControls(controls);
        EXPECT_EQ(Focus(), d.tTitle);
        EXPECT_EQ(TabOrder(d, d.tTitle, 6), QStringList({"tTitle", "tDate", "tRaceId", "cSubseries",
                                                         "cmdOK", "cmdCancel", "tTitle"}));
    });
}

TEST_F(FrmRaceDetailTest, NewRaceIsStoredAndListedInDateOrder)
{
    // Together the cases cover three spellings of a date, blanks around a title, and references
    // that are empty, blank or padded. " Late " with a reference of three blanks must end as the
    // title "Late", a null reference and a star in the list, because its box is ticked.
    const struct
    {
        QString title;
        QString date;
        QString reference;
        bool ticked;
        QString line;
        int stored;
        QVariant storedReference;
    } cases[] = {
        {"Spring 9", "05/03/09", "", false, "05/03/09   Spring 9", 0, QVariant()},
        {" Late ", "5 Apr 2009", "   ", true, "05/04/09*  Late", -1, QVariant()},
        {"Ref", "2009-03-02", " R-7 ", false, "02/03/09   Ref", 0, "R-7"},
    };
    OpenSeries(summer, [&](frmSeries& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.line.toStdString());
            Drive<frmRaceDetail>("frmRaceDetail", [&](frmRaceDetail& d) {
                EXPECT_EQ(d.lSeries->text(), "Summer");
                EXPECT_TRUE(d.tTitle->text().isEmpty() && d.tDate->text().isEmpty() &&
                            d.tRaceId->text().isEmpty());
                EXPECT_FALSE(d.cSubseries->isChecked());
                Type(d, c.title);
                d.tDate->setText(c.date);
                d.tRaceId->setText(c.reference);
                d.cSubseries->setChecked(c.ticked);
                d.cmdOK->click();
                EXPECT_FALSE(d.isVisible());
            });
            w.cmdAddSchedule->click();
            const RecordTable row = Race(c.title.trimmed());
            ASSERT_EQ(row.Rows(), 1);
            EXPECT_EQ(row(0, 0).toDate(), ParseUserDate(c.date));
            EXPECT_EQ(row(1, 0).toInt(), c.stored);
            EXPECT_EQ(row(2, 0), c.storedReference);
            EXPECT_EQ(row(3, 0).toInt(), summer);
            EXPECT_TRUE(Lines(w.listSchedule).contains(c.line));
        }
        // Spring 9 of 5 March has to land between Ref and Spring 2 although it was added first:
        // the order follows the date, not the entry.
        EXPECT_EQ(Lines(w.listSchedule),
                  QStringList({"01/03/09   Spring 1", "02/03/09   Ref", "05/03/09   Spring 9",
                               "08/03/09*  Spring 2", "15/03/09*  Spring 3", "05/04/09*  Late"}));
    });
    EXPECT_TRUE(messages.shown.empty());
    // The loop compares with the application's own parser; this fixed date also pins 05/03/09 to 5
    // March 2009, day before month.
    EXPECT_EQ(Race("Spring 9")(0, 0).toDate(), QDate(2009, 3, 5));
}

TEST_F(FrmRaceDetailTest, ChecksRefuseMovingTheFocusAndStoreNothing)
{
    const struct
    {
        QString title;
        QString date;
        QString message;
        bool focusDate;
    } cases[] = {
        {"   ", "05/03/09", "Please specify the name of the race", false},
        {"Spring 9", "word", "Please specify a valid date for the race", true},
        {"Spring 9", "", "Please specify a valid date for the race", true},
        {"Spring 9", "31/02/09", "Please specify a valid date for the race", true},
    };
    OpenRace(0, [&](frmSeries&, frmRaceDetail& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.date.toStdString());
            messages.shown.clear();
            d.tTitle->setText(c.title);
            d.tDate->setText(c.date);
            // The focus starts on OK, so finding it in the title or the date afterwards proves
            // that the refusal moved it.
            d.cmdOK->setFocus();
            Key(d, Qt::Key_Return);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(messages.shown[0].title, "Error");
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            EXPECT_EQ(Focus(), c.focusDate ? d.tDate : d.tTitle);
            // A refusal still writes the trimmed title back to its box, so three blanks become
            // empty, while the date stays as typed.
            EXPECT_EQ(d.tTitle->text(), c.title.trimmed());
            EXPECT_EQ(d.tDate->text(), c.date);
            EXPECT_TRUE(d.isVisible());
        }
    });
    EXPECT_EQ(club->Count("Schedule"), 3);
}

TEST_F(FrmRaceDetailTest, EditingShowsTheRaceAndChangesThatRowOnly)
{
    OpenRace(
        spring2,
        [&](frmSeries&, frmRaceDetail& d) {
            EXPECT_EQ(d.tTitle->text(), "Spring 2");
            // The box shows a four-digit year, ten characters and exactly its limit. The test
            // leaves it untouched, and the save must still give 8 March 2009.
            EXPECT_EQ(d.tDate->text(), "08/03/2009");
            EXPECT_TRUE(d.cSubseries->isChecked());
            EXPECT_EQ(d.tRaceId->text(), "X1");
            d.cSubseries->setChecked(false);
            d.tRaceId->setText("  ");
            d.cmdOK->click();
            EXPECT_FALSE(d.isVisible());
        },
        [&](frmSeries& w) { EXPECT_EQ(Lines(w.listSchedule)[1], "08/03/09   Spring 2"); });
    EXPECT_EQ(club->Count("Schedule"), 3);
    const RecordTable row = Race("Spring 2");
    ASSERT_EQ(row.Rows(), 1);
    EXPECT_EQ(row(1, 0).toInt(), 0);
    EXPECT_TRUE(row(2, 0).isNull());
    EXPECT_EQ(row(0, 0).toDate(), QDate(2009, 3, 8));

    // A ticked box reads back ticked.
    OpenRace(spring3, [&](frmSeries&, frmRaceDetail& d) {
        EXPECT_TRUE(d.cSubseries->isChecked());
        EXPECT_TRUE(d.tRaceId->text().isEmpty());
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmRaceDetailTest, ARaceRemovedByAnotherUserOpensEmptyAndItsSaveFails)
{
    // The first opening only leaves Spring 3 selected in the list. Its row is then deleted
    // directly, so the list still offers a race that the table no longer has.
    OpenRace(
        spring3, [&](frmSeries&, frmRaceDetail&) {},
        [&](frmSeries& w) {
            club->Exec("DELETE FROM Schedule WHERE Id = ?", {spring3});
            Drive<frmRaceDetail>("frmRaceDetail", [&](frmRaceDetail& d) {
                EXPECT_TRUE(messages.shown.empty());
                EXPECT_EQ(d.lSeries->text(), "Summer");
                EXPECT_TRUE(d.tTitle->text().isEmpty());
                d.tTitle->setText("Spring 3");
                d.tDate->setText("15/03/09");
                d.cmdOK->click();
                EXPECT_EQ(messages.shown.size(), 1u);
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.tTitle->text(), "Spring 3");
            });
            w.cmdEditSchedule->click();
        });
    EXPECT_EQ(club->Count("Schedule"), 2);
}

TEST_F(FrmRaceDetailTest, CancelTheCloseBoxAndEnterInTheTitleSaveNothing)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        OpenRace(spring1, [&](frmSeries&, frmRaceDetail& d) {
            d.tTitle->setText("Renamed");
            if (way == 0) {
                d.cmdCancel->click();
            } else if (way == 1) {
                EXPECT_TRUE(d.close());
            } else {
                // Return and Escape in the title must leave the dialog open, so this way ends
                // before the check that it has closed.
                d.tTitle->setFocus();
                Key(d, Qt::Key_Return);
                Key(d, Qt::Key_Escape);
                EXPECT_TRUE(d.isVisible());
                return;
            }
            EXPECT_FALSE(d.isVisible());
        });
        main->Form_Activate();
    }
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Value("SELECT RaceName FROM Schedule WHERE Id = ?", {spring1}).toString(),
              "Spring 1");
}
