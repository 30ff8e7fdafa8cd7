// Scoring: result times, race points and series points of the races up to a chosen race.
//
// Each step reads the rows it works on once, computes in memory and writes back what changed with
// one prepared statement per table, inside the operation's transaction. "The races up to this one"
// are the races of the chosen race's series dated on or before it (alias S1 in the queries below).
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Formats.h"
#include "OperationFrame.h"
#include "ScoringSql.h"

namespace {
constexpr int kDnc = 2;
constexpr int kDne = 3;
constexpr double kNoHandicap = 9.999;
// Corrected times closer than this are equal: the TCF product's floating-point noise is no
// difference, so a dead heat stays a tie.
constexpr double kSameTime = 1e-6;

// A result whose times were not computed from its finish: never timed, or timed while it had no
// finish though its class had started (a late finish typed into a reported race), so that it
// holds the 0 times of a result without one. The query joins the result's class start as Start;
// the first term, on the result alone, narrows the rows before that join.
const QString kUntimed = QStringLiteral(R"(
    (ifnull(Results.ElapsedTime, 0) = 0
     AND (Results.ElapsedTime IS NULL
          OR Results.FinishTime IS NOT NULL AND Start.StartTime IS NOT NULL
             AND Results.CorrectedTime = 0)))");

double NumberOrZero(const QVariant& value)
{
    return value.isNull() ? 0.0 : ToDouble(value);
}

// A handicap valid on the race date: from EffectiveFrom (inclusive) to Expires (inclusive, null
// open-ended). The problem list needs a start date; the TCF also takes a handicap without one.
const QString kValidForProblems = QStringLiteral(R"(
    Handicap.Boat = Entrant.Boat AND Handicap.HandicapType = Class.HandicapType
    AND Handicap.EffectiveFrom <= Schedule.RaceDate
    AND (Handicap.Expires IS NULL OR Handicap.Expires >= Schedule.RaceDate))");

// The scoring rows of a race's series, place rows first: rows 0 to 6 are places 1 to 7, the row
// of status s is s + 6. Columns: 0 Place, 1 Status, 2 Base, 3 Value, 4 MinValue.
RecordTable ReadScoringRows(const Connection& cn, int race)
{
    RecordTable vPoints = Select(cn, QStringLiteral(R"(
        SELECT Points.Place, Points.Status, Points.Base, Points.Value, Points.MinValue
        FROM Schedule
        JOIN Series ON Series.Id = Schedule.Series
        JOIN Points ON Points.Scoring = Series.Scoring
        WHERE Schedule.Id = ?
        ORDER BY (Points.Status = 9) DESC, Points.Place, Points.Status, Points.rowid)"),
                                 {race});
    if (vPoints.Rows() == 0)
        ThrowNoCurrentRecord();
    return vPoints;
}

// The points of a status (row Status + 6): its value plus the start's entrants (Base 0) or
// starters (any other Base), raised to its minimum.
double StatusPoints(const RecordTable& vPoints, int status, int entrants, int starters)
{
    const int row = status + 6;
    const QVariant base = vPoints(2, row);
    const bool byEntrants = !base.isNull() && ToDouble(base) == 0;
    double p = ToDouble(vPoints(3, row)) + (byEntrants ? entrants : starters);
    const QVariant minValue = vPoints(4, row);
    if (!minValue.isNull() && ToDouble(minValue) > p)
        p = ToDouble(minValue);
    return p;
}

double PlacePoints(const RecordTable& vPoints, int place)
{
    if (place <= 7)
        return ToDouble(vPoints(3, place - 1));
    return ToDouble(vPoints(3, 6)) + (place - 7);
}

[[noreturn]] void ThrowResultOverflow(const Connection& cn, int resultId, const QString& what)
{
    const RecordTable names = Select(cn, QStringLiteral(R"(
        SELECT Boat.BoatName, Schedule.RaceName FROM Results
        JOIN Schedule ON Schedule.Id = Results.Schedule
        LEFT JOIN Entrant ON Entrant.Id = Results.Entrant
        LEFT JOIN Boat ON Boat.Id = Entrant.Boat
        WHERE Results.Id = ?)"),
                                     {resultId});
    if (names.Rows() == 0)
        ThrowNoCurrentRecord();
    ThrowResultOverflow(what, ToText(names(0, 0)), ToText(names(1, 0)));
}

// Runs a computation for one result; an overflow in it names the result's boat and race.
template <class Compute>
auto ForResult(const Connection& cn, int resultId, const QString& what, Compute&& compute)
{
    try {
        return compute();
    } catch (const EngineError& e) {
        if (e.number != ErrorNumber::Overflow)
            throw;
        ThrowResultOverflow(cn, resultId, what);
    }
}

// The entrants and starters of a class start.
struct StartCounts
{
    int entrants = 0;
    int starters = 0;
};
} // namespace

QString clResults::GetEntrantTypeFilter(int iType)
{
    switch (iType) {
    case 0:
        return QStringLiteral(" AND Entrant.EntrantType IN (0, 3)");
    case 1:
        return QStringLiteral(" AND Entrant.EntrantType<2");
    default:
        return {};
    }
}

QString clResults::GetSubSeriesFilter(int iType)
{
    return iType == 1 ? QStringLiteral(" AND S1.InSubSeries<>0") : QString();
}

double clResults::GetPlacePoints(const RecordTable& vPoints, int lPlace, int& lPenalty,
                                 QString& sMessage)
{
    const qint64 moved = qint64(lPlace) + lPenalty;
    if (moved > std::numeric_limits<int>::max())
        ThrowOverflow("place " + QString::number(moved) + " is too large");
    int q = int(moved);
    if (q < 1) {
        sMessage = "I-It is not possible to give redress of " + QString::number(-qint64(lPenalty)) +
                   " places for a boat in position " + QString::number(lPlace);
        lPenalty = 0;
        q = lPlace;
    }
    return PlacePoints(vPoints, q);
}

QString clResults::ComputeResultTimes(int Id, RecordTable& vProblems)
{
    vProblems = RecordTable(6, 1);
    return Write("ComputeResultTimes", std::tie(vProblems), [&](QString&, auto& vProblems) {
        // Problem list: boats on the race's entry list, with a class, whose handicap of their
        // class's type on the race date is missing or not single.
        const QString entries = QStringLiteral(R"(
            FROM Schedule
            JOIN EntryList ON EntryList.Schedule = Schedule.Id
            JOIN Entrant ON Entrant.Id = EntryList.Entrant
            JOIN Class ON Class.Id = Entrant.Class
            LEFT JOIN HandicapType ON HandicapType.Id = Class.HandicapType
            JOIN Boat ON Boat.Id = Entrant.Boat)");
        const RecordTable problems = Select(cn,
                                            R"(
            SELECT Entrant.Boat, Boat.BoatName, count(*), HandicapType.Description,
                   Schedule.RaceDate, max(Entrant.Class))" +
                                                entries + R"(
            JOIN Handicap ON )" + kValidForProblems +
                                                R"(
            WHERE Schedule.Id = ?
            GROUP BY Entrant.Boat, Boat.BoatName, HandicapType.Description, Schedule.RaceDate
            UNION ALL
            SELECT Entrant.Boat, Boat.BoatName, 0, HandicapType.Description, Schedule.RaceDate, 1
            )" + entries + R"(
            WHERE Schedule.Id = ? AND NOT EXISTS (SELECT 1 FROM Handicap WHERE )" +
                                                kValidForProblems + R"()
            ORDER BY 2 COLLATE UNOCASE, 5)",
                                            {Id, Id});
        int found = 0;
        for (int r = 0; r < problems.Rows(); ++r) {
            if (problems(2, r).toInt() == 1 && problems(5, r).toInt() != 0)
                continue;
            if (found > 0)
                vProblems.ResizeRows(found + 1);
            for (int c = 0; c < 6; ++c)
                vProblems(c, found) = problems(c, r);
            ++found;
        }

        // A DNC result for every entrant of the series lacking one in a race up to this one.
        Execute(cn,
                R"(
            INSERT INTO Results (Schedule, Entrant, Status)
            SELECT S1.Id, Entrant.Id, 2)" +
                    kRacesUpTo + R"(
            JOIN Entrant ON Entrant.Series = Schedule.Series
            WHERE Schedule.Id = ? AND NOT EXISTS (
                SELECT 1 FROM Results WHERE Results.Schedule = S1.Id AND Results.Entrant = Entrant.Id)
            ORDER BY S1.Id, Entrant.Id)",
                {Id});

        StoreRaceTimes(Id, TimedResults::All);

        // An earlier race whose report never ran has finishes but no times; scoring it on those
        // would place its finishers in row order. Its results without times are timed now, as
        // its own report would time them: the whole race when it was never timed, only a late
        // finish when it was. Results already timed from their finish keep their times until
        // the race's own report runs again.
        const QString untimedRaces = "SELECT DISTINCT S1.Id" + kRacesUpTo + R"(
            JOIN Results ON Results.Schedule = S1.Id
            JOIN Entrant ON Entrant.Id = Results.Entrant
            JOIN Start ON Start.Schedule = S1.Id AND Start.Class = Entrant.Class
            JOIN EntryList ON EntryList.Schedule = S1.Id AND EntryList.Entrant = Results.Entrant
            WHERE Schedule.Id = ? AND S1.Id <> Schedule.Id
              AND Results.FinishTime IS NOT NULL AND )" +
                                     kUntimed + " ORDER BY S1.Id";
        const RecordTable untimed = Select(cn, untimedRaces, {Id});
        for (int r = 0; r < untimed.Rows(); ++r)
            StoreRaceTimes(untimed(0, r).toInt(), TimedResults::WithoutTimes);
    });
}

void clResults::StoreRaceTimes(int race, TimedResults which)
{
    // Of several valid handicaps the largest is taken (the one the entry list shows), then the
    // newest row.
    SqlQuery rows(cn, R"(
        SELECT Results.Id, Results.FinishTime, Results.PenaltyMins, Results.PenaltyPercent,
               Results.ElapsedTime, Results.CorrectedTime,
               EXISTS (SELECT 1 FROM EntryList WHERE EntryList.Schedule = Results.Schedule
                                                 AND EntryList.Entrant = Results.Entrant),
               Class.Id IS NOT NULL,
               (SELECT Handicap.Handicap FROM Handicap
                WHERE Handicap.Boat = Entrant.Boat AND Handicap.HandicapType = Class.HandicapType
                  AND Handicap.Handicap IS NOT NULL
                  AND (Handicap.EffectiveFrom IS NULL OR Handicap.EffectiveFrom <= Schedule.RaceDate)
                  AND (Handicap.Expires IS NULL OR Handicap.Expires >= Schedule.RaceDate)
                ORDER BY Handicap.Handicap DESC, Handicap.Id DESC LIMIT 1),
               Start.Id, Start.StartTime
        FROM Results
        JOIN Schedule ON Schedule.Id = Results.Schedule
        LEFT JOIN Entrant ON Entrant.Id = Results.Entrant
        LEFT JOIN Class ON Class.Id = Entrant.Class
        LEFT JOIN Start ON Start.Schedule = Results.Schedule AND Start.Class = Entrant.Class
        WHERE Results.Schedule = ? AND (? OR )" +
                          kUntimed + ")");
    rows.Exec({race, which == TimedResults::All});
    struct Times
    {
        int id;
        double handicap;
        QVariant elapsed, corrected;
    };
    std::vector<Times> changes;
    while (rows.Next()) {
        Times t{rows.Value(0).toInt(), kNoHandicap, rows.Value(4), rows.Value(5)};
        const bool onList = rows.Value(6).toInt() != 0;
        const QVariant tcf = rows.Value(8);
        if (onList && rows.Value(7).toInt() != 0 && !tcf.isNull())
            t.handicap = ToDouble(tcf);
        if (onList && !rows.Value(9).isNull()) {
            const QVariant start = rows.Value(10);
            const QVariant finish = rows.Value(1);
            if (start.isNull() || finish.isNull()) {
                t.elapsed = 0;
                t.corrected = 0;
            } else {
                const double elapsed = double(ToDateTime(start).secsTo(ToDateTime(finish)));
                const double corrected = ((elapsed * (1 + NumberOrZero(rows.Value(3)) / 100)) +
                                          NumberOrZero(rows.Value(2)) * 60) *
                                         t.handicap;
                // Penalties are stored as typed: one beyond any time is found here, by its boat.
                if (!std::isfinite(corrected))
                    ThrowResultOverflow(cn, t.id, QStringLiteral("corrected time"));
                t.elapsed = elapsed;
                t.corrected = corrected;
            }
        }
        changes.push_back(t);
    }
    SqlQuery update(cn, QStringLiteral("UPDATE Results SET Handicap = ?, ElapsedTime = ?, "
                                       "CorrectedTime = ? WHERE Id = ?"));
    for (const Times& t : changes)
        update.Exec({t.handicap, t.elapsed, t.corrected, t.id});
}

QString clResults::ComputePoints(int Id, int iType)
{
    return Write("ComputePoints", [&](QString& sMsg) {
        const QString filters = GetEntrantTypeFilter(iType) + GetSubSeriesFilter(iType);

        // Entrants of each class start: the race's entries in the start's class (a start not
        // found counts 0). Its starters, those entries with a result other than DNC, are counted
        // below from the results themselves.
        std::unordered_map<int, StartCounts> counts;
        SqlQuery countQuery(cn, "SELECT Start.Id, count(*)" + kRacesUpTo + R"(
            JOIN Start ON Start.Schedule = S1.Id
            JOIN EntryList ON EntryList.Schedule = S1.Id
            JOIN Entrant ON Entrant.Id = EntryList.Entrant AND Entrant.Class = Start.Class
            WHERE Schedule.Id = ?)" +
                                    filters + " GROUP BY Start.Id");
        countQuery.Exec({Id});
        while (countQuery.Next())
            counts[countQuery.Value(0).toInt()].entrants = countQuery.Value(1).toInt();

        const RecordTable vPoints = ReadScoringRows(cn, Id);

        // The year of each class start's start time (none: the class has not started).
        std::unordered_map<int, int> startYears;
        SqlQuery yearQuery(cn, "SELECT Start.Id, CAST(strftime('%Y', Start.StartTime) AS INTEGER)" +
                                   kRacesUpTo + R"(
            JOIN Start ON Start.Schedule = S1.Id AND Start.StartTime IS NOT NULL
            WHERE Schedule.Id = ?)");
        yearQuery.Exec({Id});
        while (yearQuery.Next())
            startYears[yearQuery.Value(0).toInt()] = yearQuery.Value(1).toInt();

        // Every result whose class has a start in its race, with the number of its entrant's
        // entries in that race.
        SqlQuery query(cn, R"(
            SELECT Start.Id, Results.Id, Results.Status, Results.CorrectedTime,
                   Results.PenaltyPoints,
                   (SELECT count(*) FROM EntryList WHERE EntryList.Schedule = S1.Id
                                                     AND EntryList.Entrant = Results.Entrant),
                   Results.Points, Results.Entrant, Results.FinishTime IS NOT NULL)" +
                               kRacesUpTo + R"(
            JOIN Results ON Results.Schedule = S1.Id
            JOIN Entrant ON Entrant.Id = Results.Entrant
            JOIN Start ON Start.Schedule = S1.Id AND Start.Class = Entrant.Class
            WHERE Schedule.Id = ?)" +
                               filters);
        query.Exec({Id});
        // Plain values, so that sorting many rows moves little.
        struct Row
        {
            int start, id;
            bool hasStatus;
            int status;
            bool hasCorrected;
            double corrected;
            bool timed; // a finisher with a finish time, so placed by its corrected time
            int penalty;
            bool onList;
            bool storedDouble; // the stored points, when they are a number
            double stored;
            double points = 0;
            // Per start, first the results on the race's entry list in scoring order: finishers
            // with a finish time by corrected time (none first), then finishers without one,
            // then the other statuses, then none; then by Results.Id, so that ties come out the
            // same way on every run. Then the results off the list.
            std::tuple<int, bool, int, bool, double, int> key;
        };
        std::vector<Row> rows;
        std::unordered_set<qint64> starters; // (start, entrant) pairs already counted
        while (query.Next()) {
            Row row{};
            row.start = query.Value(0).toInt();
            row.id = query.Value(1).toInt();
            const QVariant status = query.Value(2);
            row.hasStatus = !status.isNull();
            row.status = row.hasStatus ? ToLong(status) : 0;
            const QVariant corrected = query.Value(3);
            row.hasCorrected = !corrected.isNull();
            row.corrected = row.hasCorrected ? ToDouble(corrected) : 0.0;
            const QVariant penalty = query.Value(4);
            row.penalty = ForResult(cn, row.id, QStringLiteral("penalty"),
                                    [&] { return penalty.isNull() ? 0 : ToLong(penalty); });
            const int listed = query.Value(5).toInt();
            row.onList = listed > 0;
            const QVariant stored = query.Value(6);
            row.storedDouble = stored.typeId() == QMetaType::Double;
            row.stored = row.storedDouble ? stored.toDouble() : 0.0;
            // Each entry of a start whose entrant has a result other than DNC is a starter.
            if (row.onList && row.hasStatus && row.status != kDnc &&
                starters.insert(qint64(row.start) << 32 | query.Value(7).toInt()).second)
                counts[row.start].starters += listed;
            const bool finisher = row.hasStatus && row.status > 8;
            row.timed = finisher && query.Value(8).toInt() != 0;
            const int statusRank = row.timed ? 0 : finisher ? 1 : row.hasStatus ? 2 : 3;
            row.key = {row.start,
                       !row.onList,
                       statusRank,
                       row.timed && row.hasCorrected,
                       row.timed ? row.corrected : 0.0,
                       row.id};
            rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.key < b.key; });

        enum class TieRule
        {
            Undecided,
            BestPlace,
            Averaging
        } tieRule = TieRule::Undecided;
        QString sRedress; // the last redress that could not be given
        const auto placePoints = [&](const Row& row, int place, int penalty) {
            return ForResult(cn, row.id, QStringLiteral("place"),
                             [&] { return GetPlacePoints(vPoints, place, penalty, sRedress); });
        };
        for (size_t begin = 0; begin < rows.size();) {
            const int start = rows[begin].start;
            size_t end = begin;
            while (end < rows.size() && rows[end].start == start)
                ++end;
            const auto year = startYears.find(start);
            const bool started = year != startYears.end();
            const auto found = counts.find(start);
            const StartCounts count = found == counts.end() ? StartCounts() : found->second;
            const int startEntrants = count.entrants;
            const int startStarters = count.starters;

            // DNC pass: every result of a started class start gets the DNC value, 0 otherwise.
            const double dnc = StatusPoints(vPoints, kDnc, startEntrants, startStarters);
            for (size_t i = begin; i < end; ++i)
                rows[i].points = started ? dnc : 0;

            // Place and status pass over the results on the race's entry list.
            if (!rows[begin].onList) {
                begin = end;
                continue;
            }
            if (tieRule == TieRule::Undecided && started)
                tieRule = year->second >= 2006 ? TieRule::Averaging : TieRule::BestPlace;
            int place = 0;
            int tieCount = 1;
            double sum = 0;
            bool previousFinisher = false; // with a finish and a corrected time
            double previousTime = 0;
            for (size_t i = begin; i < end && rows[i].onList; ++i) {
                Row& row = rows[i];
                ++place;
                if (!started || !row.hasStatus)
                    continue;
                if (row.status <= 8) {
                    row.points = StatusPoints(vPoints, row.status, startEntrants, startStarters);
                    continue;
                }
                const int pen = row.penalty;
                // A finisher without a finish time has no time to tie on.
                const bool tie = previousFinisher && row.timed && row.hasCorrected &&
                                 std::fabs(row.corrected - previousTime) < kSameTime;
                if (tie) {
                    ++tieCount;
                    if (tieRule == TieRule::Averaging) {
                        sum += PlacePoints(vPoints, place);
                        // Back from this row over the tie, the penalised rows by their own
                        // penalty from the tie's first place.
                        for (size_t j = i + 1; j-- > i + 1 - tieCount;) {
                            const int own = rows[j].penalty;
                            rows[j].points = own != 0
                                                 ? placePoints(rows[j], place + 1 - tieCount, own)
                                                 : sum / tieCount;
                        }
                    } else {
                        row.points = placePoints(row, place + 1 - tieCount, pen);
                    }
                } else {
                    tieCount = 1;
                    previousFinisher = row.timed && row.hasCorrected;
                    previousTime = row.corrected;
                    sum = PlacePoints(vPoints, place);
                    row.points = pen != 0 ? placePoints(row, place, pen) : sum;
                }
            }
            begin = end;
        }

        // Only points that differ from those stored are written.
        SqlQuery update(cn, QStringLiteral("UPDATE Results SET Points = ? WHERE Id = ?"));
        for (const Row& row : rows)
            if (!row.storedDouble || row.stored != row.points)
                update.Exec({row.points, row.id});
        sMsg = sRedress;
    });
}

QString clResults::ComputeSeriesPoints(int Id, int iType, RecordTable& vDiscards)
{
    return Write("ComputeSeriesPoints", std::tie(vDiscards), [&](QString& sMsg, auto& vDiscards) {
        const QString subseries = GetSubSeriesFilter(iType);

        // Races run per class: its starts up to this race that have a start time.
        const RecordTable racesRun =
            Select(cn,
                   "SELECT Start.Class, count(Start.StartTime)" + kRacesUpTo + R"(
            JOIN Start ON Start.Schedule = S1.Id
            WHERE Schedule.Id = ?)" +
                       subseries + R"(
            GROUP BY Start.Class ORDER BY Start.Class)",
                   {Id});
        if (racesRun.Rows() == 0) {
            sMsg = QStringLiteral("I-No results were found for this race");
            return;
        }
        const RecordTable rules = Select(cn, QStringLiteral(R"(
            SELECT Schedule.Id, Discards.RacesRun, Discards.Discards
            FROM Schedule
            JOIN Series ON Series.Id = Schedule.Series
            JOIN Discards ON Discards.DiscardSystem = Series.Discards
            WHERE Schedule.Id = ?
            ORDER BY Discards.RacesRun, Discards.rowid)"),
                                         {Id});
        if (rules.Rows() == 0) {
            sMsg = QStringLiteral("I-No discard rules were found for this series");
            return;
        }

        // The discards of a class: those of the last rule (by races run) that it has reached.
        vDiscards = RecordTable(2, racesRun.Rows());
        std::map<int, double> allowed;
        for (int i = 0; i < racesRun.Rows(); ++i) {
            const double run = ToDouble(racesRun(1, i));
            double discards = 0;
            for (int r = 0; r < rules.Rows(); ++r)
                if (!rules(1, r).isNull() && run >= ToDouble(rules(1, r)))
                    discards = NumberOrZero(rules(2, r));
            vDiscards(0, i) = discards;
            vDiscards(1, i) = racesRun(0, i);
            allowed[racesRun(0, i).toInt()] = discards;
        }

        // The races up to this one in schedule order, for the order below.
        std::unordered_map<int, int> raceRanks;
        SqlQuery raceQuery(cn, "SELECT S1.Id" + kRacesUpTo + " WHERE Schedule.Id = ? ORDER BY " +
                                   kScheduleOrder);
        raceQuery.Exec({Id});
        while (raceQuery.Next())
            raceRanks[raceQuery.Value(0).toInt()] = int(raceRanks.size());

        // Each entrant's results, worst first, the later race first among equal points. Points
        // stored negative by an earlier run count by their absolute value; no points count 0.
        SqlQuery query(cn, R"(
            SELECT Results.Entrant, Results.Id, Results.Points, Results.Status, S1.Id)" +
                               kRacesUpTo + R"(
            JOIN Results ON Results.Schedule = S1.Id
            JOIN Entrant ON Entrant.Id = Results.Entrant
            WHERE Schedule.Id = ?)" +
                               GetEntrantTypeFilter(iType) + subseries);
        query.Exec({Id});
        // Plain values, so that sorting many rows moves little.
        struct Row
        {
            int entrant, id;
            bool hasStored;
            double stored;
            bool dne;
            double points; // the absolute value
            std::tuple<int, double, int, int> key;
        };
        std::vector<Row> rows;
        std::set<int> entrantIds;
        while (query.Next()) {
            Row row{};
            row.entrant = query.Value(0).toInt();
            row.id = query.Value(1).toInt();
            const QVariant stored = query.Value(2);
            row.hasStored = !stored.isNull();
            row.stored = row.hasStored ? ToDouble(stored) : 0.0;
            row.dne = query.Value(3).toInt() == kDne;
            row.points = std::fabs(row.stored);
            row.key = {row.entrant, -row.points, -raceRanks.at(query.Value(4).toInt()), -row.id};
            rows.push_back(row);
            entrantIds.insert(row.entrant);
        }
        if (rows.empty())
            return;

        // The class and stored total of each of these entrants.
        struct EntrantRow
        {
            int cls;
            bool hasTotal;
            double total;
        };
        std::unordered_map<int, EntrantRow> entrants;
        SqlQuery entrantQuery(cn, "SELECT Id, Class, SeriesPoints FROM Entrant WHERE Id IN " +
                                      IdList(entrantIds));
        entrantQuery.Exec();
        while (entrantQuery.Next()) {
            const QVariant total = entrantQuery.Value(2);
            entrants[entrantQuery.Value(0).toInt()] = {entrantQuery.Value(1).toInt(),
                                                       !total.isNull(),
                                                       total.isNull() ? 0.0 : ToDouble(total)};
        }
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.key < b.key; });

        // Of each entrant's results the worst are discarded, as many as its class allows; a DNE
        // result is never discarded and uses up no discard.
        struct Change
        {
            int id;
            double value;
        };
        std::vector<Change> points, totals;
        for (size_t begin = 0; begin < rows.size();) {
            size_t end = begin;
            while (end < rows.size() && rows[end].entrant == rows[begin].entrant)
                ++end;
            const EntrantRow& entrant = entrants.at(rows[begin].entrant);
            const auto it = allowed.find(entrant.cls);
            const double discards = it == allowed.end() ? 0 : it->second;
            int count = 0;
            double total = 0;
            bool counted = false;
            for (size_t i = begin; i < end; ++i) {
                const Row& row = rows[i];
                if (!row.dne)
                    ++count;
                const bool discarded = count <= discards && !row.dne;
                if (!discarded) {
                    total = total + row.points - std::pow(10.0, -(row.points + 2));
                    counted = true;
                }
                const double value = discarded ? -row.points : row.points;
                if (row.hasStored && row.stored != value)
                    points.push_back({row.id, value});
            }
            // An entrant all of whose results are discarded keeps its earlier total.
            if (counted && (!entrant.hasTotal || entrant.total != total))
                totals.push_back({rows[begin].entrant, total});
            begin = end;
        }

        SqlQuery updatePoints(cn, QStringLiteral("UPDATE Results SET Points = ? WHERE Id = ?"));
        for (const Change& c : points)
            updatePoints.Exec({c.value, c.id});
        SqlQuery updateTotal(cn,
                             QStringLiteral("UPDATE Entrant SET SeriesPoints = ? WHERE Id = ?"));
        for (const Change& c : totals)
            updateTotal.Exec({c.value, c.id});
    });
}
