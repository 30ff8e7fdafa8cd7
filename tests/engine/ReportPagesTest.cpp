// The pages the default stylesheets make of the report documents: what reaches the reader.
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "XslTransform.h"

namespace {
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
    const QString sMsg =
        TransformXml(xml, SAILTALLY_SOURCE_DIR "/data/Reports/" + styleSheet, "/prog/", page);
    EXPECT_EQ(sMsg, "") << styleSheet.toStdString();
    return page;
}

// The combined results document with the first class's footnote replaced.
QString WithFootnote(const QString& footnote)
{
    QString xml = SourceText("tests/golden/CombinedResults.xml");
    xml.replace("<ClassFootNote><b>Protests: none</b></ClassFootNote>",
                "<ClassFootNote>" + footnote + "</ClassFootNote>");
    return xml;
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.footnote);
        const QString page = Page("results.xsl", WithFootnote(c.footnote));
        const qsizetype start = page.indexOf("<div class=\"footnote\">");
        ASSERT_GE(start, 0);
        const qsizetype end = page.indexOf("</div>", start);
        const QString shown = page.mid(start + 22, end - start - 22).trimmed();
        EXPECT_EQ(shown.toStdString(), c.shown);
        static const QRegularExpression acting(
            QStringLiteral("<(script|img|iframe|svg|object)|\\son\\w+=|javascript:|data:"),
            QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(page.contains(acting)) << page.toStdString();
        EXPECT_EQ(page.count("<style"), 1); // the page's own
    }
}
} // namespace
