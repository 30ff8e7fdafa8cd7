// Entries of boats in a series and the races each entry sails.
#include <set>

#include "Formats.h"
#include "OperationFrame.h"

namespace {
// The race a slot of a race list names; 0 for an empty slot.
int SlotRace(const QVariant& slot)
{
    // Empty slots are sorted out before ToLong, so it never has to convert a null or an empty
    // string.
    if (!slot.isValid() || slot.isNull() ||
        (slot.typeId() == QMetaType::QString && slot.toString().isEmpty()))
        return 0;
    return ToLong(slot);
}

// The empty value when the query found nothing.
RecordTable RowsOrEmpty(RecordTable rows)
{
    // The std::move is needed: a conditional expression does not move a named value by itself, so
    // the table would be copied.
    return rows.Rows() > 0 ? std::move(rows) : RecordTable();
}
} // namespace

// Id is a race (Schedule). vRecords is replaced even when nothing is found, so rows from an
// earlier call do not linger.
QString clResults::GetEntriesForRace(int Id, RecordTable& vRecords)
{
    return Read("GetEntriesForRace", [&](QString&) {
        vRecords = RowsOrEmpty(Select(cn, QStringLiteral(R"(
            SELECT Entrant.Id, Boat.BoatName, Boat.FullSailNo
            FROM EntryList
                INNER JOIN Entrant ON EntryList.Entrant = Entrant.Id
                INNER JOIN Boat ON Entrant.Boat = Boat.Id
            WHERE EntryList.Schedule = ?
            ORDER BY Boat.BoatName COLLATE UNOCASE, Boat.FullSailNo COLLATE UNOCASE,
                     EntryList.rowid)"),
                                      {Id}));
    });
}

// Id is a series here. The boat's Id comes first and the entrant's Id third, whereas
// GetEntriesForRace puts the entrant's Id first, so the two tables cannot share column indexes.
QString clResults::GetEntries(int Id, RecordTable& vRecords)
{
    return Read("GetEntries", [&](QString&) {
        vRecords = RowsOrEmpty(Select(cn, QStringLiteral(R"(
            SELECT Boat.Id, Boat.BoatName, Entrant.Id, Boat.FullSailNo
            FROM Entrant INNER JOIN Boat ON Entrant.Boat = Boat.Id
            WHERE Entrant.Series = ?
            ORDER BY Boat.BoatName COLLATE UNOCASE, Boat.FullSailNo COLLATE UNOCASE, Entrant.Id)"),
                                      {Id}));
    });
}

// Id is the boat. For a boat not yet entered, only iEnteredBy and tDate are filled and the other
// outputs keep the caller's values. For an existing entry, vRaces gets race and handicap pairs.
// The validity dates are inclusive and a null date leaves that end open. Two handicaps valid on
// the same day give two rows for that race.
QString clResults::GetEntryDetails(int Id, int iSeries, int& iEnteredBy, int& iClass,
                                   QString& tDate, int& iSeriesEntry, QString& ListAs,
                                   RecordTable& vRaces)
{
    return Read("GetEntryDetails", [&](QString& sMsg) {
        // The inner join supplies the class's handicap system for the race query, and it makes an
        // entry without a matching Class row take the new entry path below.
        SqlQuery entry(cn, QStringLiteral(R"(
            SELECT Entrant.Id, Entrant.Class, Entrant.EntrantType, Entrant.Entrant,
                   Entrant.EntryDate, Entrant.NameOnResults, Class.HandicapType
            FROM Entrant INNER JOIN Class ON Entrant.Class = Class.Id
            WHERE Entrant.Boat = ? AND Entrant.Series = ?
            ORDER BY Entrant.Id LIMIT 1)"));
        if (!entry.Exec({Id, iSeries}).Next()) {
            // A new entry: entered by the owner, today (in the form of a stored entry's date).
            RecordTable boat;
            sMsg = GetBoatDetails(Id, boat);
            // RecordTable is indexed column first, so this is the fourth column of the first row.
            if (sMsg.isEmpty())
                iEnteredBy = ToLong(boat(3, 0));
            tDate = FormatShortDate(QDate::currentDate());
            return;
        }
        // The indexes follow the SELECT list above, so a column inserted there shifts them all,
        // including 0 and 6, which are bound in the race query.
        iClass = ToLong(entry.Value(1));
        iSeriesEntry = ToLong(entry.Value(2));
        iEnteredBy = ToLong(entry.Value(3));
        tDate = ToText(entry.Value(4));
        ListAs = ToText(entry.Value(5));

        // One row per handicap of the class's system valid on the race date, or the mark of
        // a race without one.
        vRaces = Select(cn, QStringLiteral(R"(
            SELECT EntryList.Schedule,
                   CASE WHEN Handicap.Id IS NULL THEN '  **' ELSE Handicap.Handicap END
            FROM EntryList
                INNER JOIN Schedule ON EntryList.Schedule = Schedule.Id
                LEFT JOIN Handicap ON Handicap.Boat = ? AND Handicap.HandicapType = ?
                    AND (Handicap.EffectiveFrom IS NULL OR Handicap.EffectiveFrom <= Schedule.RaceDate)
                    AND (Handicap.Expires IS NULL OR Handicap.Expires >= Schedule.RaceDate)
            WHERE EntryList.Entrant = ?
            ORDER BY EntryList.rowid, Handicap.Id)"),
                        {Id, entry.Value(6), entry.Value(0)});
    });
}

// Brings the stored races of an entry in line with vRaces. With races 5, 7 and 7 stored and slots
// 7, 9, empty, 9 given, the row for 5 and the second row for 7 are deleted, the first row for 7
// stays, and 9 is inserted once. Afterwards the slot that held 7 is 0, while both slots with 9
// keep their value.
QString clResults::PutEntryDetails(int Id, int iSeries, int iEnteredBy, int iClass,
                                   const QString& tDate, int iSeriesEntry, const QString& ListAs,
                                   QVariantList& vRaces)
{
    return Write("PutEntryDetails", std::tie(vRaces), [&](QString& sMsg, auto& vRaces) {
        // Converted before anything is written.
        const QDate entryDate = ToDate(tDate);
        // A working copy with the same indexes as vRaces. Slots are cleared here first, because
        // the last loop still needs the original values to compare with.
        std::vector<int> races;
        for (const QVariant& slot : vRaces)
            races.push_back(SlotRace(slot));
        const QVariant name = NullWhenEmpty(ListAs);
        // A negative class is stored as 0.
        const int cls = iClass < 0 ? 0 : iClass;

        // One entry per boat and series.
        int entrant = 0;
        if (const auto row = SelectValue(cn, QStringLiteral(R"(
                SELECT Id FROM Entrant WHERE Boat = ? AND Series = ? ORDER BY Id LIMIT 1)"),
                                         {Id, iSeries})) {
            // Updating in place keeps the entrant's Id, which the Results and EntryList rows refer
            // to.
            entrant = row->toInt();
            Execute(cn, QStringLiteral(R"(
                UPDATE Entrant SET EntrantType = ?, Entrant = ?, EntryDate = ?, NameOnResults = ?,
                                   Class = ?
                WHERE Id = ?)"),
                    {iSeriesEntry, iEnteredBy, entryDate, name, cls, entrant});
        } else {
            SqlQuery insert(cn, QStringLiteral(R"(
                INSERT INTO Entrant (Boat, Series, EntrantType, Entrant, EntryDate, NameOnResults,
                                     Class)
                VALUES (?, ?, ?, ?, ?, ?, ?))"));
            // The new Id is needed at once, for the race rows inserted below.
            entrant = insert.Exec({Id, iSeries, iSeriesEntry, iEnteredBy, entryDate, name, cls})
                          .LastInsertId();
        }

        // Keep the first row of each race still given, clearing its slots; delete the rest.
        const RecordTable entered =
            Select(cn,
                   QStringLiteral(
                       "SELECT rowid, Schedule FROM EntryList WHERE Entrant = ? ORDER BY rowid"),
                   {entrant});
        for (int row = 0; row < entered.Rows(); ++row) {
            const int race = ToLong(entered(1, row));
            bool given = false;
            for (int& slot : races)
                if (slot == race) {
                    // The loop does not stop at the first match, so a race given twice has both
                    // slots cleared and is not inserted again. Clearing also means that a second
                    // stored row for the same race finds no slot and is deleted.
                    slot = 0;
                    given = true;
                }
            if (!given)
                Execute(cn, QStringLiteral("DELETE FROM EntryList WHERE rowid = ?"),
                        {entered(0, row)});
        }

        // Add the races not yet entered, each once.
        std::set<int> added;
        // Slots at 0 are empty or already stored. The set's insert reports false for a repeated
        // race, which skips the second row.
        for (const int race : races)
            if (race > 0 && added.insert(race).second)
                Execute(cn,
                        QStringLiteral("INSERT INTO EntryList (Entrant, Schedule) VALUES (?, ?)"),
                        {entrant, race});

        sMsg = SetLastModified();
        // A slot is zeroed for the caller only if it named a race that was already stored. Newly
        // added races keep their number, and slots that were empty stay as they came.
        for (qsizetype i = 0; i < vRaces.size(); ++i)
            if (races[i] == 0 && SlotRace(vRaces[i]) > 0)
                vRaces[i] = 0;
    });
}

// An Id of 0 or less returns without a message, while a series without classes gives one, so a
// caller testing for an empty message sees a difference. In both cases vRecords is left as it was.
QString clResults::GetEntryClasses(int Id, RecordTable& vRecords)
{
    return Read("GetEntryClasses", [&](QString& sMsg) {
        if (Id <= 0)
            return;
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT Class.Id, Class.ClassName, 'C' AS Flag, HandicapType.Description
            FROM Class INNER JOIN HandicapType ON Class.HandicapType = HandicapType.Id
            WHERE Class.Series = ?
            ORDER BY Class.ClassName COLLATE UNOCASE, Class.Id)"),
                                  {Id});
        if (rows.Rows() == 0)
            sMsg = QStringLiteral("I-There are no classes in this series");
        else
            vRecords = std::move(rows);
    });
}

// The connection is made, and a failure shown, before any deletion starts. Results and race
// entries go before the entrant, so no step leaves one of them pointing at an entrant already
// deleted.
QString clResults::RemoveEntrant(const QVariant& Id)
{
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemoveEntrant", [&](QString&) {
        const int entrant = ToLong(Id);
        Execute(cn, QStringLiteral("DELETE FROM Results WHERE Entrant = ?"), {entrant});
        Execute(cn, QStringLiteral("DELETE FROM EntryList WHERE Entrant = ?"), {entrant});
        Execute(cn, QStringLiteral("DELETE FROM Entrant WHERE Id = ?"), {entrant});
    });
}
