// The report definition file: "[caption]" lines begin a report, every other line is one action
//   caption=stylesheet,component,output file,E;V
// whose fields are cut at the first "=" and the first three commas of the line, E and V being
// one digit each (the character between them is not examined).
#include "ReportDefinitions.h"

#include <QFile>

#include <optional>

#include "EngineError.h"
#include "OperationFrame.h"

std::array<ReportDef, kReportCount> Reports;

namespace {
// Leading and trailing blanks only, as the file has always been read; tabs stay.
QString TrimBlanks(const QString& line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && line.at(last - 1) == QLatin1Char(' '))
        --last;
    return line.mid(first, last - first);
}

std::optional<short> DigitAt(const QString& line, qsizetype i)
{
    if (i >= line.size() || line.at(i) < QLatin1Char('0') || line.at(i) > QLatin1Char('9'))
        return std::nullopt;
    return short(line.at(i).unicode() - '0');
}

std::optional<ReportAction> ParseAction(const QString& line)
{
    const qsizetype e = line.indexOf(QLatin1Char('='));
    // The commas are searched from the line's start, so a comma in the caption moves them all.
    const qsizetype c1 = line.indexOf(QLatin1Char(','));
    if (e < 0 || c1 < e)
        return std::nullopt;
    const qsizetype c2 = line.indexOf(QLatin1Char(','), c1 + 1);
    const qsizetype c3 = c2 < 0 ? -1 : line.indexOf(QLatin1Char(','), c2 + 1);
    if (c3 < 0)
        return std::nullopt;
    const auto entrantType = DigitAt(line, c3 + 1);
    const auto viewMode = DigitAt(line, c3 + 3);
    if (!entrantType || !viewMode)
        return std::nullopt;
    ReportAction action;
    action.Caption = line.left(e);
    action.StyleSheet = line.mid(e + 1, c1 - e - 1);
    action.OutputObject = line.mid(c1 + 1, c2 - c1 - 1);
    action.OutputFile = line.mid(c2 + 1, c3 - c2 - 1);
    action.EntrantType = *entrantType;
    action.ViewMode = *viewMode;
    return action;
}
} // namespace

QString ReportDefinitionFile()
{
    return ProgramFolder() + "/Sailtally.ini";
}

QString ReadReportDefinitions(const QStringList& lines)
{
    int report = -1;
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        line = TrimBlanks(line);
        if (line.isEmpty())
            continue;
        const QString sMsg = "E-Error in initialisation file entry: " + line;
        if (line.startsWith(QLatin1Char('['))) {
            // The last character is dropped whatever it is.
            if (report + 1 >= kReportCount || line.size() < 2)
                return sMsg;
            ++report;
            Reports[report].Caption = line.mid(1, line.size() - 2);
            Reports[report].Actions.clear();
            continue;
        }
        const auto action = ParseAction(line);
        if (report < 0 || !action)
            return sMsg;
        Reports[report].Actions.append(*action);
    }
    return {};
}

QString clResults::GetInitialisationInfo()
{
    return Combine("GetInitialisationInfo", [&](QString& sMsg) {
        // Read once per run: again only while the first report has no caption.
        if (!Reports[0].Caption.isEmpty())
            return;
        Reports = {};
        QFile file(ReportDefinitionFile());
        if (!file.exists())
            ThrowFileError(ErrorNumber::FileNotFound, "File not found: " + file.fileName());
        if (!file.open(QIODevice::ReadOnly))
            ThrowFileError(ErrorNumber::PathFileAccess,
                           "Path/File access error: " + file.fileName() + " (" +
                               file.errorString() + ")");
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        sMsg = ReadReportDefinitions(text.split(QLatin1Char('\n')));
    });
}
