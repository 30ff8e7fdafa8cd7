// The options window opened from the main window: the report texts, the two paths of the
// per-user store, the handicap types added, renamed, removed and listed, and closing.
#include <QApplication>
#include <QDir>

#include "Controls.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmOptions.h"

// Works the options window from the main window's button and checks what each way of leaving it
// stores. Options runs the test's action while the window is open; most checks of the database and
// the user store follow once it has closed. OK goes step by step, and a refusal keeps what was
// stored before it: the data file comes before the report folder, and both come before the report
// texts. A duplicate type name is refused after the texts, a blank one before them. Removing a
// type takes effect at once, whatever button closes the window.
class FrmOptionsTest : public WindowFixture
{
protected:
    // Opens the window with the main window's Options button and runs `action` in it.
    template <class Action> void Options(Action action)
    {
        OpenFromMain<frmOptions>(&frmMain::cmdSettings, "frmOptions", action);
    }

    // Gives the raw value, so a test can tell NULL, which is what a cleared text is stored as,
    // from an empty string.
    QVariant Stored(const QString& parameter)
    {
        return club->Value("SELECT Value FROM Settings WHERE Parameter = ?", {parameter});
    }

    QStringList Types()
    {
        // Ordered by id, so a renamed type keeps its place in the expected list and a new one,
        // with the next id, comes last.
        const RecordTable rows = club->Rows("SELECT Id, Description FROM HandicapType ORDER BY Id");
        QStringList lines;
        for (int r = 0; r < rows.Rows(); ++r)
            lines << rows(0, r).toString() + " " + rows(1, r).toString();
        return lines;
    }

    // Replaces the name in the handicap type box as a user would.
    void TypeName(frmOptions& w, const QString& name)
    {
        // Typed keys go to the focused control and replace what is selected there, so both steps
        // come before the typing. Without the selection the new name would be added to the old
        // one.
        w.SelHCs->setFocus();
        w.SelHCs->lineEdit()->selectAll();
        Type(w, name);
    }

    // A boat with a handicap of that type.
    void BoatWithHandicap(const QString& name, int type)
    {
        club->Handicap(club->Boat(name, "GBR " + name), type, 1.0, "2009-01-01");
    }
};

TEST_F(FrmOptionsTest, ControlsCarryTheirNamesTextsLimitsAndTabOrder)
{
    // Stored before the window opens, and all different, so the table below can tell whether each
    // box shows its own text.
    club->Setting("Header", "Tollmere SC");
    club->Setting("Comment", "Provisional");
    club->Setting("Footnote", "Protests to the office");
    Options([&](frmOptions& w) {
        EXPECT_EQ(w.windowTitle(), "Options");
        const struct
        {
            QWidget* control;
            QString name;
            QString text;
            QString toolTip;
            int maxLength;
        } controls[] = {
            {w.tHeading, "tHeading", "Tollmere SC",
             "Report heading text to appear at the top of reports", 30},
            {w.tComment, "tComment", "Provisional", "Default text to appear above the results", 30},
            {w.tFootnote, "tFootnote", "Protests to the office",
             "Default text to appear below the results", 30},
            {w.tDataFile, "tDataFile", DataFile,
             "Folder and name of the file containing the results database", 255},
            {w.tReportDir, "tReportDir", ReportPath, "Folder in which report files are created",
             255},
            {w.SelHCs, "SelHCs", "Club TCF", "List of handicap systems", 0},
            {w.AddHCs, "AddHCs", "Add", "Add a new handicap system", 0},
            {w.cmdRemove, "cmdRemove", "", "Remove the selected handicap type", 0},
            {w.ListSeries, "ListSeries", "List series using",
             "List the series with handicaps classes of the selected type", 0},
            {w.ListModels, "ListModels", "List boats using",
             "List the boats with handicaps of the selected type", 0},
            {w.cmdOK, "cmdOK", "OK", "Save any changes", 0},
            {w.cmdCancel, "cmdCancel", "Cancel", "Close the form without saving any changes", 0},
            {w.lInfo, "lInfo", "Build 27b (05-Nov-09) Schema 1", "", 0},
            {w.Label15, "Label15", "F1 for Help", "", 0},
        };
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name.toStdString());
            EXPECT_EQ(c.control->objectName(), c.name);
            EXPECT_EQ(c.control->toolTip(), c.toolTip);
            // The kind of control decides what is compared. Text boxes also have their limit tried
            // out, while the 0 in the other rows is not looked at. Push buttons must be neither
            // default nor auto-default, so Enter in a text box presses none of them. cmdRemove has
            // no text of its own; its caption is a separate label looked for below.
            if (auto* box = qobject_cast<QLineEdit*>(c.control)) {
                EXPECT_EQ(box->text(), c.text);
                EXPECT_EQ(MaxTyped(box), c.maxLength);
            } else if (auto* list = qobject_cast<QComboBox*>(c.control)) {
                EXPECT_EQ(list->currentText(), c.text);
            } else if (auto* button = qobject_cast<QPushButton*>(c.control)) {
                EXPECT_EQ(button->text(), c.text);
                EXPECT_FALSE(button->isDefault() || button->autoDefault());
            } else if (auto* label = qobject_cast<QLabel*>(c.control)) {
                EXPECT_EQ(label->text(), c.text);
            }
        }
        EXPECT_TRUE(w.SelHCs->isEditable());
        EXPECT_TRUE(LinesUp(w.SelHCs));
        // These two are labels that answer to the mouse. Without a focus policy they stay out of
        // the tab order checked below.
        for (QLabel* link : {w.ListSeries, w.ListModels})
            EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
        // These captions have no row in the table, so they are looked for among the texts of all
        // labels in the window.
        QStringList labels;
        for (const QLabel* label : w.findChildren<QLabel*>())
            labels << label->text();
        for (const char* caption :
             {"Report heading", "Default comment", "Default footnote", "Data file",
              "Report directory", "Handicap types", "Remove this handicap type"})
            EXPECT_TRUE(labels.contains(caption)) << caption;
        EXPECT_EQ(ui.helpFile, HelpFolder + "Options.chm");

        EXPECT_EQ(Focus(), w.tHeading);
        // Ten steps pass the ten controls that take the focus and arrive at the first again, so
        // the order is a closed ring.
        EXPECT_EQ(TabOrder(w, w.tHeading, 10),
                  QStringList({"tHeading", "tComment", "tFootnote", "tDataFile", "tReportDir",
                               "SelHCs", "AddHCs", "cmdRemove", "cmdOK", "cmdCancel", "tHeading"}));
    });
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FrmOptionsTest, OkSavesTheReportTextsTrimmedAndCloses)
{
    club->Setting("Comment", "Old comment");
    club->Setting("LastModified", "old");
    Options([&](frmOptions& w) {
        w.tHeading->setText("  Club Regatta  ");
        // Clearing the box must replace the earlier comment with NULL, not leave it and not store
        // an empty text.
        w.tComment->clear();
        w.tFootnote->setText(" See you ");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(Stored("Header").toString(), "Club Regatta");
    EXPECT_TRUE(Stored("Comment").isNull());
    EXPECT_EQ(Stored("Footnote").toString(), "See you");
    EXPECT_NE(club->Setting("LastModified"), "old");
    EXPECT_EQ(Types(), QStringList({"1 Club TCF"}));
    // One write for each path: the boxes open with the default paths in use, so OK stores both
    // although neither was edited.
    EXPECT_EQ(ui.userSettingsSaved, 2) << "both paths differ from the empty store";
}

TEST_F(FrmOptionsTest, PathsThatExistAreStoredTrimmedOnlyWhenTheyChange)
{
    const QString other = programFolder + "/Data/Other.db";
    // A path must exist to be accepted, so the second data file is made by copying the current
    // one.
    QFile(DataFile).copy(other);
    const QString reports = programFolder + "/Reports";
    // An empty box leaves the stored path alone, which lets a case test one path by itself. The
    // second case enters what is stored already and so expects no write. A folder typed with a
    // final slash keeps it. In the last case two empty boxes do not erase the stored text, though
    // it names no existing file.
    const struct
    {
        QString dataFile;
        QString reportDir;
        std::map<QString, QString> before;
        std::map<QString, QString> after;
        int writes;
    } cases[] = {
        {"  " + other + "  ", "", {}, {{"DataFile", other}}, 1},
        {other,
         reports,
         {{"DataFile", other}, {"ReportPath", reports}},
         {{"DataFile", other}, {"ReportPath", reports}},
         0},
        {"", " " + reports + " ", {}, {{"ReportPath", reports}}, 1},
        {"", programFolder + "/Help/", {}, {{"ReportPath", programFolder + "/Help/"}}, 1},
        {"", "", {{"DataFile", "kept"}}, {{"DataFile", "kept"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFile.toStdString() + " | " + c.reportDir.toStdString());
        // Each case starts from its own store with the counter at 0, so the number of writes is
        // the case's own.
        ui.userSettings = c.before;
        ui.userSettingsSaved = 0;
        Options([&](frmOptions& w) {
            w.tDataFile->setText(c.dataFile);
            w.tReportDir->setText(c.reportDir);
            w.cmdOK->click();
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(w.tDataFile->text(), c.dataFile.trimmed());
        });
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_EQ(ui.userSettings, c.after);
        EXPECT_EQ(ui.userSettingsSaved, c.writes);
    }
    EXPECT_EQ(DataFile, DefaultDataFile()) << "a new path takes effect at the next start";
}

TEST_F(FrmOptionsTest, MissingPathIsRefusedAndAnEarlierValidOneStaysStored)
{
    const QString other = programFolder + "/Data/Other.db";
    QFile(DataFile).copy(other);
    // The data file is checked and stored before the report folder is looked at. In the second
    // case the good data file is therefore stored although the window stays open; in the first,
    // the missing data file ends the save before the existing folder is stored.
    const struct
    {
        QString dataFile;
        QString reportDir;
        QString message;
        std::map<QString, QString> stored;
    } cases[] = {
        {"/no/such.db", programFolder, "The data file /no/such.db was not found", {}},
        {other, "/no/dir", "The report directory /no/dir was not found", {{"DataFile", other}}},
        {"", "relative/dir", "The report directory relative/dir was not found", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Emptied so that neither a path nor a message of the case before can count for this one.
        ui.userSettings.clear();
        messages.shown.clear();
        Options([&](frmOptions& w) {
            w.tHeading->setText("Not saved");
            w.tDataFile->setText(c.dataFile);
            w.tReportDir->setText(c.reportDir);
            w.cmdOK->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(Shown(), QStringList({c.message}));
        });
        EXPECT_EQ(ui.userSettings, c.stored);
        // The report texts come after the paths, so a refused path leaves the heading unsaved.
        EXPECT_TRUE(Stored("Header").isNull());
    }
}

TEST_F(FrmOptionsTest, RelativePathResolvesAgainstTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process. It is changed for this one window and put
    // back afterwards, or tests run later would resolve their relative paths against it.
    QDir::setCurrent(programFolder);
    Options([&](frmOptions& w) {
        w.tDataFile->setText("Data/Sailtally.db");
        w.tReportDir->setText("Reports");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    QDir::setCurrent(before);
    // The paths are checked against the working folder but stored as typed, not made absolute.
    EXPECT_EQ(ui.userSettings, (std::map<QString, QString>{{"DataFile", "Data/Sailtally.db"},
                                                           {"ReportPath", "Reports"}}));
}

TEST_F(FrmOptionsTest, StoreThatCannotBeWrittenShowsItsTextAndStaysOpen)
{
    Options([&](frmOptions& w) {
        // Broken only once the window is open, since the main window reads the same store at its
        // start. The default paths differ from the empty store, so OK has something to write and
        // runs into the failure.
        ui.brokenUserSettings = true;
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
        // In a lambda a failed ASSERT leaves just the lambda. It guards the reads of the first
        // message below, and the check after the window still runs.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(messages.shown[0].text.contains(" in Options.OK.Click\r"))
            << messages.shown[0].text.toStdString();
    });
    EXPECT_EQ(Types(), QStringList({"1 Club TCF"}));
}

TEST_F(FrmOptionsTest, HandicapTypeIsRenamedAddedOrRefused)
{
    club->HandicapType("IRC");
    Options([&](frmOptions& w) {
        EXPECT_EQ(Items(w.SelHCs), QStringList({"Club TCF", "IRC"}));
        // Typing over the selected type's name renames it: id 1 stays and its description becomes
        // PY.
        TypeName(w, "PY");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Types(), QStringList({"1 PY", "2 IRC"}));
    Options([&](frmOptions& w) {
        // Add empties the box and moves the focus there, so the name can be typed at once. OK then
        // makes a new record with id 3, cutting the blanks, and renames nothing.
        w.AddHCs->click();
        EXPECT_EQ(Focus(), w.SelHCs);
        EXPECT_TRUE(w.SelHCs->currentText().isEmpty());
        Type(w, " Yardstick ");
        w.cmdOK->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Types(), QStringList({"1 PY", "2 IRC", "3 Yardstick"}));
    Options([&](frmOptions& w) {
        // The list is in name order, so PY, with id 1, stands at index 1 behind IRC. Renaming it
        // to irc then collides with the type of id 2, as the comparison ignores case.
        w.SelHCs->setCurrentIndex(1);
        ASSERT_EQ(w.SelHCs->currentText(), "PY");
        TypeName(w, "irc");
        w.tHeading->setText("Saved all the same");
        // The focus is moved off the type box to show that this refusal leaves it where it was.
        // The heading is stored all the same, because the texts are saved before the name is found
        // to be taken.
        w.tComment->setFocus();
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Shown(), QStringList({"Another handicap system named 'irc' already exists"}));
        EXPECT_EQ(Focus(), w.tComment);
    });
    EXPECT_EQ(Types(), QStringList({"1 PY", "2 IRC", "3 Yardstick"}));
    EXPECT_EQ(Stored("Header").toString(), "Saved all the same");
}

TEST_F(FrmOptionsTest, WithoutHandicapTypesTheListIsEmptyAndOkAsksForAName)
{
    club->Exec("DELETE FROM HandicapType");
    Options([&](frmOptions& w) {
        EXPECT_EQ(w.SelHCs->count(), 0);
        EXPECT_TRUE(Shown().isEmpty());
        w.tHeading->setText("Not saved");
        // With no type selected the name is blank, which is refused before the report texts are
        // stored, unlike a name that is already taken.
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Shown(), QStringList({"Please specify a name for the handicap type"}));
    });
    EXPECT_TRUE(Stored("Header").isNull());
    EXPECT_EQ(club->Count("HandicapType"), 0);
}

TEST_F(FrmOptionsTest, TypeInUseIsNotRemovedAndAnUnusedOneIsAfterTheQuestion)
{
    const int irc = club->HandicapType("IRC");
    const int py = club->HandicapType("PY");
    // The types are used in two different ways, Club TCF by a boat's handicap and PY by a class;
    // either is enough to forbid the removal. IRC is used by neither.
    BoatWithHandicap("Swift", 1);
    const int series = club->Series("Summer");
    club->Class(series, "Fast", py);
    club->Race(series, "Summer 1", "2009-06-01");
    club->Setting("LastModified", "old");
    Options([&](frmOptions& w) {
        EXPECT_EQ(Items(w.SelHCs), QStringList({"Club TCF", "IRC", "PY"}));
        for (const int index : {0, 2}) {
            w.SelHCs->setCurrentIndex(index);
            w.cmdRemove->click();
        }
        EXPECT_EQ(Shown(), QStringList({"Delete is not allowed as handicap type is in use",
                                        "Delete is not allowed as handicap type is in use"}));
        messages.shown.clear();
        w.SelHCs->setCurrentIndex(1);
        // The answers are taken in order, No to the first question and Yes to the second. Both
        // questions counted below are about IRC, so a type in use was refused without asking.
        ui.answers = {false, true};
        w.cmdRemove->click();
        EXPECT_EQ(Items(w.SelHCs).size(), 3) << "No keeps it";
        w.cmdRemove->click();
        ASSERT_EQ(ui.questions.size(), 2u);
        EXPECT_EQ(ui.questions[1].title, "Sailtally");
        EXPECT_EQ(ui.questions[1].text, "Remove handicap type IRC?");
        EXPECT_EQ(Items(w.SelHCs), QStringList({"Club TCF", "PY"}));
        EXPECT_EQ(w.SelHCs->currentIndex(), 0);

        // After Add the box no longer stands for a stored type, so Remove has nothing to work on.
        // The messages were emptied above and the removal showed none, which leaves this one
        // alone.
        w.AddHCs->click();
        w.cmdRemove->click();
        EXPECT_EQ(Shown(), QStringList({"No handicap type is selected"}));
        w.cmdCancel->click();
    });
    // Cancel does not bring IRC back, as it was deleted when the question was answered. The
    // removal does not stamp the data as changed either.
    EXPECT_EQ(club->Value("SELECT COUNT(*) FROM HandicapType WHERE Id = ?", {irc}).toInt(), 0);
    EXPECT_EQ(club->Setting("LastModified"), "old");
}

TEST_F(FrmOptionsTest, BoatsAndSeriesUsingATypeAreListed)
{
    // Made from 25 down to 1, so the expected order cannot come from the order of creation.
    // Two-digit numbers make the order by name the same as counting: Boat02 comes before Boat10.
    for (int i = 25; i >= 1; --i)
        BoatWithHandicap(QString("Boat%1").arg(i, 2, 10, QChar('0')), 1);
    const int irc = club->HandicapType("IRC");
    club->HandicapType("PY");
    BoatWithHandicap("Aurora", irc);
    // Summer is made first, so the expected list, with Spring in front, cannot be in the order of
    // creation.
    for (const auto& [title, date] :
         {std::pair<QString, QString>{"Summer", "2010-06-01"}, {"Spring", "2009-04-01"}}) {
        const int series = club->Series(title);
        club->Class(series, "Fast", irc);
        club->Race(series, title + " 1", date);
    }
    Options([&](frmOptions& w) {
        // Each type is asked for its boats and then its series, so index i fills lists 2i and 2i +
        // 1: IRC, at index 1, gives lists 2 and 3.
        for (int index = 0; index < 3; ++index) {
            w.SelHCs->setCurrentIndex(index);
            QTest::mouseClick(w.ListModels, Qt::LeftButton);
            QTest::mouseClick(w.ListSeries, Qt::LeftButton);
        }
        // With no type selected both clicks give a message and no list, so the count stays at the
        // six lists made by the loop.
        w.AddHCs->click();
        QTest::mouseClick(w.ListModels, Qt::LeftButton);
        QTest::mouseClick(w.ListSeries, Qt::LeftButton);
    });
    ASSERT_EQ(ui.lists.size(), 6u);
    // The heading counts all 25 boats but the names stop at 20, so the expected text has 21 lines.
    QStringList twenty{"This handicap type is used by 25 boats: (first 20 shown)"};
    for (int i = 1; i <= 20; ++i)
        twenty << QString("Boat%1").arg(i, 2, 10, QChar('0'));
    EXPECT_EQ(ui.lists[0].title, "Handicap type: Club TCF");
    EXPECT_EQ(ui.lists[0].text, twenty.join("\r\n"));
    EXPECT_EQ(ui.lists[1].text, "This handicap type is not used in any series");
    EXPECT_EQ(ui.lists[2].title, "Handicap type: IRC");
    EXPECT_EQ(ui.lists[2].text, "This handicap type is used by 1 boats:\r\nAurora");
    EXPECT_EQ(ui.lists[3].text,
              "This handicap type is used in 2 series:\r\nSpring (2009)\r\nSummer (2010)");
    EXPECT_EQ(ui.lists[4].title, "Handicap type: PY");
    EXPECT_EQ(ui.lists[4].text, "This handicap type is not used by any boats");
    EXPECT_EQ(ui.lists[5].text, "This handicap type is not used in any series");
    EXPECT_EQ(Shown(),
              QStringList({"No handicap type is selected", "No handicap type is selected"}));
}

TEST_F(FrmOptionsTest, WithoutAVersionTheBuildLineEndsAfterSchema)
{
    // The schema number is the Version setting. Without it the line ends after the blank, and
    // opening the window reports nothing.
    club->Exec("DELETE FROM Settings WHERE Parameter = 'Version'");
    Options([&](frmOptions& w) { EXPECT_EQ(w.lInfo->text(), "Build 27b (05-Nov-09) Schema "); });
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FrmOptionsTest, CancelTheCloseBoxAndEscapeSaveNothing)
{
    // Both passes press Escape first and expect the window to stay open, although a plain QDialog
    // closes on it; then one leaves by Cancel and the other by the close box. A heading, a path
    // and a type name are all changed beforehand, so each thing that OK stores has an edit to
    // lose.
    for (const bool closeBox : {false, true}) {
        Options([&](frmOptions& w) {
            w.tHeading->setText("Not saved");
            w.tDataFile->setText(programFolder);
            TypeName(w, "Renamed");
            Key(w, Qt::Key_Escape);
            EXPECT_TRUE(w.isVisible());
            if (closeBox)
                w.close();
            else
                w.cmdCancel->click();
            EXPECT_FALSE(w.isVisible());
        });
    }
    // The edits are dropped without asking the user.
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(Stored("Header").isNull());
    EXPECT_EQ(ui.userSettingsSaved, 0);
    EXPECT_EQ(Types(), QStringList({"1 Club TCF"}));
}
