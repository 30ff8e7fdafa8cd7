/*
 * Checks the functions that turn typed text into dates and numbers, and values back into text,
 * mostly with tables of inputs and expected results. The functions called here take no locale
 * argument, so a test that needs a particular locale makes it the default before the call, through
 * a DefaultLocale scope or QLocale::setDefault. The tests that set none count on a default that is
 * day first, with "." for decimals and "," for grouping. Two tests go full circle under a long
 * list of Qt locales: format a value, parse the text and compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DefaultLocale.h"
#include "EngineError.h"
#include "Formats.h"

TEST(UserDateTest, ReadsTheFormsOfTheClassicToolkit)
{
    // The rows fix several rules at once. Two-digit years split between 29 and 30: "29" is 2029
    // and "30" is 1930. A year of three digits is refused, as is a day the month lacks, such as 31
    // February. Month names may be short or full and in any of the cases shown, digits may be
    // Arabic or Persian, and direction marks between the numbers are skipped. A final dot is
    // allowed, but a doubled separator or left-over text makes the whole input fail.
    const struct
    {
        const char* text;
        QDateTime expected; // invalid: not a date
    } cases[] = {
        {"05/03/09", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"5/3/2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05-03-2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05.03.09", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05/03/30", QDateTime(QDate(1930, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05/03/29", QDateTime(QDate(2029, 3, 5), QTime(0, 0), Qt::UTC)},
        {"5 Mar 2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05 Mar 2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05 sep 2009", QDateTime(QDate(2009, 9, 5), QTime(0, 0), Qt::UTC)},
        {"5 September 2009", QDateTime(QDate(2009, 9, 5), QTime(0, 0), Qt::UTC)},
        {"2009-03-05", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {" 05/03/2009 10:30", QDateTime(QDate(2009, 3, 5), QTime(10, 30), Qt::UTC)},
        {"05 Mar 2009 10:30:15", QDateTime(QDate(2009, 3, 5), QTime(10, 30, 15), Qt::UTC)},
        {"2009-03-05 23:59:59", QDateTime(QDate(2009, 3, 5), QTime(23, 59, 59), Qt::UTC)},
        {"29/02/2024", QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC)},
        {"31/02/2024", QDateTime()},
        {"13/13/2009", QDateTime()},
        {"abc", QDateTime()},
        {"", QDateTime()},
        {"05/03", QDateTime()},
        {"05/03/2009 25:00", QDateTime()},
        {"5 Foo 2009", QDateTime()},
        {"05/03/200", QDateTime()},
        {"5. 3. 2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"2009. 03. 05.", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05.03.09.", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"05/03 2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"\u0660\u0665/\u0660\u0663/\u0662\u0660\u0660\u0669 \u0661\u0660:\u0663\u0660",
         QDateTime(QDate(2009, 3, 5), QTime(10, 30), Qt::UTC)},
        {"\u06f5\u200f/\u06f3\u200f/\u06f2\u06f0\u06f0\u06f9",
         QDateTime(QDate(2009, 3, 5), QTime(0, 0), Qt::UTC)},
        {"2009/03/2009", QDateTime()},
        {"05//03/2009", QDateTime()},
        {"05/03/2009 abc", QDateTime()},
        {"05/03/2009.5", QDateTime()},
        {"05 03", QDateTime()},
    };
    for (const auto& c : cases) {
        // Names the input in a failure message, since the EXPECT checks let the loop run on to the
        // next row.
        SCOPED_TRACE(c.text);
        const auto parsed = ParseUserDateTime(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.expected.isValid());
        // IsDate has to agree with the parser on the same text, for good and bad input alike.
        EXPECT_EQ(IsDate(QString::fromUtf8(c.text)), c.expected.isValid());
        // The first condition keeps an empty optional from being dereferenced after a failed check
        // above; the second skips the comparison for a row that expects no date.
        if (parsed && c.expected.isValid())
            EXPECT_EQ(*parsed, c.expected);
    }
}

// Two-digit numbers take the locale's own order, year first included; nothing is swapped.
TEST(UserDateTest, ReadsNumbersInTheOrderOfTheUserLocale)
{
    // Month first: "05/03/2009" is 3 May here, and "19/12/2009" fails because there is no month
    // 19. The ISO form with the year in front reads the same as under the default locale.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The place of a four-digit year overrides this order: "26/12/19" starts with the year, but
    // "19/12/2026" can't, so the 19 becomes the day.
    const QLocale basque(QLocale::Basque, QLocale::Spain);   // yy/M/d
    const QLocale japanese(QLocale::Japanese, QLocale::Japan); // yyyy/MM/dd
    const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
    const struct
    {
        QLocale locale;
        const char* text;
        QDate expected; // invalid: not a date
    } cases[] = {
        {us, "05/03/2009", QDate(2009, 5, 3)},
        {us, "19/12/2009", QDate()},
        {us, "2009-03-05", QDate(2009, 3, 5)},
        {basque, "26/12/19", QDate(2026, 12, 19)},
        {basque, "19/12/2026", QDate(2026, 12, 19)},
        {japanese, "26/12/19", QDate(2026, 12, 19)},
        {japanese, "2026/12/19", QDate(2026, 12, 19)},
        {bulgarian, "19.12.26 \u0433.", QDate(2026, 12, 19)},
        {bulgarian, "19.12.26 \u0433. 10:30", QDate(2026, 12, 19)},
        {bulgarian, "19.12.26 abc", QDate()},
        {QLocale::c(), "19 Dec 2026", QDate(2026, 12, 19)},
    };
    for (const auto& c : cases) {
        // The text alone would not identify a row, because "26/12/19" occurs under two locales.
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.text);
        const DefaultLocale scope(c.locale);
        // This variant gives the day without the time, so the row with "10:30" expects the same
        // QDate as the row without it.
        const auto parsed = ParseUserDate(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.expected.isValid());
        if (parsed && c.expected.isValid())
            EXPECT_EQ(*parsed, c.expected);
    }
}

// Each form in which a date is written into a box for editing reads back as the same day under
// every locale: the short date form (also of ToText) with and without a time of day, and the
// results window's "dd mmm yyyy".
TEST(UserDateTest, ReadsBackEveryDateWrittenForEditingInEveryLocale)
{
    // The days are picked to expose mix-ups. 5 March would silently become 3 May if day and month
    // changed places, while 19 December would fail outright. With the split at 29/30, a two-digit
    // year would turn 2035 into 1935 and 1929 into 2029, so the written forms have to carry enough
    // of the year to tell them apart.
    const QDate dates[] = {QDate(2026, 12, 19), QDate(2009, 3, 5),  QDate(2027, 1, 31),
                           QDate(2024, 2, 29),  QDate(2035, 7, 14), QDate(1929, 11, 3)};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against an empty or tiny list, with which the loops below would pass without checking
    // anything.
    ASSERT_GT(locales.size(), 100);
    int failures = 0;
    for (const QLocale& locale : locales) {
        const DefaultLocale scope(locale);
        for (const QDate& date : dates) {
            // The texts are made inside the locale scope, so that writing and reading use the same
            // default.
            const QString texts[] = {FormatShortDate(date), ToText(date),
                                     ToText(QDateTime(date, QTime(10, 30, 15))),
                                     FormatPicture(date, QStringLiteral("dd mmm yyyy"))};
            // An unreadable text yields an empty optional, which is unequal to any date and so
            // counts as a mismatch. The counter goes up for each mismatch, but just the first 20
            // are printed; the check after the loops reports the total.
            for (const QString& text : texts)
                if (ParseUserDate(text) != date && ++failures <= 20)
                    ADD_FAILURE() << locale.name().toStdString() << " \"" << text.toStdString()
                                  << "\" is not " << date.toString(Qt::ISODate).toStdString();
        }
    }
    EXPECT_EQ(failures, 0);
}

// Refused text gives an empty optional and not 0, so "0" and "abc" stay distinguishable. Blanks
// around the number are dropped, and "inf" is refused although common C parsers such as strtod
// take it.
TEST(UserNumberTest, ReadsSignsDecimalsAndGrouping)
{
    const struct
    {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1", 1.0},
        {"-2.5", -2.5},
        {"+3", 3.0},
        {" 4.25 ", 4.25},
        {"1,234.5", 1234.5},
        {"0", 0.0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares the optionals as a whole: two empty ones are equal, and an empty one never
        // equals a number.
        EXPECT_EQ(ParseUserNumber(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(ConversionTest, FailsAsTheClassicConversionsDid)
{
    EXPECT_EQ(ToLong(QString("2147483647")), 2147483647);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; plain truncation would
    // give 3 for the second.
    EXPECT_EQ(ToLong(2.5), 2);
    EXPECT_EQ(ToLong(3.5), 4);
    // Makes sure that the exception is thrown at all; 9999999999 is a readable number but lies
    // above 2147483647, the largest 32-bit value.
    EXPECT_THROW(ToLong(QString("9999999999")), EngineError);
    try {
        ToLong(QString("9999999999"));
    } catch (const EngineError& e) {
        // A number out of range is reported differently from text that can't be read, which
        // carries 13 below.
        EXPECT_EQ(e.number, 6);
    }
    try {
        ToDouble(QString("abc"));
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, 13);
    }
    EXPECT_THROW(ToDate(QString("31/02/2024")), EngineError);
    EXPECT_EQ(ToDate(QString("05/03/09")), QDate(2009, 3, 5));
    // True converts to -1 and not to the 1 that C++ would give.
    EXPECT_DOUBLE_EQ(ToDouble(true), -1.0);
}

// Number pictures round halves away from zero: 12.25 gives 12.3. This goes by the decimal digits,
// because the double nearest to 1.0125 lies slightly below it and would otherwise give 1.012.
// After ";" comes the picture for negative numbers, whose own sign and leading space are kept;
// zero uses the first part. "mm" means minutes after "hh" and the month elsewhere. "@" pads on the
// left, "!" at either end of the picture moves the padding to the right, and longer text isn't
// cut.
TEST(FormatPictureTest, FormatsNumbersDatesAndTexts)
{
    // Single-digit parts show whether zeros are padded in, and month 3 differs from minute 7, so a
    // mistaken reading of "mm" shows up.
    const QDateTime t(QDate(2009, 3, 5), QTime(9, 7, 3), Qt::UTC);
    const struct
    {
        QVariant value;
        const char* picture;
        const char* expected;
    } cases[] = {
        {1.0125, "0.000", "1.013"},
        {1.0, "0.000", "1.000"},
        {0.9995, "0.000", "1.000"},
        {12.25, "0.0", "12.3"},
        {-12.25, "0.0", "-12.3"},
        {2.5, "+0.00; -0.00", "+2.50"},
        {-2.5, "+0.00; -0.00", " -2.50"},
        {0.0, "+0.00; -0.00", "+0.00"},
        {1234567.891, "0.00", "1234567.89"},
        {t, "dd mmm yyyy", "05 Mar 2009"},
        {QDate(2009, 9, 5), "dd mmm yyyy", "05 Sep 2009"},
        {t, "dd mmm yyyy hh:nn:ss", "05 Mar 2009 09:07:03"},
        {t, "dd/mm/yy", "05/03/09"},
        {t, "dd/mm/yyyy", "05/03/2009"},
        {t, "hhmm", "0907"},
        {t, "hhmmss", "090703"},
        {t, "hh:mm", "09:07"},
        {t, "yyyy", "2009"},
        {QString("12"), "@@@@@@@!", "12     "},
        {QString("12"), "@@@@", "  12"},
        {QString("Laser"), "!@@@@@@@@", "Laser   "},
        {QString("Toolong"), "@@@", "Toolong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " " + c.expected);
        EXPECT_EQ(FormatPicture(c.value, QString::fromUtf8(c.picture)),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(FormatShortDate(QDate(2009, 3, 5)), "05/03/2009");
}

// In a picture "/" is the mark between the numbers of the user's short date form, or "/" where
// that form has none (the C locale's "d MMM yyyy").
TEST(FormatPictureTest, WritesTheUserDateSeparator)
{
    // The mark is taken without any blank beside it, so the Hungarian row has plain dots. The
    // Arabic row expects ASCII digits and a bare slash, with no direction mark.
    const struct
    {
        QLocale locale;
        const char* expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "05/03/09"},
        {QLocale(QLocale::German, QLocale::Germany), "05.03.09"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), "05-03-09"},
        {QLocale(QLocale::Hungarian, QLocale::Hungary), "05.03.09"},
        {QLocale(QLocale::Arabic, QLocale::Egypt), "05/03/09"},
        {QLocale::c(), "05/03/09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const DefaultLocale scope(c.locale);
        // The order of the parts stays that of the picture under each locale; it is the mark
        // between them that changes.
        EXPECT_EQ(FormatPicture(QDate(2009, 3, 5), QStringLiteral("dd/mm/yy")), c.expected);
    }
}

TEST(NumberTextTest, WritesFifteenSignificantDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(NumberText(1), "1");
    EXPECT_EQ(NumberText(2.5), "2.5");
    // The sum is 0.30000000000000004 when written with 17 digits; 15 digits hide the binary
    // remainder.
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(10.9988899), "10.9988899");
    EXPECT_EQ(NumberText(-3), "-3");
    EXPECT_EQ(NumberText(0), "0");
    // Fifteen digits is the longest whole number still written out; 1e15 needs sixteen and
    // switches to the exponent form in the next check.
    EXPECT_EQ(NumberText(999999999999999), "999999999999999");
    EXPECT_EQ(NumberText(-1e15), "-1E+15");
}

// A number shown in a box for editing reads back to the same value in the user's format.
TEST(EditNumberTextTest, WritesTheUserFormatThatReadsBack)
{
    const struct
    {
        QLocale locale;
        double value;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 0.95, "0.95"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 1000, "1000"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 1.0125, "1.0125"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), -10, "-10"},
        {QLocale(QLocale::German, QLocale::Germany), 0.95, "0,95"},
        {QLocale(QLocale::German, QLocale::Germany), 1234.5, "1234,5"},
    };
    // A default-constructed QLocale takes on the current default, so this holds the locale to go
    // back to.
    const QLocale pinned;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.locale);
        // No grouping is written: 1000 stays "1000" and German 1234.5 is "1234,5", without a dot
        // for the thousands.
        EXPECT_EQ(EditNumberText(c.value), c.text);
        EXPECT_EQ(ParseUserNumber(EditNumberText(c.value)), c.value);
        EXPECT_EQ(NumberBoxText(c.value), c.text); // a stored number
    }
    EXPECT_EQ(NumberBoxText(QVariant()), ""); // a null
    // Without this, tests that run later in the same process would inherit German, the locale of
    // the last row.
    QLocale::setDefault(pinned);
}

// Each number written into a box for editing reads back as the same value under every locale,
// its own digits, minus sign and direction marks included; a whole one passes the whole-number
// check of the places box. The class dialog's "0.000" of a new class too.
TEST(EditNumberTextTest, ReadsBackEveryNumberWrittenForEditingInEveryLocale)
{
    // The larger values would bring in grouping marks wherever a locale's format uses them, and
    // the negative ones its minus sign.
    const double values[] = {-1, -2.5, -10, -0.95, 0, 2, 1.0125, 1000, 123456.75};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    int failures = 0;
    for (const QLocale& locale : locales) {
        const DefaultLocale scope(locale);
        for (const double value : values) {
            const QString text = EditNumberText(value);
            // Decides whether the whole-number check applies: -10 equals its truncated value, -2.5
            // does not.
            const bool whole = value == std::trunc(value);
            if ((ParseUserNumber(text) != value || (whole && !IsWholeNumberText(text))) &&
                ++failures <= 20)
                ADD_FAILURE() << locale.name().toStdString() << " \"" << text.toStdString()
                              << "\" is not " << value;
        }
        // The second argument asks for three decimals, so the text has zeros after the decimal
        // mark and must still read as exactly 0.
        if (ParseUserNumber(EditNumberText(0, 3)) != 0.0 && ++failures <= 20)
            ADD_FAILURE() << locale.name().toStdString() << " \""
                          << EditNumberText(0, 3).toStdString() << "\" is not 0";
    }
    EXPECT_EQ(failures, 0);
}

// These halves are exact in binary, so they are true ties. Adding 0.5 and taking the floor would
// give 3725 for the first, and rounding away from zero would give -3 for the last.
TEST(RoundHalfEvenTest, RoundsHalvesToTheEvenNumber)
{
    EXPECT_EQ(RoundHalfEven(3724.5), 3724);
    EXPECT_EQ(RoundHalfEven(3725.5), 3726);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}
