// The failure record of an unexpected failure inside the engine, and the numbers it carries.
#pragma once

#include <QString>

#include <exception>

// Numbers of the failures the engine raises itself. Database failures carry SQLite's own
// result code with the source "SQLite".
namespace ErrorNumber {
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidUse = 5;
constexpr int InvalidUseOfNull = 94;
constexpr int NoCurrentRecord = 3021;   // a row was read or written that is not there
constexpr int CannotCreateObject = 429; // a program the system drives could not be started
constexpr int DatabaseFailure = 3000;   // a database failure that SQLite gave no code for
constexpr int XslFailure = 3100;        // a stylesheet that is no XSLT, or a failed transformation
} // namespace ErrorNumber

inline constexpr const char* kEngineSource = "Sailtally";
inline constexpr const char* kDatabaseSource = "SQLite";

class EngineError : public std::exception
{
public:
    EngineError(int number, QString source, QString description)
        : number(number), source(std::move(source)), description(std::move(description)),
          m_what(this->description.toUtf8())
    {
    }

    const char* what() const noexcept override { return m_what.constData(); }

    int number;
    QString source;
    QString description;

private:
    QByteArray m_what;
};

// The failures of conversions, ranges and files, raised with the engine as their source.
[[noreturn]] inline void ThrowTypeMismatch(const QString& what)
{
    throw EngineError(ErrorNumber::TypeMismatch, kEngineSource, "Type mismatch: " + what);
}
[[noreturn]] inline void ThrowOverflow(const QString& what)
{
    throw EngineError(ErrorNumber::Overflow, kEngineSource, "Overflow: " + what);
}
// A value computed for one result that is too large, naming the result's boat and race so that
// the race officer can find the value that caused it.
[[noreturn]] inline void ThrowResultOverflow(const QString& what, const QString& boat,
                                             const QString& race)
{
    ThrowOverflow("the " + what + " of " + boat + " in " + race + " is too large");
}
// Reading the fields of a row that a query did not find, or writing a row that is not there.
[[noreturn]] inline void ThrowNoCurrentRecord()
{
    throw EngineError(ErrorNumber::NoCurrentRecord, kEngineSource,
                      "Either BOF or EOF is True, or the current record has been deleted. "
                      "Requested operation requires a current record.");
}
[[noreturn]] inline void ThrowFileError(int number, const QString& what)
{
    throw EngineError(number, kEngineSource, what);
}
