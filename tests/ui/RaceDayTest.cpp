// A race day through the windows alone: on a new data file the club's people, a boat model, the
// boats and their handicaps, a series with two classes and three races, the entries, the start
// times and the finishes of two races are made in the windows, and the results and series reports
// run from the report dialog. No row is written and no engine operation called by the test: it
// reads only the two report files, and the recorder stands in for the desktop.
#include <QApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <vector>

#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmBoatDetail.h"
#include "frmBoatModel.h"
#include "frmClassDetail.h"
#include "frmEntryDetail.h"
#include "frmHandicapDetail.h"
#include "frmPeopleDetail.h"
#include "frmRaceDetail.h"
#include "frmReport.h"
#include "frmResults.h"
#include "frmSeries.h"
#include "frmStartTimes.h"

namespace {
// Each report action names no stylesheet, so each report file is the XML itself.
const QString kDefinitions = QStringLiteral("[Entry list by handicap]\n"
                                            "[Entry list by sail number]\n"
                                            "[Class sheet]\n"
                                            "[Race results]\n"
                                            "All entrants=,,,2,1\n"
                                            "[Series results]\n"
                                            "All entrants=,,,2,1\n");
const int kRaceResults = 3;
const int kSeriesResults = 4;

struct Person
{
    QString forename;
    QString surname;
};
const Person kPeople[] = {{"Ann", "Archer"}, {"Bob", "Baker"}, {"Cat", "Cole"}};

struct Boat
{
    QString name;
    QString sailNo;
    QString owner; // as the owner list shows the person
    QString value; // Club TCF from 1 January 2009
    QString className;
};
const Boat kBoats[] = {
    {"Aurora", "GBR 101", "Archer, Ann", "1.000", "Fast"},
    {"Breeze", "GBR 102", "Baker, Bob", "1.000", "Fast"},
    {"Comet", "GBR 103", "Cole, Cat", "1.000", "Fast"},
    {"Dolphin", "GBR 201", "Archer, Ann", "0.900", "Slow"},
    {"Egret", "GBR 202", "Baker, Bob", "0.800", "Slow"},
};

// The elements of one kind in a report: each element's class name, then the attributes asked
// for in the order asked, then its Score children's points joined by ", " when it has any.
std::vector<QStringList> ReadRows(const QString& file, const QString& element,
                                  const QStringList& attributes)
{
    QFile input(file);
    EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&input);
    std::vector<QStringList> rows;
    QString className;
    QStringList scores;
    const bool withScores = element == QLatin1String("SeriesResult");
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("ClassResults"))
                className = a.value("Class").toString();
            if (withScores && xml.name() == QLatin1String("Score"))
                scores << a.value("Pts").toString();
            if (xml.name() == element) {
                QStringList row{className};
                for (const QString& attribute : attributes)
                    row << a.value(attribute).toString();
                rows.push_back(row);
            }
        } else if (withScores && token == QXmlStreamReader::EndElement && xml.name() == element) {
            rows.back() << scores.join(", ");
            scores.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

// An attribute of the first element of that name.
QString Attribute(const QString& file, const QString& element, const QString& attribute)
{
    QFile input(file);
    EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&input);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            return xml.attributes().value(attribute).toString();
    return QString();
}

int IndexOf(const QComboBox* list, const QString& startOfText)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(startOfText))
            return i;
    ADD_FAILURE() << "no entry " << startOfText.toStdString();
    return -1;
}

void Choose(QComboBox* list, const QString& startOfText)
{
    list->setCurrentIndex(IndexOf(list, startOfText));
}
} // namespace

class RaceDayTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        WriteReportDefinitions(kDefinitions);
    }

    // Steps 1 to 8: the club records, the series, the entries and two races' finishes.
    void EnterRaceDay()
    {
        frmMain& w = StartMain();
        EXPECT_EQ(w.SelYear->count(), 0);
        EXPECT_EQ(w.SelSeries->count(), 0);
        EXPECT_EQ(w.SelRace->count(), 0);
        AddPeople();
        AddBoats();
        AddSeries();
        EnterBoats();
        // Autumn 1: a tie in Fast, a DNF, and a penalty that moves Egret behind Dolphin.
        TypeResults("Autumn 1", [&](frmResults& r) {
            Finish(r, "101", "104500");
            Finish(r, "102", "4500");
            Find(r, "103");
            Key(r, Qt::Key_Return); // the time box holds the hour only: on to the status
            EXPECT_EQ(QApplication::focusWidget(), r.SelStatus);
            Type(r, "DNF");
            r.cmdOK->click();
            Finish(r, "201", "5900");
            Find(r, "202");
            Type(r, "5200");
            r.tPercent->setFocus();
            Type(r, "30");
            r.cmdOK->click();
        });
        TypeResults("Autumn 2", [&](frmResults& r) {
            Finish(r, "102", "104000");
            Finish(r, "101", "4230");
            Finish(r, "103", "5000");
            Finish(r, "201", "5000");
            Finish(r, "202", "5800");
        });
    }

    // Step 2: the people, each saved with OK.
    void AddPeople()
    {
        Drive<frmPeopleDetail>("frmPeopleDetail", [&](frmPeopleDetail& p) {
            for (const Person& person : kPeople) {
                p.cmdAdd->click();
                p.tForename->setText(person.forename);
                p.tSurname->setText(person.surname);
                p.cmdOK->click();
                EXPECT_EQ(p.lInfo->text(), "Details of person saved");
            }
            p.cmdCancel->click();
        });
        main->cmdPeople->click();
    }

    // Steps 3 and 4: the model, the boats and their handicaps.
    void AddBoats()
    {
        Drive<frmBoatDetail>("frmBoatDetail", [&](frmBoatDetail& b) {
            Drive<frmBoatModel>("frmBoatModel", [&](frmBoatModel& m) {
                m.tModel->setText("Laser");
                m.cmdOK->click();
            });
            b.cmdAddModel->click();
            bool first = true;
            for (const Boat& boat : kBoats) {
                SCOPED_TRACE(boat.name.toStdString());
                // With no boat at all the window is on a new boat already.
                if (!first)
                    b.cmdAddBoat->click();
                first = false;
                b.tName->setText(boat.name);
                b.tSailNo->setText(boat.sailNo);
                Choose(b.SelModel, "Laser");
                Choose(b.SelOwner, boat.owner);
                b.cmdOK->click();
                EXPECT_EQ(b.lInfo->text(), "Boat details saved");
                Drive<frmHandicapDetail>("frmHandicapDetail", [&](frmHandicapDetail& h) {
                    Choose(h.SelHandicap, "Club TCF");
                    h.tValue->setText(boat.value);
                    h.tStart->setText("01/01/2009");
                    h.tExpire->clear();
                    h.cmdOK->click();
                    EXPECT_FALSE(h.isVisible()) << "the handicap was not saved";
                });
                b.cmdAddHC->click();
                EXPECT_EQ(b.listHandicaps->count(), 1);
            }
            b.cmdCancel->click();
        });
        main->cmdBoats->click();
    }

    // Step 5: the series with its classes and races.
    void AddSeries()
    {
        Drive<frmSeries>("frmSeries", [&](frmSeries& s) {
            s.tName->setText("Autumn");
            Choose(s.SelScoring, "Low point");
            Choose(s.SelDiscards, "Standard");
            s.cmdOK->click();
            EXPECT_EQ(s.lInfo->text(), "Series details saved");
            for (const char* name : {"Fast", "Slow"}) {
                Drive<frmClassDetail>("frmClassDetail", [&](frmClassDetail& c) {
                    c.tTitle->setText(name);
                    Choose(c.SelHandicap, "Club TCF");
                    c.tValue->clear();
                    c.cmdOK->click();
                });
                s.cmdAddClassSplit->click();
            }
            const std::pair<const char*, const char*> races[] = {
                {"Autumn 1", "03/10/09"}, {"Autumn 2", "10/10/09"}, {"Autumn 3", "17/10/09"}};
            for (const auto& [name, date] : races) {
                Drive<frmRaceDetail>("frmRaceDetail", [&](frmRaceDetail& r) {
                    r.tTitle->setText(name);
                    r.tDate->setText(date);
                    r.cmdOK->click();
                });
                s.cmdAddSchedule->click();
            }
            EXPECT_EQ(s.listClassSplits->count(), 2);
            EXPECT_EQ(s.listSchedule->count(), 3);
            s.cmdCancel->click();
        });
        main->cmdSeries->click();
        EXPECT_EQ(main->SelSeries->currentText(), "Autumn");
        EXPECT_EQ(main->SelRace->count(), 3);
    }

    // Step 6: every boat entered in the series and its subseries by its owner.
    void EnterBoats()
    {
        Drive<frmEntryDetail>("frmEntryDetail", [&](frmEntryDetail& e) {
            e.RShow[2]->click(); // all boats
            for (const Boat& boat : kBoats) {
                SCOPED_TRACE(boat.name.toStdString());
                Choose(e.SelEntry, boat.name + " ");
                EXPECT_NE(e.SelEntrant->currentIndex(), -1); // the owner enters the boat
                Choose(e.SelClass, boat.className);
                e.tEntryDate->clear();
                e.tEntryDate->setFocus();
                Type(e, "01/10/09");
                e.rEnter[0]->click(); // series and subseries: ticks all three races
                e.cmdOK->click();
                EXPECT_EQ(e.lInfo->text(), "Entry details saved");
            }
            e.cmdCancel->click();
        });
        main->cmdEntries->click();
    }

    // Steps 7 and 8: the start times window opens by itself (no class has started yet), then
    // the finishes are typed.
    template <class Typing> void TypeResults(const QString& race, Typing typing)
    {
        Choose(main->SelRace, race + " - ");
        Drive<frmStartTimes>("frmStartTimes", [&](frmStartTimes& t) {
            for (const char* time : {"1000", "1005"}) {
                t.tTime->setText(time);
                t.cmdOK->click();
            }
            t.cmdCancel->click();
        });
        Drive<frmResults>("frmResults", [&](frmResults& r) {
            EXPECT_EQ(QApplication::focusWidget(), r.SelEntry);
            typing(r);
            r.cmdCancel->click();
        });
        opened.clear();
        main->cmdResults->click();
        EXPECT_EQ(opened, QStringList({"frmStartTimes", "frmResults"}));
    }

    // The sail number typed and Enter: the boat is found and the focus is in the time box.
    void Find(frmResults& r, const QString& sailNo)
    {
        Type(r, sailNo);
        Key(r, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), r.tTime) << sailNo.toStdString();
    }

    // A finish typed after the boat's sail number, Enter storing it.
    void Finish(frmResults& r, const QString& sailNo, const QString& time)
    {
        Find(r, sailNo);
        Type(r, time);
        Key(r, Qt::Key_Return);
        EXPECT_EQ(r.lInfo->text(), "Result saved") << sailNo.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), r.SelEntry);
    }

    // Steps 9 and 10: a report of `race` run from the report dialog; the file shown.
    QString RunReport(const QString& race, int report)
    {
        Choose(main->SelRace, race + " - ");
        Drive<frmReport>("frmReport", [&](frmReport& d) {
            d.rReport[report]->setChecked(true);
            Choose(d.SelAction, "All entrants");
            d.cmdOK->click();
            d.cmdCancel->click();
        });
        ui.viewerCalls.clear();
        main->cmdReports->click();
        EXPECT_EQ(ui.viewerCalls.size(), 1);
        return ui.viewerCalls.value(0).section(' ', 1);
    }

    // The standings after Autumn 2, class by class: boat, sail number, position, points and
    // the race scores; nothing is discarded before four races.
    void ExpectStandings(const QString& file)
    {
        const std::vector<QStringList> expected = {
            {"Fast", "Breeze", "GBR 102", "1", "2.5", "1.5, 1"},
            {"Fast", "Aurora", "GBR 101", "2", "3.5", "1.5, 2"},
            {"Fast", "Comet", "GBR 103", "3", "7", "4, 3"},
            {"Slow", "Dolphin", "GBR 201", "1", "2", "1, 1"},
            {"Slow", "Egret", "GBR 202", "2", "4", "2, 2"},
        };
        EXPECT_EQ(ReadRows(file, "SeriesResult", {"BoatName", "SailNo", "Position", "Points"}),
                  expected);
        const std::vector<QStringList> classes = {{"Fast", " Points overall"},
                                                  {"Slow", " Points overall"}};
        EXPECT_EQ(ReadRows(file, "ClassResults", {"Title"}), classes);
        const std::vector<QStringList> races = {{"Fast", "03/10/2009", "Autumn 1"},
                                                {"Fast", "10/10/2009", "Autumn 2"},
                                                {"Slow", "03/10/2009", "Autumn 1"},
                                                {"Slow", "10/10/2009", "Autumn 2"}};
        EXPECT_EQ(ReadRows(file, "Race", {"Date", "Name"}), races);
    }

    // Nothing was shown or asked that the script did not expect.
    void ExpectQuietRun()
    {
        EXPECT_TRUE(Shown().isEmpty()) << Shown().join(" | ").toStdString();
        EXPECT_TRUE(ui.answers.empty());
    }

    QString Reports() const { return programFolder + "/Reports/2009/"; }
};

TEST_F(RaceDayTest, ARaceDayThroughTheWindowsGivesTheResultsAndTheStandings)
{
    EnterRaceDay();

    const QString race = RunReport("Autumn 1", kRaceResults);
    EXPECT_EQ(race, Reports() + "1003_1000_2R.xml");
    for (const auto& [attribute, value] :
         std::vector<std::pair<QString, QString>>{{"Series", "Autumn"},
                                                  {"Race", "Autumn 1"},
                                                  {"ScheduleDate", "03 Oct 2009"},
                                                  {"ReportType", "Sailtally"},
                                                  {"Entrants", "All"},
                                                  {"Organisation", ""}})
        EXPECT_EQ(Attribute(race, "Sailtally", attribute), value) << attribute.toStdString();
    const std::vector<QStringList> starts = {{"Fast", "10:00"}, {"Slow", "10:05"}};
    EXPECT_EQ(ReadRows(race, "ClassResults", {"StartTime"}), starts);
    const std::vector<QStringList> results = {
        {"Fast", "Aurora", "Ann Archer", "1.000", "03 Oct 2009 10:45:00", "0:45:00", "0:45:00", "1",
         "1.5", "", ""},
        {"Fast", "Breeze", "Bob Baker", "1.000", "03 Oct 2009 10:45:00", "0:45:00", "0:45:00", "1",
         "1.5", "", ""},
        {"Fast", "Comet", "Cat Cole", "1.000", "-", "-", "-", "3", "4", "DNF", "DNF "},
        {"Slow", "Dolphin", "Ann Archer", "0.900", "03 Oct 2009 10:59:00", "0:54:00", "0:48:36",
         "1", "1", "", ""},
        {"Slow", "Egret", "Bob Baker", "0.800", "03 Oct 2009 10:52:00", "0:47:00", "0:48:53", "2",
         "2", "", "+30%"},
    };
    EXPECT_EQ(ReadRows(race, "Result",
                       {"BoatName", "Skipper", "TCF", "Finish", "Elapsed", "Corrected", "Position",
                        "Points", "Status", "Notes"}),
              results);

    const QString series = RunReport("Autumn 2", kSeriesResults);
    EXPECT_EQ(series, Reports() + "1010_1000_2S.xml");
    ExpectStandings(series);
    ExpectQuietRun();
}

// The same day with only the series report run: the race never reported is timed first.
TEST_F(RaceDayTest, TheSeriesReportAloneGivesTheSameStandings)
{
    EnterRaceDay();
    const QString series = RunReport("Autumn 2", kSeriesResults);
    EXPECT_EQ(series, Reports() + "1010_1000_2S.xml");
    ExpectStandings(series);
    ExpectQuietRun();
}
