/*
 * Turns typed text, stored values and QVariants into numbers and dates, and back into text for
 * boxes, lists, reports and the database. Typed text goes through the Parse functions, which
 * return nullopt when it does not fit; the To functions build on them and throw EngineError
 * instead, with a number of its own for null. What the user types and reads follows UserLocale,
 * while NumberText and the Stored functions write one fixed form whatever the locale. The shared
 * state is Qt's default locale, looked up at the time of use, so text written under one locale may
 * not read back under another.
 */
#include "Formats.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "EngineError.h"

namespace {
enum class DateOrder
{
    DMY,
    MDY,
    YMD
};

// Compares where the first d, M and y stand in the short date form: "yyyy-MM-dd" gives YMD,
// "M/d/yy" gives MDY. Whatever fits neither test counts as day first.
DateOrder LocaleDateOrder(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d'));
    const qsizetype m = format.indexOf(QLatin1Char('M'));
    const qsizetype y = format.indexOf(QLatin1Char('y'));
    if (y >= 0 && y < d && y < m)
        return DateOrder::YMD;
    if (m >= 0 && m < d)
        return DateOrder::MDY;
    return DateOrder::DMY;
}

// A mark that separates the numbers of a date ("/", ".", "-"): no letter, digit, blank, quote
// or direction mark.
bool IsDateMark(QChar c)
{
    // Direction marks have the category Other_Format. Without that test the Arabic form would
    // yield the invisible U+200F as its separator instead of the "/" behind it.
    return !c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\'') &&
           c.category() != QChar::Other_Format;
}

// The mark between the first two numbers of the locale's short date form ("." of "dd.MM.yy",
// "/" of Arabic "d\u200f/M\u200f/yyyy"); "/" where no two numbers meet, as in the C locale's
// "d MMM yyyy".
QString LocaleDateSeparator(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    qsizetype numberEnd = -1; // just after the last field while it was a number
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y')) {
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        // One or two letters d or M stand for a number, three or more for a name; a year is a
        // number at any length.
        const bool number = c == QLatin1Char('y') || run <= 2;
        if (number && numberEnd >= 0) {
            // Looks only at the gap between two adjacent number fields. When the gap holds nothing
            // but blanks or quoted letters, the search ends and "/" is used.
            for (QChar between : QStringView(format).mid(numberEnd, i - numberEnd))
                if (IsDateMark(between))
                    return QString(between);
            break;
        }
        // A name field resets the position, so in "d MMM yyyy" the day and the year never count as
        // neighbours.
        numberEnd = number ? i + run : -1;
        i += run;
    }
    return QStringLiteral("/");
}

// The literal text after the last field of the locale's short date form, unquoted: the era
// mark " \u0433." of Bulgarian "d.MM.yy '\u0433'.", the "." of Hungarian "yyyy. MM. dd.".
QString LocaleDateSuffix(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The lookahead refuses a field letter that has another one after it, so the match is the last
    // letter of the last field and capturedEnd is where the suffix begins.
    static const QRegularExpression lastField(QStringLiteral("[dMy](?!.*[dMy])"));
    const auto match = lastField.match(format);
    QString suffix = match.hasMatch() ? format.mid(match.capturedEnd()) : QString();
    return suffix.remove(QLatin1Char('\'')).trimmed();
}

// The text with every decimal digit as an ASCII digit and without direction marks, as the
// short date forms of some scripts write them (Arabic-Indic, Persian, Bengali, Adlam).
QString PlainDigits(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    // Walks whole code points, because Adlam digits lie outside the 16-bit range and take two
    // QChars each; going by QChar would miss them.
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            plain += QChar(u'0' + QChar::digitValue(c));
        else if (QChar::category(c) != QChar::Other_Format)
            plain += QString::fromUcs4(&c, 1);
    }
    return plain;
}

// The text without the direction marks that some locales write before a sign (Hebrew "\u200e-",
// Arabic "\u061c-").
QString WithoutDirectionMarks(QString text)
{
    for (const char16_t mark : {u'\u200e', u'\u200f', u'\u061c'})
        text.remove(QChar(mark));
    return text;
}

int PivotYear(int year, int digits)
{
    // The count of typed digits decides, not the value: "26" becomes 2026 and "30" becomes 1930,
    // but "0026" stays the year 26. FormatShortDate relies on the same span, 1930 to 2029.
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// 1 to 12 for an English or locale month name (full or abbreviated), else 0.
int MonthFromName(const QString& name)
{
    const QString folded = name.toCaseFolded();
    const QLocale locales[] = {QLocale::c(), UserLocale()};
    // English names are tried before the locale's own, so "Dec" is understood under every locale.
    // Case folding makes "DEC" and "dec" equal.
    for (const QLocale& locale : locales)
        for (int m = 1; m <= 12; ++m)
            if (folded == locale.monthName(m, QLocale::ShortFormat).toCaseFolded() ||
                folded == locale.monthName(m, QLocale::LongFormat).toCaseFolded())
                return m;
    return 0;
}

// A date text without a time of day, its digits already plain.
std::optional<QDate> ParseDatePart(QString text)
{
    // Numbers separated by "/", "." or "-" with blanks after, or by blanks alone; a trailing
    // mark as in "2026. 12. 19.".
    static const QRegularExpression numeric(QStringLiteral(
        R"(^([0-9]{1,4})(?:[/.\-] *| +)([0-9]{1,2})(?:[/.\-] *| +)([0-9]{1,4})[/.\-]?$)"));
    // Day, month name, year, as in "19 Dec. 2026" or "19-Dec-26". The name may hold no digit,
    // blank, hyphen, point or comma, and the year has two or four digits.
    static const QRegularExpression named(
        QStringLiteral(R"(^([0-9]{1,2})[\s\-]+([^\d\s\-.,]+)\.?[\s\-,]+([0-9]{2}|[0-9]{4})$)"));

    const QLocale locale = UserLocale();
    const QString suffix = LocaleDateSuffix(locale);
    // The suffix has to go first, since both patterns are anchored at the end of the text and
    // would refuse a Bulgarian date that carries its era mark. A date typed without the suffix is
    // accepted as well.
    if (!suffix.isEmpty() && text.endsWith(suffix, Qt::CaseInsensitive)) {
        text.chop(suffix.size());
        text = text.trimmed();
    }
    int y = 0, m = 0, d = 0;
    if (auto match = numeric.match(text); match.hasMatch()) {
        const QString a = match.captured(1), b = match.captured(2), c = match.captured(3);
        // A year of more than two digits stands first or last; two-digit numbers take the
        // locale's own order, year first included.
        DateOrder order = LocaleDateOrder(locale);
        // With a day-first locale "2026-12-19" is still read year first, because its first number
        // has four digits. With a year-first locale "19/12/2026" falls back to day first.
        // "01/02/03" has no long number and keeps the locale's order.
        if (a.size() > 2)
            order = DateOrder::YMD;
        else if (c.size() > 2 && order == DateOrder::YMD)
            order = DateOrder::DMY;
        const QString& year = order == DateOrder::YMD ? a : c;
        // No three-digit year; a year first leaves two digits at most to the day.
        if (year.size() == 3 || (order == DateOrder::YMD && c.size() > 2))
            return std::nullopt;
        // The length goes along with the value because toInt loses leading zeros, and PivotYear
        // needs to tell "05" from "0005".
        y = PivotYear(year.toInt(), int(year.size()));
        if (order == DateOrder::YMD) {
            m = b.toInt();
            d = c.toInt();
        } else {
            d = (order == DateOrder::DMY ? a : b).toInt();
            m = (order == DateOrder::DMY ? b : a).toInt();
        }
    } else if (auto match = named.match(text); match.hasMatch()) {
        d = match.captured(1).toInt();
        m = MonthFromName(match.captured(2));
        y = PivotYear(match.captured(3).toInt(), int(match.captured(3).size()));
        if (m == 0)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The patterns check only the number of digits. QDate refuses what no calendar has, such as
    // day 31 of month 2, month 13 or year 0.
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Decimal digits of |value| rounded half away from zero to `decimals` places, taken from its
// 15-significant-digit form so that 1.0125 gives 1.013.
QString RoundedDigits(double value, int decimals)
{
    // The double nearest 1.0125 lies slightly below it, so rounding its exact value would give
    // 1.012. Fifteen significant digits give 1.01250000000000, whose next digit is the 5 that
    // rounds up. The sign is dropped here and is left to the caller.
    const QString sci = QString::asprintf("%.14e", std::fabs(value)); // d.dddddddddddddde±xx
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    QString digits = sci.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = sci.mid(ePos + 1).toInt();
    // Place the digits around the decimal point: integer part has exponent + 1 digits.
    int intDigits = exponent + 1;
    // Below 1 the exponent is negative and zeros are put in front: 0.05 has exponent -2, intDigits
    // is -1, and two zeros make "00500...", read as 0.0500 with one integer digit.
    if (intDigits <= 0) {
        digits = QString(-intDigits + 1, QLatin1Char('0')) + digits;
        intDigits = 1;
    }
    // Guarantees that the digit at index keep exists, which the rounding test reads. Values of
    // 1e15 and more, or many decimals, need more than the 15 digits at hand.
    while (digits.size() < intDigits + decimals + 1)
        digits += QLatin1Char('0');
    const int keep = intDigits + decimals;
    QString kept = digits.left(keep);
    // Adds one to the last kept digit and carries through nines. For 9.996 to 2 decimals, "999"
    // followed by 6 becomes "000"; the carry runs off the front, so a 1 is prepended and intDigits
    // grows to 2, giving "10.00".
    if (digits.at(keep) >= QLatin1Char('5')) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            ++intDigits;
        }
    }
    QString intPart = kept.left(intDigits);
    while (intPart.size() > 1 && intPart.at(0) == QLatin1Char('0'))
        intPart.remove(0, 1);
    const QString fracPart = kept.mid(intDigits);
    return decimals > 0 ? intPart + "." + fracPart : intPart;
}

// Replaces the first run of number placeholders with the digits of |value| and keeps the text
// around it, so "(0.0)" turns 2.5 into "(2.5)". A section without placeholders is returned as it
// stands, which allows a fixed word for zero.
QString FormatNumberSection(double value, const QString& section)
{
    static const QRegularExpression pattern(QStringLiteral(R"([0#][0#,]*(\.[0#]*)?|\.[0#]+)"));
    const auto match = pattern.match(section);
    if (!match.hasMatch())
        return section;
    const QString number = match.captured(0);
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(number.size() - point - 1);
    const QString intPattern = point < 0 ? number : number.left(point);
    const int minInt = int(intPattern.count(QLatin1Char('0')));
    QString digits = RoundedDigits(value, decimals);
    QString intPart = point < 0 || decimals == 0 ? digits : digits.left(digits.indexOf('.'));
    const QString fracPart = decimals > 0 ? digits.mid(digits.indexOf('.') + 1) : QString();
    // Only "0" placeholders force integer digits: 0.5 in "#.00" gives ".50", in "0.00" it gives
    // "0.50", and 5 in "00" gives "05".
    if (intPart == QLatin1String("0") && minInt == 0)
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(QLatin1Char('0'));
    QString out = intPart;
    if (decimals > 0)
        out += "." + fracPart;
    return section.left(match.capturedStart(0)) + out + section.mid(match.capturedEnd(0));
}

// The picture holds up to three sections split by ";": positive, negative, zero. A negative value
// with a section of its own gets no minus sign, as that section supplies its own marking. Without
// one, the first section is used and "-" is put in front.
QString FormatNumberPicture(double value, const QString& picture)
{
    const QStringList sections = picture.split(QLatin1Char(';'));
    if (value < 0 && sections.size() >= 2)
        return FormatNumberSection(value, sections[1]);
    if (value == 0 && sections.size() >= 3)
        return FormatNumberSection(value, sections[2]);
    const QString text = FormatNumberSection(value, sections[0]);
    if (value < 0) {
        // A negative value that rounds to zero keeps no sign.
        static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
        if (text.contains(nonZero))
            return "-" + text;
    }
    // Makes sure the result is an empty text rather than a null one.
    return text.isNull() ? QStringLiteral("") : text;
}

// Reads the picture as runs of one repeated letter, case ignored; the length of the run picks the
// form, so "d" gives 5, "dd" 05, "ddd" the short and "dddd" the long day name. Day and month names
// are English under every locale, while "/" becomes the locale's separator.
QString FormatDatePicture(const QDateTime& dt, const QString& picture)
{
    const QLocale c = QLocale::c();
    const QDate date = dt.date();
    const QTime time = dt.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar ch = picture.at(i).toLower();
        qsizetype run = 1;
        while (i + run < picture.size() && picture.at(i + run).toLower() == ch)
            ++run;
        auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
        switch (ch.unicode()) {
        case 'd':
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += two(date.day());
            else if (run == 3)
                out += c.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += c.dayName(date.dayOfWeek(), QLocale::LongFormat);
            break;
        case 'm':
            // "m" means minutes only when the last letter run was the hour, so "hh:mm" shows
            // minutes and "dd/mm" the month. Longer runs are month names even after an hour, and
            // "n" is minutes anywhere.
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : two(time.minute());
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += two(date.month());
            } else if (run == 3) {
                out += c.monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += c.monthName(date.month(), QLocale::LongFormat);
            }
            break;
        case 'n':
            out += run == 1 ? QString::number(time.minute()) : two(time.minute());
            break;
        case 'y':
            if (run <= 2)
                out += two(date.year() % 100);
            else
                out += QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            break;
        case 'h':
            out += run == 1 ? QString::number(time.hour()) : two(time.hour());
            break;
        case 's':
            out += run == 1 ? QString::number(time.second()) : two(time.second());
            break;
        case '/':
            out += QString(LocaleDateSeparator(UserLocale())).repeated(run);
            break;
        default:
            out += picture.mid(i, run);
            break;
        }
        // Marks such as ":" or a blank leave the flag alone, which is what lets the "mm" of
        // "hh:mm" still see the hour before it. Any other letter clears it.
        if (ch == QLatin1Char('h'))
            afterHour = true;
        else if (ch.isLetter())
            afterHour = false;
        i += run;
    }
    return out;
}

// The number of "@" is the least width; a longer text is not cut. "12" in "@@@@" gets two blanks
// in front, and with "!" in the picture they follow it instead.
QString FormatTextPicture(const QString& text, const QString& picture)
{
    const int width = int(picture.count(QLatin1Char('@')));
    if (picture.contains(QLatin1Char('!')))
        return text.leftJustified(width, QLatin1Char(' '));
    return text.rightJustified(width, QLatin1Char(' '));
}

// The user's number format as a box shows a number for editing: without group separators.
QLocale EditLocale()
{
    QLocale locale = UserLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

bool IsDatePicture(const QString& picture)
{
    static const QRegularExpression letters(QStringLiteral("[dmyhns]"),
                                            QRegularExpression::CaseInsensitiveOption);
    return picture.contains(letters);
}
} // namespace

QLocale UserLocale()
{
    // A default-constructed QLocale is a copy of the one given to QLocale::setDefault, or of the
    // system's when none was set.
    return QLocale();
}

std::optional<QDateTime> ParseUserDateTime(const QString& text)
{
    // The first group is lazy, so a time at the end, set off by blanks, goes to the time groups
    // and not to the date. A time alone, such as "14:30", stays in the date group and is refused
    // there.
    static const QRegularExpression withTime(
        QStringLiteral(R"(^(.*?)(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QString trimmed = PlainDigits(text).trimmed();
    const auto match = withTime.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const auto date = ParseDatePart(match.captured(1).trimmed());
    if (!date)
        return std::nullopt;
    QTime time(0, 0, 0);
    if (!match.captured(2).isEmpty()) {
        time = QTime(match.captured(2).toInt(), match.captured(3).toInt(),
                     match.captured(4).isEmpty() ? 0 : match.captured(4).toInt());
        // An impossible time such as "25:00" makes the whole text invalid; it is not dropped in
        // favour of the date.
        if (!time.isValid())
            return std::nullopt;
    }
    // UTC serves as a zone without daylight saving, so every typed time exists and stays as typed.
    // In local time the hour skipped in spring could not be represented.
    return QDateTime(*date, time, Qt::UTC);
}

std::optional<QDate> ParseUserDate(const QString& text)
{
    const auto dt = ParseUserDateTime(text);
    if (!dt)
        return std::nullopt;
    return dt->date();
}

bool IsDate(const QString& text)
{
    return ParseUserDateTime(text).has_value();
}

std::optional<double> ParseUserNumber(const QString& text)
{
    const QString trimmed = WithoutDirectionMarks(text).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = UserLocale().toDouble(trimmed, &ok);
    // An infinity or NaN is refused even when the conversion reports success, so callers can count
    // on a finite number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsNumeric(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Bool:
        return true;
    case QMetaType::QString:
        return ParseUserNumber(value.toString()).has_value();
    default:
        return false;
    }
}

// Accepts a text only if it is spelled just as the whole number would be written, in the plain
// form or the locale's. "12" passes. "12.5" rounds to 12 and "12.0" equals 12, yet neither is
// spelled "12", so both fail, as do "007" and text with blanks around it.
bool IsWholeNumberText(const QString& text)
{
    const auto number = ParseUserNumber(text);
    if (!number)
        return false;
    const double whole = RoundHalfEven(*number);
    const QString plain = WithoutDirectionMarks(text);
    return plain == NumberText(whole) || plain == WithoutDirectionMarks(EditNumberText(whole));
}

double ToDouble(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        throw EngineError(ErrorNumber::InvalidUseOfNull, kEngineSource, "Invalid use of Null");
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True counts as -1, the same value that SqlQuery stores for a yes.
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: {
        const auto number = ParseUserNumber(value.toString());
        if (!number)
            ThrowTypeMismatch("'" + value.toString() + "' is not a number");
        return *number;
    }
    default:
        if (!IsNumeric(value))
            ThrowTypeMismatch("the value is not a number");
        return value.toDouble();
    }
}

double RoundHalfEven(double value)
{
    // Gives 2 for 2.5 and 4 for 3.5, unlike RoundedDigits, which rounds halves away from zero for
    // display.
    return std::nearbyint(value); // the default rounding mode rounds half to even
}

int ToLong(const QVariant& value)
{
    const double rounded = RoundHalfEven(ToDouble(value));
    // The check comes after rounding and before the cast, since converting an out-of-range double
    // to int is undefined. 2147483647.4 rounds down and fits; 2147483647.5 rounds to 2147483648
    // and throws.
    if (rounded < double(std::numeric_limits<int>::min()) ||
        rounded > double(std::numeric_limits<int>::max()))
        ThrowOverflow("the number " + NumberText(rounded) + " is too large");
    return int(rounded);
}

QDate ToDate(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        throw EngineError(ErrorNumber::InvalidUseOfNull, kEngineSource, "Invalid use of Null");
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QString)
        if (const auto date = ParseUserDate(value.toString()))
            return *date;
    ThrowTypeMismatch("'" + value.toString() + "' is not a date");
}

QDateTime ToDateTime(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        throw EngineError(ErrorNumber::InvalidUseOfNull, kEngineSource, "Invalid use of Null");
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    // A date without a time becomes midnight in UTC, matching what ParseUserDateTime returns for
    // the same date as text.
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
    if (value.typeId() == QMetaType::QString)
        if (const auto dt = ParseUserDateTime(value.toString()))
            return *dt;
    ThrowTypeMismatch("'" + value.toString() + "' is not a date");
}

bool ToBool(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return ToDouble(value) != 0;
}

QString ToText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return FormatShortDate(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight is written as the date alone. ParseUserDateTime reads a missing time as
        // 00:00:00, so nothing is lost.
        if (dt.time() == QTime(0, 0))
            return FormatShortDate(dt.date());
        return FormatShortDate(dt.date()) + " " + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    default:
        return value.toString();
    }
}

QString FormatPicture(const QVariant& value, const QString& picture)
{
    // Null in a text picture still yields blanks of the full width, so columns stay aligned; in
    // other pictures it yields nothing.
    if (!value.isValid() || value.isNull())
        return picture.contains(QLatin1Char('@')) ? FormatTextPicture({}, picture) : QString();
    if (picture.contains(QLatin1Char('@')))
        return FormatTextPicture(ToText(value), picture);
    const int type = value.typeId();
    // Text is taken for a date only if the picture has date letters and the text is no number.
    // From there on, text that is not a date throws in ToDateTime, whereas with a number picture
    // unreadable text is returned unchanged further down.
    if (type == QMetaType::QDate || type == QMetaType::QDateTime ||
        (type == QMetaType::QString && IsDatePicture(picture) && !IsNumeric(value)))
        return FormatDatePicture(ToDateTime(value), picture);
    if (IsNumeric(value))
        return FormatNumberPicture(ToDouble(value), picture);
    return value.toString();
}

QString FormatListDate(const QVariant& value)
{
    // The "/" of these pictures turns into the locale's separator in FormatDatePicture, so 19
    // December 2026 reads "19/12/26" in British and "19.12.26" in German lists.
    switch (LocaleDateOrder(UserLocale())) {
    case DateOrder::MDY:
        return FormatPicture(value, QStringLiteral("mm/dd/yy"));
    case DateOrder::YMD:
        return FormatPicture(value, QStringLiteral("yy/mm/dd"));
    default:
        return FormatPicture(value, QStringLiteral("dd/mm/yy"));
    }
}

QString FormatShortDate(const QDate& date)
{
    const QLocale locale = UserLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year reads back in 1930-2029 only; other years are written whole.
    if (date.year() < 1930 || date.year() > 2029) {
        // The lookarounds match "yy" only when it stands alone, leaving an existing "yyyy" intact.
        // 1925 written as "25" would come back as 2025.
        static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        format.replace(twoDigitYear, QStringLiteral("yyyy"));
    }
    return locale.toString(date, format);
}

QString EditNumberText(double value)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3.
    return EditLocale().toString(value, 'g', 15);
}

QString EditNumberText(double value, int decimals)
{
    return EditLocale().toString(value, 'f', decimals);
}

QString NumberBoxText(const QVariant& value)
{
    return value.isNull() ? QString() : EditNumberText(ToDouble(value));
}

QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Whole numbers, the common case, without the cost of a 15-digit conversion.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    // Reached by fractions and by values from 1e15 up. QString::number always uses a point and no
    // group marks, so the text is the same under every locale; 1e15 comes out as "1E+15".
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e')))
        text = text.toUpper();
    return text.isNull() ? QStringLiteral("") : text;
}

QString StoredDate(const QDate& date)
{
    // Year first with padded fields, so comparing stored texts also compares the dates.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString StoredDateTime(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString StoredText(const QString& text)
{
    // Qt SQL binds a null QString as NULL; the empty text is stored as a text. NullWhenEmpty is
    // the counterpart for columns where empty input has to become NULL.
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}
