// A small club with one series of two races, and helpers for running its reports.
#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "EngineFixture.h"
#include "ReportDefinitions.h"

// Fills a club with boats, handicaps, entrants, starts and results so that report tests have known
// figures to compare. SetUp builds it through the club helper after the base fixture has run.
// Calls return ids that later calls take, so people and models come before boats, and series,
// classes and races before entrants, starts and results. Define and Action fill the shared Reports
// table, which is emptied around each test.
class ReportFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Reports = {};
        BuildClub();
    }
    void TearDown() override
    {
        Reports = {};
        EngineFixture::TearDown();
    }

    // Summer Series (subseries "Evenings"), Race 1 on 26 Feb 2010 and Race 2 (in the subseries)
    // on 5 Mar 2010. Class 1: Alpha, "Bravo & Co" (two valid handicaps), Charlie (handicap
    // expiring on the race date), Delta (none, individual races); Multihulls: Cat; Class 3
    // without entries. One discard from two races run.
    void BuildClub()
    {
        club->Setting("Header", "Corvane Sailing Club");
        club->Setting("Comment", "Provisional");
        // Changes only the first row of discard system 1, so that two races run, as here, give one
        // discard.
        club->Exec("UPDATE Discards SET RacesRun = 2, Discards = 1 WHERE rowid = "
                   "(SELECT min(rowid) FROM Discards WHERE DiscardSystem = 1)");
        const int ann = club->Person("Ann", "Archer");
        const int ben = club->Person("Ben", "Baker");
        const int col = club->Person("Col", "Cole");
        const int dan = club->Person("Dan", "Dale");
        const int eve = club->Person("Eve", "Eden");
        const int laser = club->Model("Laser", 4.23, 0.79);
        const int hurricane = club->Model("Hurricane 5.9", 5.9, 0.8);
        const int alpha = club->Boat("Alpha", "GBR 101", laser, ann);
        const int bravo = club->Boat("Bravo & Co", "GBR 7", laser, ben);
        const int charlie = club->Boat("Charlie", "12", laser, col);
        const int delta = club->Boat("Delta", "GBR 55", laser, dan);
        const int cat = club->Boat("Cat", "K 9", hurricane, eve);
        club->Handicap(alpha, 1, 1.0, "2010-01-01");
        // Both handicaps cover 5 March 2010, the date of Race 2, while on 26 February only the
        // 0.97 one does. Charlie's ends on 5 March itself, which tests whether the last day
        // counts.
        club->Handicap(bravo, 1, 0.95, "2010-03-05");
        club->Handicap(bravo, 1, 0.97, "2009-01-01", "2010-12-31");
        club->Handicap(charlie, 1, 1.05, "2009-01-01", "2010-03-05");
        club->Handicap(cat, 1, 0.8, "2010-01-01");

        series = club->Series("Summer Series", 1, 1, "Evenings");
        class1 = club->Class(series, "Class 1");
        multihulls = club->Class(series, "Multihulls");
        // The id is not kept, since nothing is entered in this class.
        club->Class(series, "Class 3");
        race1 = club->Race(series, "Race 1", "2010-02-26");
        race2 = club->Race(series, "Race 2", "2010-03-05", true, "SS-2");
        // The braces list the races entered: Alpha, Bravo & Co and Cat are in both, Charlie and
        // Delta only in Race 2.
        const int eAlpha = club->Entrant(series, alpha, class1, ann, 0, {race1, race2});
        const int eBravo =
            club->Entrant(series, bravo, class1, ben, 1, {race1, race2}, "The Bravo Crew");
        const int eCharlie = club->Entrant(series, charlie, class1, col, 3, {race2});
        const int eDelta = club->Entrant(series, delta, class1, dan, 2, {race2});
        const int eCat = club->Entrant(series, cat, multihulls, eve, 0, {race1, race2});
        club->Start(race1, class1, "2010-02-26 10:30:00");
        club->Start(race1, multihulls, "2010-02-26 10:35:00");
        // The ampersand needs escaping in XML, while the last text carries markup of its own, so
        // reports meet both kinds.
        club->Start(race2, class1, "2010-03-05 10:30:00", "Wind & tide", "<b>Protests: none</b>");
        club->Start(race2, multihulls, "2010-03-05 10:35:00");

        club->Result(race1, eAlpha, {"2010-02-26 11:30:00"});
        club->Result(race1, eBravo, {"2010-02-26 11:35:00"});
        club->Result(race1, eCat, {"2010-02-26 11:20:00"});
        club->Result(race2, eAlpha, {"2010-03-05 11:31:15", 9, 2});
        club->Result(race2, eBravo, {"2010-03-05 11:29:00"});
        club->Result(race2, eCharlie, {"2010-03-05 11:40:00", 9, 0, 0, 0, "late"});
        club->Result(race2, eDelta, {QVariant(), 4, 0, 10});
        club->Result(race2, eCat, {"2010-03-05 11:25:00"});
    }

    // Defines report ReportNr with one action.
    static void Define(int reportNr, const ReportAction& action)
    {
        // reportNr indexes Reports directly, so it must be below kReportCount. Earlier actions of
        // this report are replaced; other reports are left alone.
        Reports[reportNr].Caption = QStringLiteral("Report %1").arg(reportNr);
        Reports[reportNr].Actions = {action};
    }
    static ReportAction Action(const QString& styleSheet, int entrantType,
                               const QString& outputObject = {}, const QString& outputFile = {})
    {
        ReportAction action;
        action.Caption = QStringLiteral("Run");
        action.StyleSheet = styleSheet;
        action.OutputObject = outputObject;
        action.OutputFile = outputFile;
        action.EntrantType = short(entrantType);
        action.ViewMode = 1;
        return action;
    }

    // The stylesheets and definition file that come with the program.
    void InstallDefaultReports()
    {
        const QDir source(SAILTALLY_SOURCE_DIR "/data/Reports");
        // The name is appended without a separator, so ReportPath must end in a slash. QFile::copy
        // does not overwrite, so a file already there under the same name stays.
        for (const QString& name : source.entryList({"*.xsl"}, QDir::Files))
            QFile::copy(source.filePath(name), ReportPath + name);
        QFile::copy(SAILTALLY_SOURCE_DIR "/data/Sailtally.ini", programFolder + "/Sailtally.ini");
    }

    QString YearFolder() const { return ReportPath + "2010/"; }

public:
    static QString ReadText(const QString& path)
    {
        QFile file(path);
        // A missing file gives a text with its path, so a comparison fails with the cause in view.
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<missing %1>").arg(path);
        return QString::fromUtf8(file.readAll());
    }

    // The report date and time are those of the run.
    static QString Masked(QString text)
    {
        // Both attributes must stand side by side in this form, as in ReportDate="05 Mar 2010"
        // ReportTime="10:30", or the text stays as it is. Masking them lets documents from
        // different runs be compared.
        static const QRegularExpression stamp(
            QStringLiteral(R"( ReportDate="\d\d \w\w\w \d\d\d\d" ReportTime="\d\d:\d\d")"));
        return text.replace(stamp, QStringLiteral(" ReportDate=\"D\" ReportTime=\"T\""));
    }

protected:
    int series = 0, class1 = 0, multihulls = 0, race1 = 0, race2 = 0;
};
