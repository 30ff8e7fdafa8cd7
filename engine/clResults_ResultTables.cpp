// Result tables: the race's class rows and results, and the series standings, with positions.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Formats.h"
#include "OperationFrame.h"
#include "ScoringSql.h"

namespace {
// Seconds as h:mm:ss, first rounded to the whole second (a half to the even second); hours may
// pass 23. A negative time (a finish before the start) keeps its sign in front. None for a time
// beyond whole seconds, infinite or not a number.
std::optional<QString> TimeText(const QVariant& seconds)
{
    const double rounded = RoundHalfEven(ToDouble(seconds));
    if (!(std::fabs(rounded) < 9.2e18))
        return std::nullopt;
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
                   BoatType.Model, Entrant.Boat)" +
                                      raceEntries +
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
            for (int c : {7, 8}) {
                if (!finished || rows(c, r).isNull()) {
                    rows(c, r) = QStringLiteral("-");
                    continue;
                }
                const auto text = TimeText(rows(c, r));
                if (!text)
                    ThrowResultOverflow(c == 7 ? QStringLiteral("elapsed time")
                                               : QStringLiteral("corrected time"),
                                        ToText(rows(2, r)), ToText(vInfo(5, 0)));
                rows(c, r) = *text;
            }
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
        // The few boats and races are read once, each with its rank in the standings order (boat
        // name, Id and sail number; race date and name), so that the many result rows are sorted
        // here by numbers rather than by the database by texts. The boats are those of the rows.
        struct Named
        {
            int rank;
            QVariant name, detail; // boat name and sail number; race date and name
        };
        const auto readRanked = [&](const QString& sql, std::initializer_list<QVariant> values) {
            std::unordered_map<int, Named> ranked;
            SqlQuery query(cn, sql);
            query.Exec(values);
            while (query.Next())
                ranked[query.Value(0).toInt()] = {int(ranked.size()), query.Value(1),
                                                  query.Value(2)};
            return ranked;
        };
        const auto races = readRanked(QStringLiteral(R"(
            SELECT S1.Id, S1.RaceDate, S1.RaceName)") +
                                          kRacesUpTo + R"(
            WHERE Schedule.Id = ?
            ORDER BY S1.RaceDate, S1.RaceName COLLATE UNOCASE)",
                                      {Id});

        std::unordered_map<int, QVariant> classNames;
        SqlQuery classQuery(cn, QStringLiteral("SELECT Id, ClassName FROM Class"));
        classQuery.Exec();
        while (classQuery.Next())
            classNames[classQuery.Value(0).toInt()] = classQuery.Value(1);

        SqlQuery query(cn, R"(
            SELECT Results.Entrant, S1.Id, Results.Points, Results.Id)" +
                               kRacesUpTo + R"(
            JOIN Results ON Results.Schedule = S1.Id
            JOIN Entrant ON Entrant.Id = Results.Entrant
            JOIN Class ON Class.Id = Entrant.Class
            JOIN Boat ON Boat.Id = Entrant.Boat
            WHERE Schedule.Id = ? AND Results.Points <> 0)" +
                               GetEntrantTypeFilter(iType) + GetSubSeriesFilter(iType));
        query.Exec({Id});
        // Plain values, so that sorting many rows moves little.
        struct Row
        {
            int entrant, race;
            double points;
            int id;
            int cls = 0, boat = 0;
            bool hasTotal = false;
            double total = 0;
            // The standings order: class, series total (none first), boat, race, result.
            std::tuple<int, bool, double, int, int, int> key;
        };
        std::vector<Row> rows;
        std::set<int> entrantIds;
        while (query.Next()) {
            Row row{};
            row.entrant = query.Value(0).toInt();
            row.race = query.Value(1).toInt();
            row.points = ToDouble(query.Value(2));
            row.id = query.Value(3).toInt();
            rows.push_back(row);
            entrantIds.insert(row.entrant);
        }
        if (rows.empty())
            return;

        // The class, boat and series total of each of these entrants, and their boats.
        std::unordered_map<int, Row> entrants;
        std::set<int> boatIds;
        SqlQuery entrantQuery(cn, "SELECT Id, Class, Boat, SeriesPoints FROM Entrant WHERE Id IN " +
                                      IdList(entrantIds));
        entrantQuery.Exec();
        while (entrantQuery.Next()) {
            Row& entrant = entrants[entrantQuery.Value(0).toInt()];
            entrant.cls = entrantQuery.Value(1).toInt();
            entrant.boat = entrantQuery.Value(2).toInt();
            const QVariant total = entrantQuery.Value(3);
            entrant.hasTotal = !total.isNull();
            entrant.total = entrant.hasTotal ? ToDouble(total) : 0.0;
            boatIds.insert(entrant.boat);
        }
        const auto boats = readRanked("SELECT Id, BoatName, FullSailNo FROM Boat WHERE Id IN " +
                                          IdList(boatIds) + R"(
            ORDER BY BoatName COLLATE UNOCASE, Id, FullSailNo COLLATE UNOCASE)",
                                      {});
        for (Row& row : rows) {
            const Row& entrant = entrants.at(row.entrant);
            row.cls = entrant.cls;
            row.boat = entrant.boat;
            row.hasTotal = entrant.hasTotal;
            row.total = entrant.total;
            row.key = {
                row.cls, row.hasTotal, row.total, boats.at(row.boat).rank, races.at(row.race).rank,
                row.id};
        }
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.key < b.key; });

        // Positions by series total within each class; every row of a boat shares its position.
        RecordTable table(10, int(rows.size()));
        int position = 0;
        int boatCount = 0;
        for (int r = 0; r < int(rows.size()); ++r) {
            const Row& row = rows[r];
            if (r == 0 || row.cls != rows[r - 1].cls) {
                boatCount = 1;
                position = 1;
            } else if (row.boat != rows[r - 1].boat) {
                ++boatCount;
                const Row& last = rows[r - 1];
                if (row.hasTotal != last.hasTotal || row.total != last.total)
                    position = boatCount;
            }
            const Named& boat = boats.at(row.boat);
            const Named& race = races.at(row.race);
            const double points = row.points;
            table(0, r) = row.cls;
            table(1, r) = classNames.at(row.cls);
            table(2, r) = row.boat;
            table(3, r) = boat.name;
            table(4, r) = boat.detail;
            table(5, r) = race.name;
            table(6, r) = race.detail;
            table(7, r) = points < 0 ? QVariant(NumberText(-points) + "*") : QVariant(points);
            table(8, r) = row.hasTotal ? QVariant(row.total) : QVariant();
            table(9, r) = position;
        }
        vSailtally = table;
    });
}
