// Makes a small club in a data file in a few lines, writing rows directly, and reads rows back
// for assertions. Dates are "YYYY-MM-DD", date-times "YYYY-MM-DD HH:MM:SS" (or QDate/QDateTime).
#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

#include "Connection.h"
#include "RecordTable.h"

// The rows every new data file comes with.
inline constexpr int kDefaultScoring = 1;
inline constexpr int kDefaultDiscards = 1;
inline constexpr int kDefaultHandicapType = 1;

struct ResultRow
{
    QVariant finish; // finish date-time, null for none
    int status = 9;  // 9 finished; 1 to 8 the non-finishing codes
    double penaltyMins = 0;
    double penaltyPercent = 0;
    double penaltyPoints = 0;
    QVariant notes;
};

class ClubBuilder
{
public:
    explicit ClubBuilder(const QString& dataFile);

    int Person(const QString& firstname, const QString& lastname, bool clubMember = true);
    int Model(const QString& model, double loa = 0, double draft = 0);
    int Boat(const QString& name, const QString& fullSailNo, int model = 0, int owner = 0);
    int HandicapType(const QString& description);
    int Handicap(int boat, int handicapType, double tcf, const QVariant& effectiveFrom,
                 const QVariant& expires = QVariant());
    int Series(const QString& title, int scoring = kDefaultScoring, int discards = kDefaultDiscards,
               const QString& subseriesTitle = {});
    int Class(int series, const QString& name, int handicapType = kDefaultHandicapType,
              const QVariant& minTcf = QVariant());
    int Race(int series, const QString& name, const QVariant& date, bool inSubSeries = false,
             const QVariant& reference = QVariant());
    // An entry of a boat in a series, entered for the given races.
    int Entrant(int series, int boat, int cls, int person = 0, int entrantType = 0,
                std::initializer_list<int> races = {}, const QVariant& nameOnResults = QVariant(),
                const QVariant& entryDate = QVariant());
    void Enter(int entrant, int race);
    int Start(int race, int cls, const QVariant& startTime, const QVariant& topNote = QVariant(),
              const QVariant& footnote = QVariant());
    int Result(int race, int entrant, const ResultRow& row);
    void Setting(const QString& parameter, const QVariant& value);

    // Direct access for assertions and unusual rows.
    int Exec(const QString& sql, std::initializer_list<QVariant> values = {});
    RecordTable Rows(const QString& sql, std::initializer_list<QVariant> values = {});
    QVariant Value(const QString& sql, std::initializer_list<QVariant> values = {});
    int Count(const QString& table);
    QString Setting(const QString& parameter);

private:
    int Insert(const QString& sql, std::initializer_list<QVariant> values);
    Connection m_cn;
};
