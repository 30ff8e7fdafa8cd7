// The report definitions: which reports the report dialog offers and the ways (actions) of
// producing each, read from "Sailtally.ini" in the program folder by
// clResults::GetInitialisationInfo.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One way of producing a report.
struct ReportAction
{
    QString Caption;       // name in the report dialog's action list
    QString StyleSheet;    // stylesheet file in the report folder; empty: the XML is the output
    QString OutputObject;  // output component identifier; empty: a file is written
    QString OutputFile;    // empty: generated name; holding "/": a full path
    short EntrantType = 0; // 0 series entrants, 1 subseries entrants, other all
    short ViewMode = 0;    // 1 or 3 browser, 2 spreadsheet, other not shown
};

// One report; an empty caption is an undefined report.
struct ReportDef
{
    QString Caption;
    QList<ReportAction> Actions;
};

inline constexpr int kReportCount = 10;

// The shared report definitions, filled by GetInitialisationInfo and kept for the run.
extern std::array<ReportDef, kReportCount> Reports;

// The full path of the definition file.
QString ReportDefinitionFile();

// Reads the lines of a definition file into Reports (which should be empty); carriage returns
// in a line are ignored. Returns the empty
// text, or "E-Error in initialisation file entry: " and the trimmed line at which reading
// stopped; what was read before that line stays.
QString ReadReportDefinitions(const QStringList& lines);
