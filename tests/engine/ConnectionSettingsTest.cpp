/*
 * Checks how results opens its data file, how settings and handicap systems are saved, and what
 * remains when a commit is refused. Returned texts carry their kind in front: C- for a failure
 * with its number, source and method, E- for a refused save, I- for information, and nothing at
 * all for success. The lock tests put a call between HoldReadLock and ReleaseReadLock, compare the
 * file or its tables with their earlier state, and repeat the call once the file is free.
 */
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <array>
#include <functional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Database.h"
#include "EngineFixture.h"

using ConnectionSettingsTest = EngineFixture;

namespace {
// An empty array stands for a file that cannot be opened as well as for an empty one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, this thread works without CAP_DAC_OVERRIDE, so that a file's permission bits
// hold for root as they do for any user (root otherwise writes to a read-only file).
class PermissionBitsHold
{
public:
    // A constructor cannot return a failure, so ok stays false when either system call fails, and
    // the caller has to ask held() before relying on the permission bits.
    PermissionBitsHold()
    {
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        // The change is made on a copy, because saved must keep the state the destructor puts
        // back. Version 3 of the interface splits the capabilities over two 32-bit words, hence
        // the arrays of two.
        __user_cap_data_struct dropped[2] = {saved[0], saved[1]};
        // CAP_DAC_OVERRIDE is capability 1, so this clears bit 1 (mask 2) of word 0. Only the
        // effective set loses it: it stays in the permitted set, without which the destructor
        // could not raise it again.
        dropped[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        ok = syscall(SYS_capset, &header, dropped) == 0;
    }
    ~PermissionBitsHold()
    {
        if (ok)
            syscall(SYS_capset, &header, saved);
    }
    // A copy would restore the capability at its own end while the first object still lives.
    PermissionBitsHold(const PermissionBitsHold&) = delete;
    PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;
    bool held() const { return ok; }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0}; // 0: this thread
    __user_cap_data_struct saved[2]{};
    bool ok = false;
};
} // namespace

TEST_F(ConnectionSettingsTest, NewDataFileHoldsTheTablesAndTheRowsItComesWith)
{
    const QStringList tables = {"People",  "BoatType", "Boat",          "HandicapType", "Handicap",
                                "Scoring", "Points",   "DiscardSystem", "Discards",     "Series",
                                "Class",   "Schedule", "Start",         "Entrant",      "EntryList",
                                "Results", "Status",   "Settings"};
    for (const QString& table : tables)
        EXPECT_EQ(
            club->Value("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                        {table})
                .toInt(),
            1)
            << table.toStdString();

    // Sorting by Code fixes the row numbers used next: the second code belongs to Id 2, the eighth
    // to Id 9.
    const RecordTable status = club->Rows("SELECT Id FROM Status ORDER BY Code COLLATE UNOCASE");
    ASSERT_EQ(status.Rows(), 9);
    EXPECT_EQ(status(0, 1).toInt(), 2);
    EXPECT_EQ(status(0, 7).toInt(), 9);
    EXPECT_EQ(club->Count("Points"), 15);
    EXPECT_EQ(club->Count("Discards"), 5);
    EXPECT_EQ(club->Count("HandicapType"), 1);
    EXPECT_EQ(club->Setting("Version"), "1");
}

// An absent setting leaves the caller's default in place, while a stored null overwrites it with
// an empty text. The name is matched without regard to case: comment finds Comment.
TEST_F(ConnectionSettingsTest, GetSettingLeavesTheValueWhenAbsentAndGivesEmptyForNull)
{
    QString value = "kept";
    EXPECT_EQ(results->GetSetting("NoSuchSetting", value), "");
    EXPECT_EQ(value, "kept");

    club->Setting("Header", QVariant());
    EXPECT_EQ(results->GetSetting("Header", value), "");
    EXPECT_EQ(value, "");

    club->Setting("Comment", "Light winds");
    EXPECT_EQ(results->GetSetting("comment", value), "");
    EXPECT_EQ(value, "Light winds");
}

TEST_F(ConnectionSettingsTest, PutSettingAddsOnceThenUpdatesAndStoresEmptyAsNull)
{
    EXPECT_EQ(results->PutSetting("Header", "Club"), "");
    EXPECT_EQ(results->PutSetting("Header", "O'Brien's club"), "");
    EXPECT_EQ(club->Value("SELECT count(*) FROM Settings WHERE Parameter = 'Header'").toInt(), 1);
    EXPECT_EQ(club->Setting("Header"), "O'Brien's club");
    EXPECT_EQ(results->PutSetting("Header", ""), "");
    // Read directly, because Setting returns a text in which null and empty look alike to isEmpty.
    EXPECT_TRUE(club->Value("SELECT Value FROM Settings WHERE Parameter = 'Header'").isNull());
    EXPECT_TRUE(club->Setting("LastModified").isEmpty()); // PutSetting does not stamp
}

// The cases build on one another and must keep their order: the first adds system 2, and the later
// ones save under that Id. The clash is with system 1, Club TCF, which a new file comes with. The
// row being saved is not compared with itself, so it can change the case of its own name.
TEST_F(ConnectionSettingsTest, PutOptionsAddsRenamesAndRefusesADuplicateName)
{
    const struct
    {
        const char* name;
        int id; // 0: a new system
        const char* expected;
        int systems;
    } cases[] = {
        {"Portsmouth Yardstick", 0, "", 2},
        {"O'Neill rating", 2, "", 2}, // renames the system just added
        {"CLUB TCF", 2, "E-Another handicap system named 'CLUB TCF' already exists", 2},
        {"o'neill RATING", 2, "", 2}, // its own name in another case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(results->PutOptions("Head", "Comm", "Foot", c.id, c.name), c.expected);
        EXPECT_EQ(club->Count("HandicapType"), c.systems);
    }
    EXPECT_EQ(club->Value("SELECT Description FROM HandicapType WHERE Id = 2").toString(),
              "o'neill RATING");
    EXPECT_EQ(club->Value("SELECT Description FROM HandicapType WHERE Id = 1").toString(),
              "Club TCF");
    EXPECT_EQ(club->Setting("Header"), "Head");
    EXPECT_EQ(club->Setting("Footnote"), "Foot");
}

// SQLite's built-in NOCASE folds only ASCII letters and would let ØRN pass beside Ørn. The message
// quotes the name as typed, not as stored.
TEST_F(ConnectionSettingsTest, DuplicateNamesAreFoundCaseBlindForEveryLetter)
{
    club->HandicapType("Ørn");
    EXPECT_EQ(results->PutOptions("", "", "", 0, "ØRN"),
              "E-Another handicap system named 'ØRN' already exists");
}

TEST_F(ConnectionSettingsTest, ASuccessfulSaveStampsAndARefusedOneDoesNot)
{
    EXPECT_EQ(results->PutOptions("", "", "", 0, "CLUB TCF"),
              "E-Another handicap system named 'CLUB TCF' already exists");
    EXPECT_TRUE(club->Setting("LastModified").isEmpty());

    EXPECT_EQ(results->PutOptions("", "", "", 1, "Club TCF"), "");
    const QString stamp = club->Setting("LastModified");
    EXPECT_TRUE(
        QRegularExpression(R"(^\d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d$)").match(stamp).hasMatch())
        << stamp.toStdString();
    // The clock is read after the save, so the day may have changed in between; an hour of 0 is
    // therefore accepted whatever day the stamp shows.
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(stamp.startsWith(now.toString("dd ")) || now.time().hour() == 0);
}

TEST_F(ConnectionSettingsTest, AMissingDataFileFailsUnderConnectDbUntilItIsBack)
{
    club.reset();
    const QString moved = DataFile + ".away";
    ASSERT_TRUE(QFile::rename(DataFile, moved));
    QString value;
    const QString message = results->GetSetting("Version", value);
    EXPECT_TRUE(message.startsWith("C-Error  53 raised by Sailtally in ConnectDb\r"))
        << message.toStdString();
    // SQLite by default creates a missing file on opening, and an empty new file would hide the
    // loss.
    EXPECT_FALSE(QFile::exists(DataFile)); // never created by opening it
    // With the file back, the same results object works again, so a failed open must leave nothing
    // behind that blocks the next one.
    ASSERT_TRUE(QFile::rename(moved, DataFile));
    EXPECT_EQ(results->GetSetting("Version", value), "");
    EXPECT_EQ(value, "1");
}

// SQLite does not look at a file's header until it first reads it, so error 26 appears under
// ConnectDb only if the connection reads something there. The file keeps its 4096 bytes.
TEST_F(ConnectionSettingsTest, AFileThatIsNoDatabaseFailsUnderConnectDb)
{
    club.reset();
    QFile::remove(DataFile);
    QFile file(DataFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QString value;
    const QString message = results->GetSetting("Version", value);
    EXPECT_TRUE(message.startsWith("C-Error  26 raised by SQLite in ConnectDb\r"))
        << message.toStdString();
    EXPECT_EQ(QFile(DataFile).size(), 4096);
}

TEST_F(ConnectionSettingsTest, AReadOnlyFileIsReadButNotWritten)
{
    club.reset();
    const QByteArray before = FileBytes(DataFile);
    ASSERT_TRUE(QFile::setPermissions(DataFile, QFile::ReadOwner | QFile::ReadUser));
    // Lives to the end of the test. The permissions are set before it, and the open that must fail
    // below shows that they hold before the engine is tried.
    const PermissionBitsHold hold;
    ASSERT_TRUE(hold.held());
    ASSERT_FALSE(QFile(DataFile).open(QIODevice::ReadWrite)); // as for a user who may not write
    QString value;
    EXPECT_EQ(results->GetSetting("Version", value), "");
    EXPECT_EQ(value, "1");
    const QString message = results->PutSetting("Header", "x");
    EXPECT_TRUE(message.startsWith("C-")) << message.toStdString();
    // Closed first, so that the comparison also covers anything written while closing.
    results->cn.Close();
    EXPECT_EQ(FileBytes(DataFile), before);
}

// Another program holds a read lock on the data file past the busy timeout, so that no commit
// goes through: whatever the operation itself had to say, its result is the failed commit and
// the file stays as it was.
TEST_F(ConnectionSettingsTest, ACommitThatFailsIsTheResultAndStoresNothing)
{
    const int series = club->Series("Summer");
    const int cls = club->Class(series, "Fast");
    const int race = club->Race(series, "Race 1", "2009-05-03");
    club->Start(race, cls, "2009-05-03 10:00:00");
    // The corrected time grows with the Id, so the boat of the second round comes second: results
    // 1 and 2 would get 100 and 200. Three places up from there is 2 - 3 = -1, which is no place.
    for (double redress : {0.0, -3.0}) { // second place, redress of three places
        const int boat = club->Boat("Boat", "GBR1");
        const int entrant = club->Entrant(series, boat, cls, 0, 0, {race});
        const int id = club->Result(race, entrant, {QVariant(), 9, 0, 0, redress});
        club->Exec("UPDATE Results SET CorrectedTime = ? WHERE Id = ?", {id * 100, id});
    }
    std::array<QVariant, 13> points;
    for (int k = 0; k < 13; ++k)
        points[k] = QString::number(k < 7 ? k + 1 : 1);
    const std::array<std::array<QString, 5>, 2> grid = {
        {{"4", "", "", "", ""}, {"1", "", "", "", ""}}};

    const struct
    {
        const char* operation;
        // Kept as a function because each operation runs twice, first against the lock and then
        // with the file free.
        std::function<QString()> run;
        const char* unlocked; // the operation's own message when the file is free
    } cases[] = {
        {"PutOptions", [&] { return results->PutOptions("Head", "Comm", "Foot", 0, "Club TCF"); },
         "E-Another handicap system named 'Club TCF' already exists"},
        {"PutScoring",
         [&] { return results->PutScoring(0, "Kept", 0, "Standard", 1, 0, 0, points, grid); },
         "E-Another discard system named 'Standard' already exists"},
        {"ComputePoints", [&] { return results->ComputePoints(race, 2); },
         "I-It is not possible to give redress of 3 places for a boat in position 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Read with no lock held: closing a file drops this process's locks on it.
        const QByteArray before = FileBytes(DataFile);
        HoldReadLock();
        const QString msg = c.run();
        ReleaseReadLock();
        EXPECT_TRUE(msg.startsWith(QString("C-Error  5 raised by SQLite in %1\r").arg(c.operation)))
            << msg.toStdString();
        EXPECT_EQ(FileBytes(DataFile), before);
        // The same call now gives its own message, which shows that the refused commit left
        // nothing open that blocks the next one. This run may change the file, so the bytes are
        // taken afresh in each round.
        EXPECT_EQ(c.run(), c.unlocked);
    }
}

// A save refused at its commit hands back no Id, so that the same call, once the other program
// has let go, adds its row once, whatever the other program added meanwhile.
TEST_F(ConnectionSettingsTest, ASaveRefusedAtItsCommitHandsBackNoIdAndTheRetryAddsOneRow)
{
    const int series = club->Series("Summer");
    const int model = club->Model("Model");
    const int owner = club->Person("Ann", "Archer");
    // The saves that take their Id as a number, run on the case's Id.
    const auto byNumber = [](auto save) {
        return [save](QVariant& id) {
            int number = id.toInt();
            const QString msg = save(number);
            id = number;
            return msg;
        };
    };
    const struct
    {
        const char* operation;
        const char* table;
        const char* nameColumn;
        QVariant newId;                         // what the window passes for a new row
        std::function<QString(QVariant&)> save; // stores the name "Saved"
        std::function<int()> addOther;          // the other program's row, named "Other"
    } cases[] = {
        {"PutPersonalDetails", "People", "Lastname", 0, byNumber([&](int& id) {
             return results->PutPersonalDetails(id, "", "Carl", "Saved", "", "", "", "", "", "", "",
                                                "", "", true, "");
         }),
         [&] { return club->Person("Olga", "Other"); }},
        {"PutBoatDetails", "Boat", "BoatName", 0, byNumber([&](int& id) {
             return results->PutBoatDetails(id, "Saved", "GBR 9", model, owner);
         }),
         [&] { return club->Boat("Other", "GBR 10", model, owner); }},
        {"PutModelDetails", "BoatType", "Model", -1,
         byNumber([&](int& id) { return results->PutModelDetails(id, "Saved", 0, 0); }),
         [&] { return club->Model("Other"); }},
        {"PutSeriesDetails", "Series", "Title", 0, byNumber([&](int& id) {
             return results->PutSeriesDetails(id, "Saved", "", kDefaultScoring, "1");
         }),
         [&] { return club->Series("Other"); }},
        {"PutScheduleDetails", "Schedule", "RaceName", "0",
         [&](QVariant& id) {
             return results->PutScheduleDetails(id, series, "Saved", "05/03/09", false, "");
         },
         [&] { return club->Race(series, "Other", "2009-03-05"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const auto name = [&](const QVariant& id) {
            return club
                ->Value(QString("SELECT %1 FROM %2 WHERE Id = ?").arg(c.nameColumn, c.table), {id})
                .toString();
        };
        const int before = club->Count(c.table);
        club->Setting("LastModified", "before");

        HoldReadLock();
        // A fresh copy for each case, in the form that call takes for a new row: 0, -1 or the text
        // 0.
        QVariant id = c.newId;
        const QString msg = c.save(id);
        ReleaseReadLock();
        EXPECT_TRUE(msg.startsWith(QString("C-Error  5 raised by SQLite in %1\r").arg(c.operation)))
            << msg.toStdString();
        EXPECT_EQ(id, c.newId) << id.toString().toStdString();
        EXPECT_EQ(club->Count(c.table), before);
        EXPECT_EQ(club->Setting("LastModified"), "before");

        const int other = c.addOther(); // takes the key the refused save had for a moment
        // Had the refused save left its key in id, this call could change the row named Other. The
        // count rises by two, one row from each program, and both names are read back to prove it.
        ASSERT_EQ(c.save(id), "");
        EXPECT_EQ(club->Count(c.table), before + 2);
        EXPECT_NE(id.toInt(), other);
        EXPECT_EQ(name(id), "Saved");
        EXPECT_EQ(name(other), "Other");
    }
}

// The values other saves hand back, an entry's race slots and a race's class starts, likewise
// stay as passed when the commit is refused.
TEST_F(ConnectionSettingsTest, ASaveRefusedAtItsCommitLeavesWhatItHandsBackAsPassed)
{
    const int series = club->Series("Summer");
    const int cls = club->Class(series, "Fast");
    const int race = club->Race(series, "Race 1", "2009-05-03");
    const int boat = club->Boat("Boat", "GBR1");
    club->Entrant(series, boat, cls, 0, 0, {race});
    const QVariantList passed = {race, QVariant()}; // race already entered: 0 once stored
    QVariantList vRaces = passed;
    RecordTable vStarts;

    HoldReadLock();
    EXPECT_TRUE(results->PutEntryDetails(boat, series, 0, cls, "03/05/09", 0, "", vRaces)
                    .startsWith("C-Error  5 raised by SQLite in PutEntryDetails\r"));
    // Despite its name, GetStartTimes adds a Start row for a class that has none, so it too has a
    // commit that can be refused.
    EXPECT_TRUE(results->GetStartTimes(series, race, vStarts)
                    .startsWith("C-Error  5 raised by SQLite in GetStartTimes\r"));
    ReleaseReadLock();
    EXPECT_EQ(vRaces, passed);
    EXPECT_TRUE(vStarts.IsEmpty());
    EXPECT_EQ(club->Count("Start"), 0);

    EXPECT_EQ(results->PutEntryDetails(boat, series, 0, cls, "03/05/09", 0, "", vRaces), "");
    EXPECT_EQ(vRaces[0], QVariant(0));
    EXPECT_EQ(results->GetStartTimes(series, race, vStarts), "");
    ASSERT_EQ(vStarts.Rows(), 1);
    // Column 2 is the key of the Start row the call has just added.
    EXPECT_EQ(vStarts(2, 0).toInt(), club->Value("SELECT Id FROM Start").toInt());
}
