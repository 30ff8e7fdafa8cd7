// The user's date and number conventions, and the format pictures of lists and reports.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

// The user's locale (the system's; tests pin en_GB with QLocale::setDefault).
QLocale UserLocale();

// A user's date text, read as the classic forms toolkit read it: the short date in the locale's
// order with "/", "-" or "." (blanks may follow them, or stand alone) and 2- or 4-digit years
// (00-29 the 2000s, 30-99 the 1900s), a year of 4 digits first as in ISO "2009-03-05"; "5 Mar
// 2009" with English or the locale's month names; each may be followed by "hh:mm" or
// "hh:mm:ss". Digits of any script are read; a trailing mark and the locale's own trailing text
// (an era mark) may follow the date. Impossible dates are no dates; day and month are never
// swapped to make a text fit.
std::optional<QDateTime> ParseUserDateTime(const QString& text);
std::optional<QDate> ParseUserDate(const QString& text); // the date part of ParseUserDateTime
bool IsDate(const QString& text);

// A user's number text: sign, digits, decimal and grouping separators of the locale, its own
// digits and minus sign included; direction marks (U+200E, U+200F, U+061C) are ignored.
std::optional<double> ParseUserNumber(const QString& text);
bool IsNumeric(const QVariant& value);
// A whole number written plainly: the text is the number as plain text, or in the user's own
// digits and signs, direction marks aside ("2" and "-1", never "2.0", "+2" or "02").
bool IsWholeNumberText(const QString& text);

// Conversions that fail as the classic ones did: a value that does not convert is a type
// mismatch, a whole number outside 32 bits an overflow. Whole numbers round half to even.
double ToDouble(const QVariant& value);
int ToLong(const QVariant& value);
QDate ToDate(const QVariant& value);
QDateTime ToDateTime(const QVariant& value);
bool ToBool(const QVariant& value);
QString ToText(const QVariant& value); // null gives the empty text

// Half-to-even rounding to a whole number, as the classic integer conversions did.
double RoundHalfEven(double value);

// Formats a value with a picture: number pictures ("0.000", "0.0", "+0.00; -0.00"), date
// pictures ("dd mmm yyyy", "dd mmm yyyy hh:nn:ss", "dd/mm/yy", "hhmm", "hhmmss", "hh:mm",
// "yyyy"; "/" is the user's date separator, or "/" where the user's short date form has none
// between numbers; month names are English) and "@" pictures
// (right-aligned, or left-aligned when the picture holds "!"). Numbers round half away from
// zero on their 15-significant-digit decimal form.
QString FormatPicture(const QVariant& value, const QString& picture);

// A date in a list: the user's date order and separator with two-digit day, month and year,
// eight characters ("05/03/27" under en_GB, "03/05/27" under en_US), which ParseUserDate reads
// back; a null gives the empty text.
QString FormatListDate(const QVariant& value);

// The user's short date form ("05/03/2009" under en_GB), the form in which a date is shown in a
// box for editing: ParseUserDate reads it back in every locale. A year outside 1930-2029 is
// written with four digits.
QString FormatShortDate(const QDate& date);

// A number as plain text: 15 significant digits, no trailing zeros, "." as decimal point.
QString NumberText(double value);
// A number shown in a box for editing: the user's number format without group separators,
// 15 significant digits, so that ParseUserNumber reads the shown text back to the same value.
QString EditNumberText(double value);
// The same with a fixed number of decimals ("0.000" under en_GB, "0,000" under de_DE).
QString EditNumberText(double value, int decimals);
// A stored number in a box for editing, as EditNumberText; a null as the empty box.
QString NumberBoxText(const QVariant& value);

// Canonical stored forms: dates "YYYY-MM-DD", date-times "YYYY-MM-DD HH:MM:SS".
QString StoredDate(const QDate& date);
QString StoredDateTime(const QDateTime& dateTime);
// A text as stored where the empty text is stored as such: never a null text, which the
// database layer would store as Null.
QString StoredText(const QString& text);
// A text as stored where the empty text is stored as Null.
QVariant NullWhenEmpty(const QString& text);
