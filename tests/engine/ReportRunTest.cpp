// The report run end to end: documents, file names, the year folder, the problem page,
// stylesheets and output components.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "ReportFixture.h"

namespace {
using ReportRunTest = ReportFixture;

// The golden files are read from the source tree, so a changed one counts on the next run without
// a rebuild. SAILTALLY_SOURCE_DIR has to be a string literal, because the compiler joins it to the
// path that follows.
QString Golden(const QString& name)
{
    return ReportFixture::ReadText(SAILTALLY_SOURCE_DIR "/tests/golden/" + name);
}

// Compares a written report with its golden file; the actual text is kept beside the test
// binary for inspection when they differ.
void ExpectGolden(const QString& actual, const QString& name)
{
    const QString expected = Golden(name);
    if (actual != expected) {
        // The copy goes to the working directory of the test process, for example
        // Sailtally.xml.actual, and replaces one left by an earlier run.
        QFile out(QDir::currentPath() + "/" + name + ".actual");
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.toUtf8());
    }
    // The check is not fatal, so a loop over several documents goes on after a difference and
    // leaves an .actual file for each one that differs.
    EXPECT_EQ(actual.toStdString(), expected.toStdString()) << name.toStdString();
}

TEST_F(ReportRunTest, DocumentsOfEveryKindAreWrittenExactly)
{
    // A default name is made of the date digits, the start time, the entrant type and a letter for
    // the report: report 3 with type 2 gives 0305_1030_2R. The entry list of report 0 has no start
    // time but keeps both underscores, which gives 0305__2E.
    const struct
    {
        int reportNr;
        int entrantType;
        const char* file;
        const char* golden;
    } cases[] = {
        {0, 2, "0305__2E.xml", "EntryListByHandicap.xml"},
        {3, 2, "0305_1030_2R.xml", "Sailtally.xml"},
        {4, 0, "0305_1030_0S.xml", "SeriesResults.xml"},
        {5, 2, "0305_1030_2B.xml", "CombinedResults.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // Each pass defines its action anew, and the run below picks it as action 0.
        Define(c.reportNr, Action({}, c.entrantType));
        QString reportFile;
        // The arguments are report number, action index, view mode and race; the path to show
        // comes back in reportFile. An empty result means success. The assertion is fatal because
        // the steps after it read the written file.
        ASSERT_EQ(results->CreateReport(c.reportNr, 0, 1, race2, reportFile), "");
        const QString file = YearFolder() + c.file;
        // The fixture's race has boats with handicap problems. Reports 3 to 5 therefore hand back
        // the problem page, while the entry reports 0 to 2 hand back their own document.
        EXPECT_EQ(reportFile, c.reportNr < 3 ? file : YearFolder() + "0305_Problem.htm");
        // Masked is applied to the actual text only, so a golden file has to be stored in its
        // masked form. The document is read from its expected path, not from reportFile, which may
        // name the problem page.
        ExpectGolden(Masked(ReadText(file)), c.golden);
    }
}

TEST_F(ReportRunTest, ProblemPageIsWrittenAndShownWithTheReport)
{
    Define(3, Action({}, 2));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(3, 0, 1, race2, reportFile), "");
    EXPECT_EQ(reportFile, YearFolder() + "0305_Problem.htm");
    const QString page = ReadText(reportFile);
    EXPECT_TRUE(page.contains("<TITLE>Summer Series&nbsp;Race 2</TITLE>"));
    // A boat is a problem when its number of active handicaps is not one: Bravo & Co has two,
    // Delta none. The ampersand in the name must arrive escaped in the HTML.
    EXPECT_TRUE(
        page.contains("<P>Bravo &amp; Co has 2 active Club TCF handicaps on 05/03/2010</P>"));
    EXPECT_TRUE(page.contains("<P>Delta has 0 active Club TCF handicaps on 05/03/2010</P>"));
    // The problem page takes the place of the results on screen, so it has to link to them. The
    // link is a fully encoded file URL, which keeps blanks and other special characters in the
    // folder name from breaking it.
    EXPECT_TRUE(page.contains(
        "<A HREF='" +
        QUrl::fromLocalFile(YearFolder() + "0305_1030_2R.xml").toString(QUrl::FullyEncoded) +
        "'>View results</A>"));
    EXPECT_TRUE(page.endsWith("</HTML>\r\n\r\n"));
    // Problems do not stop the run: the results are written as well as the page.
    EXPECT_TRUE(QFile::exists(YearFolder() + "0305_1030_2R.xml"));
}

TEST_F(ReportRunTest, EntryListOfARaceWithoutProblemsIsShownItself)
{
    // Entrant type 0 selects the series competitors, and this filter is what keeps Delta out of
    // the list.
    Define(1, Action({}, 0));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(1, 0, 1, race2, reportFile), "");
    EXPECT_EQ(reportFile, YearFolder() + "0305__0A.xml");
    const QString xml = ReadText(reportFile);
    EXPECT_TRUE(xml.endsWith("</RaceEntries>\r\n"));
    EXPECT_FALSE(xml.contains("Delta")); // entered for individual races only
    EXPECT_FALSE(QFile::exists(YearFolder() + "0305_Problem.htm"));
}

TEST_F(ReportRunTest, ASecondRunOverwritesTheSameFile)
{
    Define(0, Action({}, 2));
    QString first, second;
    ASSERT_EQ(results->CreateReport(0, 0, 1, race2, first), "");
    // The changed header makes the second document differ from the first, so finding the new name
    // proves that the file was written again and not just left in place.
    club->Setting("Header", "Renamed Club");
    ASSERT_EQ(results->CreateReport(0, 0, 1, race2, second), "");
    EXPECT_EQ(first, second);
    EXPECT_TRUE(ReadText(second).contains("Organisation=\"Renamed Club\""));
    // The exact list also rules out a second, renamed or temporary file beside the document.
    EXPECT_EQ(QDir(YearFolder()).entryList(QDir::Files), QStringList{"0305__2E.xml"});
}

TEST_F(ReportRunTest, OutputFileNamesByTheActionsOutputFile)
{
    const QString elsewhere = programFolder + "/Published";
    QDir().mkpath(elsewhere);
    // mkpath creates missing parents too, so this makes the year folder along with "web". Both
    // target folders exist before the runs.
    QDir(YearFolder()).mkpath("web");
    const struct
    {
        QString outputFile;
        QString written;
    } cases[] = {
        {"entries.xml", YearFolder() + "entries.xml"},
        {elsewhere + "/list.xml", elsewhere + "/list.xml"},
        {"web/list.xml", YearFolder() + "web/list.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outputFile.toStdString());
        Define(2, Action({}, 2, {}, c.outputFile));
        QString reportFile;
        ASSERT_EQ(results->CreateReport(2, 0, 1, race2, reportFile), "");
        EXPECT_EQ(reportFile, c.written);
        EXPECT_TRUE(ReadText(c.written).contains("ReportType=\"ClassSheet\""));
    }
}

TEST_F(ReportRunTest, AFullPathOutputStillGetsTheYearFolderAndItsProblemPage)
{
    const QString elsewhere = programFolder + "/Published/results.xml";
    QDir().mkpath(programFolder + "/Published");
    Define(3, Action({}, 2, {}, elsewhere));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(3, 0, 1, race2, reportFile), "");
    // The document goes elsewhere, but the problem page still belongs in the year folder, so the
    // run has to create that folder even though the document does not need it.
    EXPECT_EQ(reportFile, YearFolder() + "0305_Problem.htm");
    EXPECT_TRUE(ReadText(reportFile).contains(QUrl::fromLocalFile(elsewhere).toString()));
    EXPECT_TRUE(QFile::exists(elsewhere));
}

TEST_F(ReportRunTest, AClassRowWithoutStartTimeLeavesTheTimeOutOfTheName)
{
    // The two parameters fill the question marks in order, so only the start of this class in this
    // race loses its time.
    club->Exec("UPDATE Start SET StartTime = NULL WHERE Schedule = ? AND Class = ?",
               {race2, class1});
    Define(3, Action({}, 2));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(3, 0, 1, race2, reportFile), "");
    // The time becomes empty but its underscores stay: 0305_1030_2R turns into 0305__2R.
    EXPECT_TRUE(QFile::exists(YearFolder() + "0305__2R.xml"));
}

TEST_F(ReportRunTest, AReportFolderWithoutSeparatorGetsOne)
{
    // Dropping the last character removes the closing slash. Simply appending the year would then
    // give "Reports2010" instead of "Reports/2010".
    ReportPath.chop(1);
    Define(0, Action({}, 2));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(0, 0, 1, race2, reportFile), "");
    // The expected path is built from programFolder, so it does not depend on the shortened
    // ReportPath.
    EXPECT_EQ(reportFile, programFolder + "/Reports/2010/0305__2E.xml");
}

TEST_F(ReportRunTest, RunsThatCannotWriteFailWithoutAPartialFile)
{
    Define(0, Action({}, 2));
    QString reportFile;

    // A missing report folder.
    ReportPath = programFolder + "/NoSuchFolder/";
    // The messages are compared by their beginning, which holds the error number, the source and
    // the procedure; the text after the carriage return is left open.
    QString sMsg = results->CreateReport(0, 0, 1, race2, reportFile);
    EXPECT_TRUE(sMsg.startsWith("C-Error  76 raised by Sailtally in CreateReport\r"))
        << sMsg.toStdString();
    // A run creates the year folder below an existing report folder, but it must not create the
    // report folder itself.
    EXPECT_FALSE(QFileInfo::exists(ReportPath));
    EXPECT_EQ(reportFile, "");

    // A year "folder" that is a file.
    ReportPath = programFolder + "/Reports/";
    // The temporary QFile is closed at the end of the statement and leaves an empty file where the
    // year folder would have to go.
    QFile(ReportPath + "2010").open(QIODevice::WriteOnly);
    sMsg = results->CreateReport(0, 0, 1, race2, reportFile);
    EXPECT_TRUE(sMsg.startsWith("C-Error  75 raised by Sailtally in CreateReport\r"));
    // The file has to go before the next step, which needs 2010 as a real folder.
    QFile::remove(ReportPath + "2010");

    // An output file that is a folder.
    QDir().mkpath(YearFolder() + "0305__2E.xml");
    sMsg = results->CreateReport(0, 0, 1, race2, reportFile);
    EXPECT_TRUE(sMsg.startsWith("C-Error  75 raised by Sailtally in CreateReport\r"));
    // The filter lists files only, so the blocking folder does not count. An empty list means that
    // the failed run left nothing behind.
    EXPECT_EQ(QDir(YearFolder()).entryList(QDir::Files), QStringList());
}

TEST_F(ReportRunTest, MessagesOfTheComputationsStopTheRun)
{
    // The new race belongs to the fixture's series but has no entrants, so both the entry report
    // and the results report stop with their own message.
    const int empty = club->Race(series, "Race 3", "2010-03-12");
    Define(0, Action({}, 2));
    Define(3, Action({}, 2));
    QString reportFile;
    EXPECT_EQ(results->CreateReport(0, 0, 1, empty, reportFile),
              "I-No entrants were found for this race");
    EXPECT_EQ(results->CreateReport(3, 0, 1, empty, reportFile),
              "I-No results were found for race");
    EXPECT_EQ(reportFile, "");
    // The computation comes before any work on disk, so a run stopped here does not even create
    // the year folder.
    EXPECT_FALSE(QFileInfo::exists(YearFolder()));
}

TEST_F(ReportRunTest, AnActionOutsideTheDefinitionsIsARunTimeError)
{
    Define(0, Action({}, 2));
    QString reportFile;
    // Report 0 has just the one action defined above, so index 1 is out of range. The call below
    // does the same with the report number, which runs from 0 to 5. Both give error 9.
    EXPECT_TRUE(results->CreateReport(0, 1, 1, race2, reportFile)
                    .startsWith("C-Error  9 raised by Sailtally in CreateReport\r"));
    EXPECT_TRUE(results->CreateReport(6, 0, 1, race2, reportFile)
                    .startsWith("C-Error  9 raised by Sailtally in CreateReport\r"));
}

// Stylesheets: checked only when named, transformed with "ProgPath", failures reported.
class ReportStyleSheetTest : public ReportFixture
{
protected:
    void WriteStyleSheet(const QString& name, const QByteArray& text)
    {
        // Stylesheet names are looked up in the report folder. The file is closed when the helper
        // returns, so its text is on disk before a report run reads it.
        QFile file(ReportPath + name);
        // A fatal assertion in a helper leaves the helper, not the test, and it requires a void
        // return type.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(ReportStyleSheetTest, TheTransformationGetsTheProgramFolder)
{
    WriteStyleSheet("path.xsl", R"xsl(<xsl:stylesheet version="1.0"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
      <xsl:output method="text"/>
      <xsl:param name="ProgPath"/>
      <xsl:template match="/"><xsl:value-of select="concat($ProgPath, '|', */@Series)"/></xsl:template>
    </xsl:stylesheet>)xsl");
    Define(0, Action("path.xsl", 2));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(0, 0, 1, race2, reportFile), "");
    // With a stylesheet the default name ends in .htm instead of .xml.
    EXPECT_EQ(reportFile, YearFolder() + "0305__2E.htm");
    // The stylesheet joins the parameter, a bar and the Series attribute of the root element. The
    // parameter is the program folder with a closing slash, and the line break at the end is not
    // from the stylesheet but is added when the file is written.
    EXPECT_EQ(ReadText(reportFile), programFolder + "/|Summer Series\r\n");
}

TEST_F(ReportStyleSheetTest, AMissingStyleSheetIsNamedAfterTheProblemPage)
{
    Define(3, Action("missing.xsl", 2));
    QString reportFile;
    EXPECT_EQ(results->CreateReport(3, 0, 1, race2, reportFile),
              "E-File " + ReportPath + "missing.xsl was not found");
    // The problem page is written before the stylesheet is looked for. That is why this failing
    // run still sets reportFile, unlike the runs that fail without a problem page.
    EXPECT_EQ(reportFile, YearFolder() + "0305_Problem.htm");
    EXPECT_TRUE(QFile::exists(reportFile));
    EXPECT_FALSE(QFile::exists(YearFolder() + "0305_1030_2R.htm"));
}

TEST_F(ReportStyleSheetTest, BrokenStyleSheetsGiveTheParserReasonOrARunTimeError)
{
    // Three stylesheets fail at different stages: the first is not well-formed XML, the second is
    // well-formed but holds an XPath expression that cannot be parsed, and the third is valid but
    // tries to write a file of its own during the transformation.
    WriteStyleSheet("broken.xsl", "<xsl:stylesheet version=\"1.0\"\n"
                                  "  xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
                                  "<xsl:template match=\"/\"><p></xsl:template>\n");
    WriteStyleSheet("invalid.xsl", R"xsl(<xsl:stylesheet version="1.0"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
      <xsl:template match="/"><xsl:value-of select="(("/></xsl:template>
    </xsl:stylesheet>)xsl");
    WriteStyleSheet("writer.xsl", R"xsl(<xsl:stylesheet version="1.0"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:exsl="http://exslt.org/common"
        extension-element-prefixes="exsl">
      <xsl:template match="/"><exsl:document href="written.txt" method="text">x</exsl:document>
      </xsl:template>
    </xsl:stylesheet>)xsl");
    QString reportFile;

    Define(0, Action("broken.xsl", 2));
    QString sMsg = results->CreateReport(0, 0, 1, race2, reportFile);
    EXPECT_TRUE(sMsg.startsWith("E-Opening and ending tag mismatch")) << sMsg.toStdString();
    // The message ends with the source line at fault. Here it is the third line, where the
    // template is closed while the p element is still open.
    EXPECT_TRUE(sMsg.endsWith("\r\n<xsl:template match=\"/\"><p></xsl:template>"))
        << sMsg.toStdString();

    Define(0, Action("invalid.xsl", 2));
    sMsg = results->CreateReport(0, 0, 1, race2, reportFile);
    EXPECT_TRUE(sMsg.startsWith("C-Error  3100 raised by libxslt in XMLTransform\r"))
        << sMsg.toStdString();

    Define(0, Action("writer.xsl", 2));
    sMsg = results->CreateReport(0, 0, 1, race2, reportFile);
    EXPECT_TRUE(sMsg.startsWith("C-Error  3100 raised by libxslt in XMLTransform\r"))
        << sMsg.toStdString();
    // The stylesheet gives a relative file name, so both the folder of the report and that of the
    // stylesheet are checked.
    EXPECT_FALSE(QFile::exists(YearFolder() + "written.txt"));
    EXPECT_FALSE(QFile::exists(ReportPath + "written.txt"));

    EXPECT_EQ(QDir(YearFolder()).entryList(QDir::Files), QStringList());
}

TEST_F(ReportStyleSheetTest, ADocumentThatIsNotWellFormedIsRefused)
{
    WriteStyleSheet("copy.xsl", R"xsl(<xsl:stylesheet version="1.0"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
      <xsl:template match="/"><xsl:copy-of select="."/></xsl:template>
    </xsl:stylesheet>)xsl");
    QString output;
    // The transformation is called directly because a report run supplies its own document. The
    // stylesheet is correct, so the error can come only from the text: b is still open when a is
    // closed on the second line, and that line is quoted.
    const QString sMsg = results->XMLTransform("<a>\r\n<b></a>", ReportPath + "copy.xsl", output);
    EXPECT_TRUE(sMsg.startsWith("E-")) << sMsg.toStdString();
    EXPECT_TRUE(sMsg.endsWith("\r\n<b></a>")) << sMsg.toStdString();
}

TEST_F(ReportStyleSheetTest, TheDefaultDefinitionsProduceEveryReport)
{
    InstallDefaultReports();
    // The definitions have to be loaded before the loop below can walk through Reports.
    ASSERT_EQ(results->GetInitialisationInfo(), "");
    for (int reportNr = 0; reportNr < 6; ++reportNr) {
        for (int action = 0; action < Reports[reportNr].Actions.size(); ++action) {
            const ReportAction& a = Reports[reportNr].Actions[action];
            SCOPED_TRACE(QString("%1 %2").arg(reportNr).arg(a.Caption).toStdString());
            QString reportFile;
            ASSERT_EQ(results->CreateReport(reportNr, action, a.ViewMode, race2, reportFile), "");
            // For reports 3 to 5 reportFile names the problem page, so the path of the document is
            // worked out here. Without an output file of its own, report 5 with entrant type 2
            // gives 0305_1030_2B.htm, the letter being taken from the string by report number.
            const QString page =
                ReadText(reportNr < 3 ? reportFile
                                      : YearFolder() + (a.OutputFile.isEmpty()
                                                            ? QString("0305_1030_%1%2.htm")
                                                                  .arg(a.EntrantType)
                                                                  .arg("EACRSB"[reportNr])
                                                            : a.OutputFile));
            if (a.ViewMode == 2) { // a spreadsheet that Calc opens as it is
                EXPECT_TRUE(a.OutputFile.endsWith(".fods"));
                EXPECT_TRUE(page.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
                EXPECT_TRUE(page.contains("<text:p>Alpha</text:p>"));
                continue;
            }
            EXPECT_TRUE(page.startsWith("<!DOCTYPE html")) << page.left(200).toStdString();
            EXPECT_TRUE(page.contains("charset=UTF-8"));
            // The stylesheets write the boat's cell either plain or with a class, and both forms
            // count.
            EXPECT_TRUE(page.contains("<td>Alpha</td>") ||
                        page.contains("<td class=\"boat\">Alpha</td>"));
        }
    }
}

// Output components: executables in the program's Components folder.
class ReportComponentTest : public ReportFixture
{
protected:
    // A component that keeps its three arguments' contents and exits with the given status.
    void InstallComponent(const QString& name, int exitStatus)
    {
        QDir(programFolder).mkpath("Components");
        const QString path = programFolder + "/Components/" + name;
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The first two arguments are files and are copied; the third is plain text and is written
        // by printf without a line break, so it can be compared exactly. The first arg call fills
        // all three places marked %1, the second the exit status.
        script.write(QString("#!/bin/sh\ncp \"$1\" '%1/got.xml'\ncp \"$2\" '%1/got.txt'\n"
                             "printf '%s' \"$3\" > '%1/got.file'\nexit %2\n")
                         .arg(programFolder)
                         .arg(exitStatus)
                         .toUtf8());
        // The script must be closed first: its text has to be on disk, and Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The script copies its first argument before it exits, so the copy shows that it ran,
    // whatever its exit status.
    bool Called() const { return QFile::exists(programFolder + "/got.xml"); }
};

TEST_F(ReportComponentTest, AComponentTakesTheDocumentInPlaceOfTheFile)
{
    InstallComponent("publish", 0);
    // Unlike a run that writes the file itself, this one needs no "web" folder, as the component
    // takes over the document.
    Define(0, Action({}, 2, "publish", "web/list.xml"));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(0, 0, 1, race2, reportFile), "");
    EXPECT_EQ(reportFile, YearFolder() + "web/list.xml");
    EXPECT_TRUE(ReadText(programFolder + "/got.xml").startsWith("<?xml version=\"1.0\" ?>\r\n"));
    EXPECT_EQ(ReadText(programFolder + "/got.txt"), "");
    // The component receives the output file as the action defines it, while reportFile above
    // holds the full path.
    EXPECT_EQ(ReadText(programFolder + "/got.file"), "web/list.xml");
    EXPECT_EQ(QDir(YearFolder()).entryList(QDir::Files), QStringList());
}

TEST_F(ReportComponentTest, WithProblemsOnlyTheProblemPageIsWritten)
{
    InstallComponent("publish", 0);
    Define(3, Action({}, 2, "publish"));
    QString reportFile;
    ASSERT_EQ(results->CreateReport(3, 0, 1, race2, reportFile), "");
    EXPECT_EQ(reportFile, YearFolder() + "0305_Problem.htm");
    // As soon as there are problems the component is not started, so nothing is published before
    // the user has seen the page.
    EXPECT_FALSE(Called());
    EXPECT_EQ(QDir(YearFolder()).entryList(QDir::Files), QStringList{"0305_Problem.htm"});
}

TEST_F(ReportComponentTest, ComponentsThatCannotBeCreatedOrFailAreReported)
{
    InstallComponent("failing", 3);
    // This puts a working executable outside the Components folder, so that "../outside" names a
    // file that exists and must still be refused.
    QFile::copy(programFolder + "/Components/failing", programFolder + "/outside");
    QString reportFile;
    for (const char* id : {"missing", "../outside", "sub/x", ".."}) {
        Define(0, Action({}, 2, id));
        EXPECT_EQ(results->CreateReport(0, 0, 1, race2, reportFile),
                  QString("E-Failed to create output object ") + id);
    }
    // This has to be checked before the next run, because the failing component does start and
    // leaves its copy behind.
    EXPECT_FALSE(Called());
    Define(0, Action({}, 2, "failing"));
    EXPECT_EQ(results->CreateReport(0, 0, 1, race2, reportFile),
              "E-Output object failing process failed");
    EXPECT_TRUE(Called());
}
} // namespace

namespace {
using ReportEntriesTest = ReportFixture;

QStringList BoatsListed(const QString& xml)
{
    // The blank after the equals sign is part of the format the report writes. Names are captured
    // as they stand in the XML, so an ampersand shows up as &#38; in the expected lists.
    static const QRegularExpression boat(QStringLiteral("<Entry BoatName= \"([^\"]*)\""));
    QStringList boats;
    for (const auto& m : boat.globalMatch(xml))
        boats << m.captured(1);
    return boats;
}

TEST_F(ReportEntriesTest, TheFilterChoosesTheEntrantTypes)
{
    // The lists fix the order as well as the choice. Alpha and Cat appear under both type 0 and
    // type 1, and Delta only in the unfiltered lists. Type 7 lists the same boats as type 2 but
    // carries a different title.
    const struct
    {
        int type;
        QStringList boats;
        const char* title;
    } cases[] = {
        {0, {"Charlie", "Alpha", "Cat"}, "Series competitors only"},
        {1, {"Alpha", "Bravo &#38; Co", "Cat"}, "Evenings competitors only"},
        {2, {"Delta", "Charlie", "Alpha", "Bravo &#38; Co", "Cat"}, "All competitors"},
        {7, {"Delta", "Charlie", "Alpha", "Bravo &#38; Co", "Cat"}, "Evenings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RecordTable vInfo;
        QString sXML;
        ASSERT_EQ(results->ReportEntries(race2, c.type, vInfo, "E", sXML), "");
        EXPECT_EQ(BoatsListed(sXML), c.boats);
        // The first index is the column and the second the row: 4 and 10 would lie beyond the
        // three rows checked below.
        EXPECT_EQ(vInfo(4, 0).toString(), c.title);
        EXPECT_EQ(vInfo(10, 0).toString(), "Provisional");
        EXPECT_EQ(vInfo.Rows(), 3);
    }
}

TEST_F(ReportEntriesTest, BoatsWithoutModelAreListedOnlyWithAValidHandicap)
{
    // The two zeros leave both boats without a model, so whether they are listed depends on the
    // handicap alone.
    const int ghost = club->Boat("Ghost", "G 1", 0, 0);
    const int phantom = club->Boat("Phantom", "P 1", 0, 0);
    const int nobody = club->Person("No", "Body");
    club->Handicap(ghost, 1, 1.2, "2010-01-01");
    club->Handicap(phantom, 1, 1.2, QVariant()); // a null start is no valid handicap here
    club->Entrant(series, ghost, class1, nobody, 0, {race2});
    club->Entrant(series, phantom, class1, nobody, 0, {race2});
    RecordTable vInfo;
    QString sXML;
    ASSERT_EQ(results->ReportEntries(race2, 2, vInfo, "A", sXML), "");
    // The sail number is given twice, as the bare number 1 and in full as G 1. The handicap 1.2 is
    // written with three decimals, and the values that would come from a model stay empty.
    EXPECT_TRUE(sXML.contains("<Entry BoatName= \"Ghost\" BoatType=\"\" SailNo=\"1\" FullSailNo="
                              "\"G 1\" Entrant=\"No Body\" SeriesEntrant=\"*#\" TCF=\"1.200\" "
                              "Draft=\"\" LOA=\"\"/>"));
    EXPECT_FALSE(sXML.contains("Phantom"));
}

TEST_F(ReportEntriesTest, ARaceWithoutClassesOrEntriesGivesItsMessage)
{
    // The race of the new series has no classes at all, while Race 3 belongs to a series with
    // classes but has no entrants. Each case has its own message.
    const int other = club->Series("Winter Series");
    const int lonely = club->Race(other, "Race W", "2010-12-01");
    const int quiet = club->Race(series, "Race 3", "2010-03-12");
    // The table starts with a size of its own, one by one, so the comparison below would show if
    // the failed call had replaced it.
    RecordTable vInfo(1, 1);
    QString sXML;
    EXPECT_EQ(results->ReportEntries(lonely, 2, vInfo, "E", sXML),
              "I-No schedule or class was found for this race");
    EXPECT_EQ(vInfo, RecordTable(1, 1));
    EXPECT_EQ(results->ReportEntries(quiet, 2, vInfo, "E", sXML),
              "I-No entrants were found for this race");
    EXPECT_EQ(sXML, "");
}
} // namespace
