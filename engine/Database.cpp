/*
 * Runs SQL on the SQLite data file through Qt and turns driver errors into EngineError. Connection
 * opens the file under a Qt connection name of its own and adds a collation and a prefix function
 * that ignore case. SqlQuery is used in the order prepare, Exec, Next, Value; values pass through
 * BindForm on the way in and CellForm on the way out, the latter guided by the declared column
 * types read at the first Exec. Execute, Select and SelectValue wrap that sequence for single
 * statements. Transaction nests by means of the depth counter kept in the Connection.
 */
#include "Database.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "EngineError.h"

namespace {
std::atomic<int> g_connectionCount{0};

// Uses SQLite's own error code when the driver gives a non-zero number, else the general database
// failure. The text falls back from the database's wording to Qt's, and last to the caller's
// context.
[[noreturn]] void ThrowSqlError(const QSqlError& error, const QString& context)
{
    bool ok = false;
    int number = error.nativeErrorCode().toInt(&ok);
    if (!ok || number == 0)
        number = ErrorNumber::DatabaseFailure;
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    if (text.isEmpty())
        text = context;
    throw EngineError(number, kDatabaseSource, text);
}

QSqlDatabase Database(const Connection& cn)
{
    // The false keeps Qt from opening the connection by itself, so use before Open or after Close
    // ends in the error below.
    QSqlDatabase db = QSqlDatabase::database(cn.Name(), false);
    if (!db.isOpen())
        throw EngineError(ErrorNumber::InvalidUse, kEngineSource, "The database is not open");
    return db;
}

QString Fold(const unsigned char* text, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), bytes).toCaseFolded();
}

// Collation callback: the lengths are in bytes and the texts need not end in a zero byte, so no
// read may pass lenA or lenB. The result must be a consistent order, as SQLite keeps indexes
// sorted by it.
int CompareNoCase(void*, int lenA, const void* a, int lenB, const void* b)
{
    // Plain ASCII texts, the common case, compare without folding: the same order as the
    // folded comparison below gives them.
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    const int common = std::min(lenA, lenB);
    bool ascii = true;
    for (int i = 0; i < common && ascii; ++i) {
        if (pa[i] >= 0x80 || pb[i] >= 0x80) {
            ascii = false;
            break;
        }
        const int ca = pa[i] >= 'A' && pa[i] <= 'Z' ? pa[i] + 32 : pa[i];
        const int cb = pb[i] >= 'A' && pb[i] <= 'Z' ? pb[i] + 32 : pb[i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (ascii) {
        // The common part is equal here, so the longer text sorts last: "Bob" against "bobby"
        // shares 3 bytes, the rest "by" is ASCII, and the result is -1. A rest with other
        // characters goes to the folded comparison.
        const unsigned char* rest = lenA > lenB ? pa + common : pb + common;
        const int restLength = std::abs(lenA - lenB);
        bool restAscii = true;
        for (int i = 0; i < restLength; ++i)
            restAscii = restAscii && rest[i] < 0x80;
        if (restAscii)
            return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
    }
    const QString fa = Fold(static_cast<const unsigned char*>(a), lenA);
    const QString fb = Fold(static_cast<const unsigned char*>(b), lenB);
    return fa.compare(fb);
}

// SQL function uprefix(text, prefix): 1 if the text starts with the prefix regardless of case,
// else 0. Null in either argument gives null; an empty prefix matches every text that is not null.
void PrefixFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = Fold(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]));
    const QString prefix = Fold(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]));
    sqlite3_result_int(context, text.startsWith(prefix) ? 1 : 0);
}

void RegisterTextFunctions(const QSqlDatabase& db)
{
    // Collations and functions belong to one SQLite connection, so they are registered anew at
    // each Open. The type name is checked first because the cast below relies on the handle being
    // a sqlite3 pointer.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw EngineError(ErrorNumber::DatabaseFailure, kDatabaseSource,
                          "The database driver gives no SQLite handle");
    sqlite3* native = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3_create_collation(native, "UNOCASE", SQLITE_UTF8, nullptr, CompareNoCase);
    sqlite3_create_function(native, "uprefix", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            PrefixFunction, nullptr, nullptr);
}

CellKind KindOfDeclaredType(const char* declared)
{
    // SQLite gives no declared type for a computed column, such as count(*), so its values stay
    // plain.
    if (declared == nullptr)
        return CellKind::Plain;
    const QByteArray type = QByteArray(declared).toUpper();
    if (type == "DATE")
        return CellKind::Date;
    if (type == "DATETIME")
        return CellKind::DateTime;
    if (type == "YESNO")
        return CellKind::YesNo;
    return CellKind::Plain;
}

// Gives dates and times the text forms that StoredDateAt and StoredTimeAt read back. These forms
// also sort as text in order of time, which lets SQL compare them directly.
QVariant BindForm(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Bool:
        // True is stored as -1; CellForm reads any non-zero number back as true.
        return value.toBool() ? -1 : 0;
    default:
        return value;
    }
}

// The stored forms "YYYY-MM-DD" and "HH:MM:SS", read digit by digit: Qt's format parser
// consults the local time zone on every call, which made reading many rows slow.
bool Digits(QStringView text, qsizetype from, qsizetype count, int& value)
{
    // Does not check the length itself; callers must make sure that from + count lies within the
    // text.
    value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    return true;
}

QDate StoredDateAt(QStringView text)
{
    int y = 0, m = 0, d = 0;
    // The size is tested first because the short-circuit guards the indexing after it. Longer
    // texts are accepted, so the date part of "2009-03-05 10:20:00" is read too. An impossible
    // date such as 2009-02-30 gives an invalid QDate.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-' || !Digits(text, 0, 4, y) ||
        !Digits(text, 5, 2, m) || !Digits(text, 8, 2, d))
        return {};
    return QDate(y, m, d);
}

QTime StoredTimeAt(QStringView text)
{
    int h = 0, m = 0, s = 0;
    if (text.size() != 8 || text[2] != u':' || text[5] != u':' || !Digits(text, 0, 2, h) ||
        !Digits(text, 3, 2, m) || !Digits(text, 6, 2, s))
        return {};
    return QTime(h, m, s);
}

// Gives a raw value the type of its column. Text that does not parse as a date or time is returned
// unchanged rather than lost, so a caller may meet a string in a date column.
QVariant CellForm(const QVariant& raw, CellKind kind)
{
    if (!raw.isValid() || raw.isNull())
        return QVariant();
    switch (kind) {
    case CellKind::Date:
        if (raw.typeId() == QMetaType::QString) {
            const QDate date = StoredDateAt(raw.toString());
            if (date.isValid())
                return date;
        }
        return raw;
    case CellKind::DateTime:
        if (raw.typeId() == QMetaType::QString) {
            const QString text = raw.toString();
            const QDate date = StoredDateAt(text);
            // A date alone means midnight. UTC keeps the stored clock time as it is, with no shift
            // or gap from local daylight saving.
            if (date.isValid() && text.size() == 10)
                return QDateTime(date, QTime(0, 0), Qt::UTC);
            const QTime time = text.size() == 19 && text[10] == u' '
                                   ? StoredTimeAt(QStringView(text).mid(11))
                                   : QTime();
            if (date.isValid() && time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
        return raw;
    case CellKind::YesNo:
        return raw.toDouble() != 0;
    case CellKind::Plain:
        break;
    }
    // SQLite integers arrive as 64 bits; those that fit become int, and larger ones keep their
    // full width.
    if (raw.typeId() == QMetaType::LongLong) {
        const qlonglong v = raw.toLongLong();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return int(v);
    }
    return raw;
}
} // namespace

// The counter gives each Connection its own name, "sailtally-1" for the first, since Qt would
// replace an existing connection added under the same name.
Connection::Connection() : m_name(QStringLiteral("sailtally-%1").arg(++g_connectionCount))
{
}

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString& file)
{
    Close();
    // Checked beforehand because SQLite would otherwise create a missing file.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        ThrowFileError(ErrorNumber::FileNotFound, "Could not find file '" + file + "'.");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        // Waits up to 30000 ms, half a minute, for another connection's lock before failing as
        // busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        if (!db.open()) {
            const QSqlError error = db.lastError();
            // The error is copied and the local handle let go before Close, as removeDatabase
            // expects no QSqlDatabase object to be using the connection.
            db = QSqlDatabase();
            Close();
            ThrowSqlError(error, "The database could not be opened");
        }
        try {
            RegisterTextFunctions(db);
            // SQLite reads the file lazily: a file that is no database fails here.
            SqlQuery(*this, QStringLiteral("SELECT count(*) FROM sqlite_master")).Exec().Next();
        } catch (...) {
            db = QSqlDatabase();
            Close();
            throw;
        }
    }
    depth = 0;
}

void Connection::Close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        // The block ends the life of db before removeDatabase, which warns and leaves queries
        // unusable while a handle is still held.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    depth = 0;
}

bool Connection::IsOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

SqlQuery::SqlQuery(const Connection& cn, const QString& sql) : m_query(Database(cn)), m_sql(sql)
{
    // Rows are read once from front to back, so Qt need not cache them; this must be set before
    // the query runs.
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        ThrowSqlError(m_query.lastError(), sql);
}

SqlQuery& SqlQuery::Exec(std::initializer_list<QVariant> values)
{
    return Exec(std::vector<QVariant>(values));
}

SqlQuery& SqlQuery::Exec(const std::vector<QVariant>& values)
{
    for (int i = 0; i < int(values.size()); ++i)
        m_query.bindValue(i, BindForm(values[i]));
    if (!m_query.exec())
        ThrowSqlError(m_query.lastError(), m_sql);
    // The kinds depend on the statement alone, so running it again with other values reuses them.
    if (m_kinds.empty())
        ReadColumnKinds();
    return *this;
}

void SqlQuery::ReadColumnKinds()
{
    const int columns = m_query.record().count();
    // Plain is the fallback for all columns when the statement handle cannot be had.
    m_kinds.assign(columns, CellKind::Plain);
    const QVariant handle = m_query.result()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return;
    sqlite3_stmt* stmt = *static_cast<sqlite3_stmt* const*>(handle.constData());
    if (stmt == nullptr)
        return;
    for (int c = 0; c < columns && c < sqlite3_column_count(stmt); ++c)
        m_kinds[c] = KindOfDeclaredType(sqlite3_column_decltype(stmt, c));
}

bool SqlQuery::Next()
{
    if (m_query.next())
        return true;
    // next() returns false both at the end and on a failure; the error tells them apart, so a
    // broken read is not taken for the last row.
    if (m_query.lastError().isValid())
        ThrowSqlError(m_query.lastError(), m_sql);
    return false;
}

QVariant SqlQuery::Value(int column) const
{
    // Before the first Exec there are no kinds, so any column is out of range.
    if (column < 0 || column >= int(m_kinds.size()))
        throw EngineError(ErrorNumber::SubscriptOutOfRange, kEngineSource,
                          "Subscript out of range");
    return CellForm(m_query.value(column), m_kinds[column]);
}

// Needs Exec first and takes the rows not yet read. With no rows the table still has its columns.
RecordTable SqlQuery::FetchAll()
{
    const int columns = int(m_kinds.size());
    RecordTable table(columns, 0);
    QVector<QVariant> row(columns);
    while (Next()) {
        for (int c = 0; c < columns; ++c)
            row[c] = Value(c);
        table.AppendRow(row);
    }
    return table;
}

int SqlQuery::RowsAffected() const
{
    return m_query.numRowsAffected();
}

int SqlQuery::LastInsertId() const
{
    return m_query.lastInsertId().toInt();
}

// For columns whose declared type was lost, as in computed ones; cells that hold no date text stay
// as they are.
void TypeAsDates(RecordTable& rows, int column)
{
    for (int row = 0; row < rows.Rows(); ++row)
        rows(column, row) = CellForm(rows(column, row), CellKind::Date);
}

int Execute(const Connection& cn, const QString& sql, std::initializer_list<QVariant> values)
{
    SqlQuery query(cn, sql);
    return query.Exec(values).RowsAffected();
}

RecordTable Select(const Connection& cn, const QString& sql, std::initializer_list<QVariant> values)
{
    SqlQuery query(cn, sql);
    return query.Exec(values).FetchAll();
}

std::optional<QVariant> SelectValue(const Connection& cn, const QString& sql,
                                    std::initializer_list<QVariant> values)
{
    SqlQuery query(cn, sql);
    query.Exec(values);
    // No row gives nullopt, while a row holding null gives a null QVariant; callers can tell the
    // two apart. Further rows are ignored.
    if (!query.Next())
        return std::nullopt;
    return query.Value(0);
}

Transaction::Transaction(Connection& cn) : m_cn(cn)
{
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // midway. The depth is raised only afterwards: if BEGIN throws, it stays 0 and no destructor
    // runs.
    if (m_cn.depth == 0)
        Execute(m_cn, QStringLiteral("BEGIN IMMEDIATE"));
    ++m_cn.depth;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    // An inner level that was not committed only gives back its depth; its changes remain part of
    // the outer transaction, and the outermost level decides on them.
    --m_cn.depth;
    if (m_cn.depth == 0) {
        try {
            Execute(m_cn, QStringLiteral("ROLLBACK"));
        } catch (...) {
            // A failed rollback leaves SQLite's own automatic rollback.
        }
    }
}

void Transaction::Commit()
{
    if (m_done)
        return;
    // With two levels the depth is 2 at the inner Commit, which only lowers it to 1; the outer one
    // then sends COMMIT. If that throws, m_done is still false and the destructor rolls back.
    if (m_cn.depth == 1)
        Execute(m_cn, QStringLiteral("COMMIT"));
    --m_cn.depth;
    m_done = true;
}
