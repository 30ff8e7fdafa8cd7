// The report definition file: line rules, failures, reading once per run.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "EngineFixture.h"
#include "ReportDefinitions.h"

namespace {
// Checks how definition lines become entries of the Reports table and how GetInitialisationInfo
// loads them from the file in the program folder. Parser tests pass lines straight to
// ReadReportDefinitions, while the loading tests go through results, with WriteIni creating or
// replacing the file. Both paths fill Reports, which outlives a single test, so the fixture
// empties it before and after each one.
class ReportDefinitionsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Reports = {};
    }
    void TearDown() override
    {
        Reports = {};
        EngineFixture::TearDown();
    }

    // Truncating replaces an earlier file, and the QFile destructor closes it on return, so a read
    // that follows sees the whole text.
    void WriteIni(const QByteArray& text)
    {
        QFile file(programFolder + "/Sailtally.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

struct ActionCase
{
    const char* line;
    const char* caption;
    const char* styleSheet;
    const char* outputObject;
    const char* outputFile;
    short entrantType;
    short viewMode;
};

TEST_F(ReportDefinitionsTest, ActionLinesAreCutAtTheFirstEqualsAndCommas)
{
    // The whole line is trimmed, but blanks beside the equals sign and commas stay in the fields:
    // "  Web page = a.xsl " gives "Web page " and " a.xsl ". The character between the two digits
    // need not be a comma (0;1 gives 0 and 1), text after the second digit is ignored, and later
    // equals signs belong to the fields.
    const ActionCase cases[] = {
        {"Handicap order=entries.xsl,,,2,1", "Handicap order", "entries.xsl", "", "", 2, 1},
        {"  Web page = a.xsl ,Obj, out.htm ,0,1  ", "Web page ", " a.xsl ", "Obj", " out.htm ", 0,
         1},
        {"X=s.xsl,,,0;1", "X", "s.xsl", "", "", 0, 1},
        {"X=s.xsl,,,3,2,,extra", "X", "s.xsl", "", "", 3, 2},
        {"=,,,9,9", "", "", "", "", 9, 9},
        {"A=b=c,d=e,f,1,0", "A", "b=c", "d=e", "f", 1, 0},
        {"Full=r.xsl,,/srv/www/r.htm,2,3", "Full", "r.xsl", "", "/srv/www/r.htm", 2, 3},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.line);
        Reports = {};
        ASSERT_EQ(ReadReportDefinitions({"[R]", c.line}), QString());
        ASSERT_EQ(Reports[0].Actions.size(), 1);
        const ReportAction& a = Reports[0].Actions[0];
        EXPECT_EQ(a.Caption, c.caption);
        EXPECT_EQ(a.StyleSheet, c.styleSheet);
        EXPECT_EQ(a.OutputObject, c.outputObject);
        EXPECT_EQ(a.OutputFile, c.outputFile);
        EXPECT_EQ(a.EntrantType, c.entrantType);
        EXPECT_EQ(a.ViewMode, c.viewMode);
    }
}

TEST_F(ReportDefinitionsTest, ReportLinesDropTheirLastCharacter)
{
    // The closing bracket is not checked: "  [Serie" is trimmed, then loses its first and last
    // characters, leaving "Seri". Blank lines are skipped, even before the first report, and "[]"
    // takes a slot with an empty caption, so Entries lands at index 3.
    ASSERT_EQ(ReadReportDefinitions({"", "   ", "[Series]", "  [Serie", "[]", "[Entries]",
                                     "A=e.xsl,,,2,1", "B=,,,0,2", "", "[Empty]"}),
              QString());
    EXPECT_EQ(Reports[0].Caption, "Series");
    EXPECT_EQ(Reports[1].Caption, "Seri");
    EXPECT_EQ(Reports[2].Caption, "");
    EXPECT_EQ(Reports[3].Caption, "Entries");
    EXPECT_EQ(Reports[4].Caption, "Empty");
    EXPECT_TRUE(Reports[0].Actions.isEmpty());
    ASSERT_EQ(Reports[3].Actions.size(), 2);
    EXPECT_EQ(Reports[3].Actions[1].Caption, "B");
    EXPECT_TRUE(Reports[4].Actions.isEmpty());
    EXPECT_EQ(Reports[5].Caption, "");
}

TEST_F(ReportDefinitionsTest, MalformedLinesStopTheReadingAndKeepWhatWasRead)
{
    struct Case
    {
        QStringList lines;
        const char* failing; // the trimmed line named by the message
        // Captions expected to be set when reading stops; the check below works because the cases
        // use no empty captions.
        int reportsRead;
    };
    // One header more than fits: [R0] to [R9] are read and [R10] is refused.
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("[R%1]").arg(i);
    // An action needs a report before it, an equals sign ahead of the first comma, three commas
    // after that and then a digit at once: in "A=b,,, 2,1 " the blank before the 2 is the error.
    // The message quotes the trimmed line.
    const Case cases[] = {
        {{"A=b,,,2,1"}, "A=b,,,2,1", 0},
        {{"[R]", "  ["}, "[", 1},
        {{"[R]", "no equals,,,2,1"}, "no equals,,,2,1", 1},
        {{"[R]", "a,b=c,,,2,1"}, "a,b=c,,,2,1", 1},
        {{"[R]", "A=b,,2,1"}, "A=b,,2,1", 1},
        {{"[R]", "A=b,,,2"}, "A=b,,,2", 1},
        {{"[R]", "A=b,,,2,"}, "A=b,,,2,", 1},
        {{"[R]", "A=b,,,x,1"}, "A=b,,,x,1", 1},
        {{"[R]", "A=b,,, 2,1 "}, "A=b,,, 2,1", 1},
        {eleven, "[R10]", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        Reports = {};
        EXPECT_EQ(ReadReportDefinitions(c.lines),
                  QString("E-Error in initialisation file entry: ") + c.failing);
        for (int i = 0; i < kReportCount; ++i)
            EXPECT_EQ(Reports[i].Caption.isEmpty(), i >= c.reportsRead);
    }
    // The action before the failing line stays read.
    Reports = {};
    ReadReportDefinitions({"[R]", "A=b,,,2,1", "B=c"});
    EXPECT_EQ(Reports[0].Actions.size(), 1);
}

TEST_F(ReportDefinitionsTest, ArbitraryLinesGiveOnlyTheEntryError)
{
    // A fixed seed gives the same lines in every run, so a failing trial can be repeated.
    QRandomGenerator random(20240607);
    const QString alphabet = QStringLiteral("[]=,;0123456789 abcXYZ.\t\r\u00e9\u20ac");
    for (int trial = 0; trial < 2000; ++trial) {
        QStringList lines;
        const int count = random.bounded(1, 14);
        for (int i = 0; i < count; ++i) {
            QString line;
            // Without extra opening brackets few trials would get past their first line, as an
            // action before a report is an error.
            if (random.bounded(3) == 0)
                line = "[";
            const int length = random.bounded(0, 16);
            for (int k = 0; k < length; ++k)
                line += alphabet.at(random.bounded(int(alphabet.size())));
            lines << line;
        }
        Reports = {};
        const QString sMsg = ReadReportDefinitions(lines);
        if (sMsg.isEmpty())
            continue;
        SCOPED_TRACE(lines.join("|").toStdString());
        const QString prefix = QStringLiteral("E-Error in initialisation file entry: ");
        ASSERT_TRUE(sMsg.startsWith(prefix));
        const QString failing = sMsg.mid(prefix.size());
        bool named = false;
        // The loop variable is a copy, so removing carriage returns leaves lines untouched. The
        // message holds the trimmed line, hence contains and not equality.
        for (QString line : lines)
            named = named || line.remove('\r').contains(failing);
        EXPECT_TRUE(named);
        // contains is true for an empty text, so emptiness has to be ruled out here.
        EXPECT_FALSE(failing.startsWith(' ') || failing.endsWith(' ') || failing.isEmpty());
    }
}

TEST_F(ReportDefinitionsTest, TheFileIsReadOncePerRun)
{
    // A byte order mark and CRLF endings must not reach the captions. The bracket ends the \xBF
    // escape; a hexadecimal digit there would be taken into it.
    WriteIni("\xEF\xBB\xBF[Entries]\r\nAll=entries.xsl,,,2,1\r\n[Results]\r\n");
    ASSERT_EQ(results->GetInitialisationInfo(), QString());
    EXPECT_EQ(Reports[0].Caption, "Entries");
    EXPECT_EQ(Reports[1].Caption, "Results");
    ASSERT_EQ(Reports[0].Actions.size(), 1);
    EXPECT_EQ(Reports[0].Actions[0].ViewMode, 1);

    WriteIni("[Changed]\n");
    EXPECT_EQ(results->GetInitialisationInfo(), QString());
    EXPECT_EQ(Reports[0].Caption, "Entries");
}

TEST_F(ReportDefinitionsTest, AnEmptyFirstCaptionIsReadAgainWithoutDoubling)
{
    // An empty first caption looks like a table not yet read, so the second call reads the file
    // again; one action per report shows that it starts afresh instead of appending.
    WriteIni("[]\nA=a.xsl,,,2,1\n[Results]\nB=b.xsl,,,2,1\n");
    ASSERT_EQ(results->GetInitialisationInfo(), QString());
    ASSERT_EQ(results->GetInitialisationInfo(), QString());
    EXPECT_EQ(Reports[0].Actions.size(), 1);
    EXPECT_EQ(Reports[1].Actions.size(), 1);

    WriteIni("[Entries]\nA=a.xsl,,,2,1\n");
    ASSERT_EQ(results->GetInitialisationInfo(), QString());
    EXPECT_EQ(Reports[0].Caption, "Entries");
    EXPECT_EQ(Reports[1].Caption, "");
}

TEST_F(ReportDefinitionsTest, AMissingFileIsARunTimeErrorAndIsTriedAgain)
{
    const QString sMsg = results->GetInitialisationInfo();
    EXPECT_TRUE(sMsg.startsWith("C-Error  53 raised by Sailtally in GetInitialisationInfo\r"))
        << sMsg.toStdString();
    // A failed read leaves the table empty, which is what lets the next call try again.
    for (const ReportDef& report : Reports)
        EXPECT_TRUE(report.Caption.isEmpty() && report.Actions.isEmpty());

    WriteIni("[Entries]\n");
    EXPECT_EQ(results->GetInitialisationInfo(), QString());
    EXPECT_EQ(Reports[0].Caption, "Entries");
}

TEST_F(ReportDefinitionsTest, AFolderInPlaceOfTheFileIsAnAccessError)
{
    QDir(programFolder).mkdir("Sailtally.ini");
    EXPECT_TRUE(results->GetInitialisationInfo().startsWith(
        "C-Error  75 raised by Sailtally in GetInitialisationInfo\r"));
}

TEST_F(ReportDefinitionsTest, TheDefaultFileOffersAllSixReports)
{
    QFile source(SAILTALLY_SOURCE_DIR "/data/Sailtally.ini");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    WriteIni(source.readAll());
    ASSERT_EQ(results->GetInitialisationInfo(), QString());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Reports[i].Caption.isEmpty());
        // Each report needs an action of view mode 1 for entrant types 0, 1 and 2, and at least
        // one action of view mode 2.
        QList<short> browserTypes;
        bool spreadsheet = false;
        for (const ReportAction& action : Reports[i].Actions) {
            EXPECT_TRUE(QFile::exists(SAILTALLY_SOURCE_DIR "/data/Reports/" + action.StyleSheet))
                << action.StyleSheet.toStdString();
            if (action.ViewMode == 1)
                browserTypes << action.EntrantType;
            spreadsheet = spreadsheet || action.ViewMode == 2;
        }
        EXPECT_TRUE(browserTypes.contains(0) && browserTypes.contains(1) &&
                    browserTypes.contains(2));
        EXPECT_TRUE(spreadsheet);
    }
    EXPECT_TRUE(Reports[6].Caption.isEmpty());
}
} // namespace
