// The user's locale for one test's scope: QLocale::setDefault, restored to the locale the test
// run pins (en_GB) when the scope ends.
#pragma once

#include <QList>
#include <QLocale>

class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_restored); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    const QLocale m_restored;
};

// The locales under which the window tests write and read dates: month first, the C locale
// (month names, no separator between numbers), "." and year first with blanks and a trailing ".".
inline QList<QLocale> DateLocales()
{
    return {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
            QLocale(QLocale::German, QLocale::Germany),
            QLocale(QLocale::Hungarian, QLocale::Hungary)};
}
