// The series the benchmarks run on, the floor they are measured against, and what every run of
// them shares: alternating measured runs, medians and minimums, a checksum of each run's result
// and the first run of a fresh process.
//
// The series: 4 classes x 60 boats over N races. Most boats sail most races (the others get DNC
// rows); finishes differ by boat and race, some boats finish level on corrected time (ties),
// some retire, some carry penalties (minutes, percent, places); a third of the boats have their
// handicap revised at mid-series; one class did not start in one race. Every race is timed by
// its own report as it is entered, as a club would; the last race has just been entered.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "ClubBuilder.h"
#include "Common.h"
#include "Database.h"
#include "clResults.h"

namespace bench {
// The benchmarks' working folder: in memory where the system has such a folder, so that the
// figures measure the engine's work rather than how long the disk takes to sync a commit.
inline QString WorkFolderTemplate()
{
    return QDir(QStringLiteral("/dev/shm")).exists()
               ? QStringLiteral("/dev/shm/sailtally-bench-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/sailtally-bench-XXXXXX");
}

constexpr int kClasses = 4;
constexpr int kBoatsPerClass = 60;
constexpr int kRepeats = 9;

// Builds the series in DataFile and times every race by its own report; returns the last
// race's Id, whose results have just been entered (nothing computed).
inline int BuildSeries(int races)
{
    std::vector<int> raceIds;
    {
        ClubBuilder club(DataFile);
        std::mt19937 random(20090503);
        std::uniform_int_distribution<int> seconds(3000, 5400);
        club.Exec("BEGIN");
        const int person = club.Person("Ann", "Lee");
        const int model = club.Model("Laser");
        const int series = club.Series("Summer");
        const QDate first(2009, 4, 1);
        const QDate revised = first.addDays(races / 2);
        std::vector<int> classes, entrants;
        for (int c = 0; c < kClasses; ++c)
            classes.push_back(club.Class(series, QString("Class %1").arg(c + 1)));
        for (int r = 0; r < races; ++r)
            raceIds.push_back(
                club.Race(series, QString("Race %1").arg(r + 1), first.addDays(r), r % 2 == 0));
        for (int c = 0; c < kClasses; ++c)
            for (int b = 0; b < kBoatsPerClass; ++b) {
                const int boat = club.Boat(QString("Boat %1-%2").arg(c + 1).arg(b + 1),
                                           QString("GBR%1").arg(c * 100 + b), model, person);
                // TCFs in steps of 0.01, so that boats b and b + 31 of a class rate alike.
                const double tcf = 0.85 + 0.01 * (b % 31);
                if (b % 3 == 0) {
                    club.Handicap(boat, kDefaultHandicapType, tcf, "2009-01-01",
                                  revised.addDays(-1));
                    club.Handicap(boat, kDefaultHandicapType, tcf + 0.02, revised);
                } else {
                    club.Handicap(boat, kDefaultHandicapType, tcf, "2009-01-01");
                }
                entrants.push_back(club.Entrant(series, boat, classes[c], person, b % 4, {}));
            }
        for (int r = 0; r < races; ++r) {
            const QDate day = first.addDays(r);
            for (int c = 0; c < kClasses; ++c) {
                const bool started = !(r == races / 3 && c == kClasses - 1);
                club.Start(raceIds[r], classes[c],
                           started ? QVariant(QDateTime(day, QTime(10, 5 * c), Qt::UTC))
                                   : QVariant());
            }
            std::vector<int> elapsed(entrants.size());
            for (int e = 0; e < int(entrants.size()); ++e) {
                const int b = e % kBoatsPerClass;
                elapsed[e] = seconds(random);
                if (b >= 31 && (b + r) % 4 == 0)
                    elapsed[e] = elapsed[e - 31]; // level with the boat that rates alike
                if ((e + r) % 11 == 0)
                    continue; // not sailing this race: a DNC row when the report runs
                club.Enter(entrants[e], raceIds[r]);
                const QDateTime finish =
                    QDateTime(day, QTime(10, 5 * (e / kBoatsPerClass)), Qt::UTC)
                        .addSecs(elapsed[e]);
                ResultRow row{finish, (e + r) % 17 == 0 ? 4 : 9};
                if ((e + r) % 23 == 0)
                    row.penaltyPoints = 1 + (e + r) % 2;
                if ((e + r) % 29 == 0)
                    row.penaltyPercent = 10;
                if ((e + r) % 31 == 0)
                    row.penaltyMins = 2;
                club.Result(raceIds[r], entrants[e], row);
            }
        }
        club.Exec("COMMIT");
    }
    clResults results;
    for (int race : raceIds) {
        RecordTable vProblems;
        const QString sMsg = results.ComputeResultTimes(race, vProblems);
        if (!sMsg.isEmpty())
            std::fprintf(stderr, "timing a race failed: %s\n", qPrintable(sMsg));
    }
    Execute(results.cn, QStringLiteral(R"(UPDATE Results SET Handicap = NULL, ElapsedTime = NULL,
        CorrectedTime = NULL WHERE Schedule = ?)"),
            {raceIds.back()});
    results.cn.Close();
    return raceIds.back();
}

// The last race as it stands when its results have just been entered: nothing computed yet.
inline void EnterLastRace(const Connection& cn, int race)
{
    Execute(cn, QStringLiteral(R"(UPDATE Results SET Handicap = NULL, ElapsedTime = NULL,
        CorrectedTime = NULL, Points = NULL WHERE Schedule = ?)"),
            {race});
}

// Every point and series total forgotten as well, so that the run writes all of them.
inline void ForgetPoints(const Connection& cn, int race)
{
    Execute(cn, QStringLiteral("UPDATE Results SET Points = NULL"));
    Execute(cn, QStringLiteral("UPDATE Entrant SET SeriesPoints = NULL"));
    EnterLastRace(cn, race);
}

// The floor, on the open connection the measured runs use: every result of the series read
// once with its entrant and boat, and every Results.Points written once with a value other than
// the one stored, in one transaction.
inline void Floor(Connection& cn, int race)
{
    Transaction transaction(cn);
    SqlQuery read(cn, QStringLiteral(R"(
        SELECT Results.Id, Results.Points, Results.Status, Results.CorrectedTime,
               Results.PenaltyPoints, Entrant.Class, Entrant.EntrantType, Boat.BoatName
        FROM Schedule
        JOIN Schedule S1 ON S1.Series = Schedule.Series
        JOIN Results ON Results.Schedule = S1.Id
        JOIN Entrant ON Entrant.Id = Results.Entrant
        JOIN Boat ON Boat.Id = Entrant.Boat
        WHERE Schedule.Id = ?)"));
    read.Exec({race});
    struct Row
    {
        int id;
        QVariant points, status, corrected, penalty, cls, type, name;
    };
    std::vector<Row> rows;
    while (read.Next())
        rows.push_back({read.Value(0).toInt(), read.Value(1), read.Value(2), read.Value(3),
                        read.Value(4), read.Value(5), read.Value(6), read.Value(7)});
    SqlQuery write(cn, QStringLiteral("UPDATE Results SET Points = ? WHERE Id = ?"));
    for (const Row& row : rows)
        write.Exec({row.points.isNull() ? 1.0 : row.points.toDouble() + 1, row.id});
    transaction.Commit();
}

// A checksum of what a run stored (every result's TCF, times and points, every series total)
// and of the tables or text it handed back.
inline QByteArray Checksum(const Connection& cn, const std::vector<const RecordTable*>& tables,
                           const QString& text = {})
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const RecordTable& t) {
        for (int r = 0; r < t.Rows(); ++r)
            for (int c = 0; c < t.Columns(); ++c)
                hash.addData(
                    ((t(c, r).isNull() ? QStringLiteral("-") : t(c, r).toString()) + '|').toUtf8());
    };
    add(Select(cn, QStringLiteral("SELECT Id, Status, Handicap, ElapsedTime, CorrectedTime, "
                                  "Points FROM Results ORDER BY Id")));
    add(Select(cn, QStringLiteral("SELECT Id, SeriesPoints FROM Entrant ORDER BY Id")));
    for (const RecordTable* t : tables)
        add(*t);
    hash.addData(text.toUtf8());
    return hash.result().toHex();
}

// The times of a kind of run, in milliseconds.
struct Samples
{
    std::vector<double> ms;
    double Median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double Min() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
};

inline double TimeMs(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

// The checksum every run is held to: the first run's. A run that differs fails the benchmark.
class ResultCheck
{
public:
    void Check(const QByteArray& sum, const char* what)
    {
        if (m_expected.isEmpty())
            m_expected = sum;
        else if (sum != m_expected) {
            std::fprintf(stderr, "%s: result differs from the first run's (%s, not %s)\n", what,
                         sum.constData(), m_expected.constData());
            m_failed = true;
        }
    }
    bool Failed() const { return m_failed; }

private:
    QByteArray m_expected;
    bool m_failed = false;
};

// The first run of a fresh process: this program run again with "--first-run", the program
// folder and the race; it prints the run's milliseconds and checksum on one line.
inline bool FirstRunInNewProcess(const QString& folder, int race, double& ms, QByteArray& sum)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--first-run"), folder, QString::number(race)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the first run failed: %s\n",
                     child.readAllStandardError().constData());
        return false;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 2)
        return false;
    ms = words[0].toDouble();
    sum = words[1];
    return true;
}
} // namespace bench
