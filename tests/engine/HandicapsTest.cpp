/*
 * Tests how clResults reads, saves, lists and removes handicaps and their types, against the
 * database of the EngineFixture. The club object puts rows in directly and reads them back with
 * SQL, so results is checked without relying on its own reading methods. A results call returns an
 * empty string on success and an error text otherwise, and reading calls fill a RecordTable
 * indexed by column first, then row. For one handicap the sign of the id selects the action: 0 is
 * new, a positive id is that row itself, and a negative id revises the row with the opposite
 * number.
 */
#include <QDate>
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Formats.h"
#include "ReadAssertions.h"

using HandicapsTest = EngineFixture;

namespace {
// Uses the user's short date form, because the template for a new handicap holds its dates as text
// ready for editing.
QString Today()
{
    return FormatShortDate(QDate::currentDate());
}

QString EndOfYear()
{
    return FormatShortDate(QDate(QDate::currentDate().year(), 12, 31));
}
} // namespace

// The four columns are type, value, start and expiry. A new handicap has just the two dates filled
// in, a revised one also takes over the type and value of the old row, and an existing one comes
// back as stored.
TEST_F(HandicapsTest, GetHandicapDetailGivesTheRowOrTheTemplateOfANewOrRevisedHandicap)
{
    const int boat = club->Boat("Swift", "1");
    const int py = club->HandicapType("PY");
    // No expiry is passed, so the row is open-ended, and its expiry is read back as null further
    // down.
    const int open = club->Handicap(boat, py, 1.125, "2009-03-01");

    RecordTable records;
    ASSERT_EQ(results->GetHandicapDetail(0, records), "");
    ASSERT_EQ(records.Columns(), 4);
    ASSERT_EQ(records.Rows(), 1);
    EXPECT_TRUE(records(0, 0).isNull());
    EXPECT_TRUE(records(1, 0).isNull());
    EXPECT_EQ(records(2, 0), QVariant(Today()));
    EXPECT_EQ(records(3, 0), QVariant(EndOfYear()));

    // The old start of 1 March 2009 is not carried over: a revision is offered from today to the
    // end of the year.
    ASSERT_EQ(results->GetHandicapDetail(-open, records), "");
    EXPECT_EQ(records(0, 0), QVariant(py));
    EXPECT_EQ(records(1, 0), QVariant(1.125));
    EXPECT_EQ(records(2, 0), QVariant(Today()));
    EXPECT_EQ(records(3, 0), QVariant(EndOfYear()));

    ASSERT_EQ(results->GetHandicapDetail(open, records), "");
    EXPECT_EQ(records(0, 0), QVariant(py));
    // A stored row gives a real QDate here, where the templates above give text.
    EXPECT_EQ(records(2, 0), QVariant(QDate(2009, 3, 1)));
    EXPECT_TRUE(records(3, 0).isNull());

    // Reading an unknown id is no error: it succeeds with one row of nulls. Saving under an
    // unknown id does fail, with 3021.
    ASSERT_EQ(results->GetHandicapDetail(open + 1, records), ""); // no such row
    ASSERT_EQ(records.Rows(), 1);
    for (int column = 0; column < 4; ++column)
        EXPECT_TRUE(records(column, 0).isNull());
}

TEST_F(HandicapsTest, PutHandicapDetailsAddsAndEditsWithAnEmptyExpiryStoredAsNull)
{
    const int boat = club->Boat("Swift", "1");
    // The second of slack here and in the upper bound keeps the comparison true if the stored time
    // has lost its fraction of a second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The value and both dates go in as typed text and are converted by the engine; id 0 adds a
    // row.
    ASSERT_EQ(results->PutHandicapDetails(0, boat, 1, "0.95", "01/04/2009", ""), "");
    ASSERT_EQ(club->Count("Handicap"), 1);
    const int id = club->Value("SELECT Id FROM Handicap").toInt();
    RecordTable row = club->Rows(
        "SELECT Boat, HandicapType, Handicap, EffectiveFrom, Expires, ModifyDate FROM Handicap");
    EXPECT_EQ(row(0, 0), QVariant(boat));
    EXPECT_EQ(row(1, 0), QVariant(1));
    EXPECT_EQ(row(2, 0), QVariant(0.95));
    EXPECT_EQ(row(3, 0), QVariant(QDate(2009, 4, 1)));
    EXPECT_TRUE(row(4, 0).isNull());
    // Rebuilding the value from its date and time drops whatever time zone the read value carried
    // and takes the clock time as local, so that it compares properly with currentDateTime.
    const QDateTime modified(row(5, 0).toDateTime().date(), row(5, 0).toDateTime().time());
    EXPECT_GE(modified, before);
    EXPECT_LE(modified, QDateTime::currentDateTime().addSecs(1));
    // A successful save also stamps the LastModified setting; the failing saves tested further
    // down must leave it empty.
    EXPECT_FALSE(club->Setting("LastModified").isEmpty());

    const int py = club->HandicapType("PY");
    // The positive id changes the row in place, so the count stays at 1. This time the start is
    // given with a month name.
    ASSERT_EQ(results->PutHandicapDetails(id, boat, py, "1100", "2 Apr 2009", "30/09/2009"), "");
    EXPECT_EQ(club->Count("Handicap"), 1);
    row = club->Rows("SELECT HandicapType, Handicap, EffectiveFrom, Expires FROM Handicap");
    EXPECT_EQ(row(0, 0), QVariant(py));
    EXPECT_EQ(row(1, 0), QVariant(1100.0));
    EXPECT_EQ(row(2, 0), QVariant(QDate(2009, 4, 2)));
    EXPECT_EQ(row(3, 0), QVariant(QDate(2009, 9, 30)));
}

// Revising under a negative id does two things: it sets the old row's expiry to the day before the
// new start, and it adds a new row. The expiry is set whether the old one was missing, earlier or
// later: 30 June 2023 moves forward to 14 August 2024 when the new start is 15 August.
TEST_F(HandicapsTest, ReviseEndsTheOldHandicapTheDayBeforeWhateverItHeld)
{
    const int boat = club->Boat("Swift", "1");
    const struct
    {
        const char* oldExpires; // null: open-ended
        const char* start;
        QDate expected;
    } cases[] = {
        {nullptr, "01/03/2024", QDate(2024, 2, 29)}, // first of a month, leap year
        {"2023-12-31", "01/01/2024", QDate(2023, 12, 31)},
        {"2023-06-30", "15/08/2024", QDate(2024, 8, 14)}, // already expired earlier
        {"2025-12-31", "01/05/2024", QDate(2024, 4, 30)}, // later expiry cut back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The rows pile up for the same boat from case to case, which is why the checks look for
        // the id of the old row or for the start date of the new one.
        const int old = club->Handicap(boat, 1, 0.9, "2023-01-01",
                                       c.oldExpires ? QVariant(c.oldExpires) : QVariant());
        ASSERT_EQ(results->PutHandicapDetails(-old, boat, 1, "0.92", c.start, "31/12/2024"), "");
        EXPECT_EQ(club->Value("SELECT Expires FROM Handicap WHERE Id = ?", {old}),
                  QVariant(c.expected));
        // The old row must be stamped as well. If ModifyDate were null the comparison would give
        // null, which converts to 0 and fails.
        EXPECT_EQ(club->Value("SELECT ModifyDate > '2000-01-01 00:00:00' FROM Handicap "
                              "WHERE Id = ?",
                              {old})
                      .toInt(),
                  1);
        // The day after the expected expiry is the new start again, for example 29 February 2024
        // plus one day is 1 March. The starts differ between the cases, so the count is 1 although
        // earlier rows remain.
        EXPECT_EQ(club->Value("SELECT count(*) FROM Handicap WHERE EffectiveFrom = ? AND "
                              "Handicap = 0.92",
                              {c.expected.addDays(1)})
                      .toInt(),
                  1);
    }
}

// A failed save must leave the table and LastModified as they were. An empty start is refused,
// although an empty expiry is a valid way to say open-ended. Unreadable input gives 13, an id
// without a row 3021.
TEST_F(HandicapsTest, BadInputOrAMissingRowWritesNothing)
{
    const int boat = club->Boat("Swift", "1");
    // The expiry is the witness for the last case: a revision from 1 April would set it to 31
    // March 2009, so finding 31 December shows that the bad new expiry left the old row unchanged.
    const int kept = club->Handicap(boat, 1, 0.9, "2009-01-01", "2009-12-31");
    const struct
    {
        int id;
        const char* value;
        const char* start;
        const char* expire;
        int number;
    } cases[] = {
        {0, "fast", "01/04/2009", "", 13},
        {0, "0.9", "31/02/2009", "", 13},
        {0, "0.9", "", "", 13},
        {0, "0.9", "01/04/2009", "soon", 13},
        {kept + 5, "0.9", "01/04/2009", "", 3021},
        {-(kept + 5), "0.9", "01/04/2009", "", 3021},
        {-kept, "0.9", "01/04/2009", "never", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3 %4").arg(c.id).arg(c.value, c.start, c.expire).toStdString());
        EXPECT_TRUE(
            FailedWith(results->PutHandicapDetails(c.id, boat, 1, c.value, c.start, c.expire),
                       c.number, "PutHandicapDetails"));
        EXPECT_EQ(club->Count("Handicap"), 1);
        EXPECT_EQ(club->Value("SELECT Expires FROM Handicap"), QVariant(QDate(2009, 12, 31)));
    }
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());
}

TEST_F(HandicapsTest, GetHandicapsListsByTypeThenLatestStartThenLatestExpiry)
{
    const int boat = club->Boat("Swift", "1");
    // Starts with known contents, so the test can tell a table left untouched from one that was
    // emptied: a boat without handicaps leaves the caller's table as it was.
    RecordTable records = Sentinel();
    EXPECT_EQ(results->GetHandicaps(boat, records), "");
    EXPECT_EQ(records, Sentinel());

    const int py = club->HandicapType("portsmouth");
    const int a = club->Handicap(boat, 1, 0.90, "2008-01-01", "2008-12-31");
    const int b = club->Handicap(boat, 1, 0.91, "2009-01-01", "2009-06-30");
    const int c = club->Handicap(boat, 1, 0.92, "2009-01-01", "2009-12-31");
    const int d = club->Handicap(boat, py, 1100, "2007-01-01");
    club->Handicap(boat, 77, 1.0, "2010-01-01"); // its type is gone
    club->Handicap(club->Boat("Other", "2"), 1, 0.8, "2010-01-01");

    ASSERT_EQ(results->GetHandicaps(boat, records), "");
    ASSERT_EQ(records.Columns(), 5);
    // b and c start on the same day, so the later expiry puts c first; a started a year earlier.
    // The handicap whose type no longer exists and the one of the other boat are left out.
    const int order[] = {c, b, a, d}; // "Club TCF" before "portsmouth"
    ASSERT_EQ(records.Rows(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(records(0, row), QVariant(order[row])) << row;
    EXPECT_EQ(records(1, 0), QVariant("Club TCF"));
    EXPECT_EQ(records(2, 0), QVariant(0.92));
    EXPECT_EQ(records(3, 0), QVariant(QDate(2009, 1, 1)));
    EXPECT_EQ(records(4, 0), QVariant(QDate(2009, 12, 31)));
    EXPECT_TRUE(records(4, 3).isNull());
}

// Types are sorted without regard to case: "irc" stands before "Unused", where a plain byte order
// would put the capital first. The three lists of users that follow cover boats, series and
// classes.
TEST_F(HandicapsTest, HandicapTypesAndWhatUsesThem)
{
    const int irc = club->HandicapType("irc");
    const int unused = club->HandicapType("Unused");
    RecordTable records;
    ASSERT_EQ(results->GetHandicapTypes(records), "");
    ASSERT_EQ(records.Rows(), 3);
    EXPECT_EQ(records(1, 0), QVariant("Club TCF"));
    EXPECT_EQ(records(0, 1), QVariant(irc));
    EXPECT_EQ(records(1, 2), QVariant("Unused"));

    // Two boats of one name give one row.
    club->Handicap(club->Boat("Swift", "1"), irc, 1.0, "2009-01-01");
    club->Handicap(club->Boat("SWIFT", "2"), irc, 1.0, "2009-01-01");
    club->Handicap(club->Boat("Arrow", "3"), irc, 1.0, "2009-01-01");
    club->Handicap(club->Boat("Other", "4"), 1, 1.0, "2009-01-01");

    // One series with two classes and two races must still give one row in the series list. The
    // later race is added first, so the earliest date can't simply be that of the first race
    // stored.
    const int spring = club->Series("Spring");
    club->Class(spring, "Fast", irc);
    club->Class(spring, "Slow", irc);
    club->Race(spring, "R2", "2009-04-12");
    club->Race(spring, "R1", "2009-04-05");
    // A second series of the same name keeps a row of its own, told apart by its date.
    const int again = club->Series("Spring");
    club->Class(again, "Cruisers", irc);
    club->Race(again, "R1", "2008-04-06");
    const int noRaces = club->Series("Autumn"); // being set up: uses the type all the same
    club->Class(noRaces, "Fast", irc);

    records = Sentinel();
    // The three methods share one signature, so a single loop can call them through member
    // pointers; for an unused type each succeeds and leaves the table alone.
    for (auto read : {&clResults::GetBoatsUsingHandicap, &clResults::GetSeriesUsingHandicap,
                      &clResults::GetClassesUsingHandicap}) {
        EXPECT_EQ(((*results).*read)(unused, records), "");
        EXPECT_EQ(records, Sentinel());
    }

    ASSERT_EQ(results->GetBoatsUsingHandicap(irc, records), "");
    ASSERT_EQ(records.Rows(), 2);
    EXPECT_EQ(records(0, 0), QVariant("Arrow"));
    // Which of the two spellings is returned is left open, hence the lower-casing.
    EXPECT_EQ(records(0, 1).toString().toLower(), "swift");

    ASSERT_EQ(results->GetSeriesUsingHandicap(irc, records), "");
    // Sorted by name, then by first race: Autumn without a date, then the Spring of 2008 before
    // that of 2009.
    ASSERT_EQ(records.Rows(), 3);
    EXPECT_EQ(records(0, 0), QVariant("Autumn"));
    EXPECT_TRUE(records(1, 0).isNull());
    EXPECT_EQ(records(1, 1), QVariant(QDate(2008, 4, 6)));
    EXPECT_EQ(records(1, 2), QVariant(QDate(2009, 4, 5)));
    EXPECT_EQ(records(0, 2), QVariant("Spring"));

    ASSERT_EQ(results->GetClassesUsingHandicap(irc, records), "");
    // Four classes use the type but three rows are expected: the class of the 2008 series comes
    // first, then the two of 2009 by name. The Autumn series, which has no races, adds nothing
    // here.
    ASSERT_EQ(records.Rows(), 3);
    EXPECT_EQ(records(2, 0), QVariant("Cruisers"));
    EXPECT_EQ(records(2, 1), QVariant("Fast"));
    EXPECT_EQ(records(1, 2), QVariant(QDate(2009, 4, 5)));
    EXPECT_EQ(records(2, 2), QVariant("Slow"));
}

// Nothing cascades: the handicap and the class keep the number of the type that is gone, and
// LastModified keeps its old text.
TEST_F(HandicapsTest, RemoveHandicapTypeDeletesOnlyTheTypeAndDoesNotStamp)
{
    const int irc = club->HandicapType("IRC");
    const int boat = club->Boat("Swift", "1");
    club->Handicap(boat, irc, 1.0, "2009-01-01");
    club->Class(club->Series("Spring"), "Fast", irc);
    club->Setting("LastModified", "before");

    EXPECT_EQ(results->RemoveHandicapType(irc), "");
    EXPECT_EQ(club->Count("HandicapType"), 1);
    EXPECT_EQ(club->Count("Handicap"), 1);
    EXPECT_EQ(club->Value("SELECT HandicapType FROM Class"), QVariant(irc));
    EXPECT_EQ(club->Setting("LastModified"), "before");

    // From here on the failure path is tested. The data file is renamed and a new clResults is
    // made, so that its first call has to connect and finds no file.
    club.reset();
    ASSERT_TRUE(QFile::rename(DataFile, DataFile + ".away"));
    results->cn.Close();
    results = std::make_unique<clResults>();
    const QString message = results->RemoveHandicapType(1);
    EXPECT_TRUE(FailedWith(message, 53, "ConnectDb"));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The user is shown the same text as the caller gets, less the first two characters of the
    // returned string.
    EXPECT_EQ(messages.shown[0].text, message.mid(2));
}

TEST_F(HandicapsTest, ASeriesWhoseRacesHaveNoDateIsListedWithoutADate)
{
    const int undated = club->Series("Undated");
    club->Class(undated, "Fast", kDefaultHandicapType);
    club->Race(undated, "R1", QVariant());
    for (auto read : {&clResults::GetSeriesUsingHandicap, &clResults::GetClassesUsingHandicap}) {
        // A new table in each pass, so rows from the first method can't satisfy the checks on the
        // second.
        RecordTable records;
        ASSERT_EQ(((*results).*read)(kDefaultHandicapType, records), "");
        ASSERT_EQ(records.Rows(), 1);
        EXPECT_EQ(records(0, 0), QVariant("Undated"));
        EXPECT_TRUE(records(1, 0).isNull());
    }
}
