// Entries of boats in a series and the races each entry sails.
#include "Formats.h"
#include "OperationFrame.h"

QString clResults::GetEntryClasses(int Id, RecordTable &vRecords)
{
    return Read("GetEntryClasses", [&](QString &sMsg) {
        if (Id <= 0)
            return;
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT Class.Id, Class.ClassName, 'C' AS Flag, HandicapType.Description
            FROM Class INNER JOIN HandicapType ON Class.HandicapType = HandicapType.Id
            WHERE Class.Series = ?
            ORDER BY Class.ClassName COLLATE UNOCASE, Class.Id)"),
                                  {Id});
        if (rows.Rows() == 0)
            sMsg = QStringLiteral("I-There are no classes in this series");
        else
            vRecords = std::move(rows);
    });
}
