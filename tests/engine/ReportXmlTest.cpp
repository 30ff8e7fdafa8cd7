// The report writers on tables built by hand in the layouts of the result tables.
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "clResults.h"

namespace {
QDateTime At(const char* text)
{
    QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss");
    // setTimeSpec relabels the parsed local time as UTC and keeps its clock reading, so 10:30
    // stays 10:30 whatever the time zone of the machine.
    dt.setTimeSpec(Qt::UTC);
    return dt;
}

// The report date and time are those of the run.
QString Masked(QString text)
{
    // The pattern accepts only a two-digit day, three-character month, four-digit year and HH:mm.
    // A stamp in another form stays unmasked and fails the exact comparisons, so the format itself
    // is still checked.
    static const QRegularExpression stamp(
        QStringLiteral(R"( ReportDate="\d\d \w\w\w \d\d\d\d" ReportTime="\d\d:\d\d")"));
    return text.replace(stamp, QStringLiteral(" ReportDate=\"D\" ReportTime=\"T\""));
}

// One class row of GetSailtally.
QVector<QVariant> ClassRow(int classId, const QString& name, const QVariant& started,
                           const QVariant& topNote = {}, const QVariant& footnote = {})
{
    // The position of a value is its column number, and the tests overwrite cells by it: 3 series,
    // 4 subseries, 6 race date, 8 class name, 9 organisation. ReportSailtally itself replaces
    // column 4 with the title and fills column 15 with the subtitle. A null started stands for a
    // class that did not start.
    return {classId,
            3,
            2,
            "Summer Series",
            "Evenings",
            "Race 1",
            QDate(2010, 3, 5),
            started,
            name,
            "",
            "",
            topNote,
            footnote,
            7,
            "R-01",
            ""};
}

// The values that vary in a result row. ResultRows adds a skipper made from the boat name and a
// fixed boat type, so field order and column order differ: finished is the sixth field but lands
// in column 6, counted from 0.
struct ResultCells
{
    int startId;
    int classId;
    const char* boat;
    const char* sailNo;
    double tcf;
    QVariant finished; // date-time or "-"
    const char* elapsed;
    const char* corrected;
    double points;
    const char* status;
    int pos;
    QVariant notes;
    // Penalties in minutes, percent and places. A zero adds nothing to the notes, so rows without
    // penalties leave them out.
    double mins = 0, percent = 0, places = 0;
    int boatId = 0;
};

RecordTable ResultRows(std::initializer_list<ResultCells> rows)
{
    // RecordTable takes the column count before the row count, and cells are addressed the same
    // way, as t(column, row). The 18 values below must stay in column order.
    RecordTable t(18, 0);
    for (const ResultCells& r : rows)
        t.AppendRow({r.startId, r.classId, r.boat, r.sailNo, QString("Skipper ") + r.boat, r.tcf,
                     r.finished, r.elapsed, r.corrected, r.points, r.status, r.pos, r.notes, r.mins,
                     r.percent, r.places, "Laser", r.boatId});
    return t;
}

// One boat in one race. Total and position belong to the boat and are repeated on its rows: Delta
// carries 7.5 and 2 in both Race 0 and Race 1.
struct StandingCells
{
    int classId;
    int boatId;
    const char* boat;
    QDate date;
    const char* race;
    // A number for a score that counts, text such as "5*" for a discarded one.
    QVariant points;
    double total;
    int pos;
    int racePlace; // the race's place in the schedule
};

RecordTable StandingRows(std::initializer_list<StandingCells> rows)
{
    RecordTable t(11, 0);
    for (const StandingCells& r : rows)
        t.AppendRow({r.classId, "Class", r.boatId, r.boat, QString("GBR ") + r.boat, r.date, r.race,
                     r.points, r.total, r.pos, r.racePlace});
    return t;
}

// The pairs give the class Id first, but the table holds the count in column 0 and the class Id in
// column 1, so the loop swaps them: {20, 1} becomes the row 1, 20.
RecordTable Discards(std::initializer_list<std::pair<int, int>> countByClass)
{
    RecordTable t(2, 0);
    for (const auto& [classId, count] : countByClass)
        t.AppendRow({count, classId});
    return t;
}

class ReportXmlTest : public testing::Test
{
protected:
    clResults results;
};

// Markup characters become numeric character references. The apostrophe stays, since the value is
// enclosed in double quotes, and a null still gives a pair of quotes.
TEST_F(ReportXmlTest, QuoteXmlEscapesMarkupAndDropsForbiddenCharacters)
{
    // As a double, 0.1 + 0.2 is slightly above 0.3 and must still print as 0.3. The last case
    // mixes two control characters that XML 1.0 forbids with tab, CR and LF, which it allows. Its
    // literal is cut into pieces because a hex escape takes in the hex digits after it: \x01
    // directly before b would be read as \x1b.
    const struct
    {
        QVariant value;
        const char* quoted;
    } cases[] = {
        {"A&B <X>", "\"A&#38;B &#60;X&#62;\""},
        {"say \"hi\"", "\"say &#34;hi&#34;\""},
        {"O'Brien", "\"O'Brien\""},
        {QVariant(), "\"\""},
        {1, "\"1\""},
        {2.5, "\"2.5\""},
        {0.1 + 0.2, "\"0.3\""},
        {QString("a\x01"
                 "b\tc\x1f"
                 "d\r\n"),
         "\"ab\tcd\r\n\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clResults::QuoteXml(c.value), QString::fromUtf8(c.quoted)) << c.quoted;
}

// A positive amount gets a plus, a negative one a blank before its minus; zero and null leave the
// notes unchanged. Text already present is followed by one more blank, hence the two blanks in
// "DNF  -2.5pl".
TEST_F(ReportXmlTest, PenaltyTextDropsTrailingZeros)
{
    const struct
    {
        QVariant value;
        const char* unit;
        const char* before;
        const char* after;
    } cases[] = {
        {2, "min", "", "+2min"},       {2.5, "min", "", "+2.5min"},
        {10, "%", "", "+10%"},         {0.25, "%", "", "+0.25%"},
        {-1, "pl", "", " -1pl"},       {0, "min", "x", "x"},
        {QVariant(), "min", "", ""},   {10, "%", "+2min", "+2min +10%"},
        {20.5, "min", "", "+20.5min"}, {-2.5, "pl", "DNF", "DNF  -2.5pl"},
    };
    for (const auto& c : cases) {
        // AddPenaltyText changes this string in place, so each case starts from a fresh copy.
        QString notes = c.before;
        clResults::AddPenaltyText(c.value, c.unit, notes);
        EXPECT_EQ(notes, c.after) << c.after;
    }
}

// The number selects Entrants and the letter selects ReportType. An unknown letter such as X gives
// an empty ReportType, not an error. The closing bracket belongs to the returned text, so no
// attribute can be appended after it.
TEST_F(ReportXmlTest, AttributesEndTheRootTagWithTypeAndEntrants)
{
    EXPECT_EQ(Masked(clResults::ReportAttributesXML(0, "R")),
              " ReportDate=\"D\" ReportTime=\"T\" ReportType=\"Sailtally\" Entrants=\"Series\">");
    const struct
    {
        int type;
        const char* letter;
        const char* tail;
    } cases[] = {
        {1, "A", "ReportType=\"EntryListBySailNo\" Entrants=\"SubSeries\">"},
        {2, "C", "ReportType=\"ClassSheet\" Entrants=\"All\">"},
        {3, "E", "ReportType=\"EntryListByHandicap\" Entrants=\"\">"},
        {2, "B", "ReportType=\"CombinedResults\" Entrants=\"All\">"},
        {0, "S", "ReportType=\"SeriesResults\" Entrants=\"Series\">"},
        {0, "X", "ReportType=\"\" Entrants=\"Series\">"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(clResults::ReportAttributesXML(c.type, c.letter).endsWith(c.tail)) << c.tail;
}

// The filter chooses the base name: 0 a fixed wording, 1 the subseries name or "Subseries" when it
// is empty, 2 nothing, 3 the subseries name as it stands. For filters 0 to 2 the overall wording
// extends the title with S and goes to the subtitle with B. Its leading blank stays when the base
// name is empty, as in " Points overall".
TEST_F(ReportXmlTest, TitleStepByFilterAndLetter)
{
    const struct
    {
        int type;
        const char* letter;
        const char* subseries;
        int discards;
        const char* title;
        const char* subTitle;
    } cases[] = {
        {0, "R", "Evenings", 1, "Series entrants", ""},
        {0, "S", "Evenings", 0, "Series entrants points overall", ""},
        {0, "S", "Evenings", 2, "Series entrants points overall - discards marked *", ""},
        {0, "B", "Evenings", 1, "Series entrants",
         "Series entrants overall results - discards marked *"},
        {1, "S", "", 0, "Subseries points overall", ""},
        {1, "S", "Evenings", 0, "Evenings points overall", ""},
        {1, "B", "Evenings", 0, "Evenings", "Evenings points overall"},
        {2, "S", "Evenings", 0, " Points overall", ""},
        {2, "B", "Evenings", 1, "", "Points overall - discards marked *"},
        {3, "R", "Evenings", 0, "Evenings", ""},
        {3, "B", "Evenings", 1, "Evenings", " - discards marked *"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " " + c.title);
        // Built anew for each case because the call overwrites the subseries name in column 4 with
        // the title; a reused table would feed one title into the next case.
        RecordTable vInfo(16, 0);
        for (int classId : {11, 12}) {
            vInfo.AppendRow(ClassRow(classId, "Class", QVariant()));
            vInfo(4, vInfo.Rows() - 1) = c.subseries;
        }
        // Counts by class Id, in another order and with a class that has no row here.
        const RecordTable vDiscards = Discards({{10, 5}, {12, c.discards}, {11, c.discards}});
        QString sXML;
        ASSERT_EQ(results.ReportSailtally(c.type, c.letter, 1, vInfo, {}, {}, {}, vDiscards, sXML),
                  "");
        for (int row : {0, 1}) {
            EXPECT_EQ(vInfo(4, row).toString(), c.title);
            EXPECT_EQ(vInfo(15, row).toString(), c.subTitle);
        }
    }
}

TEST_F(ReportXmlTest, DiscardNotesFollowTheClassNotTheRowPosition)
{
    RecordTable vInfo(16, 0);
    vInfo.AppendRow(ClassRow(21, "Alpha", QVariant()));
    vInfo.AppendRow(ClassRow(20, "Bravo", QVariant()));
    vInfo.AppendRow(ClassRow(22, "Charlie", QVariant()));
    // Row 0 here is for class 20, which is row 1 of vInfo. Matching by row would put the discard
    // note on Alpha; matching by class Id puts it on Bravo. Charlie's class 22 has no count and is
    // treated like a count of 0.
    const RecordTable vDiscards = Discards({{20, 1}, {21, 0}});
    QString sXML;
    ASSERT_EQ(results.ReportSailtally(0, "S", 1, vInfo, {}, {}, {}, vDiscards, sXML), "");
    EXPECT_EQ(vInfo(4, 0).toString(), "Series entrants points overall");
    EXPECT_EQ(vInfo(4, 1).toString(), "Series entrants points overall - discards marked *");
    EXPECT_EQ(vInfo(4, 2).toString(), "Series entrants points overall");
}

// A race of two classes: Laser 1 started with three results, the second did not start.
class ResultsDocumentTest : public ReportXmlTest
{
protected:
    void SetUp() override
    {
        vInfo = RecordTable(16, 0);
        // The two footnotes take different paths: this well-formed markup is expected in the
        // document as it stands, while the bare ampersand in the next row's footnote must come out
        // escaped.
        vInfo.AppendRow(ClassRow(11, "Laser 1", At("2010-03-05 10:30:00"), "Wind & tide",
                                 "<b>Well sailed</b>"));
        vInfo.AppendRow(ClassRow(12, "Multihulls", QVariant(), QVariant(), "Wind & tide"));
        vInfo(9, 0) = "Corvane SC";
        // Several values matter for their printed form: a TCF of 1.0125 must give 1.013, points of
        // -5 must give 5, and "-" must pass through where a finish time is formatted. Cat's class
        // has no start time, so her row must produce no Result element.
        vSailtally = ResultRows({
            {101, 11, "Alpha", "GBR 1", 0.95, At("2010-03-05 11:30:15"), "1:00:15", "0:57:14", 1,
             "", 1, QVariant()},
            {101, 11, "A&B <X>", "2", 1.0125, At("2010-03-05 11:40:00"), "1:10:00", "1:10:00", 2.5,
             "", 2, "late", 2, 0, 0},
            {101, 11, "Delta", "4", 1, "-", "-", "-", -5, "DNF", 3, QVariant(), 0, 5, -1},
            {102, 12, "Cat", "9", 1, "-", "-", "-", 4, "DNC", 1, QVariant()},
        });
        // Alpha, the first boat, has no result in Race 0: the race is still the class's.
        vCumulative = StandingRows({
            {11, 1, "Alpha", QDate(2010, 3, 5), "Race 1", 1, 1, 1, 1},
            {11, 4, "Delta", QDate(2010, 2, 26), "Race 0", 7.5, 7.5, 2, 0},
            {11, 4, "Delta", QDate(2010, 3, 5), "Race 1", "5*", 7.5, 2, 1},
            {12, 9, "Cat", QDate(2010, 3, 5), "Race 1", 6.85, 6.85, 1, 1},
        });
    }

    // The call writes titles into vInfo, so a second call in the same test sees the first one's
    // column 4. Filters 0 and 2, used by the callers below, do not take their title from it.
    QString Document(int type, const char* letter)
    {
        QString sXML;
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value and
        // compile only in void functions.
        EXPECT_EQ(results.ReportSailtally(type, letter, 3, vInfo, {}, vSailtally, vCumulative,
                                          Discards({{11, 1}, {12, 0}}), sXML),
                  "");
        return Masked(sXML);
    }

    RecordTable vInfo, vSailtally, vCumulative;
};

TEST_F(ResultsDocumentTest, CombinedDocumentIsWrittenInItsExactLayout)
{
    // Alpha's empty Pts stands for Race 0; without it the Race 1 score would slide under the wrong
    // race. Race 0 is listed first although its row follows Alpha's Race 1 row. Delta's notes join
    // status, percentage and places in that order, with the extra blank before -1pl.
    const QString expected = QStringLiteral(
        "<?xml version=\"1.0\" ?>\r\n"
        "<Sailtally Organisation=\"Corvane SC\" Series=\"Summer Series\" Race=\"Race 1\" "
        "RaceId=\"R-01\" Year=\"2010\" ScheduleDate=\"05 Mar 2010\" Mode=\"3\" ReportDate=\"D\" "
        "ReportTime=\"T\" ReportType=\"CombinedResults\" Entrants=\"Series\">"
        "<ClassResults StartDate=\"05 Mar 2010\" StartTime=\"10:30\" Class=\"Laser 1\" "
        "ClassId=\"11\" href=\"class1\" Title=\"Series entrants\" "
        "SubTitle=\"Series entrants overall results - discards marked *\" "
        "Comment=\"Wind &#38; tide\">"
        "<Race Date=\"26/02/2010\" Name=\"Race 0\"/>\r\n"
        "<Race Date=\"05/03/2010\" Name=\"Race 1\"/>\r\n"
        "<SeriesResult BoatName=\"Alpha\" SailNo=\"GBR Alpha\" Position=\"1\" Points=\"1\">\r\n"
        "<Score Pts=\"\"/>\r\n<Score Pts=\"1\"/>\r\n</SeriesResult>\r\n"
        "<SeriesResult BoatName=\"Delta\" SailNo=\"GBR Delta\" Position=\"2\" Points=\"7.5\">\r\n"
        "<Score Pts=\"7.5\"/>\r\n<Score Pts=\"5*\"/>\r\n</SeriesResult>\r\n"
        "<Result BoatName= \"Alpha\" BoatType=\"Laser\" SailNo=\"GBR 1\" Skipper=\"Skipper Alpha\" "
        "TCF=\"0.950\" Finish=\"05 Mar 2010 11:30:15\" Elapsed=\"1:00:15\" Corrected=\"0:57:14\" "
        "Position=\"1\" Points=\"1\" Status=\"\" Notes=\"\"/>\r\n"
        "<Result BoatName= \"A&#38;B &#60;X&#62;\" BoatType=\"Laser\" SailNo=\"2\" "
        "Skipper=\"Skipper A&#38;B &#60;X&#62;\" TCF=\"1.013\" Finish=\"05 Mar 2010 11:40:00\" "
        "Elapsed=\"1:10:00\" Corrected=\"1:10:00\" Position=\"2\" Points=\"2.5\" Status=\"\" "
        "Notes=\"+2min late\"/>\r\n"
        "<Result BoatName= \"Delta\" BoatType=\"Laser\" SailNo=\"4\" Skipper=\"Skipper Delta\" "
        "TCF=\"1.000\" Finish=\"-\" Elapsed=\"-\" Corrected=\"-\" Position=\"3\" Points=\"5\" "
        "Status=\"DNF\" Notes=\"DNF +5%  -1pl\"/>\r\n"
        "<ClassFootNote><b>Well sailed</b></ClassFootNote>\r\n</ClassResults>\r\n"
        "<ClassResults StartDate=\"\" StartTime=\"\" Class=\"Multihulls\" ClassId=\"12\" "
        "href=\"classmultihulls\" Title=\"Series entrants\" "
        "SubTitle=\"Series entrants overall results\" Comment=\"\">"
        "<Race Date=\"05/03/2010\" Name=\"Race 1\"/>\r\n"
        "<SeriesResult BoatName=\"Cat\" SailNo=\"GBR Cat\" Position=\"1\" Points=\"6.85\">\r\n"
        "<Score Pts=\"6.85\"/>\r\n</SeriesResult>\r\n"
        "<ClassFootNote>Wind &amp; tide</ClassFootNote>\r\n</ClassResults>\r\n"
        "<RaceFootNote></RaceFootNote></Sailtally>");
    EXPECT_EQ(Document(0, "B"), expected);
}

TEST_F(ResultsDocumentTest, RaceDocumentHasNoStandingsAndSeriesDocumentNoResults)
{
    const QString race = Document(2, "R");
    EXPECT_TRUE(race.contains("<Result BoatName= \"Alpha\""));
    // The blank after Race keeps the search from matching a RaceFootNote element.
    EXPECT_FALSE(race.contains("<SeriesResult") || race.contains("<Race "));
    EXPECT_TRUE(race.contains("Title=\"\" SubTitle=\"\""));
    EXPECT_FALSE(race.contains("BoatName= \"Cat\"")); // the class has no start time

    const QString series = Document(2, "S");
    EXPECT_FALSE(series.contains("<Result "));
    EXPECT_TRUE(series.contains("Title=\" Points overall - discards marked *\" SubTitle=\"\""));
    // Standings do not need a start in this race, so Cat is listed here although the race document
    // leaves her out.
    EXPECT_TRUE(series.contains("<SeriesResult BoatName=\"Cat\""));
    EXPECT_TRUE(series.contains("ReportType=\"SeriesResults\" Entrants=\"All\">"));
}

TEST_F(ResultsDocumentTest, ClassLinkNamesComeFromTheSeventhCharacter)
{
    // The character at index 6 picks the link: "Class 4 fast" gives class4 and "Fleet 2" gives
    // class2, a 5 gives an empty link, and "Class" is too short to have that character.
    // "Multihulls" is a case of its own, matched with regard to letter case.
    const struct
    {
        const char* name;
        const char* href;
    } cases[] = {{"Class 1", "class1"}, {"Class 4 fast", "class4"},
                 {"Class 5", ""},       {"Multihulls", "classmultihulls"},
                 {"MULTIHULLS", ""},    {"Class", ""},
                 {"Fleet 2", "class2"}};
    for (const auto& c : cases) {
        vInfo(8, 0) = c.name;
        EXPECT_TRUE(Document(0, "R").contains(QString("href=\"%1\" Title").arg(c.href))) << c.name;
    }
}

TEST_F(ResultsDocumentTest, AClassWithoutStandingsRowsHasAnEmptyFragment)
{
    // Starting with text shows that the call clears the caller's string. Neither an unknown class
    // nor an empty table counts as an error.
    QString fragment = "old";
    EXPECT_EQ(results.ReportSeriesXML(99, vCumulative, fragment), "");
    EXPECT_EQ(fragment, "");
    EXPECT_EQ(results.ReportSeriesXML(12, RecordTable(), fragment), "");
    EXPECT_EQ(fragment, "");
}

TEST_F(ResultsDocumentTest, ANullRaceDateIsARunTimeError)
{
    // Column 6 is the race date. The failure comes back as the returned message, which names
    // ReportXML although ReportSailtally was called.
    vInfo(6, 0) = QVariant();
    QString sXML;
    const QString sMsg =
        results.ReportSailtally(0, "R", 1, vInfo, {}, vSailtally, vCumulative, {}, sXML);
    EXPECT_TRUE(sMsg.startsWith("C-Error  94 raised by Sailtally in ReportXML\r"))
        << sMsg.toStdString();
}

TEST_F(ReportXmlTest, ProblemPageListsTheBoatsAndLinksToTheReport)
{
    RecordTable vInfo(16, 0);
    vInfo.AppendRow(ClassRow(11, "Laser", QVariant()));
    vInfo(3, 0) = "Spring & Summer";
    // The third cell is the number of active handicaps. The last cell decides the wording: with 0
    // there, Loner and Stray are reported as lacking a specific class, though they have one
    // handicap each.
    RecordTable vProblems(6, 0);
    vProblems.AppendRow({5, "Ugly <Duckling>", 0, "Club TCF", QDate(2010, 3, 5), 1});
    vProblems.AppendRow({6, "Twins", 2, "Club TCF", QDate(2010, 3, 5), 11});
    vProblems.AppendRow({7, "Loner", 1, "Club TCF", QDate(2010, 3, 5), 0});
    vProblems.AppendRow({8, "Stray", 1, "Club TCF", QDate(2010, 3, 5), 0});
    QString html;
    // The blank in the path must become %20 and the apostrophe a character reference, because the
    // HREF is enclosed in single quotes and would end early at a bare one.
    ASSERT_EQ(results.ReportProblemsHTML("/srv/club's reports/2010/0305_1030_0R.htm", vInfo,
                                         vProblems, html),
              "");
    const QString expected =
        "<HEAD>\r\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"
        "<TITLE>Spring &amp; Summer&nbsp;Race 1</TITLE>\r\n" +
        clResults::ReportStyleHTML() +
        "\r\n</HEAD>\r\n"
        "<BODY><P CLASS=CBS ID=idc>&nbsp;</P>\r\n"
        "<B>SAILTALLY PROBLEM REPORT</B><P>&nbsp;</P>\r\n"
        "<P>Ugly &lt;Duckling&gt; has 0 active Club TCF handicaps on 05/03/2010</P>\r\n"
        "<P>Twins has 2 active Club TCF handicaps on 05/03/2010</P>\r\n"
        "<P>Loner is not entered in a specific class</P>"
        "<P>Stray is not entered in a specific class</P>"
        "<P>&nbsp;</P><P><A HREF='file:///srv/club&#39;s%20reports/2010/0305_1030_0R.htm'>"
        "View results</A></P></DIV></BODY></HTML>\r\n";
    EXPECT_EQ(html, expected);
}

TEST_F(ReportXmlTest, StyleBlockIsTheFixedOne)
{
    const QString style = clResults::ReportStyleHTML();
    const QStringList lines = style.split("\r\n");
    // Fatal, because the at() calls below would index past the end of a shorter list.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.first(), "<STYLE TYPE='text/css'>");
    EXPECT_EQ(lines.at(2), "BODY, TD, TH {background-color: #F2EFEC;color: #003366;font-family: "
                           "Verdana, Arial; font-size: 10pt; margin: 0pt;padding: 0px} ");
    EXPECT_EQ(lines.at(3), "P {font-family:  Arial, Verdana; margin: 0pt; padding: 0px}");
    EXPECT_EQ(lines.last(), "--></STYLE>");
}

TEST_F(ReportXmlTest, ProblemPageWithoutClassRowIsARunTimeError)
{
    // One problem row gives the page something to report, while the class table passed below has
    // 16 columns but no row to take the series and race names from.
    RecordTable vProblems(6, 1);
    QString html;
    EXPECT_TRUE(results.ReportProblemsHTML("x", RecordTable(16, 0), vProblems, html)
                    .startsWith("C-Error  9 raised by Sailtally in ReportProblemsHTML\r"));
}
} // namespace
