// Connection, settings and the change stamp.
#include "Formats.h"
#include "OperationFrame.h"

// Opens the database once and keeps the application's settings as name and value rows that are
// read and written through that one connection. IsConnected is set only after Open returns, so an
// exception from Open leaves it false and the next call tries again. PutOptions and
// SetLastModified both store through PutSetting, and an empty message means success throughout.
QString clResults::ConnectDb()
{
    return detail::RunFrame("ConnectDb", [&](QString&) {
        if (IsConnected)
            return;
        cn.Open(DataFile);
        IsConnected = true;
    });
}

QString clResults::ConnectOrShow()
{
    const QString sMsg = ConnectDb();
    ShowMessage(sMsg);
    return sMsg;
}

// When no row matches, sValue keeps what the caller put in it and no message is set, so a default
// can be preset. UNOCASE is not built into SQLite and must be registered on cn before this query
// runs.
QString clResults::GetSetting(const QString& sSetting, QString& sValue)
{
    return Read("GetSetting", [&](QString&) {
        const auto value = SelectValue(cn, QStringLiteral(R"(
            SELECT Value FROM Settings WHERE Parameter = ? COLLATE UNOCASE ORDER BY rowid LIMIT 1)"),
                                       {sSetting});
        if (value)
            sValue = ToText(*value);
    });
}

QString clResults::PutSetting(const QString& sSetting, const QString& sValue)
{
    return Write("PutSetting", [&](QString&) {
        const QVariant value = NullWhenEmpty(sValue);
        const auto row = SelectValue(cn, QStringLiteral(R"(
            SELECT rowid FROM Settings WHERE Parameter = ? COLLATE UNOCASE ORDER BY rowid LIMIT 1)"),
                                     {sSetting});
        // Updating by rowid changes just the first match, the row GetSetting reads, even if the
        // name is stored twice.
        if (row)
            Execute(cn, QStringLiteral("UPDATE Settings SET Value = ? WHERE rowid = ?"),
                    {value, *row});
        else
            Execute(cn, QStringLiteral("INSERT INTO Settings (Parameter, Value) VALUES (?, ?)"),
                    {sSetting, value});
    });
}

QString clResults::PutOptions(const QString& sHeading, const QString& sComment,
                              const QString& Footnote, int HCId, const QString& sHC)
{
    return Write("PutOptions", [&](QString& sMsg) {
        sMsg = PutSetting(QStringLiteral("Header"), sHeading);
        if (sMsg.isEmpty())
            sMsg = PutSetting(QStringLiteral("Comment"), sComment);
        if (sMsg.isEmpty())
            sMsg = PutSetting(QStringLiteral("Footnote"), Footnote);
        if (!sMsg.isEmpty())
            return;

        // A name not yet in use renames the system HCId, or adds one when HCId names none.
        auto id = SelectValue(cn, QStringLiteral(R"(
            SELECT Id FROM HandicapType WHERE Description = ? COLLATE UNOCASE ORDER BY Id LIMIT 1)"),
                              {sHC});
        // With HCId 5, a name held by system 3 is refused; held by 5 itself it passes, so a change
        // of case alone is possible.
        if (id && id->toInt() != HCId) {
            sMsg = "E-Another handicap system named '" + sHC + "' already exists";
            return;
        }
        if (!id)
            id =
                SelectValue(cn, QStringLiteral("SELECT Id FROM HandicapType WHERE Id = ?"), {HCId});
        if (id)
            Execute(cn, QStringLiteral("UPDATE HandicapType SET Description = ? WHERE Id = ?"),
                    {sHC, *id});
        else
            Execute(cn, QStringLiteral("INSERT INTO HandicapType (Description) VALUES (?)"), {sHC});
        sMsg = SetLastModified();
    });
}

QString clResults::SetLastModified()
{
    // One reading serves both parts, so a call at midnight cannot join the old date to the new
    // time.
    const QDateTime now = QDateTime::currentDateTime();
    return PutSetting(QStringLiteral("LastModified"),
                      FormatPicture(now, QStringLiteral("dd mmm yyyy")) + " " +
                          now.toString(QStringLiteral("HH:mm")));
}
