#include <gtest/gtest.h>

#include "EngineError.h"
#include "Formats.h"

TEST(UserDateTest, ReadsTheFormsOfTheClassicToolkit)
{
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseUserDateTime(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.expected.isValid());
        EXPECT_EQ(IsDate(QString::fromUtf8(c.text)), c.expected.isValid());
        if (parsed && c.expected.isValid())
            EXPECT_EQ(*parsed, c.expected);
    }
}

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
        EXPECT_EQ(ParseUserNumber(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(ConversionTest, FailsAsTheClassicConversionsDid)
{
    EXPECT_EQ(ToLong(QString("2147483647")), 2147483647);
    EXPECT_EQ(ToLong(2.5), 2);
    EXPECT_EQ(ToLong(3.5), 4);
    EXPECT_THROW(ToLong(QString("9999999999")), EngineError);
    try {
        ToLong(QString("9999999999"));
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, 6);
    }
    try {
        ToDouble(QString("abc"));
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, 13);
    }
    EXPECT_THROW(ToDate(QString("31/02/2024")), EngineError);
    EXPECT_EQ(ToDate(QString("05/03/09")), QDate(2009, 3, 5));
    EXPECT_DOUBLE_EQ(ToDouble(true), -1.0);
}

TEST(FormatPictureTest, FormatsNumbersDatesAndTexts)
{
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

TEST(NumberTextTest, WritesFifteenSignificantDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(NumberText(1), "1");
    EXPECT_EQ(NumberText(2.5), "2.5");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(10.9988899), "10.9988899");
    EXPECT_EQ(NumberText(-3), "-3");
    EXPECT_EQ(NumberText(0), "0");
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
    const QLocale pinned;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.locale);
        EXPECT_EQ(EditNumberText(c.value), c.text);
        EXPECT_EQ(ParseUserNumber(EditNumberText(c.value)), c.value);
    }
    QLocale::setDefault(pinned);
}

TEST(RoundHalfEvenTest, RoundsHalvesToTheEvenNumber)
{
    EXPECT_EQ(RoundHalfEven(3724.5), 3724);
    EXPECT_EQ(RoundHalfEven(3725.5), 3726);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}
