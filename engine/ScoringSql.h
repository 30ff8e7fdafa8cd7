// Query text shared by the scoring steps and the result tables. Internal to the engine.
#pragma once

#include <QString>

// The joins that give, for the chosen race (Schedule, its Id bound to the one "?" of the WHERE
// clause), each race of its series dated on or before it as S1: "the races up to this one".
inline const QString kRacesUpTo = QStringLiteral(R"(
    FROM Schedule
    JOIN Schedule S1 ON S1.Series = Schedule.Series AND S1.RaceDate <= Schedule.RaceDate)");
