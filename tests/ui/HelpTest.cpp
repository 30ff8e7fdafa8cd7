// The help: F1 in every window opens the page of the help file its activation set, the build
// installs every page, the pages are well-formed with links that resolve, each page names every
// button of the windows it serves, and a missing page or browser is told to the user.
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <functional>
#include <map>

#include "Help.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmBoatDetail.h"
#include "frmBoatModel.h"
#include "frmClassDetail.h"
#include "frmEntryDetail.h"
#include "frmHandicapDetail.h"
#include "frmOptions.h"
#include "frmPeopleDetail.h"
#include "frmRaceDetail.h"
#include "frmReport.h"
#include "frmResults.h"
#include "frmScoring.h"
#include "frmSelectBoat.h"
#include "frmSeries.h"
#include "frmStartTimes.h"

namespace {
const QString kBuiltHelp = QStringLiteral(SAILTALLY_PROGRAM_DIR "/Help/");

// What a help page holds for the checks: the texts shown in bold (the captions of the screen),
// the ids that links may point at, and the links themselves.
struct PageContents
{
    QString error; // empty when the page is well-formed
    QSet<QString> bold;
    QSet<QString> ids;
    QStringList links;
};

PageContents ReadPage(const QString& file)
{
    PageContents page;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        page.error = "cannot be read";
        return page;
    }
    QXmlStreamReader xml(&input);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute("id"))
            page.ids << attributes.value("id").toString();
        for (const char* link : {"href", "src"})
            if (attributes.hasAttribute(link))
                page.links << attributes.value(link).toString();
        if (xml.name() == QLatin1String("b"))
            page.bold << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    if (xml.hasError())
        page.error = QString("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

QStringList BuiltPages()
{
    return QDir(kBuiltHelp).entryList({"*.htm"}, QDir::Files);
}

// A caption as the screen shows it: "&&" is one ampersand, a single "&" marks the shortcut.
QString Shown(QString caption)
{
    return caption.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// The label that stands right after `control` in its layout: the caption of a small button.
QString LabelBeside(QWidget& window, QWidget* control)
{
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        const int at = layout->indexOf(control);
        if (at >= 0 && at + 1 < layout->count())
            if (auto* label = qobject_cast<QLabel*>(layout->itemAt(at + 1)->widget()))
                return label->text();
    }
    return {};
}

// What the user presses in a window: its buttons, by caption or by the label beside a small
// one, and its labels used as links.
QStringList ButtonNames(QWidget& window)
{
    QStringList names;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString caption = Shown(button->text());
        names << (caption.isEmpty() ? LabelBeside(window, button) : caption);
    }
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->cursor().shape() == Qt::PointingHandCursor)
            names << label->text();
    return names;
}
} // namespace

// A club with one of everything the windows need to open: series "Summer" with class "Fast",
// started, and race "Summer 1", in which the boats "Sea Breeze" and "Sea Spray" are entered.
class HelpFixture : public WindowFixture
{
protected:
    using Action = std::function<void(QWidget&)>;

    void SetUp() override
    {
        WindowFixture::SetUp();
        const int person = club->Person("Ann", "Lee");
        const int model = club->Model("Laser");
        const int series = club->Series("Summer");
        const int fast = club->Class(series, "Fast");
        const int race = club->Race(series, "Summer 1", "2009-03-05");
        const std::pair<const char*, const char*> boats[] = {{"Sea Breeze", "GBR 1"},
                                                             {"Sea Spray", "GBR 2"}};
        for (const auto& [name, sailNo] : boats) {
            const int boat = club->Boat(name, sailNo, model, person);
            club->Handicap(boat, kDefaultHandicapType, 1.0, "2009-01-01");
            club->Entrant(series, boat, fast, person, 0, {race});
        }
        club->Start(race, fast, "2009-03-05 10:00:00");
        WriteReportDefinitions("[Race results]\nAll entrants=,,,2,1\n");
    }

    // The program folder's Help/ as the build installed it.
    void InstallHelp()
    {
        ASSERT_FALSE(BuiltPages().isEmpty()) << "no help pages in " << kBuiltHelp.toStdString();
        for (const QString& file : QDir(kBuiltHelp).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kBuiltHelp + file, programFolder + "/Help/" + file));
    }

    // Presses F1 in `window` and returns what it opened in the browser, if anything.
    QStringList PressF1(QWidget& window)
    {
        const qsizetype before = ui.viewerCalls.size();
        Key(window, Qt::Key_F1);
        return ui.viewerCalls.mid(before);
    }

    HelpKey help{ui};

public:
    // Each runs `act` with a window, opened as the user opens it and active.
    void InMain(const Action& act)
    {
        frmMain& m = StartMain();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        act(m);
    }
    template <class Window>
    void FromMain(QPushButton* frmMain::*button, const char* name, const Action& act)
    {
        OpenFromMain<Window>(button, name, [&](Window& w) { act(w); });
    }
    // `act` with the window `name`, opened by `opens` from `Opener` (itself opened from the
    // main window's `button`).
    template <class Opener, class Window>
    void FromWindow(QPushButton* frmMain::*button, const char* openerName,
                    const std::function<void(Opener&)>& opens, const char* name, const Action& act)
    {
        OpenFromMain<Opener>(button, openerName, [&](Opener& opener) {
            bool ran = false;
            Drive<Window>(name, [&](Window& w) {
                ran = true;
                act(w);
            });
            opens(opener);
            EXPECT_TRUE(ran) << name << " did not open";
        });
    }
};

// How a case reaches its window: `act` runs with the window, opened as the user opens it.
using Opening = std::function<void(HelpFixture&, const std::function<void(QWidget&)>&)>;

struct HelpCase
{
    const char* window;
    const char* page; // the page of the help file in force in that window
    Opening open;
};

void PrintTo(const HelpCase& help, std::ostream* os)
{
    *os << help.window;
}

namespace {
template <class Window> Opening FromMain(QPushButton* frmMain::*button, const char* name)
{
    return [=](HelpFixture& f, const auto& act) { f.FromMain<Window>(button, name, act); };
}

template <class Opener, class Window>
Opening FromWindow(QPushButton* frmMain::*button, const char* openerName,
                   QPushButton* Opener::*opens, const char* name)
{
    return [=](HelpFixture& f, const auto& act) {
        f.FromWindow<Opener, Window>(
            button, openerName, [opens](Opener& opener) { (opener.*opens)->click(); }, name, act);
    };
}

// The select-boat dialog opens when a search in the results window finds two boats.
void SearchSea(frmResults& results)
{
    WindowFixture::Type(results, "Sea");
    WindowFixture::Key(results, Qt::Key_Return);
}

const HelpCase kWindows[] = {
    {"frmMain", "ST help.htm", [](HelpFixture& f, const auto& act) { f.InMain(act); }},
    {"frmSeries", "Series.htm", FromMain<frmSeries>(&frmMain::cmdSeries, "frmSeries")},
    {"frmClassDetail", "Series.htm",
     FromWindow<frmSeries, frmClassDetail>(&frmMain::cmdSeries, "frmSeries",
                                           &frmSeries::cmdAddClassSplit, "frmClassDetail")},
    {"frmRaceDetail", "Series.htm",
     FromWindow<frmSeries, frmRaceDetail>(&frmMain::cmdSeries, "frmSeries",
                                          &frmSeries::cmdAddSchedule, "frmRaceDetail")},
    {"frmEntryDetail", "Entries.htm",
     FromMain<frmEntryDetail>(&frmMain::cmdEntries, "frmEntryDetail")},
    {"frmResults", "Results.htm", FromMain<frmResults>(&frmMain::cmdResults, "frmResults")},
    {"frmStartTimes", "Results.htm",
     FromWindow<frmResults, frmStartTimes>(&frmMain::cmdResults, "frmResults", &frmResults::cStart,
                                           "frmStartTimes")},
    {"frmSelectBoat", "Results.htm",
     [](HelpFixture& f, const auto& act) {
         f.FromWindow<frmResults, frmSelectBoat>(&frmMain::cmdResults, "frmResults", SearchSea,
                                                 "frmSelectBoat", act);
     }},
    {"frmReport", "Reports.htm", FromMain<frmReport>(&frmMain::cmdReports, "frmReport")},
    {"frmBoatDetail", "Boats.htm", FromMain<frmBoatDetail>(&frmMain::cmdBoats, "frmBoatDetail")},
    {"frmHandicapDetail", "Boats.htm",
     FromWindow<frmBoatDetail, frmHandicapDetail>(&frmMain::cmdBoats, "frmBoatDetail",
                                                  &frmBoatDetail::cmdAddHC, "frmHandicapDetail")},
    {"frmBoatModel", "Boats.htm",
     FromWindow<frmBoatDetail, frmBoatModel>(&frmMain::cmdBoats, "frmBoatDetail",
                                             &frmBoatDetail::cmdAddModel, "frmBoatModel")},
    {"frmPeopleDetail", "People.htm",
     FromMain<frmPeopleDetail>(&frmMain::cmdPeople, "frmPeopleDetail")},
    {"frmScoring", "Scoring.htm", FromMain<frmScoring>(&frmMain::cmdScoring, "frmScoring")},
    {"frmOptions", "Options.htm", FromMain<frmOptions>(&frmMain::cmdSettings, "frmOptions")},
};
} // namespace

class HelpTest : public HelpFixture, public testing::WithParamInterface<HelpCase>
{
};

TEST_P(HelpTest, FOneOpensTheWindowsInstalledPageInTheBrowser)
{
    InstallHelp();
    const QString page = programFolder + "/Help/" + GetParam().page;
    bool opened = false;
    GetParam().open(*this, [&](QWidget& window) {
        opened = true;
        EXPECT_EQ(PressF1(window), QStringList{"browser " + page});
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo(kBuiltHelp + GetParam().page).isFile());
}

TEST_P(HelpTest, PageNamesEveryButtonOfTheWindow)
{
    const PageContents page = ReadPage(kBuiltHelp + GetParam().page);
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    GetParam().open(*this, [&](QWidget& window) {
        const QStringList names = ButtonNames(window);
        EXPECT_FALSE(names.isEmpty());
        for (const QString& name : names) {
            EXPECT_FALSE(name.isEmpty()) << "a button without a caption or a label beside it";
            EXPECT_TRUE(page.bold.contains(name))
                << GetParam().page << " does not name the button " << name.toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, HelpTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<HelpCase>& info) {
                             return std::string(info.param.window);
                         });

// Every page is well-formed, every link points at a page of the folder (and at an id on it),
// and the start page leads to every other page.
TEST(HelpPagesTest, PagesAreWellFormedAndEveryLinkResolves)
{
    const QStringList pages = BuiltPages();
    ASSERT_FALSE(pages.isEmpty());
    std::map<QString, PageContents> contents;
    for (const QString& name : pages) {
        contents[name] = ReadPage(kBuiltHelp + name);
        EXPECT_TRUE(contents[name].error.isEmpty())
            << name.toStdString() << ": " << contents[name].error.toStdString();
    }
    QSet<QString> fromStart;
    for (const auto& [name, page] : contents)
        for (const QString& link : page.links) {
            SCOPED_TRACE(name.toStdString() + " -> " + link.toStdString());
            const QUrl url(link);
            EXPECT_TRUE(url.scheme().isEmpty() && url.host().isEmpty()) << "not a page of Help/";
            const QString target = url.path().isEmpty() ? name : url.path();
            EXPECT_TRUE(QFileInfo(kBuiltHelp + target).isFile()) << "no such file";
            if (url.hasFragment()) {
                ASSERT_TRUE(contents.count(target) == 1) << "not a page";
                EXPECT_TRUE(contents[target].ids.contains(url.fragment())) << "no such id";
            }
            if (name == QLatin1String("ST help.htm"))
                fromStart << target;
        }
    for (const QString& name : pages)
        EXPECT_TRUE(fromStart.contains(name) || name == QLatin1String("ST help.htm"))
            << "the start page does not link to " << name.toStdString();
}

class HelpMissingTest : public HelpFixture
{
};

TEST_F(HelpMissingTest, MissingPageIsNamedInAnInformationMessage)
{
    InMain([&](QWidget& window) { EXPECT_TRUE(PressF1(window).isEmpty()); });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].text,
              "The help page " + programFolder + "/Help/ST help.htm was not found");
}

TEST_F(HelpMissingTest, BrowserThatCannotStartIsReported)
{
    InstallHelp();
    ui.noBrowser = true;
    InMain([&](QWidget& window) { PressF1(window); });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages.shown[0].text.contains("Help.Show"))
        << messages.shown[0].text.toStdString();
}
