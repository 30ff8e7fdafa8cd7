// The series standings as a report writes them, from finishes or from stored race points:
// scoring systems whose first place is worth 0, totals with decimals, ties decided at any
// score, and two races on one day.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "DefaultLocale.h"
#include "SeriesFixture.h"

class StandingsTest : public SeriesFixture
{
protected:
    // A race on `day`, the class starting at 10:00.
    int Race(const QString& name, const QDate& day)
    {
        const int race = club->Race(series, name, day);
        club->Start(race, cls, QDateTime(day, QTime(10, 0)));
        days[race] = day;
        return race;
    }

    // A boat of TCF 1 entered for the races; its entrant.
    int Boat(const QString& name, const std::vector<int>& races)
    {
        const int boat = club->Boat(name, name, model, person);
        club->Handicap(boat, kDefaultHandicapType, 1.0, "2009-01-01");
        const int entrant = club->Entrant(series, boat, cls, person);
        for (int race : races)
            club->Enter(entrant, race);
        return entrant;
    }

    // A finish `minutes` after the class start of the race.
    void Finish(int race, int entrant, int minutes)
    {
        club->Result(race, entrant, {QDateTime(days.at(race), QTime(10, 0)).addSecs(minutes * 60)});
    }

    // The class's standings as the series report of the race writes them.
    QString Standings(int race, bool scoreRaces = true)
    {
        RecordTable vProblems, vDiscards, vCumulative;
        if (scoreRaces) {
            EXPECT_EQ(results->ComputeResultTimes(race, vProblems), "");
            EXPECT_EQ(results->ComputePoints(race, 2), "");
        }
        EXPECT_EQ(results->ComputeSeriesPoints(race, 2, vDiscards), "");
        EXPECT_EQ(results->GetCumulativeResults(race, 2, vCumulative), "");
        QString xml;
        EXPECT_EQ(results->ReportSeriesXML(cls, vCumulative, xml), "");
        return xml;
    }

    std::map<int, QDate> days;
};

TEST_F(StandingsTest, AFirstPlaceWorthNothingKeepsEveryScoreInItsRaceAndTotalsKeepTheirTenths)
{
    // The bonus-point style: places 1 to 7 worth 0, 3, 5.7, 8, 10, 11.7 and 13.
    const double values[] = {0, 3, 5.7, 8, 10, 11.7, 13};
    for (int place = 1; place <= 7; ++place)
        club->Exec("UPDATE Points SET Value = ? WHERE Scoring = 1 AND Place = ?",
                   {values[place - 1], place});
    const std::vector<int> races = {Race("Race 1", QDate(2009, 5, 1)),
                                    Race("Race 2", QDate(2009, 5, 8)),
                                    Race("Race 3", QDate(2009, 5, 15))};
    const int a = Boat("A", races), b = Boat("B", races), c = Boat("C", races);
    // A 1-2-1, B 2-1-2, C 3-3-3.
    const int minutes[3][3] = {{60, 61, 60}, {61, 60, 61}, {62, 62, 62}};
    const int boats[] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 3; ++r)
            Finish(races[r], boats[i], minutes[i][r]);

    // The scores are the race points as stored.
    const QString standings = Standings(races[2]);
    EXPECT_EQ(standings.toStdString(),
              "<Race Date=\"01/05/2009\" Name=\"Race 1\"/>\r\n"
              "<Race Date=\"08/05/2009\" Name=\"Race 2\"/>\r\n"
              "<Race Date=\"15/05/2009\" Name=\"Race 3\"/>\r\n"
              "<SeriesResult BoatName=\"A\" SailNo=\"A\" Position=\"1\" Points=\"3\">\r\n"
              "<Score Pts=\"0\"/>\r\n<Score Pts=\"3\"/>\r\n<Score Pts=\"0\"/>\r\n"
              "</SeriesResult>\r\n"
              "<SeriesResult BoatName=\"B\" SailNo=\"B\" Position=\"2\" Points=\"6\">\r\n"
              "<Score Pts=\"3\"/>\r\n<Score Pts=\"0\"/>\r\n<Score Pts=\"3\"/>\r\n"
              "</SeriesResult>\r\n"
              "<SeriesResult BoatName=\"C\" SailNo=\"C\" Position=\"3\" Points=\"17.1\">\r\n"
              "<Score Pts=\"5.7\"/>\r\n<Score Pts=\"5.7\"/>\r\n<Score Pts=\"5.7\"/>\r\n"
              "</SeriesResult>\r\n");
    // The numbers are written the same way whatever the user's locale; only the dates follow it.
    const auto scores = [](const QString& xml) { return xml.mid(xml.indexOf("<SeriesResult")); };
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale::c(),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const DefaultLocale pinned(locale);
        EXPECT_EQ(scores(Standings(races[2])), scores(standings));
    }
}

TEST_F(StandingsTest, EqualTotalsAreDecidedByTheCountedScoresBestFirstAtAnyScore)
{
    const std::vector<int> races = {Race("Race 1", QDate(2009, 5, 1)),
                                    Race("Race 2", QDate(2009, 5, 8)),
                                    Race("Race 3", QDate(2009, 5, 15))};
    struct Scores
    {
        const char* boat;
        std::vector<double> points;
        int secondStatus = 9;
    };
    const struct
    {
        const char* name;
        std::vector<Scores> boats;
        const char* standings; // boats in order, with positions
    } cases[] = {
        {"LowerTotalFirst", {{"Alpha", {1, 1, 30}}, {"Zulu", {10, 10, 10}}}, "Zulu 1, Alpha 2"},
        // Both total 36 less the same 0.0000001 as far as a double can tell.
        {"BetterSecondScore", {{"Alpha", {5, 15, 16}}, {"Zulu", {5, 14, 17}}}, "Zulu 1, Alpha 2"},
        {"DecidedAtADnc", {{"Alpha", {2, 22, 23}}, {"Zulu", {2, 21, 24}, 2}}, "Zulu 1, Alpha 2"},
        {"SameScoresTied", {{"Zulu", {1, 2, 3}}, {"Alpha", {3, 2, 1}}}, "Alpha 1, Zulu 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        club->Exec("DELETE FROM Results");
        club->Exec("DELETE FROM Entrant");
        for (const Scores& s : c.boats) {
            const int entrant = Boat(s.boat, races);
            for (int r = 0; r < 3; ++r) {
                const int id =
                    club->Result(races[r], entrant, {QVariant(), r == 1 ? s.secondStatus : 9});
                club->Exec("UPDATE Results SET Points = ? WHERE Id = ?", {s.points[r], id});
            }
        }
        const QString standings = Standings(races[2], false);
        QStringList order;
        for (const QString& line : standings.split("\r\n"))
            if (line.startsWith("<SeriesResult "))
                order << line.section('"', 1, 1) + " " + line.section('"', 5, 5);
        EXPECT_EQ(order.join(", ").toStdString(), c.standings);
    }
}

TEST_F(StandingsTest, ARaceLaterOnTheSameDayIsNotUpToTheFirst)
{
    // Race 2 is added first: the day's order is the schedule's, by name.
    const int second = Race("Race 2", QDate(2009, 5, 1));
    const int first = Race("Race 1", QDate(2009, 5, 1));
    const int a = Boat("A", {first, second}), b = Boat("B", {first, second});
    Finish(first, a, 60);
    Finish(first, b, 61);
    Finish(second, b, 60);
    Finish(second, a, 61);

    EXPECT_TRUE(Standings(second).startsWith("<Race Date=\"01/05/2009\" Name=\"Race 1\"/>\r\n"
                                             "<Race Date=\"01/05/2009\" Name=\"Race 2\"/>\r\n"));
    // Race 1's report run again after race 2's, after a protest say.
    EXPECT_EQ(Standings(first).toStdString(),
              "<Race Date=\"01/05/2009\" Name=\"Race 1\"/>\r\n"
              "<SeriesResult BoatName=\"A\" SailNo=\"A\" Position=\"1\" Points=\"1\">\r\n"
              "<Score Pts=\"1\"/>\r\n</SeriesResult>\r\n"
              "<SeriesResult BoatName=\"B\" SailNo=\"B\" Position=\"2\" Points=\"2\">\r\n"
              "<Score Pts=\"2\"/>\r\n</SeriesResult>\r\n");
}
