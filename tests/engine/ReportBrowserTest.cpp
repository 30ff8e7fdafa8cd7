// Generated report pages as a real browser renders, prints and fits them (headless Chromium).
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

#include <algorithm>

#include "ReportFixture.h"
#include "XslTransform.h"

namespace {
using ReportBrowserTest = ReportFixture;

// Runs the browser headless on a page; its standard output, or nullopt when it failed.
std::optional<QString> RunBrowser(const QString& browser, const QString& page,
                                  const QStringList& options)
{
    // Every run gets a browser profile of its own, deleted when the function returns, so runs
    // share no state and leave the user's profile alone.
    QTemporaryDir profile;
    QStringList arguments = {"--headless",
                             "--disable-gpu",
                             "--disable-quic",
                             "--no-first-run",
                             "--disable-background-networking",
                             "--disable-component-update",
                             "--disable-sync",
                             "--user-data-dir=" + profile.path()};
    // Chromium refuses to start as root while its sandbox is on, which is the usual situation in a
    // container.
    if (geteuid() == 0)
        arguments << "--no-sandbox";
    arguments << options << QUrl::fromLocalFile(page).toString();
    QProcess process;
    process.start(browser, arguments);
    // The wait also returns false when the browser could not be started. After two minutes a
    // browser that hangs is killed and counts as a failure.
    if (!process.waitForFinished(120 * 1000) || process.exitCode() != 0) {
        process.kill();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The rendered document of a page, or nullopt when the browser could not render it.
std::optional<QString> DumpDom(const QString& browser, const QString& page)
{
    // Prints the document as it stands after its scripts have run, which is also how
    // MeasureInFrame gets its result out of the browser.
    return RunBrowser(browser, page, {"--dump-dom"});
}

// The texts of the cells of every table row that has cells, as a wide screen shows them.
QList<QStringList> CellRows(const QString& dom)
{
    // The lazy match stops at the first closing tag, and the option lets a row span several lines.
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    // Heading cells are "th" and do not match, so a row made only of headings ends up with no
    // cells and is dropped below. The attributes are captured to read the class.
    static const QRegularExpression cell(QStringLiteral("<td([^>]*)>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    for (const auto& r : row.globalMatch(dom)) {
        QStringList cells;
        // Cells meant for narrow screens are in the markup at any width and would shift the
        // columns if kept. The text stays as markup, so an ampersand reads as "&amp;".
        for (const auto& c : cell.globalMatch(r.captured(1)))
            if (!c.captured(1).contains("narrow-only"))
                cells << c.captured(2).trimmed();
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

TEST_F(ReportBrowserTest, ResultsPageShowsBoatsAndPointsInTableCells)
{
    const QString browser = QStandardPaths::findExecutable("chromium");
    if (browser.isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    InstallDefaultReports();
    ASSERT_EQ(results->GetInitialisationInfo(), "");
    // Guards the indexes used in the next call: if the installed reports were numbered
    // differently, the test would stop here and not at some missing row below.
    ASSERT_EQ(Reports[5].Actions[2].EntrantType, 2); // combined results, all entrants
    QString reportFile;
    ASSERT_EQ(results->CreateReport(5, 2, 1, race2, reportFile), "");

    const auto dom = DumpDom(browser, YearFolder() + "0305_1030_2B.htm");
    ASSERT_TRUE(dom.has_value()) << "the browser did not render the page";
    // Whole rows are compared from here on, so an extra, missing or misplaced cell fails the check
    // just as a wrong value does.
    const QList<QStringList> rows = CellRows(*dom);
    // Standings: position, boat, sail number, one score per race, total.
    EXPECT_TRUE(rows.contains(QStringList{"1", "Bravo &amp; Co", "GBR 7", "2*", "1", "1"}));
    // The starred score is left out of the total: 3 and 5* add up to 3, as 2* and 1 add up to 1
    // above.
    EXPECT_TRUE(rows.contains(QStringList{"3", "Delta", "GBR 55", "3", "5*", "3"}));
    // Race results: position, boat, type, sail number, helm, TCF, finish, elapsed, corrected,
    // points and, in a class where some result has them, notes.
    EXPECT_TRUE(rows.contains(QStringList{"2", "Alpha", "Laser", "GBR 101", "Ann Archer", "1.000",
                                          "11:31:15", "1:01:15", "1:03:15", "2", "+2min"}));
    // Elapsed time times TCF gives the corrected time: 50 minutes times 0.800 is 40. For Alpha,
    // 1:01:15 times 1.000 plus the two-minute penalty is 1:03:15. This row ends with the points
    // because no result in its class has a note.
    EXPECT_TRUE(rows.contains(QStringList{"1", "Cat", "Hurricane 5.9", "K 9", "Eve Eden", "0.800",
                                          "11:25:00", "0:50:00", "0:40:00", "1"}));
    EXPECT_TRUE(dom->contains("<b>Protests: none</b>"));
}

// The club of the fixture with names as long as clubs use (24 characters, "&", "<" and
// non-Latin letters), longer sail numbers and three more races, so five in the standings.
class ReportPrintTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        browser = QStandardPaths::findExecutable("chromium");
        pdftotext = QStandardPaths::findExecutable("pdftotext");
        // Skipping inside SetUp keeps the test body from running at all, so the bodies can rely on
        // both programs and on the data below.
        if (browser.isEmpty() || pdftotext.isEmpty())
            GTEST_SKIP() << "chromium or pdftotext (poppler-utils) is not installed";
        const struct
        {
            const char* boat;
            const char* name;
            const char* sailNo;
        } boats[] = {
            {"Alpha", "Morning Glory of Corvane", "GBR 5150"},
            {"Bravo & Co", "Ωμέγα & <Sons> Yachting!", "USA 12345"},
            {"Charlie", "Persephone's Revenge Too", "12"},
            {"Delta", "Wandering Albatross XVII", "GBR 55"},
            {"Cat", "Catamaran Quickstep Blue", "FRA 99021"},
        };
        // Finds each boat by the name the base fixture gave it. The new values are bound, so the
        // apostrophe and the "&" and "<" need no escaping here and reach the report as they are.
        for (const auto& b : boats)
            club->Exec("UPDATE Boat SET BoatName = ?, FullSailNo = ? WHERE BoatName = ?",
                       {b.name, b.sailNo, b.boat});
        club->Exec("UPDATE BoatType SET Model = 'Westerly Konsort Mark II' WHERE Model = 'Laser'");
        club->Exec("UPDATE BoatType SET Model = 'Hurricane 5.9 Sport Cata' "
                   "WHERE Model = 'Hurricane 5.9'");
        // Every person gets the same name, so the helm alone no longer tells boats apart. The
        // entry with a NameOnResults of its own gets a Cyrillic one instead; the print test counts
        // four of the former and one of the latter.
        club->Exec("UPDATE People SET Firstname = 'Alexandra', Lastname = 'Worthington-Ke'");
        club->Exec("UPDATE Entrant SET NameOnResults = 'Ярослава Кузнецова-Белая' "
                   "WHERE NameOnResults IS NOT NULL");
        const char* dates[] = {"2010-02-27", "2010-02-28", "2010-03-01"};
        for (const char* date : dates) {
            const int race = club->Race(series, QString("Race on ") + date, date);
            club->Start(race, class1, QString(date) + " 10:30:00");
            club->Start(race, multihulls, QString(date) + " 10:35:00");
            const RecordTable entrants = club->Rows("SELECT Id FROM Entrant ORDER BY Id");
            // Every entrant is entered for the new race and finishes three minutes after the one
            // before: 11:20, 11:23, 11:26 and so on, with the minutes padded to two digits.
            for (int r = 0; r < entrants.Rows(); ++r) {
                const int entrant = entrants(0, r).toInt();
                club->Enter(entrant, race);
                club->Result(race, entrant,
                             {QString("%1 11:%2:00").arg(date).arg(20 + 3 * r, 2, 10, QChar('0'))});
            }
        }
        InstallDefaultReports();
        ASSERT_EQ(results->GetInitialisationInfo(), "");
    }

    // Runs the action of a report and gives the page it wrote.
    QString Run(int reportNr, int action, const QString& file)
    {
        QString reportFile;
        // An ASSERT may only stand in a function that returns nothing, so a failure is recorded
        // here and the path is returned regardless. The path is made from the caller's file name
        // and not from what CreateReport hands back.
        EXPECT_EQ(results->CreateReport(reportNr, action, 1, race2, reportFile), "");
        return YearFolder() + file;
    }

    // A copy of the page with something added to its end, for the browser to load instead.
    QString WithAddition(const QString& page, const QString& addition)
    {
        QString text = ReadText(page);
        // Added at the very end, a style comes after the page's own rules and wins over those of
        // equal weight. The page that the report wrote is not changed.
        text.replace("</body>", addition + "</body>");
        const QString copy = page + ".probe.htm";
        QFile out(copy);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        // The file is closed, and so fully written, when out goes out of scope, before the caller
        // starts the browser on it.
        return copy;
    }

    // The page printed on the paper size, as pdftotext lays it out: one text per page.
    QStringList Printed(const QString& page, const QString& paper)
    {
        // The paper is part of the name, so one page can be printed in both sizes without
        // overwriting.
        const QString pdf = page + "." + paper + ".pdf";
        const QString copy = WithAddition(page, "<style>@page { size: " + paper + "; }</style>");
        // Without this option the browser would print its own date and address lines among the
        // text. An empty list tells the caller that printing failed.
        if (!RunBrowser(browser, copy, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf}))
            return {};
        QProcess process;
        // The layout mode keeps text that stands side by side on paper on one line, so a boat
        // found on a single line did not wrap. The last dash sends the text to standard output.
        process.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
        process.waitForFinished(60 * 1000);
        // A form feed follows each page, so splitting leaves an empty piece at the end. It is
        // dropped below, as it would otherwise count as one more page.
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
        while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // Shows the page in a frame `width` pixels wide (narrower than the browser's smallest
    // window), runs `measure` (a script body given the frame's `doc` and `win`, returning a
    // text) once the frame has loaded, and gives what it returned.
    std::optional<QString> MeasureInFrame(const QString& page, int width, const QString& measure)
    {
        QString text = ReadText(page);
        // The page is about to become an attribute value. Ampersands have to be escaped first; the
        // other way round, the new "&quot;" would turn into "&amp;quot;" and the page would arrive
        // damaged.
        text.replace("&", "&amp;").replace("\"", "&quot;");
        const QString outer = page + QString(".frame%1.htm").arg(width);
        QFile file(outer);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A frame filled through srcdoc has the origin of the page around it, so the script may
        // look inside. What the measuring body returns is stored as an attribute of the outer
        // body, where the dumped document shows it.
        file.write((R"(<!DOCTYPE html><html><body style="margin:0">
            <iframe id="f" style="width:)" +
                    QString::number(width) + R"(px;height:900px;border:0" srcdoc=")" + text +
                    R"("></iframe><script>
            const f = document.getElementById('f');
            f.addEventListener('load', () => {
                const doc = f.contentDocument, win = f.contentWindow;
                document.body.setAttribute('data-probe', (() => {)" +
                    measure + R"(})());
            });
            </script></body></html>)")
                       .toUtf8());
        // The object is still in scope while the browser runs, so the content has to be written
        // out explicitly.
        file.close();
        const auto dom = DumpDom(browser, outer);
        if (!dom)
            return std::nullopt;
        // A quote inside the value is dumped as "&quot;", so the match takes the value whole, but
        // entities are not turned back into characters. The script's own mention of the attribute
        // is not followed by an equals sign and cannot match.
        static const QRegularExpression attribute("data-probe=\"([^\"]*)\"");
        const auto match = attribute.match(*dom);
        EXPECT_TRUE(match.hasMatch()) << dom->right(500).toStdString();
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1);
    }

    QString browser, pdftotext;
};

TEST_F(ReportPrintTest, EveryBoatPrintsOnOneLineOnA4AndLetter)
{
    const struct
    {
        int reportNr, action;
        const char* file;
        int linesPerBoat; // standings and/or race results
    } pages[] = {
        {3, 0, "0305_1030_2R.htm", 1},
        {4, 2, "0305_1030_2S.htm", 1},
        {5, 2, "0305_1030_2B.htm", 2},
    };
    const struct
    {
        const char* name;
        const char* sailNo;
    } boats[] = {
        {"Morning Glory of Corvane", "GBR 5150"},  {"Ωμέγα & <Sons> Yachting!", "USA 12345"},
        {"Persephone's Revenge Too", "12"},        {"Wandering Albatross XVII", "GBR 55"},
        {"Catamaran Quickstep Blue", "FRA 99021"},
    };
    for (const auto& p : pages) {
        const QString page = Run(p.reportNr, p.action, p.file);
        for (const char* paper : {"A4", "letter"}) {
            SCOPED_TRACE(QString("%1 on %2").arg(p.file, paper).toStdString());
            const QString text = Printed(page, paper).join('\n');
            ASSERT_FALSE(text.isEmpty()) << "the page did not print";
            const QStringList lines = text.split('\n');
            for (const auto& b : boats) {
                SCOPED_TRACE(b.name);
                // A name broken over two lines is not found by this filter, so the count falls
                // short when a row wraps.
                const QStringList boatLines = lines.filter(b.name);
                EXPECT_EQ(boatLines.size(), p.linesPerBoat) << text.toStdString();
                // The spaces around the number matter for the boat with sail number 12, which
                // would otherwise also be found inside "USA 12345".
                for (const QString& line : boatLines)
                    EXPECT_TRUE(line.contains(QString(" ") + b.sailNo + " ")) << line.toStdString();
            }
            // Type and helm are on the boat's line of the race results.
            if (p.reportNr != 4) {
                // Five boats are in the race results: four of this type and one Hurricane. Four
                // show the name of the person, and the fifth shows the name given on its entry.
                EXPECT_EQ(lines.filter("Westerly Konsort Mark II").size(), 4);
                EXPECT_EQ(lines.filter("Alexandra Worthington-Ke").size(), 4);
                EXPECT_EQ(lines.filter("Ярослава Кузнецова-Белая").size(), 1);
            }
        }
    }
}

TEST_F(ReportPrintTest, AVeryLongWordBreaksInsteadOfWideningThePage)
{
    // One word of 58 letters without a space or hyphen, so the browser has no ordinary place to
    // break it.
    const QString word = "Supercalifragilisticexpialidocious" + QString("Pneumonoultramicroscopic");
    club->Exec("UPDATE Boat SET BoatName = ? WHERE BoatName = 'Persephone''s Revenge Too'", {word});
    const QString text = Printed(Run(3, 0, "0305_1030_2R.htm"), "A4").join('\n');
    ASSERT_FALSE(text.isEmpty()) << "the page did not print";
    // All of the word is on the page, over more than one line.
    EXPECT_FALSE(text.contains(word));
    // Where the word breaks depends on the column width, so only its first 12 and last 5 letters
    // are looked for, each of which should fit on one line.
    EXPECT_TRUE(text.contains(word.left(12)) && text.contains(word.right(5))) << text.toStdString();
    // The other boats keep their one line each.
    for (const char* name :
         {"Morning Glory of Corvane", "Wandering Albatross XVII", "Catamaran Quickstep Blue"})
        EXPECT_EQ(text.split('\n').filter(name).size(), 1) << name << "\n" << text.toStdString();
}

TEST_F(ReportPrintTest, AClassContinuesUnderItsHeadingsAndNeverStartsAtAPageFoot)
{
    // Class 1 grows until the next class's heading would come at the foot of the first page,
    // and then until Class 1 itself goes on to the second page.
    const QString golden = ReadText(SAILTALLY_SOURCE_DIR "/tests/golden/Sailtally.xml");
    const qsizetype at = golden.indexOf("<Result BoatName= \"Alpha\"");
    ASSERT_GE(at, 0);
    // Cuts out Alpha's whole line, including the two characters of its line end, so that copies
    // can be put right behind it.
    const QString alpha = golden.mid(at, golden.indexOf("\r\n", at) + 2 - at);
    int continued = 0;
    // The step of one boat moves the next class's heading down row by row across the foot of the
    // page. Seventy boats make a clearly longer class.
    for (int boats : {42, 43, 44, 45, 46, 47, 48, 49, 70}) {
        SCOPED_TRACE(boats);
        QString more;
        for (int i = 0; i < boats; ++i)
            more += QString(alpha).replace("\"Alpha\"", QString("\"Boat %1\"").arg(i));
        QString page;
        // Runs the stylesheet directly on the changed XML, without the database. Both replacements
        // work on copies, so alpha and golden are the same again for the next count.
        ASSERT_EQ(TransformXml(QString(golden).replace(alpha, alpha + more),
                               SAILTALLY_SOURCE_DIR "/data/Reports/results.xsl", "/", page),
                  "");
        const QString file = programFolder + QString("/long%1.htm").arg(boats);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(page.toUtf8());
        out.close();
        const QStringList printed = Printed(file, "A4");
        ASSERT_FALSE(printed.isEmpty()) << "the page did not print";
        // Adds one for a run that needed more than one page.
        continued += printed.size() > 1;
        EXPECT_TRUE(printed[0].contains("Boat 0")) << "the first page holds only the heading";
        for (int p = 0; p < printed.size(); ++p) {
            const QStringList lines = printed[p].split('\n');
            // A result row starts with its position, perhaps a question mark, and at least two
            // spaces.
            const bool rows = !lines.filter(QRegularExpression("^ *\\d+\\??  ")).isEmpty();
            if (rows) // every page with results has the table's headings
                EXPECT_FALSE(lines.filter(QRegularExpression("^ *Pos +Boat")).isEmpty())
                    << printed[p].toStdString();
            // The pattern has to fit the whole line, so only the class heading itself counts. The
            // first boat of that class, Cat, must then follow on the same page.
            const qsizetype heading = lines.indexOf(QRegularExpression("^ *Multihulls *$"));
            if (heading >= 0)
                EXPECT_FALSE(lines.mid(heading).filter(QRegularExpression("^ *1 +Cat ")).isEmpty())
                    << printed[p].toStdString() << "the heading alone at the foot of page "
                    << p + 1;
        }
    }
    // At least five of the nine counts have to spill over. If everything fitted on one page, the
    // checks above would pass without a single page break having been tested.
    EXPECT_GT(continued, 4);
}

TEST_F(ReportPrintTest, TheClassSheetPrintsEachClassOnItsOwnHeadedPage)
{
    const QString page = Run(2, 0, "0305__2C.htm");
    for (const char* paper : {"A4", "letter"}) {
        SCOPED_TRACE(paper);
        const QStringList printed = Printed(page, paper);
        // Stops the test on any other number, since the loop below reads both pages by index.
        ASSERT_EQ(printed.size(), 2) << printed.join("\f").toStdString();
        const char* classes[] = {"Class 1", "Multihulls"};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(classes[i]);
            const QString& text = printed[i];
            for (const char* heading : {"Corvane Sailing Club", "Summer Series", "Race 2",
                                        "05 Mar 2010", "Class sheet", classes[i]})
                EXPECT_TRUE(text.contains(heading)) << heading << "\n" << text.toStdString();
            // For i = 0 this looks for the second class and for i = 1 the first, so neither page
            // may mention the other's class.
            EXPECT_FALSE(text.contains(classes[1 - i])) << text.toStdString();
            // The sheet has no column for the series marks, so no legend for them.
            EXPECT_FALSE(text.contains("series entrant"));
        }
        EXPECT_TRUE(printed[1].contains("Produced by Sailtally"));
    }
}

TEST_F(ReportPrintTest, ClassSheetRowsLeaveRoomForHandwriting)
{
    const QString page = Run(2, 0, "0305__2C.htm");
    const QString pdf = page + ".pdf";
    ASSERT_TRUE(RunBrowser(browser, page, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf}));
    QProcess process;
    // The bounding box mode writes each word with its coordinates. Only the first page is read,
    // which holds the four boats of Class 1.
    process.start(pdftotext, {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    process.waitForFinished(60 * 1000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    // The top of every boat's first word, in points.
    QList<double> tops;
    for (const char* word : {"Morning", "Ωμέγα", "Revenge", "Wandering"}) {
        // The part after the number cannot leave the tag, so the top found belongs to the word
        // itself and not to an earlier one.
        const QRegularExpression box(QString("yMin=\"([0-9.]+)\"[^>]*>%1<").arg(word));
        const auto match = box.match(boxes);
        ASSERT_TRUE(match.hasMatch()) << word;
        tops << match.captured(1).toDouble();
    }
    // The sheet need not list the boats in the order of the words above, and the gaps make sense
    // only between neighbours.
    std::sort(tops.begin(), tops.end());
    // There are 72 points in an inch of 25.4 mm, so 9 mm is about 25.5 points from one row to the
    // next.
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_GE(tops[i] - tops[i - 1], 9 / 25.4 * 72) << "rows under 9 mm";
}

TEST_F(ReportPrintTest, AtPhoneWidthTheTotalOfTheFirstBoatIsInView)
{
    // Returns the left and right edge of the first total, the inner width of the frame, the full
    // width of the document, and whether the table is wider than the box that scrolls it.
    const auto probe = MeasureInFrame(Run(5, 2, "0305_1030_2B.htm"), 420, R"(
        const cell = doc.querySelector('table.standings tbody td.total');
        const wrap = cell.closest('.scroll');
        const r = cell.getBoundingClientRect();
        return [r.left, r.right, win.innerWidth, doc.documentElement.scrollWidth,
                wrap.scrollWidth > wrap.clientWidth].join(' ');)");
    ASSERT_TRUE(probe.has_value());
    const QStringList v = probe->split(' ');
    ASSERT_EQ(v.size(), 5);
    // Confirms that the frame really has the width asked for, on which the limits below depend.
    EXPECT_EQ(v[2], "420");
    EXPECT_GE(v[0].toDouble(), 0);
    EXPECT_LE(v[1].toDouble(), 420); // the total
    EXPECT_LE(v[3].toDouble(), 420); // the page itself does not scroll sideways
    EXPECT_EQ(v[4], "true");         // the table does, inside its section
}

// The script skips headings that are not displayed and allows half a pixel for rounding. It moves
// each table sideways in steps of 4 pixels; the loop runs 5 past the widest position and is cut
// back to it, so the far end is tried even when it is not a multiple of 4. A table that fits is
// tested at position 0. Headings that overlap at the start are reported in pairs, and one that is
// never shown whole and uncovered is reported by name.
TEST_F(ReportPrintTest, AtPhoneWidthNoColumnCoversAnotherAndEachScrollsIntoView)
{
    // Every table that scrolls sideways, by its heading cells: none overlaps another as the
    // page opens, and each is whole inside the table's box, overlapping none, at some sideways
    // scroll. The problems found, after the number of tables and columns checked.
    const char* measure = R"(
        const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5;
        const problems = [];
        let tables = 0, columns = 0;
        for (const wrap of doc.querySelectorAll('.scroll')) {
            const table = wrap.querySelector('table');
            const heads = [...table.querySelectorAll('thead th')]
                .filter(th => th.getClientRects().length > 0);
            const name = th => table.className + ' ' + th.textContent.trim();
            const boxes = () => heads.map(th => th.getBoundingClientRect());
            ++tables;
            columns += heads.length;
            wrap.scrollLeft = 0;
            const opened = boxes();
            for (let i = 0; i < heads.length; ++i)
                for (let j = i + 1; j < heads.length; ++j)
                    if (overlap(opened[i], opened[j]))
                        problems.push('covered: ' + name(heads[i]) + ' / ' + name(heads[j]));
            const widest = wrap.scrollWidth - wrap.clientWidth;
            heads.forEach((th, i) => {
                let seen = false;
                for (let x = 0; !seen && x < widest + 5; x += 4) {
                    wrap.scrollLeft = Math.min(x, widest);
                    const view = wrap.getBoundingClientRect();
                    const right = Math.min(view.left + wrap.clientWidth, win.innerWidth);
                    const all = boxes();
                    seen = all[i].left >= view.left - 0.5 && all[i].right <= right + 0.5 &&
                           all.every((b, j) => j == i || !overlap(all[i], b));
                }
                if (!seen)
                    problems.push('never in view: ' + name(th));
            });
            wrap.scrollLeft = 0;
        }
        return [tables, columns].concat(problems).join('|');)";
    const struct
    {
        int reportNr, action;
        const char* file;
        // The combined page has four, the two of the standings page and the two of the results
        // page.
        int tables; // that scroll sideways
    } pages[] = {
        {0, 0, "0305__2E.htm", 2},
        {3, 0, "0305_1030_2R.htm", 2},
        {4, 2, "0305_1030_2S.htm", 2},
        {5, 2, "0305_1030_2B.htm", 4},
    };
    for (const auto& p : pages) {
        const QString page = Run(p.reportNr, p.action, p.file);
        for (const int width : {360, 400}) {
            SCOPED_TRACE(QString("%1 at %2 px").arg(p.file).arg(width).toStdString());
            const auto probe = MeasureInFrame(page, width, measure);
            ASSERT_TRUE(probe.has_value());
            const QStringList found = probe->split('|');
            ASSERT_GE(found.size(), 2);
            EXPECT_EQ(found[0].toInt(), p.tables);
            // Requires more than five visible headings per table on average, so the check cannot
            // pass because the headings were hidden or not found.
            EXPECT_GT(found[1].toInt(), 5 * p.tables);
            // Whatever follows the two counts is a problem. Comparing the joined text with an
            // empty one makes a failure print them all.
            EXPECT_EQ(found.mid(2).join('\n').toStdString(), "");
        }
    }
}
} // namespace
