// The pages the default stylesheets make of the report documents: what reaches the reader.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

#include "XslTransform.h"

namespace {
// A file that cannot be opened gives an empty string and no failure here; the test then fails at
// the transform or at what it looks for on the page.
QString SourceText(const QString& relative)
{
    QFile file(SAILTALLY_SOURCE_DIR "/" + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The page of a document through one of the default stylesheets.
QString Page(const QString& styleSheet, const QString& xml)
{
    QString page;
    // TransformXml fills page and returns a message, which is empty on success. The check does not
    // stop the test, so after a failure the caller goes on with whatever page holds.
    const QString sMsg =
        TransformXml(xml, SAILTALLY_SOURCE_DIR "/data/Reports/" + styleSheet, "/prog/", page);
    EXPECT_EQ(sMsg, "") << styleSheet.toStdString();
    return page;
}

// The combined results document with the first class's footnote replaced.
QString WithFootnote(const QString& footnote)
{
    QString xml = SourceText("tests/golden/CombinedResults.xml");
    // QString::replace does nothing when the text is not found, so the golden file must keep this
    // footnote letter for letter, or the tests would look at the old one.
    xml.replace("<ClassFootNote><b>Protests: none</b></ClassFootNote>",
                "<ClassFootNote>" + footnote + "</ClassFootNote>");
    return xml;
}

// The footnote of the page made of the combined results with the first class's footnote
// replaced, and nothing on that page that could act in the reader's browser.
void ExpectFootnoteShown(const QString& footnote, const char* shown)
{
    // The first footnote on the page is taken as that of the first class. Its text ends at the
    // first closing div, so a footnote given to this helper must not contain a div of its own.
    const QString page = Page("results.xsl", WithFootnote(footnote));
    const qsizetype start = page.indexOf("<div class=\"footnote\">");
    // Leaves this helper only; the caller's loop goes on with its next footnote.
    ASSERT_GE(start, 0);
    const qsizetype end = page.indexOf("</div>", start);
    // 22 is the length of the opening div tag searched for above.
    EXPECT_EQ(page.mid(start + 22, end - start - 22).trimmed().toStdString(), shown);
    // Looks at the whole page, not just the footnote: elements that load or run something,
    // attributes such as onclick, and the two link schemes that carry content of their own. The
    // same words in ordinary text would match as well, so the golden document must be free of
    // them.
    static const QRegularExpression acting(
        QStringLiteral("<(script|img|iframe|svg|object)|\\son\\w+=|javascript:|data:"),
        QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(page.contains(acting)) << page.toStdString();
    // A style element let through from the footnote would make this 2.
    EXPECT_EQ(page.count("<style"), 1); // the page's own
}

// Formatting elements come out in lower case without their attributes, and a link keeps its href,
// trimmed, if it has an accepted scheme. An element that is not accepted loses its tags but keeps
// its text, so a script becomes the harmless words "alert(1)" and an image, having no text,
// vanishes. An element in a namespace is treated like that too, even if its local name is b.
TEST(ReportPagesTest, FootnotesKeepFormattingAndLinksButNothingThatActs)
{
    const struct
    {
        const char* footnote;
        const char* shown; // on the page as written here
    } cases[] = {
        {"<b>Protests</b> <i>none</i>", "<b>Protests</b> <i>none</i>"},
        {"<P CLASS='x' ID='y'>Para<BR/>two</P>", "<p>Para<br>two</p>"},
        {"<span style='position:fixed' onmouseover='steal()'>t</span>", "<span>t</span>"},
        {"<a href=' https://club.example/rules?a=1&amp;b=2 ' target='_top' onclick='x()'>rules</a>",
         "<a href=\"https://club.example/rules?a=1&amp;b=2\">rules</a>"},
        {"<A HREF='MAILTO:sec@club.example'>mail</A>",
         "<a href=\"MAILTO:sec@club.example\">mail</a>"},
        {"<a href='javascript:alert(1)'>go</a>", "go"},
        {"<a href='data:text/html,&lt;script&gt;'>go</a>", "go"},
        {"<script>alert(1)</script>end", "alert(1)end"},
        {"<img src='x' onerror='alert(1)'/>after", "after"},
        {"<iframe src='https://evil.example'>framed</iframe>", "framed"},
        {"<svg xmlns='http://www.w3.org/2000/svg'><script>s()</script></svg>", "s()"},
        {"<h:b xmlns:h='http://www.w3.org/1999/xhtml' onclick='x()'>ns</h:b>", "ns"},
        {"<style>body{display:none}</style><!-- note --><?pi x?>Text", "body{display:none}Text"},
        {"A &amp; B &lt;C&gt; Ωμέγα", "A &amp; B &lt;C&gt; Ωμέγα"},
    };
    // As the stylesheet gets them, written as they are, and as the report writer reads them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.footnote);
        ExpectFootnoteShown(c.footnote, c.shown);
        // These footnotes are well-formed XML, so reading them as HTML first must make no
        // difference to the page.
        ExpectFootnoteShown(HtmlAsXmlFragment(c.footnote), c.shown);
    }
}

// Footnotes that are not well-formed XML: a bare ampersand or less-than sign, unquoted attributes,
// elements left open. Put into the document as typed they would make it unreadable, so they go
// through HtmlAsXmlFragment, which escapes the signs and closes the elements. The stylesheet then
// drops what it does not accept, such as the font tags around the bold text.
TEST(ReportPagesTest, FootnotesAreReadAsTheyAreTypedForTheWeb)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Prize-giving & BBQ <b>Friday</b>", "Prize-giving &amp; BBQ <b>Friday</b>"},
        {"Wind < 10 knots, <i>calm</i>", "Wind &lt; 10 knots, <i>calm</i>"},
        {"<img src=\"x\"> then <b>bold</b>", "then <b>bold</b>"},
        {"<font color=red><b>Bar</b> open</font> <b>late", "<b>Bar</b> open <b>late</b>"},
        {"<p><b>Prizes <i>at <u>eight</u></i></b> <a href=https://club.example><em>club</em></a>",
         "<p><b>Prizes <i>at <u>eight</u></i></b> <a "
         "href=\"https://club.example\"><em>club</em></a>"
         "</p>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectFootnoteShown(HtmlAsXmlFragment(c.typed), c.shown);
    }
}

// The table headings of the page, one list per table.
QList<QStringList> Headings(const QString& page)
{
    // The heading spans lines, so the dot must match line breaks. The match is lazy because a
    // greedy one would run from the first table's heading to the end of the last one's.
    static const QRegularExpression head(QStringLiteral("<thead>(.*?)</thead>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression th(QStringLiteral("<th[^>]*>([^<]*)"));
    QList<QStringList> tables;
    for (const auto& h : head.globalMatch(page)) {
        QStringList names;
        // Searching inside the captured heading matters: on the whole page the pattern for th
        // would also match the thead tag.
        for (const auto& t : th.globalMatch(h.captured(1)))
            names << t.captured(1).trimmed();
        tables << names;
    }
    return tables;
}

// Compares the page as raw HTML, so names keep their escapes, as in "Bravo &amp; Co". The place
// and the corrected time must be followed at once by the question mark, and the notes must end
// their cell.
TEST(ReportPagesTest, AResultWithoutASingleValidHandicapIsFlaggedOnItsRow)
{
    const QString page = Page("results.xsl", SourceText("tests/golden/Sailtally.xml"));
    static const QRegularExpression flagged(QStringLiteral("<tr class=\"nohcp\">(.*?)</tr>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const struct
    {
        const char *boat, *place, *corrected, *notes;
    } expected[] = {
        {"Bravo &amp; Co", "1", "0:57:14", "<span class=\"flag\">2 valid handicaps</span>"},
        {"Delta", "4", "-", "<span class=\"flag\">no valid handicap</span> DNF +10%"},
    };
    QStringList boats;
    for (const auto& row : flagged.globalMatch(page)) {
        const QString cells = row.captured(1);
        // The boat's name is the text between its cell's opening tag and the next tag.
        boats << cells.section("<td class=\"boat\">", 1).section('<', 0, 0);
        // The rows are looked up by boat. A flagged row for a boat that is not expected ends the
        // test here, before c is used.
        const auto c = std::find_if(std::begin(expected), std::end(expected),
                                    [&](const auto& e) { return boats.last() == e.boat; });
        ASSERT_NE(c, std::end(expected)) << cells.toStdString();
        EXPECT_TRUE(cells.contains(QString(c->place) + "<span class=\"flag\">?</span>"));
        EXPECT_TRUE(cells.contains(QString(c->corrected) + "<span class=\"flag\">?</span>"));
        EXPECT_TRUE(cells.contains(QString(c->notes) + "</td>")) << cells.toStdString();
    }
    // The loop sees just the rows that were found, so this is where a missing flagged row, a
    // repeated one or a changed order shows.
    EXPECT_EQ(boats, (QStringList{"Bravo &amp; Co", "Delta"}));
    // The explanation of the mark stands once on the page, although two rows carry it.
    EXPECT_EQ(page.count("class=\"flag\">?</span> no single valid handicap on the race date"), 1);
}

// A class counts as one-design when its boats all have a TCF of 1.000. Class 1 has one such boat,
// Alpha, beside others at 0.970 and 1.050, and keeps its columns. In the results the one-design
// table is expected without Notes too, while the class sheet keeps Notes.
TEST(ReportPagesTest, AOneDesignClassShowsNoTcfOrCorrectedTime)
{
    QString results = SourceText("tests/golden/Sailtally.xml");
    results.replace("TCF=\"0.800\"", "TCF=\"1.000\""); // the only multihull
    QString entries = SourceText("tests/golden/EntryListByHandicap.xml");
    entries.replace("TCF=\"0.800\"", "TCF=\"1.000\"");
    // The copy is needed because replace changes the string it is called on, and entries is still
    // used as an entry list. Made after the TCF change, the class sheet has the one-design class
    // as well.
    const QString classSheet = QString(entries).replace("EntryListByHandicap", "ClassSheet");
    const struct
    {
        const char* styleSheet;
        QString xml;
        QStringList handicapClass, oneDesign;
    } cases[] = {
        {"results.xsl",
         results,
         {"Pos", "Boat", "Type", "Sail no", "Helm", "TCF", "Finish", "Elapsed", "Corrected",
          "Points", "Notes"},
         {"Pos", "Boat", "Type", "Sail no", "Helm", "Finish", "Elapsed", "Points"}},
        {"entries.xsl",
         entries,
         {"Boat", "Type", "Sail no", "Entrant", "TCF", "LOA", "Draft", "Series"},
         {"Boat", "Type", "Sail no", "Entrant", "LOA", "Draft", "Series"}},
        {"entries.xsl",
         classSheet,
         {"Sail no", "Boat", "Type", "TCF", "Finish time", "Laps", "Notes"},
         {"Sail no", "Boat", "Type", "Finish time", "Laps", "Notes"}},
    };
    for (const auto& c : cases) {
        // Two cases share a stylesheet, so the beginning of the document names the case.
        SCOPED_TRACE(c.xml.left(300).toStdString());
        const QList<QStringList> tables = Headings(Page(c.styleSheet, c.xml));
        // The page must have exactly these two tables, the handicap class first.
        EXPECT_EQ(tables, (QList<QStringList>{c.handicapClass, c.oneDesign}));
    }
}

// A date with both numbers up to 12 does not tell day from month by itself: 03/02/2010 and
// 2/3/2010 must both come out as 3 February. What differs between those cases is how 5 March is
// written, 05/03 or 3/5. Years of two digits come out with four, and a text that is not a date is
// shown as it stands.
TEST(ReportPagesTest, RaceDatesAreWrittenAsThePageHeadingWritesDates)
{
    // The short date forms of the computers that run reports, for the races of 26 February
    // and of the reported 5 March 2010 (or of 3 February and 5 March, where no day is above 12).
    const struct
    {
        const char *first, *second, *shown;
    } cases[] = {
        {"26/02/2010", "05/03/2010", "26 Feb 2010"}, {"2/26/10", "3/5/10", "26 Feb 2010"},
        {"2010-02-26", "2010-03-05", "26 Feb 2010"}, {"26.02.10", "05.03.10", "26 Feb 2010"},
        {"03/02/2010", "05/03/2010", "03 Feb 2010"}, {"2/3/2010", "3/5/2010", "03 Feb 2010"},
        {"03-02-2010", "05-03-2010", "03 Feb 2010"}, {"sometime", "05/03/2010", "sometime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Read again for each case, because the replacements below look for the dates of the
        // golden file.
        QString xml = SourceText("tests/golden/SeriesResults.xml");
        xml.replace("Date=\"26/02/2010\"", QString("Date=\"%1\"").arg(c.first));
        xml.replace("Date=\"05/03/2010\"", QString("Date=\"%1\"").arg(c.second));
        const QString page = Page("results.xsl", xml);
        EXPECT_TRUE(page.contains(QString("<span class=\"date\">%1</span>").arg(c.shown)));
        EXPECT_EQ(page.count("<span class=\"date\">05 Mar 2010</span>"), 2); // both classes
        // The standings belong to no start.
        EXPECT_FALSE(page.contains("· start")) << page.toStdString();
    }
    // The results of a single race do belong to a start, so here the heading must name its time.
    const QString race = Page("results.xsl", SourceText("tests/golden/CombinedResults.xml"));
    EXPECT_TRUE(race.contains("Results of Race 2<span class=\"start\"> · start 10:30</span>"));
}

// The golden entry list uses both marks. The other cases take one mark or both out of the
// document, and the legend must shrink with them or disappear.
TEST(ReportPagesTest, TheLegendShowsOnlyTheMarksTheEntryListUses)
{
    const struct
    {
        // Pairs of text and replacement. The quotes belong to the text, so that replacing the
        // value "#" leaves "*#" alone.
        QList<std::pair<QString, QString>> changes;
        const char* legend; // empty: none
    } cases[] = {
        {{}, "* series entrant · # subseries entrant"},
        {{{"SeriesEntrant=\"*#\"", "SeriesEntrant=\"*\""},
          {"SeriesEntrant=\"#\"", "SeriesEntrant=\"\""}},
         "* series entrant"},
        {{{"SeriesEntrant=\"*#\"", "SeriesEntrant=\"#\""},
          {"SeriesEntrant=\"*\"", "SeriesEntrant=\"\""}},
         "# subseries entrant"},
        {{{"SeriesEntrant=\"*#\"", "SeriesEntrant=\"\""},
          {"SeriesEntrant=\"*\"", "SeriesEntrant=\"\""},
          {"SeriesEntrant=\"#\"", "SeriesEntrant=\"\""}},
         ""},
        {{{"EntryListByHandicap", "ClassSheet"}}, ""}, // the sheet has no column for them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legend);
        QString xml = SourceText("tests/golden/EntryListByHandicap.xml");
        for (const auto& [from, to] : c.changes)
            xml.replace(from, to);
        const QString page = Page("entries.xsl", xml);
        // Without a note paragraph the first section is empty, which is also what a case without a
        // legend expects.
        const QString note = page.section("<p class=\"note\">", 1).section("</p>", 0, 0);
        EXPECT_EQ(note.trimmed().toStdString(), c.legend);
    }
}

// The rows of an OpenDocument spreadsheet: each cell as its type, ":", its value (the typed
// value of a number or time, else the text) and either "/" and its style or, with shown, "="
// and the text it shows.
QList<QStringList> SheetRows(const QString& sheet, bool shown = false)
{
    QList<QStringList> rows;
    QXmlStreamReader xml(sheet);
    QString cell, style, text;
    int repeated = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == u"table:table-row") {
            rows << QStringList();
        } else if (xml.isStartElement() && xml.qualifiedName() == u"table:table-cell") {
            // The attributes can be read only while the reader stands on the start tag; the cell's
            // text comes later. That is why the cell is put together here and added to the row at
            // its end tag.
            const auto a = xml.attributes();
            const QString type = a.value("office:value-type").toString();
            cell = type + ":";
            if (type == "float")
                cell += a.value("office:value").toString();
            else if (type == "time")
                cell += a.value("office:time-value").toString();
            // A style name that is there but empty shows as "/" alone.
            style = a.hasAttribute("table:style-name")
                        ? "/" + a.value("table:style-name").toString()
                        : QString();
            // Without the attribute toInt gives 0, which the loop at the end tag turns into one
            // cell. The cap keeps a cell that is repeated to the edge of the sheet from filling
            // the list with thousands of entries.
            repeated = std::min(a.value("table:number-columns-repeated").toInt(), 100);
            text.clear();
        } else if (xml.isStartElement() && xml.qualifiedName() == u"text:p") {
            // Reads on to the end of the paragraph, including text inside spans. Several
            // paragraphs in a cell are joined with nothing between them.
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table-cell") {
            // A number or time has its typed value already; for a string the text is the value.
            if (cell.startsWith("string:"))
                cell += text;
            if (shown)
                cell += "=" + text;
            else
                cell += style;
            for (int i = 0; i < std::max(repeated, 1) && !rows.isEmpty(); ++i)
                rows.last() << cell;
        } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table-row") {
            // A cell without a type begins with ":" and is dropped at the end of a row, even if it
            // has a style. An empty string cell begins with "string:" and stays, and so does an
            // untyped cell with a filled one after it.
            while (!rows.last().isEmpty() && rows.last().last().startsWith(":"))
                rows.last().removeLast(); // the empty rest of the row
        }
    }
    // Malformed XML ends the loop early, and the rows read so far are still returned, so the error
    // is reported here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

// Checks the values behind the cells rather than their look. Bravo & Co's 59 minutes are 3540 s,
// times 0.970 makes 3433.8 s, shown as 57 min 14 s and written as a time. Delta has no times, so
// its three cells are strings holding a dash.
TEST(ReportPagesTest, TheSpreadsheetHasTitleRowsAndTypedCells)
{
    QString xml = SourceText("tests/golden/CombinedResults.xml");
    xml.replace("<ClassFootNote><b>Protests: none</b></ClassFootNote>",
                "<ClassFootNote><b>Protests:</b> none<script>x()</script></ClassFootNote>");
    const QList<QStringList> rows = SheetRows(Page("sheet.xsl", xml));
    ASSERT_GE(rows.size(), 6);
    // The last of the six is the empty row between the title and the tables.
    EXPECT_EQ(rows.mid(0, 6), (QList<QStringList>{{"string:Corvane Sailing Club/title"},
                                                  {"string:Summer Series/title"},
                                                  {"string:Race 2"},
                                                  {"string:05 Mar 2010"},
                                                  {"string:Race and series results"},
                                                  {}}));
    const QList<QStringList> expected = {
        // Standings: a discarded score is a number shown with its mark.
        {"string:Class 1", "float:1", "string:Bravo & Co", "string:GBR 7", "float:2/discard",
         "float:1/pts", "float:1/pts"},
        {"string:Class 1", "float:3", "string:Delta", "string:GBR 55", "float:3/pts",
         "float:5/discard", "float:3/pts"},
        // Results: TCF, times and points typed, the status code once.
        // A boat without a single valid handicap: its place marked "?", the problem named.
        {"string:Class 1", "float:1/unsure", "string:Bravo & Co", "string:Laser", "string:GBR 7",
         "string:The Bravo Crew", "float:0.970/tcf", "time:PT11H29M00S/time",
         "time:PT0H59M00S/time", "time:PT0H57M14S/time", "float:1/pts",
         "string:", "string:2 valid handicaps"},
        {"string:Class 1", "float:4/unsure", "string:Delta", "string:Laser", "string:GBR 55",
         "string:Dan Dale", "float:9.999/tcf", "string:-", "string:-", "string:-", "float:5/pts",
         "string:DNF", "string:no valid handicap +10%"},
        {"string:Class 1", "float:3", "string:Charlie", "string:Laser", "string:12",
         "string:Col Cole", "float:1.050/tcf", "time:PT11H40M00S/time", "time:PT1H10M00S/time",
         "time:PT1H13M30S/time", "float:3/pts", "string:", "string:late"},
        // The footnote's text only.
        {"string:Class 1", "string:Protests: nonex()"},
    };
    // Finds the row wherever it is in the sheet, but the row must match to its last cell.
    for (const QStringList& row : expected)
        EXPECT_TRUE(rows.contains(row)) << row.join(" | ").toStdString();
}

// Opens the sheet in Calc and reads back what Calc saves, to see that it takes numbers and times
// as such and shows them as meant: a discarded score stays the number 2 and is shown as "2*". Calc
// writes values its own way, 0.97 for 0.970 and PT00H59M00S for PT0H59M00S, so the expected values
// differ from those in the test before.
TEST(ReportPagesTest, LibreOfficeReadsTheSpreadsheetAsNumbersAndTimes)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed, so the spreadsheet is not opened: "
                        "bash scripts/install-deps.sh --tests installs it";
    const struct
    {
        const char* document;
        QList<QStringList> rows; // the first cells of rows that Calc must have
    } cases[] = {
        {"CombinedResults",
         {{"string:Class 1=Class 1", "float:1=1", "string:Bravo & Co=Bravo & Co",
           "string:GBR 7=GBR 7", "float:2=2*", "float:1=1", "float:1=1"},
          {"string:Class 1=Class 1", "float:1=1?", "string:Bravo & Co=Bravo & Co",
           "string:Laser=Laser", "string:GBR 7=GBR 7", "string:The Bravo Crew=The Bravo Crew",
           "float:0.97=0.970", "time:PT11H29M00S=11:29:00", "time:PT00H59M00S=0:59:00",
           "time:PT00H57M14S=0:57:14", "float:1=1"}}},
        {"EntryListByHandicap",
         {{"string:Class 1=Class 1", "string:Delta=Delta", "string:Laser=Laser", "float:55=55",
           "string:GBR 55=GBR 55", "string:Dan Dale=Dan Dale", "string:=", "float:9.999=9.999",
           "float:0.8=0.8", "float:4.2=4.2"},
          {"string:Multihulls=Multihulls", "string:Cat=Cat", "string:Hurricane 5.9=Hurricane 5.9",
           "float:9=9", "string:K 9=K 9", "string:Eve Eden=Eve Eden", "string:*#=*#",
           "float:0.8=0.800"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        // Holds the sheet, the LibreOffice profile and the saved copy. It is removed at the end of
        // the case, so everything must be read before then.
        QTemporaryDir dir;
        const QString sheet = dir.filePath(QString(c.document) + ".fods");
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            Page("sheet.xsl", SourceText(QString("tests/golden/%1.xml").arg(c.document))).toUtf8());
        // Closing writes out what is still buffered; LibreOffice could otherwise open an
        // incomplete sheet.
        file.close();
        // Calc saves the sheet again as it read it: each cell with its type and the text it
        // shows.
        QProcess process;
        // A profile of its own keeps the run apart from a LibreOffice that is already open and
        // from the user's settings. The copy goes to another directory because it has the same
        // name and extension as the sheet it is made from.
        process.start(
            soffice,
            {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
             "--headless", "--convert-to", "fods", "--outdir", dir.filePath("saved"), sheet});
        // This tells that the program ended within three minutes, not that it converted anything.
        // A failed conversion shows as a missing file below, together with the program's error
        // output.
        ASSERT_TRUE(process.waitForFinished(180 * 1000));
        QFile saved(dir.filePath(QString("saved/%1.fods").arg(c.document)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly))
            << process.readAllStandardError().toStdString();
        const QList<QStringList> rows = SheetRows(QString::fromUtf8(saved.readAll()), true);
        ASSERT_GE(rows.size(), 5);
        EXPECT_EQ(rows[0].value(0), "string:Corvane Sailing Club=Corvane Sailing Club");
        EXPECT_EQ(rows[3].value(0), "string:05 Mar 2010=05 Mar 2010");
        for (const QStringList& row : c.rows) {
            const bool found = std::any_of(rows.begin(), rows.end(), [&](const QStringList& r) {
                // Compares as many cells as the case lists; a shorter row cannot match.
                return r.mid(0, row.size()) == row;
            });
            EXPECT_TRUE(found) << row.join(" | ").toStdString();
        }
    }
}
// The sheet's parts are checked completely and in order. The boats follow the number in the sail
// number, 7, 12, 55 and 101; sorted as text, "12" would come first and "GBR 101" before "GBR 7".
TEST(ReportPagesTest, TheClassSheetsSpreadsheetIsTheTimekeepersSheet)
{
    QString xml = SourceText("tests/golden/EntryListByHandicap.xml");
    xml.replace("EntryListByHandicap", "ClassSheet");
    xml.replace("TCF=\"0.800\"", "TCF=\"1.000\""); // the multihulls one-design
    const QList<QStringList> rows = SheetRows(Page("sheet.xsl", xml));
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows[4], QStringList{"string:Class sheet · All competitors"});
    // Takes the names by value, so it can turn its own copy into the form in which SheetRows gives
    // heading cells.
    const auto head = [](QStringList names) {
        for (QString& name : names)
            name = "string:" + name + "/head";
        return names;
    };
    // One part per class with entries, in sail-number order, room to write in at the right.
    const QList<QStringList> expected = {
        {"string:Class 1/title"},
        head({"Sail no", "Boat", "Type", "TCF", "Finish time", "Laps", "Notes"}),
        {"string:GBR 7", "string:Bravo & Co", "string:Laser", "float:0.970/tcf"},
        {"string:12", "string:Charlie", "string:Laser", "float:1.050/tcf"},
        {"string:GBR 55", "string:Delta", "string:Laser", "float:9.999/tcf"},
        {"string:GBR 101", "string:Alpha", "string:Laser", "float:1.000/tcf"},
        {"string:Multihulls/title"},
        head({"Sail no", "Boat", "Type", "Finish time", "Laps", "Notes"}),
        {"string:K 9", "string:Cat", "string:Hurricane 5.9"},
    };
    // Compares everything from the seventh row on, so an extra row fails too. The rows of boats
    // are shorter than their headings because SheetRows drops the empty cells meant for writing
    // in.
    EXPECT_EQ(rows.mid(6), expected);
}

// The text of a spreadsheet printed by LibreOffice, page by page, each line as laid out.
QStringList PrintedPages(const QString& soffice, const QString& sheet)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("sheet.fods"));
    // No pages are returned then, and the caller's page count fails.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(sheet.toUtf8());
    file.close();
    QProcess convert;
    convert.start(
        soffice,
        {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
         "--headless", "--convert-to", "pdf", "--outdir", dir.path(), file.fileName()});
    // A check that does not stop the test, since GoogleTest's fatal ones cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(convert.waitForFinished(180 * 1000));
    QProcess text;
    // The layout option keeps what is printed side by side on one line of text, which the search
    // for whole rows relies on. The final dash sends the text to standard output.
    text.start("pdftotext", {"-layout", dir.filePath("sheet.pdf"), "-"});
    EXPECT_TRUE(text.waitForFinished(60 * 1000));
    // pdftotext ends a page with a form feed, so the split leaves an empty piece after the last
    // page. One piece at most is removed, so a blank page in the printout still counts.
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A sheet too wide for the paper would put its last columns on further pages. That would raise the
// page count, and the first and last text of a row would no longer stand on one line.
TEST(ReportPagesTest, APrintedSpreadsheetKeepsEachRowOnOnePage)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or pdftotext is not installed, so no spreadsheet is "
                        "printed: bash scripts/install-deps.sh --tests installs them";
    QString classSheet = SourceText("tests/golden/EntryListByHandicap.xml");
    classSheet.replace("EntryListByHandicap", "ClassSheet");
    const struct
    {
        const char* name;
        QString xml;
        int pages;
        // These must be found on each page of the document, so for the class sheet the headings
        // are listed, which both pages have, and not a boat, which is on one.
        QList<std::pair<QString, QString>> rows; // the first and last text of rows, every page
    } cases[] = {
        {"race results",
         SourceText("tests/golden/Sailtally.xml"),
         1,
         {{"Position", "Notes"}, {"Bravo & Co", "2 valid handicaps"}}},
        {"class sheet", classSheet, 2, {{"Sail no", "Notes"}}}, // a page per class
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList pages = PrintedPages(soffice, Page("sheet.xsl", c.xml));
        // The pages are compared by number first; the loop below would pass unnoticed if there
        // were none.
        EXPECT_EQ(pages.size(), c.pages) << pages.join("\n----\n").toStdString();
        for (const QString& page : pages)
            for (const auto& [first, last] : c.rows) {
                const QStringList lines = page.split('\n');
                const bool whole = std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                    return l.contains(first) && l.contains(last);
                });
                EXPECT_TRUE(whole) << first.toStdString() << " ... " << last.toStdString() << "\n"
                                   << page.toStdString();
            }
    }
}
} // namespace
