// The class dialog opened from the series window: loading a new or stored class, the checks,
// the save and the series window's class list afterwards, and closing without saving.
#include "frmClassDetail.h"
#include "SeriesWindowFixture.h"

// Tests that need one dialog go through OpenClass; those that open several from one series window
// call OpenSeries and Drive themselves. In both, Drive must come before the click that opens the
// dialog.
class FrmClassDetailTest : public SeriesWindowFixture
{
protected:
    // Opens the series window on "Summer", then the class dialog for a new class (`classId` 0)
    // or for editing that class; `action` runs with both windows, `after` once the dialog has
    // closed.
    template <class Action>
    void OpenClass(int classId, Action action, std::function<void(frmSeries&)> after = {})
    {
        // The click blocks while the dialog is up, so the order is action, dialog closed, then
        // after, all with the same series window still open.
        OpenSeries(summer, [&](frmSeries& w) {
            Drive<frmClassDetail>("frmClassDetail", [&](frmClassDetail& d) { action(w, d); });
            if (classId == 0) {
                w.cmdAddClassSplit->click();
            } else {
                // A failed assertion leaves only this callback, so when the class is not in the
                // list the edit button is not clicked on some other row.
                ASSERT_TRUE(SelectItemData(w.listClassSplits, classId));
                w.cEditClassSplit->click();
            }
            // The default is an empty std::function, which would throw if it were called.
            if (after)
                after(w);
        });
    }

    // Returns the QVariant unconverted, so that a NULL minimum can be told from a stored 0. Names
    // must be unique among the test's classes for this to find the right row.
    QVariant MinTCF(const QString& name)
    {
        return club->Value("SELECT MinTCF FROM Class WHERE ClassName = ?", {name});
    }
};

TEST_F(FrmClassDetailTest, ControlsCarryTheirNamesTextsLimitsFontsAndTabOrder)
{
    // The title is changed before the window opens, because the dialog reads it on loading. The
    // tags would be rendered as bold if the label guessed its format, and the apostrophe checks
    // that the title survives quoting; both must appear as typed.
    club->Exec("UPDATE Series SET Title = ? WHERE Id = ?", {"Club's <b>Summer</b>", summer});
    OpenClass(0, [&](frmSeries&, frmClassDetail& d) {
        EXPECT_EQ(d.windowTitle(), "Class details");
        EXPECT_EQ(d.Label1->text(), "Edit class and split in ");
        EXPECT_EQ(d.lSeries->text(), "Club's <b>Summer</b>");
        EXPECT_EQ(d.lSeries->textFormat(), Qt::PlainText);
        // Alignment is a set of flags, so only the horizontal bit is tested and the vertical one
        // is left free.
        for (QLabel* centred : {d.Label1, d.lSeries})
            EXPECT_TRUE(centred->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(d.Label2->text(), "Title");
        EXPECT_EQ(d.Label3->text(), "Handicap type");
        EXPECT_EQ(d.Label4->text(), "Min value");
        const ControlRow controls[] = {
            {d.tTitle, "tTitle", "", "Class name (for example Class 1 - IRC)", 30},
            {d.SelHandicap, "SelHandicap", "", "Handicap type for this class"},
            {d.tValue, "tValue", "", "Minimum TCF of boats in this class ", 5},
            {d.cmdOK, "cmdOK", "OK", ""},
            {d.cmdCancel, "cmdCancel", "Cancel", ""},
        };
        CheckControls(controls);
        EXPECT_FALSE(d.SelHandicap->isEditable());
        EXPECT_TRUE(LinesUp(d.SelHandicap));
        EXPECT_EQ(Focus(), d.tTitle);
        // Five steps from the title give six names, the last being the title again, which shows
        // that the order wraps round with no other stop.
        EXPECT_EQ(TabOrder(d, d.tTitle, 5),
                  QStringList({"tTitle", "SelHandicap", "tValue", "cmdOK", "cmdCancel", "tTitle"}));
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmClassDetailTest, NewClassStoresTheMinimumAsTypedAndTheSeriesListsIt)
{
    // Each row gives the typed value, what is stored and how the series list ends the line. A
    // blank is stored as NULL and listed as nothing, unlike "0.000", which is stored as 0.
    // Negative, exponent and padded input are accepted: "1e3" becomes 1000 and is listed as
    // 1000.000.
    const struct
    {
        QString name;
        QString value;
        QVariant stored;
        QString lineEnd;
    } cases[] = {
        {"Slow", "0.000", 0.0, "0.000"},   {"Empty", "", QVariant(), ""},
        {"Below", "-1", -1.0, "-1.000"},   {"Power", "1e3", 1000.0, "1000.000"},
        {"Padded", " 0.9 ", 0.9, "0.900"},
    };
    OpenSeries(summer, [&](frmSeries& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            Drive<frmClassDetail>("frmClassDetail", [&](frmClassDetail& d) {
                EXPECT_EQ(d.lSeries->text(), "Summer");
                EXPECT_EQ(d.tValue->text(), "0.000");
                ASSERT_EQ(d.SelHandicap->count(), 1);
                EXPECT_EQ(d.SelHandicap->itemText(0), "Club TCF");
                // The only handicap type is not preselected, so the test has to choose it before
                // OK can succeed.
                EXPECT_EQ(d.SelHandicap->currentIndex(), -1);
                Type(d, c.name);
                d.SelHandicap->setCurrentIndex(0);
                d.tValue->setText(c.value);
                d.cmdOK->click();
                EXPECT_FALSE(d.isVisible());
            });
            // Runs the callback registered above; when it returns the dialog has saved and the
            // series window's list is refreshed.
            w.cmdAddClassSplit->click();
            EXPECT_EQ(MinTCF(c.name), c.stored);
            // The name is padded to 31 characters, so "Slow" gets 27 blanks; the type and eight
            // more blanks follow, and the minimum starts after 47 characters.
            EXPECT_TRUE(
                Lines(w.listClassSplits)
                    .contains(c.name.leftJustified(31) + "Club TCF" + QString(8, ' ') + c.lineEnd));
        }
    });
    EXPECT_TRUE(messages.shown.empty());
    // The series starts with one class, and the five cases bring it to six.
    EXPECT_EQ(club->Count("Class"), 1 + int(std::size(cases)));
}

TEST_F(FrmClassDetailTest, ChecksRefuseInOrderMovingTheFocusAndStoreNothing)
{
    // Each case fails one check only. A type of -1 clears the combo box, and a title of blanks
    // counts as missing.
    const struct
    {
        QString title;
        int type;
        QString value;
        QString message;
    } cases[] = {
        {"   ", 0, "0.000", "Please specify the name of this class"},
        {"Slow", -1, "0.000", "Please specify the handicap type for this class"},
        {"Slow", 0, "abc", "Please enter a valid number for the mimumum TCF or leave blank"},
    };
    OpenClass(0, [&](frmSeries&, frmClassDetail& d) {
        // Parallel to the cases: entry i is the control that must receive the focus after case i
        // is refused.
        QWidget* const focus[] = {d.tTitle, d.SelHandicap, d.tValue};
        for (int i = 0; i < 3; ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(c.message.toStdString());
            messages.shown.clear();
            d.tTitle->setText(c.title);
            d.SelHandicap->setCurrentIndex(c.type);
            d.tValue->setText(c.value);
            // The focus starts on OK, so finding it on the faulty control afterwards proves that
            // the check moved it.
            d.cmdOK->setFocus();
            Key(d, Qt::Key_Return);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(messages.shown[0].title, "Error");
            // The focus can only be relied on once the dialog is the active window again after the
            // message.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            EXPECT_EQ(Focus(), focus[i]);
            // The title is trimmed in the box itself even when the save is refused, so the three
            // blanks of the first case leave it empty.
            EXPECT_EQ(d.tTitle->text(), c.title.trimmed());
            EXPECT_TRUE(d.isVisible());
        }
    });
    EXPECT_EQ(club->Count("Class"), 1);
}

TEST_F(FrmClassDetailTest, EditingShowsTheClassAndChangesThatRowOnly)
{
    // At 0.9 the new class sorts below the existing one at 0.95; raising it to 0.99 must move it
    // to the top.
    const int second = club->Class(summer, "Fast", kDefaultHandicapType, 0.9);
    OpenClass(
        second,
        [&](frmSeries& w, frmClassDetail& d) {
            EXPECT_EQ(Lines(w.listClassSplits)[0].right(5), "0.950"); // minimum descending
            EXPECT_EQ(d.tTitle->text(), "Fast");
            EXPECT_EQ(d.SelHandicap->currentText(), "Club TCF");
            // The edit box shows the stored number in short form, while the list shows three
            // decimals.
            EXPECT_EQ(d.tValue->text(), "0.9");
            d.tValue->setText("0.99");
            d.cmdOK->click();
        },
        [&](frmSeries& w) {
            const QStringList lines = Lines(w.listClassSplits);
            ASSERT_EQ(lines.size(), 2);
            EXPECT_EQ(lines[0].right(5), "0.990");
            // The id on the first line confirms that the edited class itself moved up, not just
            // that a line with the new minimum appeared.
            EXPECT_EQ(w.listClassSplits->item(0)->data(Qt::UserRole).toInt(), second);
        });
    EXPECT_EQ(club->Count("Class"), 2);
    EXPECT_EQ(club->Value("SELECT MinTCF FROM Class WHERE Id = ?", {second}).toDouble(), 0.99);
    // The other class keeps its minimum, so the update was limited to the edited row.
    EXPECT_EQ(club->Value("SELECT MinTCF FROM Class WHERE Id = ?", {fast}).toDouble(), 0.95);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmClassDetailTest, WithoutHandicapTypesOrSeriesEverySaveIsRefusedForTheType)
{
    const QString refusal = "Please specify the handicap type for this class";
    // One series window serves both halves: first the series is gone while handicap types remain,
    // then a series exists but no types do. Table names are put into the statement text because
    // SQL parameters can stand for values only.
    OpenSeries(summer, [&](frmSeries& w) {
        // Another user removes the series: the dialog loads without a word and refuses.
        for (const char* table : {"EntryList", "Entrant", "Schedule", "Class", "Series"})
            club->Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        Drive<frmClassDetail>("frmClassDetail", [&](frmClassDetail& d) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_TRUE(d.lSeries->text().isEmpty());
            // The type list is empty although the HandicapType table still has its rows, so there
            // is nothing to choose and the type check stops the save.
            EXPECT_EQ(d.SelHandicap->count(), 0);
            // A title is needed to get past the name check, which comes first.
            d.tTitle->setText("Slow");
            d.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList{refusal});
        });
        w.cmdAddClassSplit->click();

        // No handicap types at all.
        messages.shown.clear();
        club->Exec("DELETE FROM HandicapType");
        club->Series("Again");
        // The window still points at the deleted series, so it is switched by hand to the one just
        // added, which has the highest id.
        w.iSeries = club->Value("SELECT max(Id) FROM Series").toInt();
        Drive<frmClassDetail>("frmClassDetail", [&](frmClassDetail& d) {
            EXPECT_EQ(d.lSeries->text(), "Again");
            EXPECT_EQ(d.SelHandicap->count(), 0);
            d.tTitle->setText("Slow");
            d.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList{refusal});
        });
        w.cmdAddClassSplit->click();
    });
    EXPECT_EQ(club->Count("Class"), 0);
}

TEST_F(FrmClassDetailTest, AClassRemovedByAnotherUserOpensAsNewAndItsSaveFails)
{
    OpenClass(
        fast,
        [&](frmSeries&, frmClassDetail& d) {
            EXPECT_EQ(d.tTitle->text(), "Fast");
            d.cmdCancel->click();
        },
        [&](frmSeries& w) {
            // The series window's list is not reloaded here, so it still offers the deleted class
            // and the edit click below passes on an id that no longer exists.
            club->Exec("DELETE FROM EntryList");
            club->Exec("DELETE FROM Entrant");
            club->Exec("DELETE FROM Class");
            Drive<frmClassDetail>("frmClassDetail", [&](frmClassDetail& d) {
                EXPECT_TRUE(messages.shown.empty());
                EXPECT_TRUE(d.tTitle->text().isEmpty());
                EXPECT_EQ(d.tValue->text(), "0.000");
                EXPECT_EQ(d.SelHandicap->currentIndex(), -1);
                d.tTitle->setText("Fast");
                d.SelHandicap->setCurrentIndex(0);
                // The title and type are valid, so the checks pass and the save itself fails: one
                // message appears, and the dialog stays open with what was typed.
                d.cmdOK->click();
                EXPECT_EQ(messages.shown.size(), 1u);
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.tTitle->text(), "Fast");
            });
            w.cEditClassSplit->click();
            EXPECT_EQ(w.listClassSplits->count(), 1); // not refreshed after a failed save
        });
    EXPECT_EQ(club->Count("Class"), 0);
}

TEST_F(FrmClassDetailTest, CancelTheCloseBoxAndEnterInTheTitleSaveNothing)
{
    // Way 0 is the Cancel button, way 1 closes the window, and way 2 presses Enter and then Escape
    // in the title, neither of which may save or close the dialog.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        OpenClass(fast, [&](frmSeries&, frmClassDetail& d) {
            d.tTitle->setText("Renamed");
            if (way == 0) {
                d.cmdCancel->click();
            } else if (way == 1) {
                EXPECT_TRUE(d.close());
            } else {
                d.tTitle->setFocus();
                Key(d, Qt::Key_Return);
                Key(d, Qt::Key_Escape);
                EXPECT_TRUE(d.isVisible());
                // Leaves the callback early, because the check below expects a closed dialog and
                // this one is still open.
                return;
            }
            EXPECT_FALSE(d.isVisible());
        });
        main->Form_Activate();
    }
    // Dropping the changed title raises no question, and the stored name stays as it was.
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(club->Value("SELECT ClassName FROM Class WHERE Id = ?", {fast}).toString(), "Fast");
}
