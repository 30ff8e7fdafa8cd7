// Texts and dates readable in GoogleTest's failure messages, also as the elements of a list:
// "Cancel" and 2009-03-05 instead of their bytes.
#pragma once

#include <QDate>
#include <QString>

#include <concepts>
#include <ostream>

// GoogleTest keeps one copy of its printer of QString per test program, taken from any test
// file, so every test file of the program must see this printer: WindowFixture.h includes it.
// A template, so that a test file may still hold its own plain PrintTo of QString.
template <class Text>
requires std::same_as<Text, QString>
void PrintTo(const Text& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

template <class Date>
requires std::same_as<Date, QDate>
void PrintTo(const Date& date, std::ostream* os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "no date");
}
