// Result rows and class starts: the statuses, finding a boat in a race, one entrant's result,
// and the start of each class in a race.
#include <algorithm>

#include "Formats.h"
#include "OperationFrame.h"

namespace {
// Looks up and stores what belongs to one race: the list of statuses, an entrant found by typed
// sail number or boat name, that entrant's result, and the start row of each class. Each method
// passes its SQL as a lambda to Read or Write and returns the text it gets back, while rows travel
// through the vRecords argument. Results are keyed by race and entrant, starts by race and class.
// GetStartTimes creates the start rows that are missing; PutStartTime changes existing ones only,
// so the rows must be listed before a start can be saved.
bool IsAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, and GetBoatInRace would then
    // choose its query by them.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A typed penalty: empty is none (0), anything else must be a number.
double PenaltyValue(const QString& text)
{
    return text.isEmpty() ? 0.0 : ToDouble(text);
}

bool HoldsDate(const QVariant& cell)
{
    // The type of the cell decides, not its content: a text that looks like a date and an empty
    // QVariant() both give false.
    return cell.typeId() == QMetaType::QDateTime || cell.typeId() == QMetaType::QDate;
}
} // namespace

QString clResults::GetStatus(RecordTable& vRecords)
{
    return Read("GetStatus", [&](QString&) {
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT Id, Code, Description FROM Status ORDER BY Code COLLATE UNOCASE)"));
        // The check comes before the assignment, so vRecords keeps the caller's rows when there
        // are no statuses.
        if (rows.Rows() == 0)
            ThrowNoCurrentRecord();
        vRecords = rows;
    });
}

// The form of the typed text picks the column: "123" is compared with the numeric sail number,
// "GBR 123" with the full sail number, and "Swift" with the start of the boat name.
QString clResults::GetBoatInRace(int iSchedule, const QString& sSailNo, RecordTable& vRecords)
{
    // Set before anything can return early, so an empty or overlong sail number leaves this one
    // blank cell and not the rows of an earlier search.
    vRecords = RecordTable(1, 1);
    return Read("GetBoatInRace", [&](QString&) {
        if (sSailNo.isEmpty())
            return;
        const auto digits = std::count_if(sSailNo.begin(), sSailNo.end(), IsAsciiDigit);

        // Only entrants on the race's entry list that are in a class can be found.
        QString sql = QStringLiteral(R"(
            SELECT Entrant.Id, Boat.BoatName, Boat.FullSailNo, Class.ClassName
            FROM Entrant
            INNER JOIN Boat ON Boat.Id = Entrant.Boat
            INNER JOIN EntryList ON EntryList.Entrant = Entrant.Id
            INNER JOIN Class ON Class.Id = Entrant.Class
            WHERE EntryList.Schedule = ? AND )");
        // The SQL so far ends in AND, so each branch must add a condition with exactly one "?",
        // which takes key; the first "?" takes iSchedule.
        QVariant key = sSailNo;
        // The empty text has returned already, so equal counts mean at least one digit and no
        // other character.
        if (digits == sSailNo.size()) {
            bool ok = false;
            // The key becomes a number, so leading zeros do not matter: "007" looks for 7.
            key = sSailNo.toLongLong(&ok);
            if (!ok)
                return; // more digits than any sail number holds
            sql += QStringLiteral("Boat.SailNo = ? ORDER BY Boat.SailNo");
        } else if (digits > 0) {
            sql += QStringLiteral("Boat.FullSailNo = ? COLLATE UNOCASE "
                                  "ORDER BY Boat.FullSailNo COLLATE UNOCASE");
        } else {
            // The typed name is matched literally: "%" and "_" are no wildcards here.
            sql +=
                QStringLiteral("uprefix(Boat.BoatName, ?) ORDER BY Boat.BoatName COLLATE UNOCASE");
        }
        KeepRows(vRecords, Select(cn, sql, {iSchedule, key}));
    });
}

// iBoat is compared with Results.Entrant, so it takes an entrant's Id and not the Id of a boat.
QString clResults::GetResult(int iSchedule, int iBoat, RecordTable& vRecords)
{
    vRecords = RecordTable(7, 1);
    return Read("GetResult", [&](QString&) {
        // The lowest Id comes first, which is the same row that PutResult updates if an entrant
        // has more than one result in the race.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Id, FinishTime, Status, PenaltyMins, PenaltyPercent, PenaltyPoints, Notes
            FROM Results WHERE Schedule = ? AND Entrant = ? ORDER BY Id)"),
                                  {iSchedule, iBoat}));
    });
}

// ElapsedTime, CorrectedTime and Points are not among the fields written, so an update leaves
// their former values in place.
QString clResults::PutResult(int iSchedule, int iEntrant, const QString& sTime,
                             const QString& sDate, int iStatus, const QString& sMins,
                             const QString& sPercent, const QString& sPlaces, const QString& sNotes)
{
    return Write("PutResult", [&](QString& sMsg) {
        // Every value is converted before anything is written: a text that is no date or no
        // number fails the whole save.
        QVariant finish;
        // sTime is six characters without separators: "143005" is cut into "14:30:05" behind the
        // date. An empty time leaves finish null, and sDate is then not looked at.
        if (!sTime.isEmpty())
            finish = ToDateTime(sDate + " " + sTime.left(2) + ":" + sTime.mid(2, 2) + ":" +
                                sTime.right(2));
        const double mins = PenaltyValue(sMins);
        const double percent = PenaltyValue(sPercent);
        const double places = PenaltyValue(sPlaces);
        const QVariant notes = NullWhenEmpty(sNotes);

        const auto id = SelectValue(cn, QStringLiteral(R"(
            SELECT Id FROM Results WHERE Schedule = ? AND Entrant = ? ORDER BY Id LIMIT 1)"),
                                    {iSchedule, iEntrant});
        // The update goes by the row's own Id, so further results of the same entrant stay
        // untouched. The two value lists differ in order, and each must follow the question marks
        // of its own statement.
        if (id)
            Execute(cn, QStringLiteral(R"(
                UPDATE Results SET FinishTime = ?, Schedule = ?, Status = ?, PenaltyMins = ?,
                    PenaltyPercent = ?, PenaltyPoints = ?, Notes = ?
                WHERE Id = ?)"),
                    {finish, iSchedule, iStatus, mins, percent, places, notes, *id});
        else
            Execute(cn, QStringLiteral(R"(
                INSERT INTO Results (Entrant, FinishTime, Schedule, Status, PenaltyMins,
                    PenaltyPercent, PenaltyPoints, Notes)
                VALUES (?, ?, ?, ?, ?, ?, ?, ?))"),
                    {iEntrant, finish, iSchedule, iStatus, mins, percent, places, notes});
        sMsg = SetLastModified();
    });
}

QString clResults::GetStartTimes(int iSeries, int iRace, RecordTable& vRecords)
{
    // This runs under Write because it may insert start rows. The lambda's own vRecords parameter
    // hides the outer one, so the rows go into the table that Write hands in.
    return Write("GetStartTimes", std::tie(vRecords), [&](QString& sMsg, auto& vRecords) {
        QString sTopNote, sFootnote;
        sMsg = GetSetting(QStringLiteral("Comment"), sTopNote);
        if (sMsg.isEmpty())
            sMsg = GetSetting(QStringLiteral("Footnote"), sFootnote);
        // Both texts must be read before the insert, since they are stored in the new rows; a
        // message from either setting ends the call with no row added.
        if (!sMsg.isEmpty())
            return;

        // Classes added to the series since the last call get their start row now, with the
        // report texts of this moment as their notes.
        Execute(cn, QStringLiteral(R"(
            INSERT INTO Start (Schedule, Class, StartTime, TopNote, Footnote)
            SELECT ?, Class.Id, NULL, ?, ? FROM Class
            WHERE Class.Series = ?
              AND NOT EXISTS (SELECT 1 FROM Start
                              WHERE Start.Class = Class.Id AND Start.Schedule = ?)
            ORDER BY Class.Id)"),
                {iRace, NullWhenEmpty(sTopNote), NullWhenEmpty(sFootnote), iSeries, iRace});

        // Read after the insert, so new rows are included, with a null StartTime. RaceId is the Id
        // of the start row, the one PutStartTime expects, while the race itself is in the Schedule
        // column.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Class.Series, Class.Id AS ClassId, Start.Id AS RaceId, Class.ClassName,
                   Start.StartTime, Start.Schedule, Start.TopNote, Start.Footnote,
                   Schedule.RaceDate
            FROM Class
            INNER JOIN Start ON Start.Class = Class.Id
            INNER JOIN Schedule ON Schedule.Id = Start.Schedule
            WHERE Class.Series = ? AND Start.Schedule = ?
            ORDER BY Class.ClassName COLLATE UNOCASE)"),
                                  {iSeries, iRace}));
    });
}

QString clResults::GetStartTimeForEntrant(int Schedule, int Entrant, RecordTable& vRecords)
{
    vRecords = RecordTable(4, 1);
    return Read("GetStartTimeForEntrant", [&](QString&) {
        // The values are given in the order of the WHERE clause, entrant first, which is the
        // reverse of the method's parameters.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Class.ClassName, Start.StartTime, Start.Schedule, Start.Id
            FROM Entrant
            INNER JOIN Class ON Class.Id = Entrant.Class
            INNER JOIN Start ON Start.Class = Class.Id
            WHERE Entrant.Id = ? AND Start.Schedule = ?
            ORDER BY Start.Id)"),
                                  {Entrant, Schedule}));
        // Column 1 is the start time. A start row with a null time and a missing start row both go
        // on to the second query, which returns the same four columns, so the caller's column
        // numbers hold.
        if (HoldsDate(vRecords(1, 0)))
            return;

        // No start time yet: the class name alone, for the message that names the class.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Class.ClassName, '', '', 0
            FROM Entrant INNER JOIN Class ON Class.Id = Entrant.Class
            WHERE Entrant.Id = ?)"),
                                  {Entrant}));
    });
}

QString clResults::PutStartTime(int Id, const QVariant& StartTime, const QString& sComments,
                                const QString& sFootNote)
{
    return Write("PutStartTime", [&](QString& sMsg) {
        // A null StartTime clears the stored time; any other value is converted before the update
        // runs.
        const QVariant start = StartTime.isNull() ? QVariant() : QVariant(ToDateTime(StartTime));
        const int changed =
            Execute(cn, QStringLiteral(R"(
            UPDATE Start SET StartTime = ?, TopNote = ?, Footnote = ? WHERE Id = ?)"),
                    {start, NullWhenEmpty(sComments), NullWhenEmpty(sFootNote), Id});
        // An UPDATE also counts rows whose values stay the same, so zero means that no start row
        // has this Id.
        if (changed == 0)
            ThrowNoCurrentRecord();
        sMsg = SetLastModified();
    });
}

// Id carries a boat's Id in and an entrant's Id out, or 0 when the boat is not entered in the
// series. Found is written only when an entrant exists and otherwise keeps the caller's value.
QString clResults::CheckResults(int SeriesId, int& Id, bool& Found)
{
    return Read("CheckResults", [&](QString&) {
        // The LEFT JOIN keeps an entrant without results, with a null second column. One row is
        // enough, because an entrant's joined rows are either all with a result or a single one
        // without.
        SqlQuery query(cn, QStringLiteral(R"(
            SELECT Entrant.Id, Results.Entrant
            FROM Entrant LEFT JOIN Results ON Results.Entrant = Entrant.Id
            WHERE Entrant.Series = ? AND Entrant.Boat = ?
            ORDER BY Entrant.Id LIMIT 1)"));
        query.Exec({SeriesId, Id});
        if (!query.Next()) {
            Id = 0;
            return;
        }
        Id = query.Value(0).toInt();
        Found = !query.Value(1).isNull();
    });
}
