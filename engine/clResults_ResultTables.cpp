// Result tables: the race's class rows and results, and the series standings, with positions.
#include <cmath>

#include "Formats.h"
#include "OperationFrame.h"

namespace {
// Seconds as h:mm:ss, first rounded to the whole second (a half to the even second); hours may
// pass 23. A negative time (a finish before the start) keeps its sign in front.
QString TimeText(const QVariant& seconds)
{
    const double rounded = RoundHalfEven(ToDouble(seconds));
    const qint64 whole = qint64(std::fabs(rounded));
    return QStringLiteral("%1%2:%3:%4")
        .arg(rounded < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 3600)
        .arg(whole % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return ToDouble(a) == ToDouble(b);
}
} // namespace

QString clResults::GetSailtally(int Id, int EntrantType, RecordTable& vInfo,
                                RecordTable& vSailtally)
{
    return Read("GetSailtally", [&](QString& sMsg) {
        // The classes of the race with entries that have a result and a class start.
        const QString raceEntries = QStringLiteral(R"(
            FROM EntryList
            JOIN Entrant ON Entrant.Id = EntryList.Entrant
            JOIN Results ON Results.Schedule = EntryList.Schedule AND Results.Entrant = Entrant.Id
            JOIN Start ON Start.Schedule = EntryList.Schedule AND Start.Class = Entrant.Class)");
        const RecordTable info = Select(cn,
                                        R"(
            SELECT Entrant.Class, count(*),
                   sum(Results.Status IS NOT NULL AND Results.Status <> 2),
                   Series.Title, Series.SubseriesTitle, Schedule.RaceName, Schedule.RaceDate,
                   Start.StartTime, Class.ClassName, '', '', Start.TopNote, Start.Footnote,
                   Series.Id, Schedule.Reference, '')" +
                                            raceEntries + R"(
            JOIN Class ON Class.Id = Entrant.Class
            JOIN Schedule ON Schedule.Id = EntryList.Schedule
            JOIN Series ON Series.Id = Schedule.Series
            WHERE EntryList.Schedule = ?
            GROUP BY Entrant.Class, Start.Id
            ORDER BY Class.ClassName COLLATE UNOCASE, Entrant.Class)",
                                        {Id});
        if (info.Rows() == 0) {
            sMsg = QStringLiteral("I-No results were found for race");
            return;
        }
        vInfo = info;

        QString sValue = ToText(vInfo(9, 0));
        sMsg = GetSetting(QStringLiteral("Header"), sValue);
        if (!sMsg.isEmpty())
            return;
        vInfo(9, 0) = sValue;
        sValue = ToText(vInfo(10, 0));
        sMsg = GetSetting(QStringLiteral("Comment"), sValue);
        if (!sMsg.isEmpty())
            return;
        vInfo(10, 0) = sValue;

        RecordTable rows = Select(cn,
                                  R"(
            SELECT Start.Id, Entrant.Class, Boat.BoatName, Boat.FullSailNo,
                   ifnull(Entrant.NameOnResults,
                          ifnull(People.Firstname, '') || ' ' || ifnull(People.Lastname, '')),
                   Results.Handicap, Results.FinishTime, Results.ElapsedTime,
                   Results.CorrectedTime, Results.Points,
                   CASE WHEN Results.Status = 9 THEN '' ELSE Status.Code END, 0, Results.Notes,
                   Results.PenaltyMins, Results.PenaltyPercent, Results.PenaltyPoints,
                   BoatType.Model)" + raceEntries +
                                      R"(
            JOIN Status ON Status.Id = Results.Status
            JOIN Boat ON Boat.Id = Entrant.Boat
            JOIN BoatType ON BoatType.Id = Boat.BoatType
            JOIN People ON People.Id = Entrant.Entrant
            WHERE EntryList.Schedule = ?)" +
                                      GetEntrantTypeFilter(EntrantType) + R"(
            ORDER BY Start.Id, Entrant.Class, Results.Points, Boat.BoatName COLLATE UNOCASE,
                     Results.Id)",
                                  {Id});
        if (rows.Rows() == 0)
            return;

        // Times as text, and positions within each class start: equal points share a position,
        // the next different points take their row number (1, 2, 2, 4).
        int start = 0;
        int count = 0;
        int position = 0;
        QVariant lastPoints;
        for (int r = 0; r < rows.Rows(); ++r) {
            const bool finished = !rows(6, r).isNull();
            if (!finished)
                rows(6, r) = QStringLiteral("-");
            for (int c : {7, 8})
                rows(c, r) =
                    finished && !rows(c, r).isNull() ? TimeText(rows(c, r)) : QStringLiteral("-");
            if (r == 0 || rows(0, r).toInt() != start) {
                start = rows(0, r).toInt();
                lastPoints = rows(9, r);
                count = 1;
                position = 1;
            } else {
                ++count;
                if (!SameValue(rows(9, r), lastPoints)) {
                    lastPoints = rows(9, r);
                    position = count;
                }
            }
            rows(11, r) = position;
        }
        vSailtally = rows;
    });
}

QString clResults::GetCumulativeResults(int Id, int iType, RecordTable& vSailtally)
{
    return Read("GetCumulativeResults", [&](QString&) {
        RecordTable rows = Select(cn,
                                  R"(
            SELECT Class.Id, Class.ClassName, Boat.Id, Boat.BoatName, Boat.FullSailNo,
                   S1.RaceDate, S1.RaceName, Results.Points, Entrant.SeriesPoints, 0
            FROM Schedule
            JOIN Schedule S1 ON S1.Series = Schedule.Series AND S1.RaceDate <= Schedule.RaceDate
            JOIN Results ON Results.Schedule = S1.Id
            JOIN Entrant ON Entrant.Id = Results.Entrant
            JOIN Class ON Class.Id = Entrant.Class
            JOIN Boat ON Boat.Id = Entrant.Boat
            WHERE Schedule.Id = ? AND Results.Points <> 0)" +
                                      GetEntrantTypeFilter(iType) + GetSubSeriesFilter(iType) + R"(
            ORDER BY Class.Id, Entrant.SeriesPoints, Boat.BoatName COLLATE UNOCASE, Boat.Id,
                     Boat.FullSailNo COLLATE UNOCASE, S1.RaceDate, S1.RaceName COLLATE UNOCASE,
                     Results.Id)",
                                  {Id});
        if (rows.Rows() == 0)
            return;

        // Positions by series total within each class; every row of a boat shares its position.
        int cls = 0;
        int boat = 0;
        int boats = 0;
        int position = 0;
        QVariant lastTotal;
        for (int r = 0; r < rows.Rows(); ++r) {
            const double points = ToDouble(rows(7, r));
            if (points < 0)
                rows(7, r) = NumberText(-points) + "*";
            if (r == 0 || rows(0, r).toInt() != cls) {
                cls = rows(0, r).toInt();
                boat = rows(2, r).toInt();
                lastTotal = rows(8, r);
                boats = 1;
                position = 1;
            } else if (rows(2, r).toInt() != boat) {
                boat = rows(2, r).toInt();
                ++boats;
                if (!SameValue(rows(8, r), lastTotal)) {
                    lastTotal = rows(8, r);
                    position = boats;
                }
            }
            rows(9, r) = position;
        }
        vSailtally = rows;
    });
}
