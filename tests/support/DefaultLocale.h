// The user's locale for one test's scope: QLocale::setDefault, restored to the locale the test
// run pins (en_GB) when the scope ends.
#pragma once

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
