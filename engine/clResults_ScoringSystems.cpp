// Scoring systems (15 Points rows each) and discard systems (5 Discards rows each): listing,
// reading, saving and removing them.
#include "Formats.h"
#include "OperationFrame.h"

namespace {
// Reads that need rows: an empty result is a failure, not an empty list.
RecordTable SelectRequired(const Connection& cn, const QString& sql,
                           std::initializer_list<QVariant> values = {})
{
    RecordTable rows = Select(cn, sql, values);
    if (rows.Rows() == 0)
        ThrowNoCurrentRecord();
    return rows;
}

// The series of a scoring or discard system, one row per title with its earliest race date
// (empty while none has a race).
RecordTable SeriesUsing(const Connection& cn, const QString& column, int Id)
{
    RecordTable rows = Select(cn,
                              QStringLiteral(R"(
        SELECT Series.Title, MIN(Schedule.RaceDate) AS SeriesDate
        FROM Series LEFT JOIN Schedule ON Schedule.Series = Series.Id
        WHERE Series.%1 = ?
        GROUP BY Series.Title COLLATE UNOCASE
        ORDER BY Series.Title COLLATE UNOCASE, SeriesDate)")
                                  .arg(column),
                              {Id});
    TypeAsDates(rows, 1);
    return rows;
}

// The Id of the system to save under sName in `table` (Scoring or DiscardSystem): the row
// that has the name, else the row Id (a rename), else a new row. Writes the name. Nothing
// when another row already has the name.
std::optional<int> SaveSystemName(const Connection& cn, const QString& table, int Id,
                                  const QString& sName)
{
    const auto named = SelectValue(cn,
                                   QStringLiteral(R"(
        SELECT Id FROM %1 WHERE Description = ? COLLATE UNOCASE ORDER BY Id LIMIT 1)")
                                       .arg(table),
                                   {sName});
    if (named && named->toInt() != Id)
        return std::nullopt;
    if (!named &&
        !SelectValue(cn, QStringLiteral("SELECT Id FROM %1 WHERE Id = ?").arg(table), {Id})) {
        SqlQuery insert(cn, QStringLiteral("INSERT INTO %1 (Description) VALUES (?)").arg(table));
        return insert.Exec({sName}).LastInsertId();
    }
    Execute(cn, QStringLiteral("UPDATE %1 SET Description = ? WHERE Id = ?").arg(table),
            {sName, Id});
    return Id;
}

struct PointsRow
{
    QVariant place, status, base, value, minValue;
};

// The 15 Points rows in the order Status, Place: statuses 1 to 8 (each with the values of its
// group), then places 1 to 7. Fields a row does not use are null.
std::array<PointsRow, 15> PointsLayout(int Base, int BaseDSQ, int BaseDNC,
                                       const std::array<QVariant, 13>& Points)
{
    std::array<double, 13> p{};
    for (int k = 0; k < 13; ++k)
        p[k] = ToDouble(Points[k]);

    std::array<PointsRow, 15> rows;
    for (int status = 1; status <= 8; ++status) {
        PointsRow& row = rows[status - 1];
        row.status = status;
        if (status == 2) {
            row.base = BaseDNC;
            row.value = p[9];
            row.minValue = p[12];
        } else if (status == 1 || status == 3 || status == 6) {
            row.base = BaseDSQ;
            row.value = p[8];
            row.minValue = p[11];
        } else {
            row.base = Base;
            row.value = p[7];
            row.minValue = p[10];
        }
    }
    for (int place = 1; place <= 7; ++place) {
        PointsRow& row = rows[place + 7];
        row.place = place;
        row.status = 9;
        row.value = p[place - 1];
    }
    return rows;
}

QVariant NumberOrNull(const QString& text)
{
    return IsNumeric(text) ? QVariant(ToDouble(text)) : QVariant();
}
} // namespace

QString clResults::GetScoring(RecordTable& vRecords)
{
    return Read("GetScoring", [&](QString&) {
        vRecords = SelectRequired(cn, QStringLiteral(R"(
            SELECT Id, Description FROM Scoring ORDER BY Description COLLATE UNOCASE)"));
    });
}

QString clResults::GetDiscards(RecordTable& vRecords)
{
    return Read("GetDiscards", [&](QString&) {
        vRecords = SelectRequired(cn, QStringLiteral(R"(
            SELECT Id, Description FROM DiscardSystem ORDER BY Description COLLATE UNOCASE)"));
    });
}

QString clResults::GetScoringDetail(int Id, RecordTable& vRecords)
{
    return Read("GetScoringDetail", [&](QString&) {
        vRecords = SelectRequired(cn, QStringLiteral(R"(
            SELECT Status, Place, Base, Value, MinValue FROM Points
            WHERE Scoring = ? ORDER BY Status, Place, rowid)"),
                                  {Id});
    });
}

QString clResults::GetDiscardDetail(int Id, RecordTable& vRecords)
{
    return Read("GetDiscardDetail", [&](QString&) {
        vRecords = SelectRequired(cn, QStringLiteral(R"(
            SELECT RacesRun, Discards FROM Discards
            WHERE DiscardSystem = ? ORDER BY (RacesRun IS NULL), RacesRun, rowid)"),
                                  {Id});
    });
}

QString clResults::GetSeriesUsingScoring(int Id, RecordTable& vRecords)
{
    return Read("GetSeriesUsingScoring", [&](QString&) {
        KeepRows(vRecords, SeriesUsing(cn, QStringLiteral("Scoring"), Id));
    });
}

QString clResults::GetSeriesUsingDiscard(int Id, RecordTable& vRecords)
{
    return Read("GetSeriesUsingDiscard", [&](QString&) {
        KeepRows(vRecords, SeriesUsing(cn, QStringLiteral("Discards"), Id));
    });
}

QString clResults::PutScoring(int ScoringId, const QString& sScoring, int DiscardsId,
                              const QString& sDiscards, int Base, int BaseDSQ, int BaseDNC,
                              const std::array<QVariant, 13>& Points,
                              const std::array<std::array<QString, 5>, 2>& Scoring)
{
    return Write("PutScoring", [&](QString& sMsg) {
        const auto scoring = SaveSystemName(cn, QStringLiteral("Scoring"), ScoringId, sScoring);
        if (!scoring) {
            sMsg = "E-Another scoring system named '" + sScoring + "' already exists";
            return;
        }

        // The rows are rewritten in place by position, missing ones added. They are walked by
        // the Id saved, so that a new system never takes over rows left by a removed one.
        const auto layout = PointsLayout(Base, BaseDSQ, BaseDNC, Points);
        const RecordTable points = Select(cn, QStringLiteral(R"(
            SELECT rowid FROM Points WHERE Scoring = ? ORDER BY Status, Place, rowid)"),
                                          {*scoring});
        for (int i = 0; i < 15; ++i) {
            const PointsRow& row = layout[i];
            if (i < points.Rows())
                Execute(cn, QStringLiteral(R"(
                    UPDATE Points SET Place = ?, Status = ?, Base = ?, Value = ?, MinValue = ?
                    WHERE rowid = ?)"),
                        {row.place, row.status, row.base, row.value, row.minValue, points(0, i)});
            else
                Execute(cn, QStringLiteral(R"(
                    INSERT INTO Points (Scoring, Place, Status, Base, Value, MinValue)
                    VALUES (?, ?, ?, ?, ?, ?))"),
                        {*scoring, row.place, row.status, row.base, row.value, row.minValue});
        }

        // A clash of the discard name leaves the scoring system saved.
        const auto discards =
            SaveSystemName(cn, QStringLiteral("DiscardSystem"), DiscardsId, sDiscards);
        if (!discards) {
            sMsg = "E-Another discard system named '" + sDiscards + "' already exists";
            return;
        }
        const RecordTable steps = Select(cn, QStringLiteral(R"(
            SELECT rowid FROM Discards WHERE DiscardSystem = ? ORDER BY rowid)"),
                                         {*discards});
        for (int i = 0; i < 5; ++i) {
            const QVariant racesRun = NumberOrNull(Scoring[0][i]);
            const QVariant discarded = NumberOrNull(Scoring[1][i]);
            if (i < steps.Rows())
                Execute(cn, QStringLiteral(R"(
                    UPDATE Discards SET RacesRun = ?, Discards = ? WHERE rowid = ?)"),
                        {racesRun, discarded, steps(0, i)});
            else
                Execute(cn, QStringLiteral(R"(
                    INSERT INTO Discards (DiscardSystem, RacesRun, Discards) VALUES (?, ?, ?))"),
                        {*discards, racesRun, discarded});
        }
        sMsg = SetLastModified();
    });
}

// A removed system's Points or Discards rows stay behind; no query reaches them again.
QString clResults::RemoveScoring(const QVariant& Id)
{
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemoveScoring", [&](QString&) {
        Execute(cn, QStringLiteral("DELETE FROM Scoring WHERE Id = ?"), {ToLong(Id)});
    });
}

QString clResults::RemoveDiscardSystem(const QVariant& Id)
{
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemoveDiscardSystem", [&](QString&) {
        Execute(cn, QStringLiteral("DELETE FROM DiscardSystem WHERE Id = ?"), {ToLong(Id)});
    });
}
