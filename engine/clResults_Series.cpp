// Racing series, their class splits and their scheduled races.
#include "Formats.h"
#include "OperationFrame.h"

namespace {
// Saving a row that is not there fails as setting its first field would.
void UpdateRow(const Connection& cn, const QString& sql, std::initializer_list<QVariant> values)
{
    // A count of zero means no row has that Id, for example one deleted while its dialog was open.
    // The throw leaves the calling lambda at once, so the SetLastModified after it in each caller
    // is not reached.
    if (Execute(cn, sql, values) == 0)
        ThrowNoCurrentRecord();
}

} // namespace

// The caller reads the columns by position, in the order of the SELECT: title 0, subseries title
// 1, scoring 2, discards 3. A series that is not there is an error here, whereas GetClassDetails
// and GetRaceDetails make no such check.
QString clResults::GetSeriesDetails(const QVariant& Id, RecordTable& vRecords)
{
    return Read("GetSeriesDetails", [&](QString&) {
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT Title, SubseriesTitle, Scoring, Discards FROM Series WHERE Id = ?)"),
                                  {ToLong(Id)});
        if (rows.Rows() == 0)
            ThrowNoCurrentRecord();
        // The rows are handed over only after the check, so a failed read leaves the caller's
        // table as it was.
        vRecords = std::move(rows);
    });
}

// A class whose handicap type has no row in HandicapType drops out through the inner join. Within
// one class name and type the higher minimum comes first, so a split at 1.050 is listed before one
// at 0.950, and the Id settles ties to keep the order stable.
QString clResults::GetClassSplits(RecordTable& vRecords, const QVariant& Id)
{
    return Read("GetClassSplits", [&](QString&) {
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Class.Id, HandicapType.Description, Class.ClassName, Class.MinTCF
            FROM Class INNER JOIN HandicapType ON Class.HandicapType = HandicapType.Id
            WHERE Class.Series = ?
            ORDER BY Class.ClassName COLLATE UNOCASE, HandicapType.Description COLLATE UNOCASE,
                     Class.MinTCF DESC, Class.Id)"),
                                  {ToLong(Id)}));
    });
}

// frmClassDetail::Form_Load reads these columns by position: type 0, name 1, minimum 2. An unknown
// Id throws nothing here, so the caller has to test for rows itself.
QString clResults::GetClassDetails(int Id, RecordTable& vRecords)
{
    return Read("GetClassDetails", [&](QString&) {
        KeepRows(
            vRecords,
            Select(cn,
                   QStringLiteral("SELECT HandicapType, ClassName, MinTCF FROM Class WHERE Id = ?"),
                   {Id}));
    });
}

QString clResults::GetRaceDetails(int Id, RecordTable& vRecords)
{
    return Read("GetRaceDetails", [&](QString&) {
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT RaceName, RaceDate, InSubSeries, Reference FROM Schedule WHERE Id = ?)"),
                                  {Id}));
    });
}

// An Id of 0 inserts a series and receives the new row's Id; any other value updates that row and
// fails if it is gone. Inside the lambda, Id is the lambda's own parameter, which hides the
// method's argument.
QString clResults::PutSeriesDetails(int& Id, const QString& sTitle, const QString& SubTitle,
                                    int Scoring, const QString& Discards)
{
    return Write("PutSeriesDetails", std::tie(Id), [&](QString& sMsg, auto& Id) {
        // Converted ahead of both statements, so a text that fails to convert stops the save
        // before a row is touched.
        const int discards = ToLong(Discards);
        if (Id == 0) {
            SqlQuery insert(cn, QStringLiteral(R"(
                INSERT INTO Series (Title, SubseriesTitle, Scoring, Discards) VALUES (?, ?, ?, ?))"));
            Id = insert.Exec({sTitle, SubTitle, Scoring, discards}).LastInsertId();
        } else {
            UpdateRow(cn, QStringLiteral(R"(
                UPDATE Series SET Title = ?, SubseriesTitle = ?, Scoring = ?, Discards = ?
                WHERE Id = ?)"),
                      {sTitle, SubTitle, Scoring, discards, Id});
        }
        sMsg = SetLastModified();
    });
}

// Id comes by value, so after an insert the caller is not told the new Id and has to read the
// class list again to see the row.
QString clResults::PutClassDetails(int Id, int iSeries, const QString& sTitle,
                                   const QString& sValue, int iType)
{
    return Write("PutClassDetails", [&](QString& sMsg) {
        // A blank minimum is stored as null, not as 0, so the class dialog can show it blank
        // again; "1.025" is stored as the number 1.025.
        const QVariant minTcf = sValue.isEmpty() ? QVariant() : QVariant(ToDouble(sValue));
        if (Id == 0)
            Execute(cn, QStringLiteral(R"(
                INSERT INTO Class (HandicapType, Series, MinTCF, ClassName) VALUES (?, ?, ?, ?))"),
                    {iType, iSeries, minTcf, sTitle});
        else
            UpdateRow(cn, QStringLiteral(R"(
                UPDATE Class SET HandicapType = ?, Series = ?, MinTCF = ?, ClassName = ?
                WHERE Id = ?)"),
                      {iType, iSeries, minTcf, sTitle, Id});
        sMsg = SetLastModified();
    });
}

QString clResults::PutScheduleDetails(QVariant& Id, const QVariant& iSeries, const QVariant& tTitle,
                                      const QVariant& tDate, const QVariant& cSubseries,
                                      const QVariant& tRaceRef)
{
    return Write("PutScheduleDetails", std::tie(Id), [&](QString& sMsg, auto& Id) {
        // Every value is converted before anything is written: a date text that is no date
        // stores nothing.
        int row = ToLong(Id);
        // The order follows the placeholders of both statements below, which share these five
        // values; the update adds the row Id as a sixth. An empty race reference is stored as
        // null.
        const QVariant values[] = {ToLong(iSeries), ToText(tTitle), ToDate(tDate),
                                   ToBool(cSubseries), NullWhenEmpty(ToText(tRaceRef))};
        if (row == 0) {
            SqlQuery insert(cn, QStringLiteral(R"(
                INSERT INTO Schedule (Series, RaceName, RaceDate, InSubSeries, Reference)
                VALUES (?, ?, ?, ?, ?))"));
            row =
                insert.Exec({values[0], values[1], values[2], values[3], values[4]}).LastInsertId();
        } else {
            UpdateRow(cn, QStringLiteral(R"(
                UPDATE Schedule SET Series = ?, RaceName = ?, RaceDate = ?, InSubSeries = ?,
                                    Reference = ?
                WHERE Id = ?)"),
                      {values[0], values[1], values[2], values[3], values[4], row});
        }
        sMsg = SetLastModified();
        // Id is assigned last, so an insert or update that throws never reaches this line.
        Id = row;
    });
}

QString clResults::RemoveClass(const QVariant& Id)
{
    return Write("RemoveClass", [&](QString& sMsg) {
        const int cls = ToLong(Id);
        // A count(*) query gives one row even when nothing matches, so there is a value to
        // dereference.
        if (SelectValue(cn, QStringLiteral("SELECT count(*) FROM Entrant WHERE Class = ?"), {cls})
                ->toInt() > 0) {
            sMsg = QStringLiteral(
                "E-It is not possible to remove this class as there are boats entered in it.");
            return;
        }
        // The number of deleted rows is not looked at: removing a class that is already gone is no
        // error, unlike updating one.
        Execute(cn, QStringLiteral("DELETE FROM Class WHERE Id = ?"), {cls});
    });
}

// Works like RemoveClass, with the entry list as the guard: one boat entered in the race is enough
// to keep it, and the user gets the message instead.
QString clResults::RemoveSchedule(const QVariant& Id)
{
    return Write("RemoveSchedule", [&](QString& sMsg) {
        const int race = ToLong(Id);
        if (SelectValue(cn, QStringLiteral("SELECT count(*) FROM EntryList WHERE Schedule = ?"),
                        {race})
                ->toInt() > 0) {
            sMsg = QStringLiteral("E-It is not possible to remove this scheduled race as there "
                                  "are boats entered in it.");
            return;
        }
        Execute(cn, QStringLiteral("DELETE FROM Schedule WHERE Id = ?"), {race});
    });
}

QString clResults::RemoveSeries(const QVariant& Id)
{
    // The connection is made before the delete is tried; if that fails, its message is returned
    // and no statement runs.
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemoveSeries", [&](QString&) {
        Execute(cn, QStringLiteral("DELETE FROM Series WHERE Id = ?"), {ToLong(Id)});
    });
}
