// Results input: the keyboard road of a typical entry, loading, finding a boat, the checks and
// the save, the save question, closing, stored results shown, and the select-boat dialog.
#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>

#include "Formats.h"
#include "WindowFixture.h"
#include "frmResults.h"
#include "frmSelectBoat.h"

// QStrings readable in failure messages.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {
// What is stored for an entrant: finish ("YYYY-MM-DD HH:MM:SS" or "NULL"), status, the three
// penalties and the notes ("NULL" when null), joined by "|"; empty when there is no row.
QString Text(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDateTime)
        return StoredDateTime(v.toDateTime());
    if (v.typeId() == QMetaType::Double)
        return NumberText(v.toDouble());
    return v.toString();
}

QWidget* Focus()
{
    return QApplication::focusWidget();
}
} // namespace

class FrmResultsTest : public WindowFixture
{
protected:
    // Series "Summer" with classes Fast and Slow, race "Summer 1" on 5 March 2009, five boats
    // entered (Nomad without a class); the main window's stored choice is that race.
    void SetUp() override
    {
        WindowFixture::SetUp();
        series = club->Series("Summer");
        fast = club->Class(series, "Fast");
        slow = club->Class(series, "Slow");
        race = club->Race(series, "Summer 1", "2009-03-05");
        seaBreeze = Entry("Sea Breeze", "GBR 1234", fast);
        seagull = Entry("Seagull", "GBR 555", fast);
        sealion = Entry("Sealion", "GBR 777", slow);
        swift = Entry("Swift", "GBR 101", slow);
        nomad = Entry("Nomad", "GBR 900", 0);
        club->Setting("LastSeriesYr", "2009");
        club->Setting("LastSeries", QString::number(series));
        club->Setting("LastSchedule", QString::number(race));
    }

    int Entry(const QString& name, const QString& sailNo, int cls)
    {
        return club->Entrant(series, club->Boat(name, sailNo), cls, 0, 0, {race});
    }

    // Fast started at 10:00, Slow at 10:30 on the race day.
    void StartClasses()
    {
        fastStart = club->Start(race, fast, "2009-03-05 10:00:00");
        slowStart = club->Start(race, slow, "2009-03-05 10:30:00");
    }

    // Opens the results window with the main window's Results button and runs `action` in it.
    template <class Action> void Results(Action action)
    {
        frmMain& w = StartMain();
        Drive<frmResults>("frmResults", action);
        w.cmdResults->click();
        EXPECT_TRUE(opened.contains("frmResults"));
    }

    // Types a boat and Enter in the boat box, which must have the focus.
    void Find(frmResults& w, const QString& typed)
    {
        EXPECT_EQ(Focus(), w.SelEntry);
        Type(w, typed);
        Key(w, Qt::Key_Return);
    }

    QString Stored(int entrant)
    {
        const RecordTable rows = club->Rows(
            "SELECT FinishTime, Status, PenaltyMins, PenaltyPercent, PenaltyPoints, Notes FROM "
            "Results WHERE Schedule = ? AND Entrant = ?",
            {race, entrant});
        if (rows.Rows() == 0)
            return {};
        QStringList cells;
        for (int c = 0; c < rows.Columns(); ++c)
            cells << Text(rows(c, 0));
        return cells.join('|');
    }

    int series = 0, fast = 0, slow = 0, race = 0;
    int fastStart = 0, slowStart = 0;
    int seaBreeze = 0, seagull = 0, sealion = 0, swift = 0, nomad = 0;
};

TEST_F(FrmResultsTest, KeysAloneStoreOneFinishAfterAnother)
{
    StartClasses();
    Results([&](frmResults& w) {
        Find(w, "1234");
        EXPECT_EQ(Focus(), w.tTime);
        Type(w, "102703");
        Key(w, Qt::Key_Return);
        EXPECT_EQ(w.lInfo->text(), "Result saved");
        EXPECT_EQ(Focus(), w.SelEntry);

        Find(w, "555");
        EXPECT_EQ(Focus(), w.tTime);
        Type(w, "2840");
        Key(w, Qt::Key_Return);
        EXPECT_EQ(w.lInfo->text(), "Result saved");
        EXPECT_EQ(Focus(), w.SelEntry);
    });
    EXPECT_EQ(Stored(seaBreeze), "2009-03-05 10:27:03|9|0|0|0|NULL");
    EXPECT_EQ(Stored(seagull), "2009-03-05 10:28:40|9|0|0|0|NULL");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(FrmResultsTest, LoadWithNoClassStartedOpensTheStartTimesFirst)
{
    Results([&](frmResults& w) {
        EXPECT_EQ(opened, QStringList({"frmStartTimes", "frmResults"}));
        EXPECT_EQ(w.lSeries->text(), "Summer");
        EXPECT_EQ(w.lRace->text(), "Summer 1 - 05/03/2009");
        ASSERT_EQ(w.SelEntry->count(), 5);
        EXPECT_EQ(w.SelEntry->itemText(0), "Nomad" + QString(29, ' ') + "GBR 900");
        const QStringList names{"Nomad", "Sea Breeze", "Seagull", "Sealion", "Swift"};
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(w.SelEntry->itemText(i).startsWith(names[i] + ' ')) << i;
        EXPECT_EQ(w.SelEntry->itemData(1).toInt(), seaBreeze);
        EXPECT_EQ(w.SelEntry->currentIndex(), -1);
        ASSERT_GE(w.SelStatus->count(), 8);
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
    club->Start(race, slow, "2009-03-05 10:30:00");
    Results([&](frmResults&) {});
    EXPECT_EQ(opened, QStringList{"frmResults"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmResultsTest, RaceWithoutEntrantsSaysSoAndOpensNoStartTimes)
{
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
