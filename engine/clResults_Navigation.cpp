// The years, series and races the main window offers, with the last choices stored.
#include "Formats.h"
#include "OperationFrame.h"
#include "ScoringSql.h"

// Lists years, then the series of a year, then the races of a series, and pairs each list with the
// choice last stored in the settings. The three methods for the current choice do no queries of
// their own: they call the list method and GetSetting and pass on the message. A stored choice is
// not checked against its list, so the caller must allow for one that is not in it.
QString clResults::GetYears(RecordTable& vRecords)
{
    return Read("GetYears", [&](QString&) {
        // A race without a date is scheduled in no year.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT DISTINCT strftime('%Y', Schedule.RaceDate) AS SeriesYear
            FROM Schedule INNER JOIN Series ON Schedule.Series = Series.Id
            WHERE Schedule.RaceDate IS NOT NULL
            ORDER BY SeriesYear DESC)")));
    });
}

QString clResults::GetSeries(RecordTable& vRecords, const QString& SeriesYear)
{
    return Read("GetSeries", [&](QString&) {
        // The year is bound as text because strftime returns text, which SQLite would not find
        // equal to a bound integer. A series with races in December and January appears under both
        // years. Without a year, series that have no races are listed too.
        if (!SeriesYear.isEmpty())
            KeepRows(vRecords, Select(cn, QStringLiteral(R"(
                SELECT DISTINCT Series.Id, Series.Title
                FROM Series INNER JOIN Schedule ON Schedule.Series = Series.Id
                WHERE strftime('%Y', Schedule.RaceDate) = ?
                ORDER BY Series.Title COLLATE UNOCASE, Series.Id)"),
                                      {SeriesYear}));
        else
            KeepRows(vRecords, Select(cn, QStringLiteral(R"(
                SELECT Id, Title FROM Series ORDER BY Title COLLATE UNOCASE, Id)")));
    });
}

QString clResults::GetSchedule(RecordTable& vRecords, int SeriesId)
{
    return Read("GetSchedule", [&](QString&) {
        // The schedule order, which the races up to a race follow too.
        KeepRows(vRecords, Select(cn, R"(
            SELECT S1.Id, S1.RaceName, S1.RaceDate, S1.InSubSeries
            FROM Schedule S1 INNER JOIN Series ON S1.Series = Series.Id
            WHERE S1.Series = ?
            ORDER BY )" + kScheduleOrder,
                                  {SeriesId}));
    });
}

// Id keeps the caller's value when the years cannot be listed or no year is stored.
QString clResults::GetCurrentYear(RecordTable& vRecords, QString& Id)
{
    return Combine("GetCurrentYear", [&](QString& sMsg) {
        sMsg = GetYears(vRecords);
        if (sMsg.isEmpty())
            sMsg = GetSetting(QStringLiteral("LastSeriesYr"), Id);
    });
}

QString clResults::GetCurrentSeries(RecordTable& vRecords, int& Id, const QString& SeriesYear)
{
    return Combine("GetCurrentSeries", [&](QString& sMsg) {
        sMsg = GetSeries(vRecords, SeriesYear);
        QString sLast;
        if (sMsg.isEmpty())
            sMsg = GetSetting(QStringLiteral("LastSeries"), sLast);
        // An empty sLast means that nothing was stored, and Id then keeps the value it came with.
        if (sMsg.isEmpty() && !sLast.isEmpty())
            Id = ToLong(sLast);
    });
}

QString clResults::GetCurrentSchedule(RecordTable& vRecords, int iSeriesId, int& Id)
{
    // The setting is read first here; the stored race is handed back even when listing the
    // races failed, and the caller decides what to select.
    return Combine("GetCurrentSchedule", [&](QString& sMsg) {
        QString sLast;
        sMsg = GetSetting(QStringLiteral("LastSchedule"), sLast);
        // Without the setting there is no listing either, so vRecords and Id both stay as they
        // were.
        if (!sMsg.isEmpty())
            return;
        sMsg = GetSchedule(vRecords, iSeriesId);
        // The message from GetSchedule is kept, so with "31" stored and a failed listing the
        // caller gets both the error and Id 31.
        if (!sLast.isEmpty())
            Id = ToLong(sLast);
    });
}
