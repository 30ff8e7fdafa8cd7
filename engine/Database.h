// The engine's database access layer: prepared statements with bound values, typed cells,
// transactions. Internal to the engine.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <vector>

#include "Connection.h"
#include "RecordTable.h"

// How a column's cells come back, from the declared type of the column in the schema.
enum class CellKind
{
    Plain,
    Date,
    DateTime,
    YesNo
};

// One prepared statement. Values are bound in order of the "?" placeholders; QDate, QDateTime
// and bool are bound in their stored forms ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", -1/0).
// Every failure throws EngineError carrying SQLite's result code and message.
class SqlQuery
{
public:
    SqlQuery(const Connection& cn, const QString& sql);

    SqlQuery& Exec(std::initializer_list<QVariant> values = {});
    SqlQuery& Exec(const std::vector<QVariant>& values);
    bool Next();
    // The cell of the current row, typed by its column.
    QVariant Value(int column) const;
    // All remaining rows. A query with no row gives a table of no rows (not the empty value).
    RecordTable FetchAll();
    int RowsAffected() const;
    int LastInsertId() const;

private:
    void ReadColumnKinds();

    QSqlQuery m_query;
    QString m_sql;
    std::vector<CellKind> m_kinds;
};

// Runs a statement and returns the number of rows it changed.
int Execute(const Connection& cn, const QString& sql, std::initializer_list<QVariant> values = {});
// Runs a query and returns all its rows.
RecordTable Select(const Connection& cn, const QString& sql,
                   std::initializer_list<QVariant> values = {});
// An aggregate column (MIN(RaceDate)) has no declared type: its stored dates come back as text.
// Types that column's cells as dates, as a DATE column's are; null stays null.
void TypeAsDates(RecordTable& rows, int column);

// A read's usual ending: vRecords takes the rows when there are any, and is left as the caller
// passed it when the query found nothing.
inline void KeepRows(RecordTable& vRecords, RecordTable rows)
{
    if (rows.Rows() > 0)
        vRecords = std::move(rows);
}
// Runs a query and returns the first cell of its first row; nullopt when there is no row.
std::optional<QVariant> SelectValue(const Connection& cn, const QString& sql,
                                    std::initializer_list<QVariant> values = {});

// A transaction that rolls back unless committed. Guards nest: only the outermost one begins,
// commits or rolls back, so operations can call one another.
class Transaction
{
public:
    explicit Transaction(Connection& cn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Connection& m_cn;
    bool m_done = false;
};

// Case-blind text comparison for every letter (SQLite's NOCASE folds ASCII only). Registered on
// each connection, never declared in the schema, so the stock sqlite3 tool still reads the file:
//   a = b COLLATE UNOCASE, ORDER BY a COLLATE UNOCASE, GROUP BY a COLLATE UNOCASE
//   uprefix(a, b)  -- 1 when a begins with b, letters compared case-blind, b taken literally
