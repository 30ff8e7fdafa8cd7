/*
 * Writes rows straight into a data file with SQL and reads them back over one connection. The
 * methods that return a new row's id go through Insert, and those ids are the arguments of later
 * calls, so a test builds parents first: a series, then its classes and races, then entrants, then
 * results. Statements whose id nobody needs go through Exec, and single-value reads go through
 * Value.
 */
#include "ClubBuilder.h"

#include "Database.h"

ClubBuilder::ClubBuilder(const QString& dataFile)
{
    // The connection lives as long as the builder, so a BEGIN sent through Exec stays open across
    // later calls.
    m_cn.Open(dataFile);
}

int ClubBuilder::Insert(const QString& sql, std::initializer_list<QVariant> values)
{
    // Values bind to the question marks by position, so each caller's list must follow the column
    // order of its SQL.
    SqlQuery query(m_cn, sql);
    return query.Exec(values).LastInsertId();
}

int ClubBuilder::Person(const QString& firstname, const QString& lastname, bool clubMember)
{
    // Three of the fourteen columns are bound; the others get empty strings, not NULL.
    return Insert(QStringLiteral(R"(INSERT INTO People (Title, Firstname, Lastname, Address1,
        Address2, City, Postcode, Country, TelNo, FaxNo, DayTelNo, MobileNo, EmailAddress,
        ClubMember) VALUES ('', ?, ?, '', '', '', '', '', '', '', '', '', '', ?))"),
                  {firstname, lastname, clubMember});
}

int ClubBuilder::Model(const QString& model, double loa, double draft)
{
    return Insert(QStringLiteral("INSERT INTO BoatType (Model, LOA, Draft) VALUES (?, ?, ?)"),
                  {model, loa, draft});
}

int ClubBuilder::Boat(const QString& name, const QString& fullSailNo, int model, int owner)
{
    // SailNo keeps just the digits of the full number: "GBR 1234" gives 1234 and "K007" gives 7.
    QString digits;
    for (QChar c : fullSailNo)
        if (c.isDigit())
            digits += c;
    // No digits gives 0, and so does a run too long for 64 bits, because toLongLong returns 0 on
    // overflow.
    return Insert(QStringLiteral(R"(INSERT INTO Boat (BoatName, BoatType, FullSailNo, SailNo, Owner)
        VALUES (?, ?, ?, ?, ?))"),
                  {name, model, fullSailNo, digits.isEmpty() ? 0 : digits.toLongLong(), owner});
}

int ClubBuilder::HandicapType(const QString& description)
{
    return Insert(QStringLiteral("INSERT INTO HandicapType (Description) VALUES (?)"),
                  {description});
}

int ClubBuilder::Handicap(int boat, int handicapType, double tcf, const QVariant& effectiveFrom,
                          const QVariant& expires)
{
    // ModifyDate is a constant, so handicaps made here all tie on it.
    return Insert(QStringLiteral(R"(INSERT INTO Handicap (Boat, HandicapType, Handicap,
        EffectiveFrom, Expires, ModifyDate) VALUES (?, ?, ?, ?, ?, '2000-01-01 00:00:00'))"),
                  {boat, handicapType, tcf, effectiveFrom, expires});
}

// scoring and discards are ids of existing rows, not a number of races to discard.
int ClubBuilder::Series(const QString& title, int scoring, int discards,
                        const QString& subseriesTitle)
{
    return Insert(QStringLiteral(R"(INSERT INTO Series (Title, SubseriesTitle, Scoring, Discards)
        VALUES (?, ?, ?, ?))"),
                  {title, subseriesTitle, scoring, discards});
}

int ClubBuilder::Class(int series, const QString& name, int handicapType, const QVariant& minTcf)
{
    return Insert(QStringLiteral(R"(INSERT INTO Class (Series, ClassName, HandicapType, MinTCF)
        VALUES (?, ?, ?, ?))"),
                  {series, name, handicapType, minTcf});
}

// The id returned here is what Enter, Start and Result store in their Schedule columns.
int ClubBuilder::Race(int series, const QString& name, const QVariant& date, bool inSubSeries,
                      const QVariant& reference)
{
    return Insert(QStringLiteral(R"(INSERT INTO Schedule (Series, RaceName, RaceDate, InSubSeries,
        Reference) VALUES (?, ?, ?, ?, ?))"),
                  {series, name, date, inSubSeries, reference});
}

int ClubBuilder::Entrant(int series, int boat, int cls, int person, int entrantType,
                         std::initializer_list<int> races, const QVariant& nameOnResults,
                         const QVariant& entryDate)
{
    // Without an entry date every entrant gets 2009-01-01, so entrants tie on it unless a test
    // passes its own.
    const int id = Insert(QStringLiteral(R"(INSERT INTO Entrant (Series, Boat, Class, Entrant,
        EntrantType, EntryDate, NameOnResults) VALUES (?, ?, ?, ?, ?, ?, ?))"),
                          {series, boat, cls, person, entrantType,
                           entryDate.isNull() ? QVariant(QStringLiteral("2009-01-01")) : entryDate,
                           nameOnResults});
    // These rows refer to the new entrant's id, so they follow its insert; an empty list leaves it
    // entered for no race.
    for (int race : races)
        Enter(id, race);
    return id;
}

void ClubBuilder::Enter(int entrant, int race)
{
    Exec(QStringLiteral("INSERT INTO EntryList (Entrant, Schedule) VALUES (?, ?)"),
         {entrant, race});
}

int ClubBuilder::Start(int race, int cls, const QVariant& startTime, const QVariant& topNote,
                       const QVariant& footnote)
{
    return Insert(
        QStringLiteral(R"(INSERT INTO Start (Schedule, Class, StartTime, TopNote, Footnote)
        VALUES (?, ?, ?, ?, ?))"),
        {race, cls, startTime, topNote, footnote});
}

// A default ResultRow has status 9 but a null finish, so a finisher's time must be set by the
// caller. No EntryList row is added here.
int ClubBuilder::Result(int race, int entrant, const ResultRow& row)
{
    return Insert(QStringLiteral(R"(INSERT INTO Results (Schedule, Entrant, FinishTime, Status,
        PenaltyMins, PenaltyPercent, PenaltyPoints, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?))"),
                  {race, entrant, row.finish, row.status, row.penaltyMins, row.penaltyPercent,
                   row.penaltyPoints, row.notes});
}

void ClubBuilder::Setting(const QString& parameter, const QVariant& value)
{
    // Deleting first makes this a replace; a parameter not yet there simply deletes nothing.
    Exec(QStringLiteral("DELETE FROM Settings WHERE Parameter = ?"), {parameter});
    Exec(QStringLiteral("INSERT INTO Settings (Parameter, Value) VALUES (?, ?)"),
         {parameter, value});
}

int ClubBuilder::Exec(const QString& sql, std::initializer_list<QVariant> values)
{
    return Execute(m_cn, sql, values);
}

RecordTable ClubBuilder::Rows(const QString& sql, std::initializer_list<QVariant> values)
{
    return Select(m_cn, sql, values);
}

QVariant ClubBuilder::Value(const QString& sql, std::initializer_list<QVariant> values)
{
    // No row and a stored NULL both come back as a null QVariant.
    return SelectValue(m_cn, sql, values).value_or(QVariant());
}

int ClubBuilder::Count(const QString& table)
{
    // A table name cannot be a bound value in SQL, so it is joined into the text.
    return Value("SELECT count(*) FROM " + table).toInt();
}

QString ClubBuilder::Setting(const QString& parameter)
{
    return Value(QStringLiteral("SELECT Value FROM Settings WHERE Parameter = ?"), {parameter})
        .toString();
}
