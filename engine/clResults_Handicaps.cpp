// Handicaps of boats and the handicap types (handicap systems).
#include "Formats.h"
#include "OperationFrame.h"

// Reads, stores and revises the handicaps of boats, lists the handicap types, and finds the boats,
// series and classes that use a type. The sign of a handicap Id carries the mode, and
// GetHandicapDetail and PutHandicapDetails must agree on it: a positive Id edits that row, zero
// adds one, and a negative Id revises the row whose Id is its absolute value. Queries run as
// bodies handed to Read and changes as bodies handed to Write, under the name of the method.
QString clResults::GetHandicapDetail(int Id, RecordTable& vRecords)
{
    return Read("GetHandicapDetail", [&](QString&) {
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT HandicapType, Handicap, EffectiveFrom, Expires FROM Handicap WHERE Id = ?)"),
                                  {qAbs(qint64(Id))});
        // When no row matches, one blank row of four columns takes its place, so that the dates
        // below have a row to go into. A positive Id that matches nothing gives blanks too, not a
        // message.
        if (rows.Rows() == 0)
            rows = RecordTable(4, 1);
        // A new or revised handicap is offered from today until the end of the year, in the
        // form in which the dialog shows the dates for editing.
        if (Id <= 0) {
            const QDate today = QDate::currentDate();
            rows(2, 0) = FormatShortDate(today);
            rows(3, 0) = FormatShortDate(QDate(today.year(), 12, 31));
        }
        vRecords = std::move(rows);
    });
}

QString clResults::GetHandicaps(int Id, RecordTable& vRecords)
{
    return Read("GetHandicaps", [&](QString&) {
        // Of two handicaps of a type with the same start, the later expiry comes first and one
        // without an expiry last, as SQLite sorts null lowest.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Handicap.Id, HandicapType.Description, Handicap.Handicap,
                   Handicap.EffectiveFrom, Handicap.Expires
            FROM Handicap JOIN HandicapType ON HandicapType.Id = Handicap.HandicapType
            WHERE Handicap.Boat = ?
            ORDER BY HandicapType.Description COLLATE UNOCASE, Handicap.EffectiveFrom DESC,
                     Handicap.Expires DESC)"),
                                  {Id}));
    });
}

QString clResults::GetHandicapTypes(RecordTable& vRecords)
{
    return Read("GetHandicapTypes", [&](QString&) {
        KeepRows(vRecords, Select(cn, QStringLiteral("SELECT Id, Description FROM HandicapType "
                                                     "ORDER BY Description COLLATE UNOCASE")));
    });
}

QString clResults::GetBoatsUsingHandicap(int Id, RecordTable& vRecords)
{
    return Read("GetBoatsUsingHandicap", [&](QString&) {
        // No date is tested, so an expired handicap counts as use too. Grouping by name lists a
        // boat with several handicaps of the type once, and folds boats of the same name into one
        // line.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Boat.BoatName
            FROM Boat JOIN Handicap ON Handicap.Boat = Boat.Id
            WHERE Handicap.HandicapType = ?
            GROUP BY Boat.BoatName COLLATE UNOCASE
            ORDER BY Boat.BoatName COLLATE UNOCASE)"),
                                  {Id}));
    });
}

QString clResults::GetSeriesUsingHandicap(int Id, RecordTable& vRecords)
{
    return Read("GetSeriesUsingHandicap", [&](QString&) {
        // The left join keeps a series that has no races yet, with a null date. Grouping by
        // Series.Id lists a series once however many of its classes use the type.
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT Series.Title, MIN(Schedule.RaceDate) AS SeriesDate
            FROM Series
            JOIN Class ON Class.Series = Series.Id
            LEFT JOIN Schedule ON Schedule.Series = Series.Id
            WHERE Class.HandicapType = ?
            GROUP BY Series.Id
            ORDER BY Series.Title COLLATE UNOCASE, SeriesDate)"),
                                  {Id});
        TypeAsDates(rows, 1);
        KeepRows(vRecords, std::move(rows));
    });
}

QString clResults::GetClassesUsingHandicap(int Id, RecordTable& vRecords)
{
    return Read("GetClassesUsingHandicap", [&](QString&) {
        // The join to Schedule yields a row per race; grouping by Class.Id folds them into one row
        // per class, dated by the earliest race of its series.
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT Series.Title, MIN(Schedule.RaceDate) AS SeriesDate, Class.ClassName
            FROM Class
            JOIN Series ON Series.Id = Class.Series
            JOIN Schedule ON Schedule.Series = Series.Id
            WHERE Class.HandicapType = ?
            GROUP BY Class.Id
            ORDER BY Series.Title COLLATE UNOCASE, SeriesDate, Class.ClassName COLLATE UNOCASE)"),
                                  {Id});
        TypeAsDates(rows, 1);
        KeepRows(vRecords, std::move(rows));
    });
}

// With Id -7 and a start of 1 May, a new row is inserted and row 7 then expires on 30 April.
QString clResults::PutHandicapDetails(int Id, int iBoat, short iType, const QString& sValue,
                                      const QString& sStart, const QString& sExpire)
{
    return Write("PutHandicapDetails", [&](QString& sMsg) {
        const double value = ToDouble(sValue);
        const QDate start = ToDate(sStart);
        // An empty text is stored as null, a handicap without an end.
        const QVariant expires = sExpire.isEmpty() ? QVariant() : QVariant(ToDate(sExpire));
        const QDateTime now = QDateTime::currentDateTime();
        // The order must match the placeholders of both statements below; the update takes the Id
        // as a seventh value.
        std::vector<QVariant> values = {int(iType), iBoat, value, start, expires, now};
        if (Id > 0) {
            values.push_back(Id);
            SqlQuery update(cn, QStringLiteral(R"(
                UPDATE Handicap SET HandicapType = ?, Boat = ?, Handicap = ?, EffectiveFrom = ?,
                    Expires = ?, ModifyDate = ?
                WHERE Id = ?)"));
            if (update.Exec(values).RowsAffected() == 0)
                ThrowNoCurrentRecord();
        } else {
            SqlQuery(cn, QStringLiteral(R"(
                INSERT INTO Handicap (HandicapType, Boat, Handicap, EffectiveFrom, Expires,
                    ModifyDate)
                VALUES (?, ?, ?, ?, ?, ?))"))
                .Exec(values);
        }
        // A revise: the old handicap ends the day before the new one starts, whatever it held.
        if (Id < 0 &&
            Execute(cn,
                    QStringLiteral("UPDATE Handicap SET Expires = ?, ModifyDate = ? WHERE Id = ?"),
                    {start.addDays(-1), now, -qint64(Id)}) == 0)
            ThrowNoCurrentRecord();
        sMsg = SetLastModified();
    });
}

QString clResults::RemoveHandicapType(const QVariant& Id)
{
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemoveHandicapType", [&](QString&) {
        // The number of deleted rows is not checked, so an Id that matches nothing passes
        // silently.
        Execute(cn, QStringLiteral("DELETE FROM HandicapType WHERE Id = ?"), {ToLong(Id)});
    });
}
