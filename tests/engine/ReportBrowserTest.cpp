// A generated results page as a real browser renders it (headless Chromium).
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

#include "ReportFixture.h"

namespace {
using ReportBrowserTest = ReportFixture;

// The rendered document of a page, or nullopt when the browser could not render it.
std::optional<QString> DumpDom(const QString& browser, const QString& page)
{
    QTemporaryDir profile;
    QStringList arguments = {"--headless",
                             "--disable-gpu",
                             "--disable-quic",
                             "--no-first-run",
                             "--disable-background-networking",
                             "--disable-component-update",
                             "--disable-sync",
                             "--user-data-dir=" + profile.path()};
    if (geteuid() == 0)
        arguments << "--no-sandbox";
    arguments << "--dump-dom" << QUrl::fromLocalFile(page).toString();
    QProcess process;
    process.start(browser, arguments);
    if (!process.waitForFinished(120 * 1000) || process.exitCode() != 0) {
        process.kill();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The texts of the cells of every table row that has cells.
QList<QStringList> CellRows(const QString& dom)
{
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    for (const auto& r : row.globalMatch(dom)) {
        QStringList cells;
        for (const auto& c : cell.globalMatch(r.captured(1)))
            cells << c.captured(1).trimmed();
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
    ASSERT_EQ(Reports[5].Actions[2].EntrantType, 2); // combined results, all entrants
    QString reportFile;
    ASSERT_EQ(results->CreateReport(5, 2, 1, race2, reportFile), "");

    const auto dom = DumpDom(browser, YearFolder() + "0305_1030_2B.htm");
    ASSERT_TRUE(dom.has_value()) << "the browser did not render the page";
    const QList<QStringList> rows = CellRows(*dom);
    // Standings: position, boat, sail number, one score per race, total.
    EXPECT_TRUE(rows.contains(QStringList{"1", "Bravo &amp; Co", "GBR 7", "2*", "1", "1"}));
    EXPECT_TRUE(rows.contains(QStringList{"3", "Delta", "GBR 55", "3", "5*", "3"}));
    // Race results: position, boat, type, sail number, helm, TCF, finish, elapsed, corrected,
    // points, notes.
    EXPECT_TRUE(rows.contains(QStringList{"2", "Alpha", "Laser", "GBR 101", "Ann Archer", "1.000",
                                          "11:31:15", "1:01:15", "1:03:15", "2", "+2min"}));
    EXPECT_TRUE(rows.contains(QStringList{"1", "Cat", "Hurricane 5.9", "K 9", "Eve Eden", "0.800",
                                          "11:25:00", "0:50:00", "0:40:00", "1", ""}));
    EXPECT_TRUE(dom->contains("<b>Protests: none</b>"));
}
} // namespace
