// Query text shared by the scoring steps and the result tables. Internal to the engine.
#pragma once

#include <QString>
#include <QStringList>

#include <set>

// The joins that give, for the chosen race (Schedule, its Id bound to the one "?" of the WHERE
// clause), each race of its series dated on or before it as S1: "the races up to this one".
inline const QString kRacesUpTo = QStringLiteral(R"(
    FROM Schedule
    JOIN Schedule S1 ON S1.Series = Schedule.Series AND S1.RaceDate <= Schedule.RaceDate)");

// The list of an "IN (...)" condition. The Ids come from the data file, not from the user, so
// they are written into the statement as numbers.
inline QString IdList(const std::set<int>& ids)
{
    QStringList list;
    for (int id : ids)
        list << QString::number(id);
    return "(" + list.join(',') + ")";
}
