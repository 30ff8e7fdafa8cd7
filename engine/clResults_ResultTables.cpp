// Result tables: the race's class rows and results, and the series standings, with positions.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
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
    // Rounding comes before the split into units, so that a carry reaches the minutes: 59.7
    // becomes 60 and shows as 0:01:00, never as 60 seconds. 3724.5 goes to 3724, that is 1:02:04.
    const double rounded = RoundHalfEven(ToDouble(seconds));
    // The comparison is negated so that not-a-number, for which every comparison is false, leaves
    // here too. The limit lies just under the largest qint64; converting a larger double would be
    // undefined.
    if (!(std::fabs(rounded) < 9.2e18))
        return std::nullopt;
    const qint64 whole = qint64(std::fabs(rounded));
    // The sign comes from the rounded value, so -0.3 shows as 0:00:00 and -65 as -0:01:05.
    return QStringLiteral("%1%2:%3:%4")
        .arg(rounded < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 3600)
        .arg(whole % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// A boat's standing in the series, decided exactly: the lower total of its counted results
// first; for equal totals its counted scores from best to worst, the first difference deciding;
// still equal, the boats are tied. Scores are counted in millionths of a point, so that no total
// carries floating-point noise and no score is too small to tell.
class Standing
{
public:
    // Counts a result; false for points too large to count.
    bool Count(double points)
    {
        if (!(std::fabs(points) < kMaxPoints))
            return false;
        const qint64 millionths = std::llround(points * kPerPoint);
        m_scores.push_back(millionths);
        m_total += millionths;
        return true;
    }
    void Settle() { std::sort(m_scores.begin(), m_scores.end()); } // best first
    double Total() const { return double(m_total) / kPerPoint; }
    bool Before(const Standing& other) const
    {
        if (m_total != other.m_total)
            return m_total < other.m_total;
        const size_t n = std::min(m_scores.size(), other.m_scores.size());
        for (size_t i = 0; i < n; ++i)
            if (m_scores[i] != other.m_scores[i])
                return m_scores[i] < other.m_scores[i];
        return false;
    }

private:
    static constexpr double kPerPoint = 1e6;
    static constexpr double kMaxPoints = 1e9; // so that thousands of them still add up exactly
    std::vector<qint64> m_scores;
    qint64 m_total = 0;
};

bool SameValue(const QVariant& a, const QVariant& b)
{
    // Two nulls count as equal and a null differs from every number, so entries without points
    // share one position.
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
        // name, Id and sail number; the schedule order), so that the many result rows are sorted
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
        const auto races = readRanked("SELECT S1.Id, S1.RaceDate, S1.RaceName" + kRacesUpTo +
                                          " WHERE Schedule.Id = ? ORDER BY " + kScheduleOrder,
                                      {Id});

        std::unordered_map<int, QVariant> classNames;
        SqlQuery classQuery(cn, QStringLiteral("SELECT Id, ClassName FROM Class"));
        classQuery.Exec();
        while (classQuery.Next())
            classNames[classQuery.Value(0).toInt()] = classQuery.Value(1);

        // The class starts that have a start time: a class that did not start has no race in the
        // standings, whatever points its results hold.
        std::unordered_set<qint64> started;
        SqlQuery startQuery(cn, "SELECT Start.Schedule, Start.Class" + kRacesUpTo + R"(
            JOIN Start ON Start.Schedule = S1.Id
            WHERE Schedule.Id = ? AND Start.StartTime IS NOT NULL)");
        startQuery.Exec({Id});
        const auto startKey = [](qint64 race, int cls) { return race << 32 | quint32(cls); };
        while (startQuery.Next())
            started.insert(startKey(startQuery.Value(0).toInt(), startQuery.Value(1).toInt()));

        // Every scored result, whatever its points; those of a class start without a start time
        // are left out below.
        SqlQuery query(cn, R"(
            SELECT Results.Entrant, S1.Id, Results.Points, Results.Id)" +
                               kRacesUpTo + R"(
            JOIN Results ON Results.Schedule = S1.Id
            JOIN Entrant ON Entrant.Id = Results.Entrant
            JOIN Class ON Class.Id = Entrant.Class
            JOIN Boat ON Boat.Id = Entrant.Boat
            WHERE Schedule.Id = ? AND Results.Points IS NOT NULL)" +
                               GetEntrantTypeFilter(iType) + GetSubSeriesFilter(iType));
        query.Exec({Id});
        // Plain values, so that sorting many rows moves little.
        struct Row
        {
            int entrant, race;
            double points;
            int id;
            int cls = 0, boat = 0;
            // The standings order: class, standing, boat, race, result.
            std::tuple<int, int, int, int, int> key;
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

        // The class and boat of each of these entrants, and their boats.
        struct Entry
        {
            int cls = 0, boat = 0;
            Standing standing;
            int rank = 0; // equal standings share a rank
        };
        std::unordered_map<int, Entry> entrants;
        std::set<int> boatIds;
        SqlQuery entrantQuery(cn, "SELECT Id, Class, Boat FROM Entrant WHERE Id IN " +
                                      IdList(entrantIds));
        entrantQuery.Exec();
        while (entrantQuery.Next()) {
            Entry& entrant = entrants[entrantQuery.Value(0).toInt()];
            entrant.cls = entrantQuery.Value(1).toInt();
            entrant.boat = entrantQuery.Value(2).toInt();
            boatIds.insert(entrant.boat);
        }
        std::erase_if(rows, [&](const Row& row) {
            return !started.count(startKey(row.race, entrants.at(row.entrant).cls));
        });
        if (rows.empty())
            return;
        const auto boats = readRanked("SELECT Id, BoatName, FullSailNo FROM Boat WHERE Id IN " +
                                          IdList(boatIds) + R"(
            ORDER BY BoatName COLLATE UNOCASE, Id, FullSailNo COLLATE UNOCASE)",
                                      {});

        // Each entrant's counted results (those not discarded), and its rank in its class.
        for (const Row& row : rows) {
            Entry& entrant = entrants.at(row.entrant);
            if (row.points >= 0 && !entrant.standing.Count(row.points))
                ThrowResultOverflow(QStringLiteral("score"), ToText(boats.at(entrant.boat).name),
                                    ToText(races.at(row.race).detail));
        }
        std::vector<Entry*> ranked;
        for (auto& [id, entrant] : entrants) {
            entrant.standing.Settle();
            ranked.push_back(&entrant);
        }
        const auto before = [](const Entry* a, const Entry* b) {
            return a->cls != b->cls ? a->cls < b->cls : a->standing.Before(b->standing);
        };
        std::sort(ranked.begin(), ranked.end(), before);
        for (size_t i = 1; i < ranked.size(); ++i)
            ranked[i]->rank = ranked[i - 1]->rank + (before(ranked[i - 1], ranked[i]) ? 1 : 0);

        for (Row& row : rows) {
            const Entry& entrant = entrants.at(row.entrant);
            row.cls = entrant.cls;
            row.boat = entrant.boat;
            row.key = {row.cls, entrant.rank, boats.at(row.boat).rank, races.at(row.race).rank,
                       row.id};
        }
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.key < b.key; });

        // Positions by standing within each class; every row of a boat shares its position.
        RecordTable table(11, int(rows.size()));
        int position = 0;
        int boatCount = 0;
        for (int r = 0; r < int(rows.size()); ++r) {
            const Row& row = rows[r];
            const Entry& entrant = entrants.at(row.entrant);
            if (r == 0 || row.cls != rows[r - 1].cls) {
                boatCount = 1;
                position = 1;
            } else if (row.boat != rows[r - 1].boat) {
                ++boatCount;
                if (std::get<1>(row.key) != std::get<1>(rows[r - 1].key))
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
            table(8, r) = entrant.standing.Total();
            table(9, r) = position;
            table(10, r) = race.rank;
        }
        vSailtally = table;
    });
}
