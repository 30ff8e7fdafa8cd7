/*
 * Fills a small club with series and races, then checks the queries that list years, series and
 * races, and the variants that also hand back the stored last choice. SetUp inserts the rows
 * through club and keeps their ids; the tests call results, which reads the same data file, and
 * compare columns or cells of the RecordTable it fills. Cells are addressed column first, then
 * row. An empty returned string means success, while a failure comes back as text naming the error
 * number and the method that raised it.
 */
#include <QFile>

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {
QStringList Column(const RecordTable& table, int column)
{
    QStringList values;
    for (int row = 0; row < table.Rows(); ++row)
        values << table(column, row).toString();
    return values;
}

// A table the caller passed in, to see that a query finding nothing leaves it alone.
RecordTable Sentinel()
{
    RecordTable table(1, 1);
    table(0, 0) = QStringLiteral("as passed");
    return table;
}
} // namespace

class NavigationTest : public EngineFixture
{
protected:
    // Autumn (2008 and 2009), "b spring" (2009), Winter (no races), and a race of a series
    // that no longer exists (2010).
    void SetUp() override
    {
        EngineFixture::SetUp();
        autumn = club->Series("Autumn");
        spring = club->Series("b spring");
        winter = club->Series("Winter");
        autumnFirst = club->Race(autumn, "Race 1", "2008-11-01");
        club->Race(autumn, "Race 2", "2009-03-05");
        springLate = club->Race(spring, "Race B", "2009-05-10");
        // Same date as "Race B" and added after it, so only the name can put it first, and only
        // when case is ignored: by character code "R" comes before "r". The last argument is the
        // flag read back in column 3.
        springEarly = club->Race(spring, "race a", "2009-05-10", true);
        springFirst = club->Race(spring, "Zephyr", "2009-04-01");
        // No series has the id 999. Its year would head the list of years if races were counted
        // without looking up their series.
        club->Race(999, "Orphan", "2010-06-01");
    }

    int autumn = 0, spring = 0, winter = 0;
    int autumnFirst = 0, springLate = 0, springEarly = 0, springFirst = 0;
};

TEST_F(NavigationTest, YearsAreDistinctNewestFirstAndOnlyOfExistingSeries)
{
    RecordTable years;
    EXPECT_EQ(results->GetYears(years), "");
    EXPECT_EQ(Column(years, 0), QStringList({"2009", "2008"}));
}

TEST_F(NavigationTest, SeriesOfAYearAreThoseRacingInItEachOnceAndAllWithoutAYear)
{
    // In 2009 "b spring" has three races and still appears once. Winter, without races, shows up
    // only when no year is given.
    const struct
    {
        const char* year;
        QStringList titles;
    } cases[] = {
        {"2008", {"Autumn"}},
        {"2009", {"Autumn", "b spring"}},
        {"", {"Autumn", "b spring", "Winter"}}, // by title, whatever the case of the letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        RecordTable series;
        EXPECT_EQ(results->GetSeries(series, c.year), "");
        EXPECT_EQ(Column(series, 1), c.titles);
    }
    RecordTable series;
    ASSERT_EQ(results->GetSeries(series, ""), "");
    EXPECT_EQ(series(0, 0).toInt(), autumn);
}

TEST_F(NavigationTest, RacesComeByDateThenNameWithTypedCells)
{
    RecordTable races;
    EXPECT_EQ(results->GetSchedule(races, spring), "");
    ASSERT_EQ(races.Columns(), 4);
    EXPECT_EQ(Column(races, 0),
              QStringList({QString::number(springFirst), QString::number(springEarly),
                           QString::number(springLate)}));
    EXPECT_EQ(Column(races, 1), QStringList({"Zephyr", "race a", "Race B"}));
    // Row 1 is "race a", the race SetUp added with its flag set; row 0 is Zephyr, which took the
    // default.
    EXPECT_EQ(races(2, 1), QVariant(QDate(2009, 5, 10)));
    EXPECT_EQ(races(3, 1), QVariant(true));
    EXPECT_EQ(races(3, 0), QVariant(false));
}

TEST_F(NavigationTest, NothingFoundLeavesTheRecordTableAsPassed)
{
    RecordTable table = Sentinel();
    EXPECT_EQ(results->GetSeries(table, "2010"), ""); // only the missing series raced then
    EXPECT_EQ(table, Sentinel());
    EXPECT_EQ(results->GetSchedule(table, winter), "");
    EXPECT_EQ(results->GetSchedule(table, 999), "");
    EXPECT_EQ(table, Sentinel());

    club->Exec("DELETE FROM Schedule");
    RecordTable empty;
    EXPECT_EQ(results->GetYears(empty), "");
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(NavigationTest, CurrentYearAddsTheStoredYearOrKeepsTheCallersValue)
{
    RecordTable years;
    // With no LastSeriesYr stored, the argument must come back unchanged while the list is still
    // filled.
    QString year = "kept";
    EXPECT_EQ(results->GetCurrentYear(years, year), "");
    EXPECT_EQ(year, "kept");
    EXPECT_EQ(years.Rows(), 2);

    club->Setting("LastSeriesYr", "2008");
    EXPECT_EQ(results->GetCurrentYear(years, year), "");
    EXPECT_EQ(year, "2008");
}

TEST_F(NavigationTest, CurrentSeriesAndScheduleHandBackTheStoredChoice)
{
    const struct
    {
        const char* stored; // nullptr: no row
        int expected;       // the caller passes -5
    } cases[] = {
        {nullptr, -5},
        {"", -5},
        {"2", 2},
        {"12345", 12345}, // names no row: the caller decides what to select
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Clears both rows first, so that a value stored earlier cannot answer for this case.
        club->Exec("DELETE FROM Settings WHERE Parameter IN ('LastSeries', 'LastSchedule')");
        if (c.stored) {
            club->Setting("LastSeries", c.stored);
            club->Setting("LastSchedule", c.stored);
        }
        RecordTable series;
        int seriesId = -5;
        EXPECT_EQ(results->GetCurrentSeries(series, seriesId, "2009"), "");
        EXPECT_EQ(seriesId, c.expected);
        EXPECT_EQ(series.Rows(), 2);

        RecordTable races;
        int raceId = -5;
        EXPECT_EQ(results->GetCurrentSchedule(races, autumn, raceId), "");
        EXPECT_EQ(raceId, c.expected);
        EXPECT_EQ(races.Rows(), 2);
    }
}

TEST_F(NavigationTest, CurrentScheduleHandsBackARaceOfAnotherSeries)
{
    // The stored race belongs to the spring series but the autumn list is asked for. The id is
    // handed back all the same, so a caller must not assume that it occurs in the rows.
    club->Setting("LastSchedule", QString::number(springLate));
    RecordTable races;
    int raceId = 0;
    EXPECT_EQ(results->GetCurrentSchedule(races, autumn, raceId), "");
    EXPECT_EQ(raceId, springLate);
    EXPECT_EQ(races(0, 0).toInt(), autumnFirst);
}

TEST_F(NavigationTest, AStoredChoiceThatIsNoNumberFailsUnderTheOuterTagWithTheRowsRead)
{
    // The list is filled before the stored text is turned into a number. The error therefore
    // leaves the caller's id alone but still delivers the rows: three series here, three spring
    // races below.
    club->Setting("LastSeries", "Autumn");
    club->Setting("LastSchedule", "x1");

    RecordTable series;
    int seriesId = 3;
    const QString seriesMsg = results->GetCurrentSeries(series, seriesId, "");
    EXPECT_TRUE(seriesMsg.startsWith("C-Error  13 raised by Sailtally in GetCurrentSeries\r"))
        << seriesMsg.toStdString();
    EXPECT_EQ(seriesId, 3);
    EXPECT_EQ(series.Rows(), 3);

    RecordTable races;
    int raceId = 4;
    const QString raceMsg = results->GetCurrentSchedule(races, spring, raceId);
    EXPECT_TRUE(raceMsg.startsWith("C-Error  13 raised by Sailtally in GetCurrentSchedule\r"))
        << raceMsg.toStdString();
    EXPECT_EQ(raceId, 4);
    EXPECT_EQ(races.Rows(), 3);
}

TEST_F(NavigationTest, AnInnerFailurePassesThroughWithItsOwnTag)
{
    // club works on the file about to be moved, so it is let go first and must not be used after
    // this.
    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    RecordTable table;
    QString year;
    int id = 0;
    // All three calls run before the loop starts. Each reports ConnectDb, where the error arose,
    // and not the method that was called.
    for (const QString& message :
         {results->GetCurrentYear(table, year), results->GetCurrentSeries(table, id, ""),
          results->GetCurrentSchedule(table, 1, id)})
        EXPECT_TRUE(message.startsWith("C-Error  53 raised by Sailtally in ConnectDb\r"))
            << message.toStdString();
    EXPECT_TRUE(table.IsEmpty());
}
