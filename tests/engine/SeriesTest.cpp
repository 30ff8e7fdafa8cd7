/*
 * Checks how series, classes and scheduled races are read, saved and removed. The calls under test
 * return a text: empty for success, starting with "C-" for an error and with "E-" for a refusal.
 * Tests prepare rows through club, call results, then look at the stored rows, the output
 * arguments and the LastModified setting. A successful save changes that setting, while a failed
 * save or a removal leaves it alone.
 */
#include <QFile>

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {
// A table with recognisable content, passed in where a call is expected not to touch its output;
// comparing with a fresh Sentinel afterwards proves that it did not.
RecordTable Sentinel()
{
    RecordTable table(1, 1);
    table(0, 0) = QStringLiteral("as passed");
    return table;
}

// Matches the error for an Id that has no row. Only the start is compared, up to the carriage
// return after the name of the raising method, so the wording that follows is free to change.
bool IsNoRowFailure(const QString& message, const char* tag)
{
    return message.startsWith(QStringLiteral("C-Error  3021 raised by Sailtally in ") +
                              QLatin1String(tag) + "\r");
}
} // namespace

class SeriesTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so that the stamp is written on top of whatever it prepares.
        // A fixed text instead of a real time lets a test see a change without depending on the
        // clock.
        EngineFixture::SetUp();
        club->Setting("LastModified", "before");
    }
    QString Stamp() { return club->Setting("LastModified"); }
};

TEST_F(SeriesTest, SeriesDetailsReadTheRowAndFailForASeriesThatIsNotThere)
{
    const int series = club->Series("Autumn", 1, 1, "Evenings");
    RecordTable details;
    EXPECT_EQ(results->GetSeriesDetails(series, details), "");
    ASSERT_EQ(details.Columns(), 4);
    EXPECT_EQ(details(0, 0).toString(), "Autumn");
    EXPECT_EQ(details(1, 0).toString(), "Evenings");
    EXPECT_EQ(details(2, 0).toInt(), 1);
    EXPECT_EQ(details(3, 0).toInt(), 1);

    // With its row gone, the series is an error for GetSeriesDetails, unlike a missing class or
    // race in the detail calls tested further down.
    club->Exec("DELETE FROM Series");
    details = Sentinel();
    const QString message = results->GetSeriesDetails(series, details);
    EXPECT_TRUE(IsNoRowFailure(message, "GetSeriesDetails")) << message.toStdString();
    EXPECT_EQ(details, Sentinel());
}

TEST_F(SeriesTest, ClassSplitsComeByNameThenSystemThenMinimumTcfDescending)
{
    const int series = club->Series("Autumn");
    const int py = club->HandicapType("a PY");
    // The classes are added in an order that differs from the expected one, so rows returned as
    // inserted would fail the test. The name "fast" in lower case must sort together with "Fast":
    // its 0.9 belongs between 1.1 and the empty minimum.
    const int lowNull = club->Class(series, "Fast", kDefaultHandicapType);
    const int lowHigh = club->Class(series, "Fast", kDefaultHandicapType, 1.1);
    const int lowLow = club->Class(series, "fast", kDefaultHandicapType, 0.9);
    const int lowPy = club->Class(series, "Fast", py);
    const int slow = club->Class(series, "Slow");
    club->Class(series, "Gone", 99);          // its handicap system is not there
    club->Class(club->Series("Other"), "Aa"); // another series

    RecordTable splits;
    EXPECT_EQ(results->GetClassSplits(splits, series), "");
    ASSERT_EQ(splits.Rows(), 5);
    // Within "Fast" the system "a PY" comes first. The default system follows with 1.1, then 0.9,
    // then the class without a minimum, so a null sorts last in the descending order.
    const int expected[] = {lowPy, lowHigh, lowLow, lowNull, slow};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(splits(0, row).toInt(), expected[row]) << row;
    EXPECT_EQ(splits(1, 0).toString(), "a PY");
    EXPECT_EQ(splits(3, 1).toDouble(), 1.1);
    EXPECT_TRUE(splits(3, 3).isNull());

    // A series without classes is no error, and the table is not even resized. A caller that
    // reuses a table would therefore still see its earlier rows.
    splits = Sentinel();
    EXPECT_EQ(results->GetClassSplits(splits, club->Series("Empty")), "");
    EXPECT_EQ(splits, Sentinel());
}

TEST_F(SeriesTest, ClassAndRaceDetailsReadTheRowOrLeaveTheTable)
{
    const int series = club->Series("Autumn");
    const int cls = club->Class(series, "Fast", kDefaultHandicapType, 0.85);
    const int race = club->Race(series, "Race 1", "2009-03-05", true, "R-1");

    RecordTable details;
    EXPECT_EQ(results->GetClassDetails(cls, details), "");
    EXPECT_EQ(details(0, 0).toInt(), kDefaultHandicapType);
    EXPECT_EQ(details(1, 0).toString(), "Fast");
    EXPECT_EQ(details(2, 0).toDouble(), 0.85);

    EXPECT_EQ(results->GetRaceDetails(race, details), "");
    EXPECT_EQ(details(0, 0).toString(), "Race 1");
    EXPECT_EQ(details(1, 0), QVariant(QDate(2009, 3, 5)));
    EXPECT_EQ(details(2, 0), QVariant(true));
    EXPECT_EQ(details(3, 0).toString(), "R-1");

    club->Exec("DELETE FROM Class");
    club->Exec("DELETE FROM Schedule");
    // A missing class or race gives the same empty text as success, so the message alone does not
    // tell a caller whether the row was found.
    details = Sentinel();
    EXPECT_EQ(results->GetClassDetails(cls, details), "");
    EXPECT_EQ(results->GetRaceDetails(race, details), "");
    EXPECT_EQ(details, Sentinel());
}

TEST_F(SeriesTest, PutSeriesDetailsAddsThenChangesTheSameRow)
{
    // An Id of 0 asks for a new row, and the call writes the new Id back into the variable.
    // Passing that variable again changes the same row, which is why the count stays at 1 below.
    int id = 0;
    EXPECT_EQ(results->PutSeriesDetails(id, "Autumn", "", 1, "1"), "");
    EXPECT_GT(id, 0);
    EXPECT_NE(Stamp(), "before");
    const RecordTable added =
        club->Rows("SELECT Title, SubseriesTitle FROM Series WHERE Id = ?", {id});
    ASSERT_EQ(added.Rows(), 1);
    EXPECT_FALSE(added(1, 0).isNull()); // an empty subseries title is the empty text
    EXPECT_EQ(added(1, 0).toString(), "");

    const int first = id;
    EXPECT_EQ(results->PutSeriesDetails(id, "Autumn '09", "Evenings", 1, "1"), "");
    EXPECT_EQ(id, first);
    EXPECT_EQ(club->Count("Series"), 1);
    EXPECT_EQ(club->Value("SELECT Title FROM Series").toString(), "Autumn '09");
}

TEST_F(SeriesTest, PutSeriesDetailsThatFailsStoresNothing)
{
    // The discard system arrives as text, so a word or an empty text fails before anything is
    // stored. The last case has a valid text but an Id without a row: it must fail and not be
    // added as a new series.
    const struct
    {
        int id;
        const char* discards;
        const char* failure; // what the "C-" text starts with
    } cases[] = {
        {0, "one", "C-Error  13 raised by Sailtally in PutSeriesDetails\r"},
        {0, "", "C-Error  13 raised by Sailtally in PutSeriesDetails\r"},
        {4711, "1", "C-Error  3021 raised by Sailtally in PutSeriesDetails\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discards);
        int id = c.id;
        const QString message = results->PutSeriesDetails(id, "Autumn", "", 1, c.discards);
        EXPECT_TRUE(message.startsWith(c.failure)) << message.toStdString();
        // The Id is an in-out argument, so a failed add must leave it at 0; otherwise a retry
        // would be taken for a change to an existing row.
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(club->Count("Series"), 0);
        EXPECT_EQ(Stamp(), "before");
    }
}

TEST_F(SeriesTest, PutClassDetailsStoresTheMinimumTcfOrNull)
{
    const int series = club->Series("Autumn");
    const struct
    {
        // The minimum is passed as text: an empty one is stored as NULL, not as 0, and the comma
        // in "1,000" is read as a thousands separator, giving 1000.
        const char* value;
        QVariant stored;
    } cases[] = {{"", QVariant()}, {"0.85", 0.85}, {"1,000", 1000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Emptying the table on each pass keeps the row read back below the one just added.
        club->Exec("DELETE FROM Class");
        EXPECT_EQ(results->PutClassDetails(0, series, "Fast", c.value, kDefaultHandicapType), "");
        const RecordTable row =
            club->Rows("SELECT Series, ClassName, HandicapType, MinTCF FROM Class");
        ASSERT_EQ(row.Rows(), 1);
        EXPECT_EQ(row(0, 0).toInt(), series);
        EXPECT_EQ(row(1, 0).toString(), "Fast");
        EXPECT_EQ(row(2, 0).toInt(), kDefaultHandicapType);
        EXPECT_EQ(row(3, 0).isNull(), c.stored.isNull());
        if (!c.stored.isNull())
            EXPECT_EQ(row(3, 0).toDouble(), c.stored.toDouble());
    }

    // The Id argument of PutClassDetails is passed as a plain 0 when adding, so the new Id has to
    // be read from the table. The row is the one left by the last case above.
    const int cls = club->Value("SELECT Id FROM Class").toInt();
    const int py = club->HandicapType("PY");
    EXPECT_EQ(results->PutClassDetails(cls, series, "Slow", "", py), "");
    EXPECT_EQ(club->Count("Class"), 1);
    EXPECT_EQ(club->Value("SELECT HandicapType FROM Class").toInt(), py);
    EXPECT_NE(Stamp(), "before");
}

TEST_F(SeriesTest, PutClassDetailsThatFailsStoresNothing)
{
    const int series = club->Series("Autumn");
    // The minimum "fast" is not a number, and 4711 is an Id without a row; neither call may add a
    // class.
    EXPECT_TRUE(results->PutClassDetails(0, series, "Fast", "fast", 1)
                    .startsWith("C-Error  13 raised by Sailtally in PutClassDetails\r"));
    EXPECT_TRUE(results->PutClassDetails(4711, series, "Fast", "", 1)
                    .startsWith("C-Error  3021 raised by Sailtally in PutClassDetails\r"));
    EXPECT_EQ(club->Count("Class"), 0);
    EXPECT_EQ(Stamp(), "before");
}

TEST_F(SeriesTest, PutScheduleDetailsAddsForTheTextZeroAndHandsBackTheId)
{
    const int series = club->Series("Autumn");
    // The Id is a QVariant because it may hold text or a number. The text "0" adds a row just as
    // the number would, and the new Id replaces it.
    QVariant id = QStringLiteral("0");
    EXPECT_EQ(results->PutScheduleDetails(id, series, "Race 1", "05/03/09", true, ""), "");
    const int race = club->Value("SELECT Id FROM Schedule").toInt();
    EXPECT_EQ(id, QVariant(race));
    RecordTable row =
        club->Rows("SELECT Series, RaceName, RaceDate, InSubSeries, Reference FROM Schedule");
    EXPECT_EQ(row(0, 0).toInt(), series);
    EXPECT_EQ(row(1, 0).toString(), "Race 1");
    // "05/03/09" is read day first and with a two-digit year, giving 5 March 2009, not 3 May.
    EXPECT_EQ(row(2, 0), QVariant(QDate(2009, 3, 5)));
    EXPECT_EQ(row(3, 0), QVariant(true));
    // An empty reference is stored as NULL, whereas PutSeriesDetails keeps an empty subseries
    // title as empty text.
    EXPECT_TRUE(row(4, 0).isNull());
    EXPECT_NE(Stamp(), "before");

    id = QString::number(race); // the dialog passes the Id as decimal text
    EXPECT_EQ(results->PutScheduleDetails(id, series, "Race 1a", "6 Mar 2009", false, "R-1"), "");
    EXPECT_EQ(id, QVariant(race));
    EXPECT_EQ(club->Count("Schedule"), 1);
    row = club->Rows("SELECT RaceName, RaceDate, InSubSeries, Reference FROM Schedule");
    EXPECT_EQ(row(0, 0).toString(), "Race 1a");
    EXPECT_EQ(row(1, 0), QVariant(QDate(2009, 3, 6)));
    EXPECT_EQ(row(2, 0), QVariant(false));
    EXPECT_EQ(row(3, 0).toString(), "R-1");
}

TEST_F(SeriesTest, PutScheduleDetailsThatFailsStoresNothing)
{
    const int series = club->Series("Autumn");
    const struct
    {
        QVariant id;
        const char* date;
        const char* failure;
    } cases[] = {
        {QVariant("0"), "31/02/2009", "C-Error  13 raised by Sailtally in PutScheduleDetails\r"},
        {QVariant("0"), "", "C-Error  13 raised by Sailtally in PutScheduleDetails\r"},
        {QVariant("race"), "05/03/2009", "C-Error  13 raised by Sailtally in PutScheduleDetails\r"},
        {QVariant(4711), "05/03/2009", "C-Error  3021 raised by Sailtally in PutScheduleDetails\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        QVariant id = c.id;
        const QString message = results->PutScheduleDetails(id, series, "Race", c.date, false, "");
        EXPECT_TRUE(message.startsWith(c.failure)) << message.toStdString();
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(club->Count("Schedule"), 0);
        EXPECT_EQ(Stamp(), "before");
    }
}

TEST_F(SeriesTest, RemoveClassIsRefusedWhileABoatIsEnteredAndLeavesTheStarts)
{
    const int series = club->Series("Autumn");
    const int entered = club->Class(series, "Fast");
    const int free = club->Class(series, "Slow");
    const int race = club->Race(series, "Race 1", "2009-03-05");
    club->Entrant(series, club->Boat("Gull", "GBR1"), entered);
    // The start belongs to the class that can be removed, to show that only entrants block a
    // removal. The Start row is still there afterwards, now pointing at a class that is gone.
    club->Start(race, free, "2009-03-05 10:00:00");

    EXPECT_EQ(results->RemoveClass(entered),
              "E-It is not possible to remove this class as there are boats entered in it.");
    EXPECT_EQ(club->Count("Class"), 2);
    EXPECT_EQ(results->RemoveClass(free), "");
    EXPECT_EQ(club->Count("Class"), 1);
    EXPECT_EQ(club->Count("Start"), 1);
    EXPECT_EQ(Stamp(), "before");
}

TEST_F(SeriesTest, RemoveScheduleIsRefusedWhileABoatIsEnteredAndLeavesTheResults)
{
    const int series = club->Series("Autumn");
    const int cls = club->Class(series, "Fast");
    const int entered = club->Race(series, "Race 1", "2009-03-05");
    const int free = club->Race(series, "Race 2", "2009-03-12");
    // The entrant is entered in the first race only, yet also gets a result in the second. The
    // entry is what blocks the removal; a result alone does not, and it outlives its race.
    const int entrant = club->Entrant(series, club->Boat("Gull", "GBR1"), cls, 0, 0, {entered});
    club->Result(free, entrant, {});

    EXPECT_EQ(results->RemoveSchedule(entered), "E-It is not possible to remove this scheduled "
                                                "race as there are boats entered in it.");
    EXPECT_EQ(club->Count("Schedule"), 2);
    EXPECT_EQ(results->RemoveSchedule(free), "");
    EXPECT_EQ(club->Count("Schedule"), 1);
    EXPECT_EQ(club->Count("Results"), 1);
    EXPECT_EQ(Stamp(), "before");
}

TEST_F(SeriesTest, RemoveSeriesDeletesOnlyTheSeriesRow)
{
    const int series = club->Series("Autumn");
    const int cls = club->Class(series, "Fast");
    club->Race(series, "Race 1", "2009-03-05");
    club->Entrant(series, club->Boat("Gull", "GBR1"), cls);
    EXPECT_EQ(results->RemoveSeries(series), "");
    EXPECT_EQ(club->Count("Series"), 0);
    // One class, one race and one entrant remain, hence 3. Even an entrant does not block the
    // removal of a series, unlike that of a class.
    EXPECT_EQ(club->Count("Class") + club->Count("Schedule") + club->Count("Entrant"), 3);
    EXPECT_EQ(Stamp(), "before");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SeriesTest, RemoveSeriesShowsAFailureToOpenTheDataFile)
{
    // The club object is given up before the data file is renamed, so nothing after this line may
    // use club. Later calls then find no file under the expected name.
    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    const QString message = results->RemoveSeries(1);
    // The error names ConnectDb, where opening fails, and not RemoveSeries. The Id 1 does not
    // matter, as the call never gets as far as looking for a row.
    EXPECT_TRUE(message.startsWith("C-Error  53 raised by Sailtally in ConnectDb\r"));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The user sees the text without its leading "C-", which mid(2) cuts off, while the caller
    // gets the full text.
    EXPECT_EQ(messages.shown[0].text, message.mid(2));

    EXPECT_EQ(results->RemoveClass(1), message); // only returned
    EXPECT_EQ(messages.shown.size(), 1u);
}
