// Small checks shared by the engine's read and write tests.
#pragma once

#include <QString>

#include "RecordTable.h"

// A table a caller passes in, to see that a read left it as it was.
inline RecordTable Sentinel()
{
    RecordTable table(1, 1);
    table(0, 0) = QStringLiteral("kept");
    return table;
}

// The message is the "C-" text of failure `number` caught in the operation `where`.
inline bool FailedWith(const QString& message, int number, const char* where)
{
    return message.startsWith(QStringLiteral("C-Error  %1 raised by ").arg(number)) &&
           message.contains(QStringLiteral(" in %1\r").arg(QLatin1String(where)));
}
