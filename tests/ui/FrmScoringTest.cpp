// The scoring window opened from the main window: a scoring system and a discard rule shown,
// added, renamed, checked and saved together, removed, and the series using them listed.
#include <QApplication>

#include "Controls.h"
#include "Formats.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmScoring.h"

namespace {
// Turns a database value into comparable text. The null test has to come first, because a null
// QVariant converts to an empty string or 0 and would look like stored data. Doubles go through
// NumberText, so a stored 5.7 is expected as "5.7" in the row strings; other types use Qt's own
// conversion.
QString Text(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::Double)
        return NumberText(v.toDouble());
    return v.toString();
}

// Gives the texts by array index, which differs from the tab order. Indexes 0 to 6 are the points
// for places 1 to 7, 7 to 9 the points of the three status groups, and 10 to 12 the minimum points
// of those same groups, so box 7 pairs with 10, 8 with 11 and 9 with 12.
QStringList Boxes(const frmScoring& w)
{
    QStringList texts;
    for (const QLineEdit* box : w.tValue)
        texts << box->text();
    return texts;
}

// Joins the two boxes of each discard line as "races/discards". The first line of the standard
// rule reads "4/1", and a line with both boxes empty reads "/".
QStringList Rules(const frmScoring& w)
{
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines << w.tRun[i]->text() + "/" + w.tDiscards[i]->text();
    return lines;
}
} // namespace

// Gives each test the seeded club with scoring system 1 "Low point" and discard rule 1 "Standard".
// Tests look at the window inside the action and at the stored rows afterwards, since a save is
// only proved by what the tables hold. Added names decide list positions: "Bonus" and "Gaps" sort
// before the seeded entries and push them to index 1.
class FrmScoringTest : public WindowFixture
{
protected:
    // Opens the window with the main window's Scoring button and runs `action` in it.
    template <class Action> void Scoring(Action action)
    {
        // An ASSERT that fails inside the action leaves only that lambda, so the checks a test
        // makes after this call still run.
        OpenFromMain<frmScoring>(&frmMain::cmdScoring, "frmScoring", action);
    }

    // A system's Points rows "Status|Place|Base|Value|MinValue", by status and place.
    QStringList Points(int scoring)
    {
        // The sort fixes the positions tests index by: statuses 1 to 8, which have no place, fill
        // rows 0 to 7, and the rows of status 9 follow with places 1 to 7 at 8 to 14. A complete
        // system therefore has 15 rows.
        const RecordTable rows = club->Rows("SELECT Status, Place, Base, Value, MinValue FROM "
                                            "Points WHERE Scoring = ? ORDER BY Status, Place",
                                            {scoring});
        QStringList lines;
        for (int r = 0; r < rows.Rows(); ++r) {
            QStringList cells;
            // The table is read as column first, then row.
            for (int c = 0; c < rows.Columns(); ++c)
                cells << Text(rows(c, r));
            lines << cells.join('|');
        }
        return lines;
    }

    // A rule's Discards rows "RacesRun|Discards" as stored.
    QStringList Discards(int rule)
    {
        // Ordering by rowid keeps the sequence in which the lines were stored. Sorting by races
        // instead would hide the position of empty lines, which the window keeps when it saves.
        const RecordTable rows = club->Rows(
            "SELECT RacesRun, Discards FROM Discards WHERE DiscardSystem = ? ORDER BY rowid",
            {rule});
        QStringList lines;
        for (int r = 0; r < rows.Rows(); ++r)
            lines << Text(rows(0, r)) + "|" + Text(rows(1, r));
        return lines;
    }

    // Returns 0 when no system has the name, which the removal test uses to prove that a system is
    // gone.
    int ScoringId(const QString& name)
    {
        return club->Value("SELECT Id FROM Scoring WHERE Description = ?", {name}).toInt();
    }

    // Builds a complete system directly in the tables, bypassing the window. All values differ
    // from those of Low point (2 for each status, 10 to 70 for the places), so a test can tell
    // which system the boxes show. The id is looked up by name, so the name must not be in use
    // yet.
    int AddScoring(const QString& name)
    {
        club->Exec("INSERT INTO Scoring (Description) VALUES (?)", {name});
        const int id = ScoringId(name);
        for (int status = 1; status <= 8; ++status)
            club->Exec("INSERT INTO Points (Scoring, Status, Base, Value, MinValue) VALUES "
                       "(?, ?, 0, 2, 0)",
                       {id, status});
        for (int place = 1; place <= 7; ++place)
            club->Exec("INSERT INTO Points (Scoring, Place, Status, Value) VALUES (?, ?, 9, ?)",
                       {id, place, place * 10});
        return id;
    }

    // Creates a rule with five rows whose races and discards are left null, the same number of
    // rows the window stores. It appears as five "/" lines until a test fills it.
    int AddRule(const QString& name)
    {
        club->Exec("INSERT INTO DiscardSystem (Description) VALUES (?)", {name});
        const int id =
            club->Value("SELECT Id FROM DiscardSystem WHERE Description = ?", {name}).toInt();
        for (int i = 0; i < 5; ++i)
            club->Exec("INSERT INTO Discards (DiscardSystem) VALUES (?)", {id});
        return id;
    }

    // A series of that scoring system and discard rule, with a race on `raceDate` when given.
    int SeriesUsing(const QString& title, int scoring, int rule, const QString& raceDate)
    {
        const int series = club->Series(title, scoring, rule);
        if (!raceDate.isEmpty())
            club->Race(series, title + " 1", raceDate);
        return series;
    }

    // Shows the first entry of a list afresh, as stored.
    static void ShowFirst(QComboBox* list)
    {
        // Selecting index 0 while it is already current emits no change signal, so text typed into
        // the boxes would stay. Going through -1 forces the entry to be loaded again.
        list->setCurrentIndex(-1);
        list->setCurrentIndex(0);
    }

    // Replaces the name in an editable list as a user would: select all and type.
    void TypeName(frmScoring& w, QComboBox* list, const QString& name)
    {
        // Type is given the window and not the list, so the list needs the focus first. Selecting
        // all makes the typing replace the old name. A name that is not in the list leaves the
        // current index below 0, although the window still knows which entry was on show.
        list->setFocus();
        list->lineEdit()->selectAll();
        Type(w, name);
    }

    // The seeded system as Points returns it. "4|NULL|1|1|0" is status 4 without a place, base 1
    // (starters), value 1, minimum 0. Statuses 4, 5, 7 and 8 belong to SelBase and have base 1; 1,
    // 3 and 6 belong to SelBaseDSQ and 2 to SelbaseDNC, all with base 0. Place rows have neither
    // base nor minimum.
    const QStringList lowPoint = {"1|NULL|0|1|0",    "2|NULL|0|1|0",    "3|NULL|0|1|0",
                                  "4|NULL|1|1|0",    "5|NULL|1|1|0",    "6|NULL|0|1|0",
                                  "7|NULL|1|1|0",    "8|NULL|1|1|0",    "9|1|NULL|1|NULL",
                                  "9|2|NULL|2|NULL", "9|3|NULL|3|NULL", "9|4|NULL|4|NULL",
                                  "9|5|NULL|5|NULL", "9|6|NULL|6|NULL", "9|7|NULL|7|NULL"};
    // The seeded rule: one discard from 4 races, two from 8, and three unused lines that are still
    // stored as null rows.
    const QStringList standard = {"4|1", "8|2", "NULL|NULL", "NULL|NULL", "NULL|NULL"};
};

TEST_F(FrmScoringTest, ControlsCarryTheirNamesTextsLimitsAndTabOrder)
{
    Scoring([&](frmScoring& w) {
        EXPECT_EQ(w.windowTitle(), "Scoring - points and discards");
        const struct
        {
            QWidget* control;
            QString name;
            QString caption;
            QString toolTip;
        } controls[] = {
            {w.SelScoring, "SelScoring", "",
             "Select a scoring system to view or update the details"},
            {w.cmdAddScoring, "cmdAddScoring", "Add", "Add a new scoring system"},
            {w.SelBase, "SelBase", "", "Add to points "},
            {w.SelBaseDSQ, "SelBaseDSQ", "", "Add to points "},
            {w.SelbaseDNC, "SelbaseDNC", "", "Add to points "},
            {w.cmdRemove, "cmdRemove", "", "Remove the selected scoring system"},
            {w.ListSeries, "ListSeries", "List series using",
             "List the series using the selected scoring system"},
            {w.SelDiscards, "SelDiscards", "",
             "Select a discard rule  to view or update the details"},
            {w.cmdAddDiscard, "cmdAddDiscard", "Add", "Add a new discard rule"},
            {w.cmdRemoveDis, "cmdRemoveDis", "", "Remove the selected discard rule"},
            {w.Label11, "Label11", "List series using",
             "List the series using the selected discard rule"},
            {w.cmdOK, "cmdOK", "OK", "Save any changes"},
            {w.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes"},
        };
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name.toStdString());
            EXPECT_EQ(c.control->objectName(), c.name);
            EXPECT_EQ(c.control->toolTip(), c.toolTip);
            // Captions are compared only for push buttons and labels. The lists have no caption of
            // their own, so the empty string in their entries is not checked.
            if (auto* button = qobject_cast<QPushButton*>(c.control)) {
                EXPECT_EQ(button->text(), c.caption);
                // With neither property set, Enter pressed in a box does not click a button and so
                // cannot save or remove something by accident.
                EXPECT_FALSE(button->isDefault() || button->autoDefault());
            } else if (auto* label = qobject_cast<QLabel*>(c.control)) {
                EXPECT_EQ(label->text(), c.caption);
                EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            }
        }
        EXPECT_TRUE(w.SelScoring->isEditable() && w.SelDiscards->isEditable());
        for (QComboBox* base : {w.SelBase, w.SelBaseDSQ, w.SelbaseDNC}) {
            EXPECT_FALSE(base->isEditable());
            EXPECT_EQ(Items(base), QStringList({"No of entrants", "No of starters"}));
            // The item data is the number stored in the Base column: 0 for entrants, 1 for
            // starters. Reordering the items without their data would change the meaning of saved
            // systems.
            EXPECT_EQ(base->itemData(0).toInt(), 0);
            EXPECT_EQ(base->itemData(1).toInt(), 1);
        }
        struct Box
        {
            QLineEdit* box;
            QString name;
            QString toolTip;
        };
        std::vector<Box> boxes;
        // The tool tip follows the index ranges: below 7 a place, 7 to 9 a status, 10 to 12 a
        // minimum.
        for (int i = 0; i < 13; ++i)
            boxes.push_back({w.tValue[i], QString("tValue%1").arg(i),
                             i < 7    ? "Number of points given to boat in this place"
                             : i < 10 ? "Number of points given to boat with this status"
                                      : "Minimum number of points given to boat with this status"});
        for (int i = 0; i < 5; ++i) {
            boxes.push_back(
                {w.tRun[i], QString("tRun%1").arg(i), "Number of races which have taken place"});
            boxes.push_back({w.tDiscards[i], QString("tDiscards%1").arg(i),
                             "Number of discards after this many races have taken place"});
        }
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.name.toStdString());
            EXPECT_EQ(b.box->objectName(), b.name);
            EXPECT_EQ(b.box->toolTip(), b.toolTip);
            EXPECT_EQ(MaxTyped(b.box), 5);
            EXPECT_EQ(b.box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        }
        QStringList labels;
        for (const QLabel* label : w.findChildren<QLabel*>())
            labels << label->text();
        // Only the presence of these captions is required, so other labels may be added to the
        // window without breaking the test.
        for (const char* caption :
             {"Scoring system", "Place", "Points", "Status or Place", "Minimum points", "1", "5",
              "6", "7", "DNF/DNS/OCS/RAF", "BFD/DNE/DSQ", "DNC", "+", "Remove this scoring system",
              "Discard rule", "Races run", "Discards", "Remove this discard rule", "F1 for Help"})
            EXPECT_TRUE(labels.contains(caption)) << caption;
        EXPECT_EQ(ui.helpFile, HelpFolder + "Scoring.chm");

        EXPECT_EQ(Focus(), w.SelScoring);
        // From SelScoring, 34 steps give 35 names, the last being SelScoring again, which proves
        // the circle is closed. A new control that takes focus changes both the count and the
        // list. ListSeries and Label11 are absent because they are labels without focus.
        EXPECT_EQ(TabOrder(w, w.SelScoring, 34),
                  QStringList({"SelScoring",    "cmdAddScoring", "tValue0",    "tValue1",
                               "tValue2",       "tValue3",       "tValue4",    "tValue5",
                               "tValue6",       "tValue7",       "SelBase",    "tValue10",
                               "tValue8",       "SelBaseDSQ",    "tValue11",   "tValue9",
                               "SelbaseDNC",    "tValue12",      "cmdRemove",  "SelDiscards",
                               "cmdAddDiscard", "tRun0",         "tDiscards0", "tRun1",
                               "tDiscards1",    "tRun2",         "tDiscards2", "tRun3",
                               "tDiscards3",    "tRun4",         "tDiscards4", "cmdOK",
                               "cmdCancel",     "cmdRemoveDis",  "SelScoring"}));
    });
}

TEST_F(FrmScoringTest, LoadShowsTheFirstSystemAndRule)
{
    const int moderate = AddScoring("Moderate");
    // Any base but 0 counts as starters; an empty one as entrants.
    club->Exec("UPDATE Points SET Base = NULL WHERE Scoring = ? AND Status = 4", {moderate});
    // Statuses 3 and 6 of the same group keep base 0, so "No of starters" in SelBaseDSQ can only
    // come from the row of status 1.
    club->Exec("UPDATE Points SET Base = 2 WHERE Scoring = ? AND Status = 1", {moderate});
    Scoring([&](frmScoring& w) {
        EXPECT_EQ(Items(w.SelScoring), QStringList({"Low point", "Moderate"}));
        EXPECT_EQ(w.SelScoring->currentText(), "Low point");
        // The last three boxes are empty although the stored minimums are 0: a zero minimum is
        // shown as no text.
        EXPECT_EQ(Boxes(w),
                  QStringList({"1", "2", "3", "4", "5", "6", "7", "1", "1", "1", "", "", ""}));
        EXPECT_EQ(w.SelBase->currentText(), "No of starters");
        EXPECT_EQ(w.SelBaseDSQ->currentText(), "No of entrants");
        EXPECT_EQ(w.SelbaseDNC->currentText(), "No of entrants");
        EXPECT_EQ(w.SelDiscards->currentText(), "Standard");
        EXPECT_EQ(Rules(w), QStringList({"4/1", "8/2", "/", "/", "/"}));

        w.SelScoring->setCurrentIndex(1);
        EXPECT_EQ(Boxes(w), QStringList({"10", "20", "30", "40", "50", "60", "70", "2", "2", "2",
                                         "", "", ""}));
        EXPECT_EQ(w.SelBase->currentText(), "No of entrants");
        EXPECT_EQ(w.SelBaseDSQ->currentText(), "No of starters");
        EXPECT_EQ(w.SelbaseDNC->currentText(), "No of entrants");
    });
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FrmScoringTest, OkWithoutChangesRewritesTheSameRowsAndCloses)
{
    // A recognisable old stamp shows afterwards that OK saved and renewed it, even though no value
    // was changed.
    club->Setting("LastModified", "old");
    Scoring([&](frmScoring& w) {
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(Points(1), lowPoint);
    EXPECT_EQ(Discards(1), standard);
    EXPECT_NE(club->Setting("LastModified"), "old");
}

TEST_F(FrmScoringTest, AddedSystemIsStoredWithItsFifteenRows)
{
    Scoring([&](frmScoring& w) {
        // SelBase stands at starters before Add is pressed, so finding entrants afterwards proves
        // that Add resets the base lists as well as the boxes.
        w.SelBase->setCurrentIndex(1);
        w.cmdAddScoring->click();
        EXPECT_EQ(Focus(), w.SelScoring);
        EXPECT_TRUE(w.SelScoring->currentText().isEmpty());
        EXPECT_EQ(Boxes(w), QStringList(13, ""));
        for (QComboBox* base : {w.SelBase, w.SelBaseDSQ, w.SelbaseDNC})
            EXPECT_EQ(base->currentText(), "No of entrants");
        Type(w, "Bonus");
        // Boxes 7, 8 and 9 get 1, 2 and 3, so each group can be recognised in the rows: 1 lands in
        // statuses 4, 5, 7 and 8, 2 in statuses 1, 3 and 6, and 3 in status 2. The empty minimums
        // are stored as 0, and " 20 " is accepted with its spaces and becomes the minimum of
        // status 2.
        const QStringList values = {"0", "3", "5.7", "8", "10", "11.7", "13",
                                    "1", "2", "3",   "",  "",   " 20 "};
        for (int i = 0; i < 13; ++i)
            w.tValue[i]->setText(values[i]);
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(
        Points(ScoringId("Bonus")),
        QStringList({"1|NULL|0|2|0", "2|NULL|0|3|20", "3|NULL|0|2|0", "4|NULL|0|1|0",
                     "5|NULL|0|1|0", "6|NULL|0|2|0", "7|NULL|0|1|0", "8|NULL|0|1|0",
                     "9|1|NULL|0|NULL", "9|2|NULL|3|NULL", "9|3|NULL|5.7|NULL", "9|4|NULL|8|NULL",
                     "9|5|NULL|10|NULL", "9|6|NULL|11.7|NULL", "9|7|NULL|13|NULL"}));
    // The system that was on show before Add must not receive any of the new values.
    EXPECT_EQ(Points(1), lowPoint);
    EXPECT_EQ(Discards(1), standard);
}

TEST_F(FrmScoringTest, NameTypedOverASystemRenamesItOrIsRefusedWhenAnotherHasIt)
{
    const int bonus = AddScoring("Bonus");
    Scoring([&](frmScoring& w) {
        w.SelScoring->setCurrentIndex(1);
        ASSERT_EQ(w.SelScoring->currentText(), "Low point");
        // The name differs from the other system's only in case, so the refusal shows that names
        // are compared without regard to case.
        TypeName(w, w.SelScoring, "BONUS");
        EXPECT_LT(w.SelScoring->currentIndex(), 0);
        w.cmdOK->click();
        EXPECT_EQ(Shown(), QStringList({"Another scoring system named 'BONUS' already exists"}));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.SelScoring->currentText(), "BONUS");
        EXPECT_EQ(Focus(), w.SelScoring);

        // The second attempt follows a refusal in the same window. It must still rename system 1,
        // and the blanks around the name must be dropped.
        TypeName(w, w.SelScoring, " Low pt ");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(ScoringId("Low pt"), 1);
    // Two systems, as before: the typed name replaced the old one and did not create a third
    // system.
    EXPECT_EQ(club->Count("Scoring"), 2);
    EXPECT_EQ(Points(1), lowPoint);
    EXPECT_EQ(ScoringId("Bonus"), bonus);
}

TEST_F(FrmScoringTest, PointsThatAreNoNumberStopTheSaveAtTheFirstBox)
{
    // Each case lists the boxes to spoil and the box that must get the focus. In the second, box 8
    // is spoiled before box 3 but 3 gets the focus, so the checks run in index order. "1,5" is
    // refused because of its comma and a blank counts as no number. A minimum may be left empty,
    // but "x" in box 12 is refused.
    const struct
    {
        std::vector<std::pair<int, QString>> typed;
        int focus;
    } cases[] = {
        {{{3, ""}}, 3},  {{{8, "abc"}, {3, ""}}, 3}, {{{9, "1,5"}}, 9}, {{{12, "x"}}, 12},
        {{{7, " "}}, 7},
    };
    Scoring([&](frmScoring& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.focus);
            messages.shown.clear();
            // Reloads the stored values, so that a box spoiled by the previous case cannot cause
            // the message of this one.
            ShowFirst(w.SelScoring);
            for (const auto& [box, text] : c.typed)
                w.tValue[box]->setText(text);
            w.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList({"Please specify a valid number of points"}));
            EXPECT_EQ(Focus(), w.tValue[c.focus]);
            EXPECT_TRUE(w.isVisible());
        }
    });
    EXPECT_EQ(Points(1), lowPoint);
}

TEST_F(FrmScoringTest, NameChecksComeFirstAndLeaveTheFocus)
{
    Scoring([&](frmScoring& w) {
        w.cmdAddScoring->click();
        // The new system has no name and no points, so both checks would fail. Only the name is
        // reported, and the focus stays in the box the user was in.
        w.tValue[4]->setFocus();
        w.cmdOK->click();
        EXPECT_EQ(Shown(), QStringList({"Please specify a name for the scoring system"}));
        EXPECT_EQ(Focus(), w.tValue[4]);

        messages.shown.clear();
        // Going back to a stored system drops the unnamed one. Its valid name and points let OK
        // get as far as the discard rule.
        w.SelScoring->setCurrentIndex(0);
        w.cmdAddDiscard->click();
        EXPECT_EQ(Focus(), w.SelDiscards);
        EXPECT_EQ(Rules(w), QStringList(5, "/"));
        // An invalid number of races next to the missing name shows that the rule's name is
        // checked before its lines.
        w.tRun[0]->setText("x");
        w.cmdOK->click();
        EXPECT_EQ(Shown(), QStringList({"Please specify a name for the discard system"}));
        EXPECT_EQ(Focus(), w.SelDiscards);
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(FrmScoringTest, DiscardLinesAreCheckedOnlyWhenTheirRacesAreGiven)
{
    // Once a line has races, its discards must be a number too. The third case has a single blank
    // as races: that is not an empty box, so it is refused, unlike the cleared box after the loop.
    const struct
    {
        int line;
        QString races;
        QString discards;
        QString message;
        bool onDiscards;
    } cases[] = {
        {2, "3", "", "Please specify a valid number of dicards", true},
        {2, "x", "1", "Please specify a valid number of races", false},
        {1, " ", "1", "Please specify a valid number of races", false},
        {0, "4", "one", "Please specify a valid number of dicards", true},
    };
    Scoring([&](frmScoring& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message.toStdString() + " " + c.races.toStdString());
            messages.shown.clear();
            ShowFirst(w.SelDiscards);
            w.tRun[c.line]->setText(c.races);
            w.tDiscards[c.line]->setText(c.discards);
            w.cmdOK->click();
            EXPECT_EQ(Shown(), QStringList({c.message}));
            EXPECT_EQ(Focus(), c.onDiscards ? w.tDiscards[c.line] : w.tRun[c.line]);
        }
        // A line without races passes whatever its discards hold, and is stored empty.
        ShowFirst(w.SelDiscards);
        w.tRun[3]->clear();
        w.tDiscards[3]->setText("abc");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Discards(1), standard);
}

TEST_F(FrmScoringTest, RuleWithGapsIsStoredInFiveRowsAndShownFilledFirst)
{
    const int rule = AddRule("Gaps");
    Scoring([&](frmScoring& w) {
        ASSERT_EQ(w.SelDiscards->currentText(), "Gaps");
        EXPECT_EQ(Rules(w), QStringList(5, "/"));
        w.tRun[1]->setText("6");
        w.tDiscards[1]->setText("2");
        w.tRun[3]->setText(" 3 ");
        w.tDiscards[3]->setText("1");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Discards(rule), QStringList({"NULL|NULL", "6|2", "NULL|NULL", "3|1", "NULL|NULL"}));
    // Opening the window again loads the stored rows. The filled lines are now sorted by races, 3
    // before 6, with the empty ones last, so the display order differs from the stored order.
    Scoring([&](frmScoring& w) {
        EXPECT_EQ(Rules(w), QStringList({"3/1", "6/2", "/", "/", "/"}));
    });
}

TEST_F(FrmScoringTest, BaseOfAGroupIsSavedForEachOfItsStatuses)
{
    Scoring([&](frmScoring& w) {
        w.SelBaseDSQ->setCurrentIndex(1);
        w.cmdOK->click();
    });
    QStringList expected = lowPoint;
    // Rows 0, 2 and 5 are statuses 1, 3 and 6. The replaced text includes the null place, so
    // "1|NULL|0|1|0" becomes "1|NULL|1|1|0" and the 0 of the minimum stays untouched.
    for (const int row : {0, 2, 5})
        expected[row].replace("|NULL|0|", "|NULL|1|");
    EXPECT_EQ(Points(1), expected);
}

TEST_F(FrmScoringTest, RemovingIsRefusedWhileInUseAndAskedOtherwise)
{
    const int bonus = AddScoring("Bonus");
    const int gaps = AddRule("Gaps");
    SeriesUsing("Summer", 1, 1, "2010-06-01");
    const int planned = SeriesUsing("Planned", bonus, gaps, ""); // no race yet: in use
    Scoring([&](frmScoring& w) {
        // Index 1 is Low point and Standard, index 0 Bonus and Gaps, which gives the order of the
        // four messages. A refusal comes without a question, so no answers are prepared yet.
        for (const int index : {1, 0}) {
            w.SelScoring->setCurrentIndex(index);
            w.SelDiscards->setCurrentIndex(index);
            w.cmdRemove->click();
            w.cmdRemoveDis->click();
        }
        EXPECT_EQ(Shown(),
                  QStringList({"Delete is not allowed as scoring system Low point is in use",
                               "Delete is not allowed as discard rule Standard is in use",
                               "Delete is not allowed as scoring system Bonus is in use",
                               "Delete is not allowed as discard rule Gaps is in use"}));
        EXPECT_TRUE(ui.questions.empty());

        // The planned series was the only user of both Bonus and Gaps; deleting it behind the open
        // window makes both removable, so use is looked up at the click and not remembered from
        // loading.
        club->Exec("DELETE FROM Series WHERE Id = ?", {planned});
        messages.shown.clear();
        w.SelScoring->setCurrentIndex(0);
        ASSERT_EQ(w.SelScoring->currentText(), "Bonus");
        // The answers are used in turn: No for the first click, which must leave the system in
        // place, then Yes for the second.
        ui.answers = {false, true};
        w.cmdRemove->click();
        EXPECT_EQ(ScoringId("Bonus"), bonus) << "No keeps it";
        w.cmdRemove->click();
        ASSERT_EQ(ui.questions.size(), 2u);
        EXPECT_EQ(ui.questions[1].title, "Sailtally");
        EXPECT_EQ(ui.questions[1].text, "Remove scoring system Bonus?");
        EXPECT_EQ(Items(w.SelScoring), QStringList({"Low point"}));
        EXPECT_EQ(w.SelScoring->currentIndex(), 0);
        EXPECT_EQ(Boxes(w).first(), "1");

        w.SelDiscards->setCurrentIndex(0);
        ASSERT_EQ(w.SelDiscards->currentText(), "Gaps");
        ui.answers = {true};
        w.cmdRemoveDis->click();
        EXPECT_EQ(ui.questions.back().text, "Remove discard rule Gaps?");
        EXPECT_EQ(Items(w.SelDiscards), QStringList({"Standard"}));
        EXPECT_EQ(Rules(w).first(), "4/1");

        // A typed name that is not in the list means nothing is selected, so Remove reports that
        // and does not fall back on the entry that was on show. OK would treat the same text as a
        // new name for it.
        TypeName(w, w.SelScoring, "Low");
        w.cmdRemove->click();
        TypeName(w, w.SelDiscards, "Std");
        w.cmdRemoveDis->click();
        EXPECT_EQ(Shown(),
                  QStringList({"No scoring system is selected", "No discard rule is selected"}));
    });
    EXPECT_EQ(ScoringId("Bonus"), 0);
    // Removing deletes the system itself but none of its 15 Points rows.
    EXPECT_EQ(Points(bonus).size(), 15) << "the points rows stay";
    EXPECT_EQ(club->Count("DiscardSystem"), 1);
}

TEST_F(FrmScoringTest, RemovingTheLastOfEachEmptiesItsBoxes)
{
    Scoring([&](frmScoring& w) {
        // No series uses the seeded entries here, so each removal asks its question and needs one
        // Yes.
        ui.answers = {true, true};
        w.cmdRemove->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        // After the last entry is gone, the window tries to load another and finds none. The error
        // names the routine that failed, and the boxes must still end up empty and not keep the
        // removed values.
        EXPECT_TRUE(messages.shown[0].text.contains("GetScoring"));
        EXPECT_EQ(w.SelScoring->count(), 0);
        EXPECT_EQ(Boxes(w), QStringList(13, ""));
        w.cmdRemoveDis->click();
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_TRUE(messages.shown[1].text.contains("GetDiscards"));
        EXPECT_EQ(Rules(w), QStringList(5, "/"));
    });
}

TEST_F(FrmScoringTest, RulesAreListedWhenNoScoringSystemIsLeft)
{
    club->Exec("DELETE FROM Scoring");
    Scoring([&](frmScoring& w) {
        // The message is already there when the action starts, so it comes from opening the
        // window. The rule is expected on show regardless: failing to load a system must not stop
        // the rules from loading.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.startsWith("Error  3021 raised by Sailtally in "
                                                      "GetScoring\r"))
            << messages.shown[0].text.toStdString();
        EXPECT_EQ(w.SelDiscards->currentText(), "Standard");
        EXPECT_EQ(Rules(w).first(), "4/1");
        EXPECT_EQ(Boxes(w), QStringList(13, ""));
        // A new system can be made at once, each group with a base.
        Type(w, "Fresh");
        // Ten boxes are enough, because the three minimums may stay empty. Without any system
        // loaded the base lists must still hold a value, seen below as base 0 in the first row.
        for (int i = 0; i < 10; ++i)
            w.tValue[i]->setText("1");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Points(ScoringId("Fresh")).size(), 15);
    EXPECT_EQ(Points(ScoringId("Fresh")).first(), "1|NULL|0|1|0");
}

TEST_F(FrmScoringTest, NewSystemSavedByARefusedRuleNameIsTheOneOnShow)
{
    AddRule("Gaps");
    Scoring([&](frmScoring& w) {
        w.cmdAddScoring->click();
        Type(w, "Bonus");
        for (int i = 0; i < 10; ++i)
            w.tValue[i]->setText("2");
        w.SelDiscards->setCurrentIndex(1);
        ASSERT_EQ(w.SelDiscards->currentText(), "Standard");
        // "gaps" clashes with the other rule in all but case. OK saves the system before it checks
        // the rule, so Bonus is already stored when this refusal appears.
        TypeName(w, w.SelDiscards, "gaps");
        w.cmdOK->click();
        EXPECT_EQ(Shown(), QStringList({"Another discard system named 'gaps' already exists"}));
        EXPECT_EQ(w.SelScoring->currentText(), "Bonus");
        messages.shown.clear();
        TypeName(w, w.SelDiscards, "Wide");
        // A changed value for the second OK shows that it updates the stored Bonus. Row 8 below is
        // place 1 and must hold 3; a second insert would instead give two systems named Bonus.
        w.tValue[0]->setText("3");
        w.cmdOK->click();
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(club->Value("SELECT COUNT(*) FROM Scoring WHERE Description = 'Bonus'").toInt(), 1);
    EXPECT_EQ(Points(ScoringId("Bonus")).size(), 15);
    EXPECT_EQ(Points(ScoringId("Bonus"))[8], "9|1|NULL|3|NULL");
    EXPECT_EQ(club->Value("SELECT Description FROM DiscardSystem WHERE Id = 1").toString(), "Wide")
        << "the rule on show takes the new name";
}

TEST_F(FrmScoringTest, ExistingSystemIsNeverTakenOverByARefusedNewOne)
{
    Scoring([&](frmScoring& w) {
        w.cmdAddScoring->click();
        Type(w, "low POINT");
        for (int i = 0; i < 10; ++i)
            w.tValue[i]->setText("9");
        // OK is pressed twice because the first refusal must not make the window treat the
        // existing Low point as the system being edited. If it did, the second press would
        // overwrite its points with 9s.
        for (int press = 0; press < 2; ++press) {
            messages.shown.clear();
            w.cmdOK->click();
            EXPECT_EQ(Shown(),
                      QStringList({"Another scoring system named 'low POINT' already exists"}));
        }
    });
    EXPECT_EQ(Points(1), lowPoint);
    EXPECT_EQ(club->Count("Scoring"), 1);
}

TEST_F(FrmScoringTest, SystemWithMissingRowsShowsThemEmptyAndGetsThemBack)
{
    // Place 7 feeds box 6, and status 2 is the only status behind box 9, so exactly these two
    // boxes lose their values.
    club->Exec("DELETE FROM Points WHERE Scoring = 1 AND (Place = 7 OR Status = 2)");
    Scoring([&](frmScoring& w) {
        EXPECT_EQ(Boxes(w),
                  QStringList({"1", "2", "3", "4", "5", "6", "", "1", "1", "", "", "", ""}));
        w.cmdOK->click();
        EXPECT_EQ(Shown(), QStringList({"Please specify a valid number of points"}));
        // Boxes 6 and 9 are both empty; the focus goes to the lower index.
        EXPECT_EQ(Focus(), w.tValue[6]);
        w.tValue[6]->setText("7");
        w.tValue[9]->setText("1");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    // The two missing rows were inserted again with base 0 and minimum 0 for status 2. The sort in
    // Points makes the comparison independent of where they now stand in the table.
    EXPECT_EQ(Points(1), lowPoint);
}

TEST_F(FrmScoringTest, SeriesUsingASystemAreListedWithTheYearOfTheirFirstRace)
{
    const int bonus = AddScoring("Bonus");
    const int gaps = AddRule("Gaps");
    // The series are added in another order than the one expected in the list, so the listing must
    // do the sorting itself.
    SeriesUsing("Summer", 1, gaps, "2010-06-01");
    SeriesUsing("Autumn", 1, gaps, "2009-09-01");
    SeriesUsing("Spring", 1, gaps, "2010-03-01");
    SeriesUsing("Planned", bonus, 1, ""); // no race yet: listed without a year
    Scoring([&](frmScoring& w) {
        w.SelScoring->setCurrentIndex(1); // Low point
        // The list is opened from a label, which has no click() as a button has, so a real mouse
        // click is sent.
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
        w.SelDiscards->setCurrentIndex(0); // Gaps
        QTest::mouseClick(w.Label11, Qt::LeftButton);
        w.SelScoring->setCurrentIndex(0); // Bonus
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
        w.SelDiscards->setCurrentIndex(1); // Standard
        QTest::mouseClick(w.Label11, Qt::LeftButton);
        // With a name typed over the entry, both labels give a message and open no list, which is
        // why four lists are expected from six clicks.
        TypeName(w, w.SelScoring, "Other");
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
        TypeName(w, w.SelDiscards, "Other");
        QTest::mouseClick(w.Label11, Qt::LeftButton);
    });
    ASSERT_EQ(ui.lists.size(), 4u);
    const QString three = " 3 series:\r\nAutumn (2009)\r\nSpring (2010)\r\nSummer (2010)";
    EXPECT_EQ(ui.lists[0].title, "Scoring system: Low point");
    EXPECT_EQ(ui.lists[0].text, "This scoring system is used in" + three);
    EXPECT_EQ(ui.lists[1].title, "Discard rule: Gaps");
    EXPECT_EQ(ui.lists[1].text, "This discard rule is used in" + three);
    EXPECT_EQ(ui.lists[2].title, "Scoring system: Bonus");
    // A series without a race is not left out; its year is empty, which leaves "()" after the
    // title.
    EXPECT_EQ(ui.lists[2].text, "This scoring system is used in 1 series:\r\nPlanned ()");
    EXPECT_EQ(ui.lists[3].title, "Discard rule: Standard");
    EXPECT_EQ(ui.lists[3].text, "This discard rule is used in 1 series:\r\nPlanned ()");
    EXPECT_EQ(Shown(),
              QStringList({"No scoring system is selected", "No discard rule is selected"}));
}

TEST_F(FrmScoringTest, CancelAndTheCloseBoxSaveNothing)
{
    // Both ways of closing run on the same club. The stored rows are checked once after the loop,
    // which covers both passes because nothing later would restore a value saved by mistake.
    for (const bool closeBox : {false, true}) {
        Scoring([&](frmScoring& w) {
            w.tValue[0]->setText("99");
            TypeName(w, w.SelDiscards, "Changed");
            Key(w, Qt::Key_Escape);
            EXPECT_TRUE(w.isVisible()) << "Escape does nothing";
            if (closeBox)
                w.close();
            else
                w.cmdCancel->click();
            EXPECT_FALSE(w.isVisible());
        });
    }
    // Unsaved changes are dropped without asking the user for confirmation.
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(Points(1), lowPoint);
    EXPECT_EQ(club->Value("SELECT Description FROM DiscardSystem WHERE Id = 1").toString(),
              "Standard");
}
