// The report run: computations, the document, the year folder, the problem page, the
// transformation and the output file or component.
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "Formats.h"
#include "OperationFrame.h"
#include "OutputComponent.h"
#include "XslTransform.h"

namespace {
// Report numbers 0 to 5 by letter: entry lists E, A, C; results R, S, B.
const QString kReportLetters = QStringLiteral("EACRSB");

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + '/';
}

bool IsEmptyCell(const QVariant& value)
{
    // The type test matters: a number 0 is a value, while null and empty text both count as empty.
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

// The year folder is created one level deep: the report folder itself must exist.
void MakeYearFolder(const QString& reportFolder, const QString& yearFolder)
{
    if (QFileInfo(yearFolder).isDir())
        return;
    if (!QFileInfo(reportFolder).isDir())
        ThrowFileError(ErrorNumber::PathNotFound, "Path not found: " + reportFolder);
    if (!QDir().mkdir(yearFolder))
        ThrowFileError(ErrorNumber::PathFileAccess, "Path/File access error: " + yearFolder);
}

// Every report file is written whole, followed by one line break, replacing an older file; a
// failure leaves the older file as it was.
void WriteReportFile(const QString& path, const QString& text)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        ThrowFileError(ErrorNumber::PathNotFound, "Path not found: " + info.absolutePath());
    // QSaveFile writes to a temporary file, and commit puts it in the place of the old one;
    // leaving before commit drops the temporary. UTF-8 suits both outputs: XML without an encoding
    // declaration is read as UTF-8, and the problem page names it in its header.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write((text + "\r\n").toUtf8()) < 0 ||
        !file.commit())
        ThrowFileError(ErrorNumber::PathFileAccess,
                       "Path/File access error: " + path + " (" + file.errorString() + ")");
}

const ReportAction& ActionOf(int ReportNr, int Action)
{
    // The report number is tested first, because the action test already indexes Reports with it.
    // Past this check CreateReport can take the letter at ReportNr without a test of its own.
    if (ReportNr < 0 || ReportNr >= int(kReportLetters.size()) || Action < 0 ||
        Action >= Reports[ReportNr].Actions.size())
        throw EngineError(ErrorNumber::SubscriptOutOfRange, kEngineSource,
                          "Subscript out of range");
    return Reports[ReportNr].Actions[Action];
}
} // namespace

QString clResults::CreateReport(int ReportNr, int Action, int ViewMode, int iSchedule,
                                QString& ReportFile)
{
    // Runs as a chain: each step leaves a message in sMsg, and an empty one lets the next step
    // start. ReportFile ends as the page to show: the report itself or, when boats have handicap
    // problems, the problem page.
    return Combine("CreateReport", [&](QString& sMsg) {
        const ReportAction& action = ActionOf(ReportNr, Action);
        const QString sLetter = kReportLetters.at(ReportNr);
        const int iType = action.EntrantType;

        // The document, after what a results report computes and stores.
        RecordTable vInfo, vProblems, vSailtally, vCumulative, vDiscards;
        QString sXML;
        if (ReportNr < 3) {
            // Entry lists compute no problems; the single empty cell makes the later test of cell
            // (0, 0) find none.
            vProblems = RecordTable(1, 1);
            sMsg = ReportEntries(iSchedule, iType, vInfo, sLetter, sXML);
        } else {
            // The calls build on each other in this order, and vInfo, which decides the folder and
            // file name below, is filled by GetSailtally. Report R leaves out the series steps, so
            // its standings and discards tables stay empty.
            sMsg = ComputeResultTimes(iSchedule, vProblems);
            if (sMsg.isEmpty())
                sMsg = ComputePoints(iSchedule, iType);
            if (sMsg.isEmpty())
                sMsg = GetSailtally(iSchedule, iType, vInfo, vSailtally);
            if (sLetter != QLatin1String("R")) {
                if (sMsg.isEmpty())
                    sMsg = ComputeSeriesPoints(iSchedule, iType, vDiscards);
                if (sMsg.isEmpty())
                    sMsg = GetCumulativeResults(iSchedule, iType, vCumulative);
            }
            if (sMsg.isEmpty())
                sMsg = ReportSailtally(iType, sLetter, ViewMode, vInfo, vProblems, vSailtally,
                                       vCumulative, vDiscards, sXML);
        }
        // A message of any kind, also one such as "I-No entrants were found for this race", ends
        // the run before a folder or file is made.
        if (!sMsg.isEmpty())
            return;

        // Where the files go: the year folder of the race date under the report folder.
        const QDate raceDate = ToDate(vInfo(6, 0));
        const QString monthDay = FormatPicture(raceDate, QStringLiteral("mmdd"));
        const QString reportFolder = WithSeparator(ReportPath);
        const QString yearFolder =
            reportFolder + FormatPicture(raceDate, QStringLiteral("yyyy")) + '/';
        MakeYearFolder(reportFolder, yearFolder);
        QString outputFile;
        // A name with a slash may be an absolute path, used as it is. Every other given name is
        // placed under the year folder; a subfolder named in it has to exist, since
        // WriteReportFile creates none.
        if (action.OutputFile.contains(QLatin1Char('/'))) {
            outputFile = QDir::isAbsolutePath(action.OutputFile) ? action.OutputFile
                                                                 : yearFolder + action.OutputFile;
        } else if (!action.OutputFile.isEmpty()) {
            outputFile = yearFolder + action.OutputFile;
        } else {
            // Report 4 with type 1 for a race on 4 July 2021 that started at 14:05 gives
            // 2021/0704_1405_1S.htm, or .xml without a style sheet. Entry lists have empty text as
            // start, which leaves two underscores together: 0704__1E.htm.
            const QVariant started = vInfo(7, 0);
            const QString startTime = started.typeId() == QMetaType::QDateTime
                                          ? FormatPicture(started, QStringLiteral("hhmm"))
                                          : QString();
            outputFile = yearFolder + monthDay + "_" + startTime + "_" + QString::number(iType) +
                         sLetter + (action.StyleSheet.isEmpty() ? ".xml" : ".htm");
        }

        // Boats without a single valid handicap: the problem page is shown in place of the
        // report, which is still produced.
        const bool problems = !IsEmptyCell(vProblems(0, 0));
        // ReportFile is set before the report exists, so it can name a file even when a later step
        // fails; the returned message is what counts.
        if (!problems) {
            ReportFile = outputFile;
        } else {
            QString html;
            sMsg = ReportProblemsHTML(outputFile, vInfo, vProblems, html);
            if (!sMsg.isEmpty())
                return;
            // One page per race day: the name has neither time nor report letter, so the next run
            // with problems for that date replaces it.
            const QString problemPage = yearFolder + monthDay + "_Problem.htm";
            WriteReportFile(problemPage, html);
            ReportFile = problemPage;
        }

        QString sText;
        if (!action.StyleSheet.isEmpty()) {
            const QString styleSheet = reportFolder + action.StyleSheet;
            if (!QFileInfo(styleSheet).isFile()) {
                sMsg = "E-File " + styleSheet + " was not found";
                return;
            }
            sMsg = XMLTransform(sXML, styleSheet, sText);
            if (!sMsg.isEmpty())
                return;
        }

        const QString& output = action.StyleSheet.isEmpty() ? sXML : sText;
        // An action with an output object writes no report file here, and with problems present
        // the object is not run at all.
        if (action.OutputObject.isEmpty()) {
            WriteReportFile(outputFile, output);
        } else if (!problems) {
            const QString& id = action.OutputObject;
            // Each message is set before the step it describes, so a plain return reports that
            // failure; success clears it.
            sMsg = "E-Failed to create output object " + id;
            const auto component = OutputComponent::Create(id);
            if (!component)
                return;
            sMsg = "E-Output object " + id + " process failed";
            // The component gets the file name as configured, not the resolved path, and empty
            // text for sText when the action has no style sheet.
            if (!component->Process(sXML, sText, action.OutputFile))
                return;
            sMsg.clear();
        }
    });
}

QString clResults::XMLTransform(const QString& sXML, const QString& sStyleSheet, QString& sOutput)
{
    return Combine("XMLTransform", [&](QString& sMsg) {
        sMsg = TransformXml(sXML, sStyleSheet, ProgramFolder() + '/', sOutput);
    });
}

QString clResults::ReportEntries(int iSchedule, int iType, RecordTable& vInfo,
                                 const QString& sLetter, QString& sXML)
{
    return Read("ReportEntries", [&](QString& sMsg) {
        // Every class of the race's series, with or without entries.
        const RecordTable classes = Select(cn, QStringLiteral(R"(
            SELECT Class.Id, 0, 0, Series.Title, Series.SubseriesTitle, Schedule.RaceName,
                   Schedule.RaceDate, '', Class.ClassName, '', '', '', '',
                   Series.SubseriesTitle, Series.Id, Schedule.Reference, HandicapType.Description
            FROM Schedule
            JOIN Series ON Series.Id = Schedule.Series
            JOIN Class ON Class.Series = Series.Id
            JOIN HandicapType ON HandicapType.Id = Class.HandicapType
            WHERE Schedule.Id = ?
            ORDER BY Class.ClassName COLLATE UNOCASE, Class.Id)"),
                                           {iSchedule});
        // Because the joins are inner ones, an unknown race and a series without classes look the
        // same here.
        if (classes.Rows() == 0) {
            sMsg = QStringLiteral("I-No schedule or class was found for this race");
            return;
        }
        vInfo = classes;
        // The header is wanted once, in row 0, where ReportEntriesXML reads it.
        QString sValue = ToText(vInfo(9, 0));
        sMsg = GetSetting(QStringLiteral("Header"), sValue);
        vInfo(9, 0) = sValue;
        if (!sMsg.isEmpty())
            return;
        sValue = ToText(vInfo(10, 0));
        sMsg = GetSetting(QStringLiteral("Comment"), sValue);
        vInfo(10, 0) = sValue;
        if (!sMsg.isEmpty())
            return;

        // Kept before the cell is overwritten: "Spring" with type 1 becomes "Spring competitors
        // only".
        const QString subseries = ToText(vInfo(4, 0));
        if (iType == 0)
            vInfo(4, 0) = QStringLiteral("Series competitors only");
        else if (iType == 1)
            vInfo(4, 0) = subseries + " competitors only";
        else if (iType == 2)
            vInfo(4, 0) = QStringLiteral("All competitors");

        // The entries of the race, each boat with its largest handicap of the class's type valid
        // on the race date (9.999 when none); a boat without a model only when it has one.
        const RecordTable vEntries = Select(cn,
                                            QStringLiteral(R"(
            SELECT Entrant.Class, ifnull(MAX(Handicap.Handicap), 9.999) AS Tcf, Boat.BoatName,
                   BoatType.Model, Boat.FullSailNo,
                   ifnull(Entrant.NameOnResults,
                          ifnull(People.Firstname, '') || ' ' || ifnull(People.Lastname, '')),
                   (CASE WHEN Entrant.EntrantType IN (0, 3) THEN '*' ELSE '' END) ||
                   (CASE WHEN Entrant.EntrantType < 2 THEN '#' ELSE '' END),
                   Boat.SailNo, BoatType.Draft, BoatType.LOA
            FROM EntryList
            JOIN Schedule ON Schedule.Id = EntryList.Schedule
            JOIN Entrant ON Entrant.Id = EntryList.Entrant
            JOIN Class ON Class.Id = Entrant.Class
            JOIN Boat ON Boat.Id = Entrant.Boat
            JOIN People ON People.Id = Entrant.Entrant
            LEFT JOIN BoatType ON BoatType.Id = Boat.BoatType
            LEFT JOIN Handicap ON Handicap.Boat = Boat.Id
                AND Handicap.HandicapType = Class.HandicapType
                AND Handicap.EffectiveFrom <= Schedule.RaceDate
                AND (Handicap.Expires IS NULL OR Handicap.Expires >= Schedule.RaceDate)
            WHERE EntryList.Schedule = ?)") + GetEntrantTypeFilter(iType) +
                                                QStringLiteral(R"(
            GROUP BY Entrant.Id
            HAVING MAX(Handicap.Handicap) IS NOT NULL OR BoatType.Id IS NOT NULL
            ORDER BY Entrant.Class, Tcf DESC, Boat.BoatName COLLATE UNOCASE, Entrant.Id)"),
                                            {iSchedule});
        // The filter by entrant type and the HAVING clause can empty the list even when the race
        // has entries. vInfo is already filled at this point, so the message is what tells a
        // caller that there is no document.
        if (vEntries.Rows() == 0) {
            sMsg = QStringLiteral("I-No entrants were found for this race");
            return;
        }
        // Entries arrive sorted by class and then by falling handicap, so boats given 9.999 stand
        // before those of their class with a smaller value.
        sMsg = ReportEntriesXML(iType, sLetter, vInfo, vEntries, sXML);
    });
}
