// The series window: loading, saving and its checks, the lines of the two lists, the removals,
// closing, the status line and the openings of the class and race dialogs.
#include <functional>

#include <QIcon>

#include "DefaultLocale.h"
#include "SeriesWindowFixture.h"
#include "frmRaceDetail.h"

namespace {
// Both texts are compared word for word, kSaved with lInfo after a save and kNoRaces with the
// message on closing, so a new wording in the window has to be repeated here.
const QString kSaved = QStringLiteral("Series details saved");
const QString kNoRaces = QStringLiteral("There must be at least one race scheduled in the series");
} // namespace

// The tests work inside the lambda given to OpenSeries while the window is open, and read the
// database and the recorded questions mostly after it returns. An ASSERT that fails inside such a
// lambda leaves only the lambda, so the checks after OpenSeries still run.
class FrmSeriesTest : public SeriesWindowFixture
{
protected:
    // Reads the row itself and not the window, so a test sees what was really written. The column
    // name is pasted into the SQL because a name cannot be bound as a parameter; the id is bound.
    QVariant Stored(const QString& column, int series)
    {
        return club->Value(QStringLiteral("SELECT %1 FROM Series WHERE Id = ?").arg(column),
                           {series});
    }
};

TEST_F(FrmSeriesTest, ControlsCarryTheirNamesTextsLimitsFontsAndTabOrder)
{
    OpenSeries(summer, [&](frmSeries& w) {
        EXPECT_EQ(w.windowTitle(), "Series");
        const ControlRow controls[] = {
            {w.tName, "tName", "", "Title for the series", 50},
            {w.tSubName, "tSubName", "", "Title for the subseries if any", 50},
            {w.SelScoring, "SelScoring", "", "Scoring system to be used for this series"},
            {w.SelDiscards, "SelDiscards", "", "Discard rule to be used for this series"},
            {w.cmdOK, "cmdOK", "OK", "Save any changes to the series details"},
            {w.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes"},
            {w.cmdAddSeries, "cmdAddSeries", "Add", "Create a new series"},
            {w.cmdRemoveSeries, "cmdRemoveSeries", "", "Remove the selected scoring system"},
            {w.listSchedule, "listSchedule", "",
             "Schedule of races in the series. Click on a race to highlight"},
            {w.cmdAddSchedule, "cmdAddSchedule", "Add", "Add a race to the schedule"},
            {w.cmdEditSchedule, "cmdEditSchedule", "Edit",
             "Edit the details for the highlighted race"},
            {w.cmdRemove, "cmdRemove", "Remove", "Remove the highlighted race from the schedule"},
            {w.listClassSplits, "listClassSplits", "",
             "List of classes in the series. Click on a class to highlight"},
            {w.cmdAddClassSplit, "cmdAddClassSplit", "Add", "Add a class in the series"},
            {w.cEditClassSplit, "cEditClassSplit", "Edit",
             "Edit the details for the highlighted class"},
            {w.cmdRemoveClass, "cmdRemoveClass", "Remove",
             "Remove the highlighted class from the series"},
            {w.lInfo, "lInfo", "", ""},
            {w.lAction, "lAction", "", ""},
            {w.Label1, "Label1", "Series title", ""},
            {w.Label2, "Label2", "Sub series", ""},
            {w.Label3, "Label3", "Scoring system", ""},
            {w.Label4, "Label4", "Discard rules", ""},
            {w.Label5, "Label5", "Remove this series", ""},
            {w.Label6, "Label6", "Race schedule", ""},
            {w.Label7, "Label7", "Date", ""},
            {w.Label8, "Label8", "Race title", ""},
            {w.Label9, "Label9", "* Race is in subseries", ""},
            {w.Label10, "Label10", "Classes & splits", ""},
            {w.Label11, "Label11", "Class name", ""},
            {w.Label12, "Label12", "Handicap type", ""},
            {w.Label13, "Label13", "Min TCF", ""},
            {w.Label14, "Label14", "F1 for Help", ""},
        };
        CheckControls(controls);
        EXPECT_FALSE(w.cmdRemoveSeries->icon().isNull());
        // lAction stays out of sight because it is no message for the user: it carries the id that
        // the race and class dialogs are opened with, as later tests read from it.
        EXPECT_FALSE(w.lAction->isVisible());
        EXPECT_FALSE(w.SelScoring->isEditable());
        EXPECT_FALSE(w.SelDiscards->isEditable());
        for (QListWidget* list : {w.listSchedule, w.listClassSplits})
            EXPECT_TRUE(LinesUp(list));

        EXPECT_EQ(Focus(), w.tName);
        // Fifteen steps from tName give sixteen names, the last being tName again, which proves
        // the ring is closed. cmdOK is absent because it is disabled until something is edited.
        EXPECT_EQ(TabOrder(w, w.tName, 15),
                  QStringList({"tName", "tSubName", "SelScoring", "SelDiscards", "cmdCancel",
                               "listSchedule", "cmdAddSchedule", "cmdEditSchedule", "cmdRemove",
                               "listClassSplits", "cmdAddClassSplit", "cEditClassSplit",
                               "cmdRemoveClass", "cmdAddSeries", "cmdRemoveSeries", "tName"}));
        w.tName->setText("Edited"); // OK takes its place once enabled, Add leaves it
        EXPECT_EQ(TabOrder(w, w.SelDiscards, 2),
                  QStringList({"SelDiscards", "cmdOK", "cmdCancel"}));
    });
}

TEST_F(FrmSeriesTest, LoadShowsTheSelectedSeriesWithItsSystemsChosenAndNothingChanged)
{
    club->Exec("INSERT INTO Scoring (Description) VALUES ('Bonus')");
    // The NULL subtitle has to load as empty text. Taking the highest Scoring id points the series
    // at the second of two systems, so a window that merely showed the first entry would fail.
    club->Exec("UPDATE Series SET SubseriesTitle = NULL, Scoring = "
               "(SELECT max(Id) FROM Scoring) WHERE Id = ?",
               {summer});
    OpenSeries(summer, [&](frmSeries& w) {
        EXPECT_EQ(w.iSeries, summer);
        EXPECT_EQ(w.tName->text(), "Summer");
        EXPECT_EQ(w.tSubName->text(), "");
        EXPECT_EQ(w.SelScoring->count(), 2);
        EXPECT_EQ(w.SelScoring->currentText(), "Bonus");
        EXPECT_EQ(w.SelDiscards->currentText(), "Standard");
        // Filling the boxes during the load must not count as an edit, or OK would be enabled here
        // and closing would ask about changes nobody made.
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAddSeries->isEnabled());
        EXPECT_EQ(w.listSchedule->count(), 3);
        EXPECT_EQ(w.listClassSplits->count(), 1);
        EXPECT_EQ(ui.helpFile, programFolder + "/Help/Series.chm");
    });
    EXPECT_TRUE(messages.shown.empty());
}

// Id 0 stands for a series that is not stored yet. It is what iSeries holds until a save succeeds,
// and what the list buttons test for here.
TEST_F(FrmSeriesTest, WithoutASeriesEverythingIsEmptyAndTheListButtonsAnswerNoSeries)
{
    OpenSeries(0, [&](frmSeries& w) {
        EXPECT_EQ(w.iSeries, 0);
        EXPECT_TRUE(w.tName->text().isEmpty() && w.tSubName->text().isEmpty());
        EXPECT_EQ(w.listSchedule->count() + w.listClassSplits->count(), 0);
        // The choices are filled in although none is chosen: entry 0 exists while the current
        // index is -1. The user therefore has to pick a system before the save accepts the series.
        EXPECT_EQ(w.SelScoring->itemText(0), "Low point");
        EXPECT_EQ(w.SelDiscards->itemText(0), "Standard");
        EXPECT_EQ(w.SelScoring->currentIndex(), -1);
        EXPECT_EQ(w.SelDiscards->currentIndex(), -1);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAddSeries->isEnabled());
        EXPECT_EQ(Focus(), w.tName);

        // The first edit swaps the two buttons: OK becomes available and Add is blocked until the
        // edit is saved or dropped.
        Type(w, "A");
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_FALSE(w.cmdAddSeries->isEnabled());

        for (QPushButton* button :
             {w.cmdAddSchedule, w.cmdEditSchedule, w.cmdRemove, w.cmdAddClassSplit,
              w.cEditClassSplit, w.cmdRemoveClass, w.cmdRemoveSeries}) {
            SCOPED_TRACE(button->objectName().toStdString());
            // Cleared on every pass so that the size of 1 below counts the message of this button
            // alone.
            messages.shown.clear();
            button->click();
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "No series selected");
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
        }
        // Cancel is used to leave because the typed "A" is still unsaved; the empty list of
        // questions checked at the end shows that this way out does not ask.
        w.cmdCancel->click();
    });
    EXPECT_EQ(opened, QStringList{"frmSeries"});
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(FrmSeriesTest, SavingANewSeriesStoresItTrimmedAndLetsRacesBeAdded)
{
    // Kept outside the lambda because the id is needed for the database checks once the window is
    // gone.
    int saved = 0;
    OpenSeries(0, [&](frmSeries& w) {
        // The blanks on both sides must vanish from the box as well as from the stored title: "
        // Autumn  " becomes "Autumn" in both places.
        Type(w, "  Autumn  ");
        w.SelScoring->setCurrentIndex(0);
        w.SelDiscards->setCurrentIndex(0);
        w.cmdOK->click();
        saved = w.iSeries;
        ASSERT_GT(saved, 0);
        EXPECT_EQ(w.tName->text(), "Autumn");
        EXPECT_EQ(w.lInfo->text(), kSaved);
        EXPECT_EQ(Focus(), w.listSchedule);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAddSeries->isEnabled());

        QString action;
        // The handler has to be in place before the click, as the dialog opens and is dealt with
        // during it. An lAction of "0" asks for a new race, where editing would hand over the id
        // of an existing one.
        Drive<frmRaceDetail>("frmRaceDetail", [&](frmRaceDetail&) { action = w.lAction->text(); });
        w.cmdAddSchedule->click();
        EXPECT_EQ(action, "0");
        w.cmdCancel->click();
    });
    EXPECT_EQ(Stored("Title", saved).toString(), "Autumn");
    // A NULL would also turn into "" through toString, so the separate isNull check is what proves
    // that an empty subtitle is stored as an empty string.
    EXPECT_FALSE(Stored("SubseriesTitle", saved).isNull());
    EXPECT_EQ(Stored("SubseriesTitle", saved).toString(), "");
    // The boxes were set by position 0, yet the row must hold the id of the system behind that
    // position.
    EXPECT_EQ(Stored("Scoring", saved).toInt(), kDefaultScoring);
    EXPECT_EQ(Stored("Discards", saved).toInt(), kDefaultDiscards);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(opened, QStringList({"frmSeries", "frmRaceDetail"}));
    // findText gives -1 for a text it cannot find, so this shows that the list in the main window
    // has taken up the new series.
    EXPECT_NE(main->SelSeries->findText("Autumn"), -1);
}

TEST_F(FrmSeriesTest, SaveChecksRunInOrderLeaveTheFocusAndStoreNothing)
{
    // Every case repairs one more field than the one before, which fixes the order of the checks.
    // The first has all three wrong and must complain about the name alone; a title of blanks
    // counts as empty.
    const struct
    {
        QString title;
        int scoring;
        int discards;
        QString message;
    } cases[] = {
        {"   ", -1, -1, "Please enter the series name"},
        {"New", -1, -1, "Please select a scoring system"},
        {"New", 0, -1, "Please select a discard system"},
    };
    OpenSeries(0, [&](frmSeries& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message.toStdString());
            messages.shown.clear();
            // One window serves all the cases, so all three fields are set afresh. This has to
            // come before setFocus: the first setText enables OK, and a disabled button cannot
            // take the focus.
            w.tName->setText(c.title);
            w.SelScoring->setCurrentIndex(c.scoring);
            w.SelDiscards->setCurrentIndex(c.discards);
            w.cmdOK->setFocus();
            Key(w, Qt::Key_Return);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(messages.shown[0].title, "Error");
            // The message may have taken the activation away, and the focus can be read reliably
            // only once the window is active again.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            EXPECT_EQ(Focus(), w.cmdOK);
            // Trimming happens even when the save is refused: the three blanks of the first case
            // leave an empty box, while OK stays enabled for another try.
            EXPECT_EQ(w.tName->text(), c.title.trimmed());
            EXPECT_TRUE(w.cmdOK->isEnabled());
            EXPECT_TRUE(w.lInfo->text().isEmpty());
        }
        w.cmdCancel->click();
    });
    EXPECT_EQ(club->Count("Series"), 0);
}

TEST_F(FrmSeriesTest, LinesShowDateSubseriesMarkNameAndPaddedClassColumns)
{
    // Shares its day with Spring 2, so the expected list also fixes the order of two races on one
    // date. The NULL set next must read as not in the subseries and give no star.
    club->Race(summer, "Autumn A", "2009-03-08", false);
    club->Exec("UPDATE Schedule SET InSubSeries = NULL WHERE RaceName = 'Autumn A'");
    club->Class(summer, "Slow");
    const int yardstick = club->HandicapType("Portsmouth Yardstick");
    // The tags must appear as typed and not as bold text. The handicap name has 20 characters in a
    // column of 16, so the TCF follows it without a gap.
    club->Class(summer, "Long <b>name</b>", yardstick, 1.0);
    club->Class(summer, "Named at length beyond its column");
    OpenSeries(summer, [&](frmSeries& w) {
        EXPECT_EQ(Lines(w.listSchedule),
                  QStringList({"01/03/09   Spring 1", "08/03/09   Autumn A", "08/03/09*  Spring 2",
                               "15/03/09*  Spring 3"}));
        // The user data of a line holds the database id, which ties the line to its row whatever
        // its text says.
        EXPECT_EQ(w.listSchedule->item(0)->data(Qt::UserRole).toInt(), spring1);
        const QString blanks27(27, ' ');
        // Names are padded to 31 characters and handicap types to 16: "Fast" takes 27 blanks and
        // "Club TCF" takes 8. Longer texts are not cut, so the 33 characters of the third name
        // push the rest to the right. A class without a TCF ends in the padding.
        EXPECT_EQ(Lines(w.listClassSplits),
                  QStringList({"Fast" + blanks27 + "Club TCF" + QString(8, ' ') + "0.950",
                               "Long <b>name</b>" + QString(15, ' ') + "Portsmouth Yardstick1.000",
                               "Named at length beyond its columnClub TCF" + QString(8, ' '),
                               "Slow" + blanks27 + "Club TCF" + QString(8, ' ')}));
        EXPECT_EQ(w.listClassSplits->item(0)->data(Qt::UserRole).toInt(), fast);
        EXPECT_EQ(w.listSchedule->selectedItems().size(), 0);
        // The offsets count characters: a date of 8, one place for the star and 2 blanks put the
        // race title at 11; a name of 31 and a type of 16 put the TCF at 47.
        ExpectHeadingsOverColumns(w.listSchedule, {{"Date", 0}, {"Race title", 11}});
        ExpectHeadingsOverColumns(w.listClassSplits,
                                  {{"Class name", 0}, {"Handicap type", 31}, {"Min TCF", 47}});
    });
}

// What the officer reads in the race list is what the date boxes take, in every date order.
TEST_F(FrmSeriesTest, RaceDatesReadBackAsTheSameDaysInEveryDateOrder)
{
    for (const QLocale& locale : DateLocales()) {
        SCOPED_TRACE(locale.name().toStdString());
        // Must be set before the window opens, since the lines are written while it loads.
        const DefaultLocale scope(locale);
        OpenSeries(summer, [&](frmSeries& w) {
            // Comparing real dates catches a swap of day and month: 8 March read the wrong way
            // round would be 3 August.
            EXPECT_EQ(DatesAt(w.listSchedule, 0),
                      QList<QDate>({QDate(2009, 3, 1), QDate(2009, 3, 8), QDate(2009, 3, 15)}));
        });
    }
}

TEST_F(FrmSeriesTest, RemovingARaceOrClassWithEntriesIsRefusedAndChangesNothing)
{
    OpenSeries(summer, [&](frmSeries& w) {
        w.listSchedule->item(0)->setSelected(true);
        // The answer has to be queued before the click, which asks the question and acts on the
        // reply. Here the user says yes and is refused afterwards, unlike the removal of a whole
        // series, which is refused before any question.
        ui.answers = {true};
        w.cmdRemove->click();
        w.listClassSplits->item(0)->setSelected(true);
        ui.answers = {true};
        w.cmdRemoveClass->click();
        EXPECT_EQ(w.listSchedule->count(), 3);
        EXPECT_EQ(w.listClassSplits->count(), 1);
    });
    ASSERT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.questions[0].title, "Remove race from schedule");
    EXPECT_EQ(ui.questions[0].text, "Remove race: Spring 1?");
    EXPECT_EQ(ui.questions[1].title, "Remove class from series");
    EXPECT_EQ(ui.questions[1].text, "Remove class: Fast?");
    EXPECT_EQ(Shown(), QStringList({"It is not possible to remove this scheduled race as there are "
                                    "boats entered in it.",
                                    "It is not possible to remove this class as there are boats "
                                    "entered in it."}));
    EXPECT_EQ(club->Count("Schedule"), 3);
    EXPECT_EQ(club->Count("Class"), 1);
}

TEST_F(FrmSeriesTest, RemovingAFreeRaceOrClassReloadsAndDropsUnsavedEdits)
{
    // A class without entries may go. The quotes and tags in its name must come through unchanged
    // in the question checked at the end.
    const int empty = club->Class(summer, "Empty 'quoted' <i>class</i>");
    OpenSeries(summer, [&](frmSeries& w) {
        // Nothing selected: the removals say so and ask nothing.
        w.cmdRemove->click();
        w.cmdRemoveClass->click();
        w.cmdEditSchedule->click();
        w.cEditClassSplit->click();
        EXPECT_EQ(Shown(), QStringList({"No scheduled race selected", "No class selected",
                                        "No scheduled race selected", "No class selected"}));
        messages.shown.clear();

        w.tName->setText("Unsaved");
        w.listSchedule->item(2)->setSelected(true);
        // Answering no leaves the list and the unsaved title alone, and the line stays selected,
        // so the second click needs no new selection.
        ui.answers = {false};
        w.cmdRemove->click();
        EXPECT_EQ(w.listSchedule->count(), 3);
        EXPECT_EQ(w.tName->text(), "Unsaved");

        ui.answers = {true};
        w.cmdRemove->click();
        EXPECT_EQ(Lines(w.listSchedule),
                  QStringList({"01/03/09   Spring 1", "08/03/09*  Spring 2"}));
        // After a removal the window is loaded again from the database. The stored title replaces
        // "Unsaved", and OK is disabled because nothing is left to save.
        EXPECT_EQ(w.tName->text(), "Summer");
        EXPECT_FALSE(w.cmdOK->isEnabled());

        w.tName->setText("Unsaved");
        // Picked by id and not by position, so the sorting of the two classes does not matter.
        SelectItemData(w.listClassSplits, empty);
        ui.answers = {true};
        w.cmdRemoveClass->click();
        EXPECT_EQ(w.listClassSplits->count(), 1);
        EXPECT_EQ(w.tName->text(), "Summer");
        EXPECT_FALSE(w.cmdOK->isEnabled());
    });
    // One refusal and two removals make three questions; the clicks without a selection added
    // none.
    ASSERT_EQ(ui.questions.size(), 3u);
    EXPECT_EQ(ui.questions[1].text, "Remove race: Spring 3?");
    EXPECT_EQ(ui.questions[2].text, "Remove class: Empty 'quoted' <i>class</i>?");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Count("Schedule"), 2);
    EXPECT_EQ(club->Count("Class"), 1);
    EXPECT_EQ(Stored("Title", summer).toString(), "Summer");
}

TEST_F(FrmSeriesTest, RemovingASeriesWithRacesOrClassesIsRefusedBeforeAnyQuestion)
{
    // leave strips the database before the window opens, until a single race or a single class
    // remains. The second case relies on the first having emptied the entry and class tables, so
    // the order of the cases matters.
    const struct
    {
        const char* left;
        std::function<void()> leave;
    } cases[] = {
        {"one race",
         [&] {
             for (const char* table : {"EntryList", "Entrant", "Class"})
                 club->Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
             club->Exec("DELETE FROM Schedule WHERE Id <> ?", {spring1});
         }},
        {"one class",
         [&] {
             club->Exec("DELETE FROM Schedule");
             club->Class(summer, "Fast");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        messages.shown.clear();
        c.leave();
        OpenSeries(summer, [&](frmSeries& w) {
            // Confirms that just one item is left, so the refusal is known to come from a race
            // alone or from a class alone.
            ASSERT_EQ(w.listSchedule->count() + w.listClassSplits->count(), 1);
            w.cmdRemoveSeries->click();
        });
        EXPECT_EQ(Shown(), QStringList{"Before removing a series, first remove any scheduled "
                                       "races and classes"});
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    }
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(club->Count("Series"), 1);
}

TEST_F(FrmSeriesTest, RemovingAnEmptySeriesAsksThenStartsANewSeries)
{
    const int autumn = club->Series("Autumn");
    OpenSeries(autumn, [&](frmSeries& w) {
        ASSERT_EQ(w.iSeries, autumn);
        ui.answers = {false};
        w.cmdRemoveSeries->click();
        EXPECT_EQ(w.iSeries, autumn);
        ui.answers = {true};
        w.cmdRemoveSeries->click();
        // The window stays open after the removal and returns to the state of a new series, with
        // id 0, no choice made and the focus on the title.
        EXPECT_EQ(w.iSeries, 0);
        EXPECT_TRUE(w.tName->text().isEmpty());
        EXPECT_EQ(w.SelScoring->currentIndex(), -1);
        EXPECT_EQ(w.SelDiscards->currentIndex(), -1);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdAddSeries->isEnabled());
        EXPECT_EQ(Focus(), w.tName);
    });
    ASSERT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.questions[1].title, "Sailtally");
    EXPECT_EQ(ui.questions[1].text, "Remove series Autumn?");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Count("Series"), 1);
    // The removed series must also leave the list in the main window; -1 means that it was not
    // found.
    EXPECT_EQ(main->SelSeries->findText("Autumn"), -1);
}

TEST_F(FrmSeriesTest, AddStartsANewSeriesWithoutWritingAnything)
{
    OpenSeries(summer, [&](frmSeries& w) {
        w.cmdAddSeries->click();
        EXPECT_EQ(w.iSeries, 0);
        EXPECT_TRUE(w.tName->text().isEmpty() && w.tSubName->text().isEmpty());
        EXPECT_EQ(w.SelScoring->currentIndex(), -1);
        EXPECT_EQ(w.listSchedule->count() + w.listClassSplits->count(), 0);
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_EQ(Focus(), w.tName);
        // Nothing is stored by Add, so there is no id yet to attach a race to, and the button
        // answers as it does without a series.
        w.cmdAddSchedule->click();
        EXPECT_EQ(Shown(), QStringList{"No series selected"});
    });
    EXPECT_EQ(club->Count("Series"), 1);
    EXPECT_EQ(opened, QStringList{"frmSeries"});
}

// Two rules act on closing: an edit brings the save question, and a series without races holds the
// window open the first time. Summer has races and meets the first rule only; Autumn meets both.
TEST_F(FrmSeriesTest, ClosingAfterAnEditAsksAndASeriesWithoutRacesStaysOpenOnce)
{
    const int autumn = club->Series("Autumn");
    OpenSeries(summer, [&](frmSeries& w) {
        w.tName->setText("Edited");
        ui.answers = {false};
        EXPECT_TRUE(w.close());
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, "Sailtally");
    EXPECT_EQ(ui.questions[0].text, "Do you want to save the changes?");
    EXPECT_EQ(Stored("Title", summer).toString(), "Summer");
    EXPECT_TRUE(messages.shown.empty());

    // Emptied so that the count at the end covers the second window alone.
    ui.questions.clear();
    OpenSeries(autumn, [&](frmSeries& w) {
        w.tName->setText("Edited");
        ui.answers = {false};
        // close returns false when the window refuses. The no to saving was accepted, but the
        // missing races still stop the close, and the edit stays in the box.
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, kNoRaces);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(w.tName->text(), "Edited");
        // The second attempt goes through although there is still no race. The single question
        // counted below shows that the user is not asked about the edit again.
        EXPECT_TRUE(w.close());
    });
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(Stored("Title", autumn).toString(), "Autumn");
}

TEST_F(FrmSeriesTest, YesOnCloseRunsTheSaveWithItsChecksBeforeTheScheduleRule)
{
    OpenSeries(0, [&](frmSeries& w) {
        Type(w, "Autumn");
        // Yes starts the ordinary save, which stops at the missing scoring system. The schedule
        // rule then adds its own message, so two appear in this order, and the window stays open
        // with nothing stored.
        ui.answers = {true};
        EXPECT_FALSE(w.close());
        EXPECT_EQ(Shown(), QStringList({"Please select a scoring system", kNoRaces}));
        EXPECT_EQ(w.tName->text(), "Autumn");
        EXPECT_TRUE(w.close());
    });
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(club->Count("Series"), 0);
}

// Unlike close, Cancel skips both the save question and the rule about races, even for an edited
// series that has none.
TEST_F(FrmSeriesTest, CancelClosesAtOnceWithoutAskingOrSaving)
{
    OpenSeries(0, [&](frmSeries& w) {
        Type(w, "Autumn");
        w.cmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Count("Series"), 0);
}

TEST_F(FrmSeriesTest, EscapeDoesNothing)
{
    OpenSeries(summer, [&](frmSeries& w) {
        w.tName->setText("Edited");
        // A QDialog rejects itself on Escape by default, so staying visible is behaviour the
        // window has to keep on purpose.
        Key(w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        w.cmdCancel->click();
    });
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(FrmSeriesTest, SavedNoteStaysForAMessageOrPopupAndGoesWhenTheListLosesTheFocus)
{
    OpenSeries(summer, [&](frmSeries& w) {
        w.tSubName->setText("Spring");
        w.cmdOK->click();
        // The note is tied to this list: a save moves the focus here, and the note is cleared when
        // the focus moves on.
        ASSERT_EQ(Focus(), w.listSchedule);
        EXPECT_EQ(w.lInfo->text(), kSaved);
        // These two reasons mean that a message or a menu took the focus for a while, not that the
        // user moved on, so the note must survive both. The Tab key below is a real move and
        // clears it.
        SendFocus(w.listSchedule, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        SendFocus(w.listSchedule, QEvent::FocusOut, Qt::PopupFocusReason);
        EXPECT_EQ(w.lInfo->text(), kSaved);
        Key(w, Qt::Key_Tab);
        EXPECT_EQ(Focus(), w.cmdAddSchedule);
        EXPECT_TRUE(w.lInfo->text().isEmpty());
    });
    EXPECT_EQ(Stored("SubseriesTitle", summer).toString(), "Spring");
}

TEST_F(FrmSeriesTest, EditButtonsHandTheSelectedIdAndHelpReturnsAfterTheDialog)
{
    QStringList actions;
    OpenSeries(summer, [&](frmSeries& w) {
        const auto record = [&](auto&) { actions << w.lAction->text(); };
        // Notes lAction for the two class dialogs, which are not driven. The race dialog is noted
        // by its own handler, and the expected list has one entry for each of the three dialogs.
        onOpen = [&](const QString&, QDialog*) { actions << w.lAction->text(); };
        w.listSchedule->item(1)->setSelected(true);
        w.listClassSplits->item(0)->setSelected(true);
        Drive<frmRaceDetail>("frmRaceDetail", [&](frmRaceDetail& d) {
            record(d);
            // Wiped while the dialog is open, so the path checked after the click can only come
            // from the series window setting its help file again.
            ui.helpFile.clear();
        });
        w.cmdEditSchedule->click();
        EXPECT_EQ(ui.helpFile, programFolder + "/Help/Series.chm");
        w.cEditClassSplit->click();
        // The class is still selected here, yet Add must hand over "0" and not its id.
        w.cmdAddClassSplit->click();
    });
    EXPECT_EQ(actions, QStringList({QString::number(spring2), QString::number(fast), "0"}));
    EXPECT_EQ(opened,
              QStringList({"frmSeries", "frmRaceDetail", "frmClassDetail", "frmClassDetail"}));
}

TEST_F(FrmSeriesTest, AnEmptyScoringTableIsShownNamingTheEngineAndLeavesTheDiscardsEmpty)
{
    club->Exec("DELETE FROM Points");
    club->Exec("DELETE FROM Scoring");
    OpenSeries(summer, [&](frmSeries& w) {
        EXPECT_EQ(w.SelScoring->count(), 0);
        // The discard rules were not deleted. The box is empty because a failure in the scoring
        // list ends the filling of both boxes, while the races below are still listed.
        EXPECT_EQ(w.SelDiscards->count(), 0);
        EXPECT_EQ(w.listSchedule->count(), 3);
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    // The message has to name the routine that failed, not the outer one that was loading the
    // window.
    EXPECT_TRUE(messages.shown[0].text.contains("GetScoring"))
        << messages.shown[0].text.toStdString();
    EXPECT_FALSE(messages.shown[0].text.contains("Series.ShowDetails"));
}

TEST_F(FrmSeriesTest, ASeriesRemovedByAnotherUserFailsTheSaveAndKeepsTheEdits)
{
    OpenSeries(summer, [&](frmSeries& w) {
        // The rows vanish behind the open window, which still shows its three races and believes
        // in its id. Entries go first, so none is left pointing to a race or class that is gone.
        club->Exec("DELETE FROM EntryList");
        club->Exec("DELETE FROM Entrant");
        club->Exec("DELETE FROM Schedule");
        club->Exec("DELETE FROM Class");
        club->Exec("DELETE FROM Series");
        w.tName->setText("Edited");
        w.cmdOK->click();
        EXPECT_EQ(messages.shown.size(), 1u);
        // A failed save must leave everything ready for another try: the typed title, the enabled
        // button and the id, with no note claiming success.
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_EQ(w.tName->text(), "Edited");
        EXPECT_TRUE(w.lInfo->text().isEmpty());
        EXPECT_EQ(w.iSeries, summer);

        // Removing a race that is gone reloads a series that is gone: its lists stay empty.
        messages.shown.clear();
        // The line can still be selected because the list has not been read again since the rows
        // went.
        w.listSchedule->item(2)->setSelected(true);
        ui.answers = {true};
        w.cmdRemove->click();
        EXPECT_EQ(w.listSchedule->count() + w.SelScoring->count(), 0);
        // Either no message or one is accepted here; what matters is that the failure is not
        // reported several times.
        EXPECT_LE(messages.shown.size(), 1u);
        w.cmdCancel->click();
    });
    EXPECT_EQ(club->Count("Series"), 0);
}
