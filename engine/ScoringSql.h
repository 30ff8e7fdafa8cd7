// Query text shared by the scoring steps, the result tables and the race list. Internal to the
// engine.
#pragma once

#include <QString>
#include <QStringList>

#include <set>

// The order of a series' races, as the main window lists them: by date, then name, then Id.
inline const QString kScheduleOrder =
    QStringLiteral("S1.RaceDate, S1.RaceName COLLATE UNOCASE, S1.Id");

// The joins that give, for the chosen race (Schedule, its Id bound to the one "?" of the WHERE
// clause), each race of its series listed up to it as S1: "the races up to this one". A race
// later on the same day is not one of them, so that rerunning the day's first report leaves
// the second race out.
inline const QString kRacesUpTo = QStringLiteral(R"(
    FROM Schedule
    JOIN Schedule S1 ON S1.Series = Schedule.Series AND S1.RaceDate <= Schedule.RaceDate
        AND (S1.RaceDate < Schedule.RaceDate
             OR S1.RaceName IS NULL AND Schedule.RaceName IS NOT NULL
             OR S1.RaceName < Schedule.RaceName COLLATE UNOCASE
             OR (S1.RaceName = Schedule.RaceName COLLATE UNOCASE
                 OR S1.RaceName IS NULL AND Schedule.RaceName IS NULL)
                AND S1.Id <= Schedule.Id))");

// The list of an "IN (...)" condition. The Ids come from the data file, not from the user, so
// they are written into the statement as numbers.
inline QString IdList(const std::set<int>& ids)
{
    QStringList list;
    for (int id : ids)
        list << QString::number(id);
    return "(" + list.join(',') + ")";
}
