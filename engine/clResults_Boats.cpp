// Boats and boat models.
#include <cmath>

#include "Formats.h"
#include "OperationFrame.h"

namespace {
// The numeric sail number: the digits of the full sail number, in order, read as a number
// (0 without digits). Too many digits overflow, so such a boat cannot be saved.
int SailNumber(const QString& sSailNo)
{
    // The digits run together across whatever separates them: "GBR 1234T" gives 1234 and "K-12/7"
    // gives 127. The test covers ASCII digits only, so digits of other scripts are dropped like
    // letters.
    QString digits;
    for (const QChar c : sSailNo)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits.isEmpty() ? 0 : ToLong(digits);
}

// Passes a finite value through unchanged, zero and negative ones included. NaN and the infinities
// end the save with a message in which the word given as what names the field.
double Metres(double value, const char* what)
{
    if (!std::isfinite(value))
        ThrowTypeMismatch(QStringLiteral("the %1 is not a number").arg(QLatin1String(what)));
    return value;
}
} // namespace

// The column name is put into the SQL text because a placeholder can stand only for a value, so
// entrantColumn must be a literal from the code that names a column of Entrant; id is bound.
// Grouping is by title, so two entered series with the same title share one row that holds the
// earlier of their first race dates.
RecordTable clResults::SeriesEntered(const char* entrantColumn, int id)
{
    RecordTable rows = Select(cn,
                              QStringLiteral(R"(
        SELECT MIN(Schedule.RaceDate) AS SeriesDate, Series.Title
        FROM Entrant
        JOIN Series ON Series.Id = Entrant.Series
        LEFT JOIN Schedule ON Schedule.Series = Series.Id
        WHERE Entrant.%1 = ?
        GROUP BY Series.Title COLLATE UNOCASE
        ORDER BY SeriesDate DESC, Series.Title COLLATE UNOCASE)")
                                  .arg(QLatin1String(entrantColumn)),
                              {id});
    // Index 0 is the SeriesDate column, so it has to follow if the SELECT list is reordered.
    TypeAsDates(rows, 0);
    return rows;
}

// The left join keeps a boat whose BoatType matches no model; its Model cell is then null.
QString clResults::GetBoats(RecordTable& vRecords)
{
    return Read("GetBoats", [&](QString&) {
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Boat.Id, Boat.BoatName, BoatType.Model, Boat.FullSailNo, Boat.SailNo
            FROM Boat LEFT JOIN BoatType ON BoatType.Id = Boat.BoatType
            ORDER BY Boat.BoatName COLLATE UNOCASE, BoatType.Model COLLATE UNOCASE, Boat.SailNo)")));
    });
}

QString clResults::GetModels(RecordTable& vRecords)
{
    return Read("GetModels", [&](QString&) {
        // The rows go into a local table first and are moved out only after the check, so the
        // throw leaves vRecords as the caller passed it. The two detail reads below work the same
        // way.
        RecordTable rows = Select(
            cn,
            QStringLiteral("SELECT Id, Model, Draft FROM BoatType ORDER BY Model COLLATE UNOCASE"));
        if (rows.Rows() == 0)
            ThrowNoCurrentRecord();
        vRecords = std::move(rows);
    });
}

QString clResults::GetModelDetails(int Id, RecordTable& vRecords)
{
    return Read("GetModelDetails", [&](QString&) {
        RecordTable rows =
            Select(cn, QStringLiteral("SELECT Model, LOA, Draft FROM BoatType WHERE Id = ?"), {Id});
        if (rows.Rows() == 0)
            ThrowNoCurrentRecord();
        vRecords = std::move(rows);
    });
}

QString clResults::GetBoatDetails(int Id, RecordTable& vRecords)
{
    return Read("GetBoatDetails", [&](QString&) {
        // BoatType and Owner come back as keys, the same values that PutBoatDetails takes as
        // iModel and iOwner.
        RecordTable rows = Select(
            cn,
            QStringLiteral("SELECT BoatName, BoatType, FullSailNo, Owner FROM Boat WHERE Id = ?"),
            {Id});
        if (rows.Rows() == 0)
            ThrowNoCurrentRecord();
        vRecords = std::move(rows);
    });
}

QString clResults::GetSeriesForBoat(int Id, RecordTable& vRecords)
{
    return Read("GetSeriesForBoat",
                [&](QString&) { KeepRows(vRecords, SeriesEntered("Boat", Id)); });
}

QString clResults::GetBoatsOfModel(int Id, RecordTable& vRecords)
{
    return Read("GetBoatsOfModel", [&](QString&) {
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT BoatName, FullSailNo FROM Boat WHERE BoatType = ?
            ORDER BY BoatName COLLATE UNOCASE, FullSailNo COLLATE UNOCASE)"),
                                  {Id}));
    });
}

QString clResults::FindBoat(const QString& SailNo, RecordTable& vRecords)
{
    // The caller tests row 0 for an Id above 0, so nothing found (or no connection) is one
    // empty cell.
    vRecords = RecordTable(1, 1);
    return Read("FindBoat", [&](QString&) {
        // The full sail number is compared as a whole, so "1234" does not find "GBR 1234". When
        // several boats share one, the lowest Id is in row 0, the row the caller tests.
        KeepRows(vRecords,
                 Select(cn,
                        QStringLiteral(
                            "SELECT Id FROM Boat WHERE FullSailNo = ? COLLATE UNOCASE ORDER BY Id"),
                        {SailNo}));
    });
}

QString clResults::PutBoatDetails(int& Id, const QString& sName, const QString& sSailNo, int iModel,
                                  int iOwner)
{
    return Write("PutBoatDetails", std::tie(Id), [&](QString& sMsg, auto& Id) {
        // The order matches the placeholders of both statements below; the update appends Id for
        // its WHERE clause. SailNo is derived here from the same text as FullSailNo, which keeps
        // the two columns in step.
        std::vector<QVariant> values = {StoredText(sName), StoredText(sSailNo), SailNumber(sSailNo),
                                        iModel, iOwner};
        if (Id == 0) {
            Id = SqlQuery(cn, QStringLiteral(R"(
                INSERT INTO Boat (BoatName, FullSailNo, SailNo, BoatType, Owner)
                VALUES (?, ?, ?, ?, ?))"))
                     .Exec(values)
                     .LastInsertId();
        } else {
            values.push_back(Id);
            SqlQuery update(cn, QStringLiteral(R"(
                UPDATE Boat SET BoatName = ?, FullSailNo = ?, SailNo = ?, BoatType = ?, Owner = ?
                WHERE Id = ?)"));
            // No row changed means that Id names no boat. The throw abandons the transaction, so
            // nothing is stored.
            if (update.Exec(values).RowsAffected() == 0)
                ThrowNoCurrentRecord();
        }
        // This runs inside the same transaction, so a "C-" text from it also undoes the boat's
        // row.
        sMsg = SetLastModified();
    });
}

QString clResults::PutModelDetails(int& Id, const QString& sModel, double dLOA, double dDraft)
{
    return Write("PutModelDetails", std::tie(Id), [&](QString& sMsg, auto& Id) {
        const QVariant model = StoredText(sModel);
        // Both measurements are checked before any statement runs.
        const double loa = Metres(dLOA, "length");
        const double draft = Metres(dDraft, "draft");
        // New is -1 here, not 0 as for boats: an Id of 0 is taken as a key and goes to the update,
        // which throws if no model has it.
        if (Id == -1) {
            Id = SqlQuery(cn, QStringLiteral(
                                  "INSERT INTO BoatType (Model, LOA, Draft) VALUES (?, ?, ?)"))
                     .Exec({model, loa, draft})
                     .LastInsertId();
        } else if (Execute(cn,
                           QStringLiteral(
                               "UPDATE BoatType SET Model = ?, LOA = ?, Draft = ? WHERE Id = ?"),
                           {model, loa, draft, Id}) == 0) {
            ThrowNoCurrentRecord();
        }
        sMsg = SetLastModified();
    });
}

QString clResults::RemoveBoat(const QVariant& Id)
{
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemoveBoat", [&](QString&) {
        const int boat = ToLong(Id);
        // The boat and its handicaps go in one transaction, so a failure in the second delete
        // brings the boat back. The row counts are not read, so an Id without a boat is no error.
        Execute(cn, QStringLiteral("DELETE FROM Boat WHERE Id = ?"), {boat});
        Execute(cn, QStringLiteral("DELETE FROM Handicap WHERE Boat = ?"), {boat});
    });
}

QString clResults::RemoveModel(const QVariant& Id)
{
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemoveModel", [&](QString&) {
        Execute(cn, QStringLiteral("DELETE FROM BoatType WHERE Id = ?"), {ToLong(Id)});
    });
}
