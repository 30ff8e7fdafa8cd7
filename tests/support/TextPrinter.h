// Texts readable in GoogleTest's failure messages, also as the elements of a QStringList:
// "Cancel" instead of the bytes of each character.
#pragma once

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
