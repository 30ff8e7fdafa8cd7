// The synthetic series the benchmarks run on, and the floor they are measured against.
// 4 classes x 60 boats, every boat in every race with start and finish times and a handicap.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QDir>

#include <random>
#include <vector>

#include "ClubBuilder.h"
#include "Database.h"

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

// Builds the series in the data file; returns the last race's Id.
inline int BuildSeries(const QString& dataFile, int races)
{
    ClubBuilder club(dataFile);
    std::mt19937 random(20090503);
    std::uniform_int_distribution<int> seconds(3000, 5400);
    std::uniform_real_distribution<double> tcf(0.85, 1.15);
    club.Exec("BEGIN");
    const int person = club.Person("Ann", "Lee");
    const int model = club.Model("Laser");
    const int series = club.Series("Summer");
    std::vector<int> classes, raceIds, entrants;
    for (int c = 0; c < kClasses; ++c)
        classes.push_back(club.Class(series, QString("Class %1").arg(c + 1)));
    for (int r = 0; r < races; ++r)
        raceIds.push_back(club.Race(series, QString("Race %1").arg(r + 1),
                                    QDate(2009, 4, 1).addDays(r), r % 2 == 0));
    for (int c = 0; c < kClasses; ++c)
        for (int b = 0; b < kBoatsPerClass; ++b) {
            const int boat = club.Boat(QString("Boat %1-%2").arg(c + 1).arg(b + 1),
                                       QString("GBR%1").arg(c * 100 + b), model, person);
            club.Handicap(boat, kDefaultHandicapType, tcf(random), "2009-01-01");
            entrants.push_back(club.Entrant(series, boat, classes[c], person, b % 4, {}));
        }
    for (int r = 0; r < races; ++r) {
        const QDate day = QDate(2009, 4, 1).addDays(r);
        for (int c = 0; c < kClasses; ++c)
            club.Start(raceIds[r], classes[c], QDateTime(day, QTime(10, 5 * c), Qt::UTC));
        for (int e = 0; e < int(entrants.size()); ++e) {
            club.Enter(entrants[e], raceIds[r]);
            const int cls = e / kBoatsPerClass;
            const QDateTime finish =
                QDateTime(day, QTime(10, 5 * cls), Qt::UTC).addSecs(seconds(random));
            club.Result(raceIds[r], entrants[e],
                        ResultRow{finish, e % 17 == 0 ? 4 : 9, 0, 0, e % 23 == 0 ? 1.0 : 0.0});
        }
    }
    club.Exec("COMMIT");
    return raceIds.back();
}

// The floor: every result of the series read once with its entrant and boat, and every Points
// written once (with the value read, so that each run meets the same data), in one transaction.
inline void Floor(const QString& dataFile, int race)
{
    Connection cn;
    cn.Open(dataFile);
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
        write.Exec({row.points, row.id});
    transaction.Commit();
}

// The last race as it stands when its results have just been entered: nothing computed yet.
inline void EnterLastRace(const QString& dataFile, int race)
{
    Connection cn;
    cn.Open(dataFile);
    Execute(cn, QStringLiteral(R"(UPDATE Results SET Handicap = NULL, ElapsedTime = NULL,
        CorrectedTime = NULL, Points = NULL WHERE Schedule = ?)"),
            {race});
}
} // namespace bench
