/*
 * Checks race scoring against a database that the fixture's helpers fill. A test stores races,
 * starts and results with their corrected times already set, calls ComputePoints for a chosen race
 * and a report filter, and reads Points back from the Results rows. The returned text is checked
 * too: empty when there is nothing to report, beginning with "I-" for a redress that cannot be
 * given, and with "C-" for a failure. A call also rescores the races before the chosen one, so the
 * starts and results a test leaves in place can change what its next call gives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SeriesFixture.h"

// The data file's own scoring system: places 1 to 7 worth 1 to 7, DNC and the other
// disqualifications 1 + entrants, DNF, DNS, OCS and RAF 1 + starters.
class RacePointsTest : public SeriesFixture
{
protected:
    // Adds a race and, in it, one start of the fixture's class. A null startTime makes a start
    // whose results end up without points.
    int Race(const QString& date, const QVariant& startTime, bool inSubSeries = false)
    {
        const int race = club->Race(series, "Race " + date, date, inSubSeries);
        club->Start(race, cls, startTime);
        return race;
    }

    // A result with its corrected time as a previous step stored it; its Results.Id. A finisher
    // has a finish time unless its corrected time is 0, the time of a result without one.
    int Result(int race, int status, const QVariant& corrected, double penalty = 0,
               int entrantType = 0)
    {
        const int boat = club->Boat(QString("Boat %1").arg(++boats), "GBR1", model, person);
        // The entrant goes on the entry list of this race alone, so a result for it in another
        // race is off that race's list.
        const int entrant = club->Entrant(series, boat, cls, person, entrantType, {race});
        // A null corrected time still counts as finished: such a boat has a finish time but
        // nothing to rank it by. Status 9 with a time of 0, or another status, goes without a
        // finish time.
        const bool finished = status == 9 && (corrected.isNull() || corrected.toDouble() != 0);
        const QVariant finish = finished ? QVariant("2009-05-03 11:00:00") : QVariant();
        const int id = club->Result(race, entrant, {finish, status, 0, 0, penalty});
        // Written straight into the row, apart from the finish time, so that a case can choose the
        // exact value the boats are ranked by.
        club->Exec("UPDATE Results SET CorrectedTime = ? WHERE Id = ?", {corrected, id});
        return id;
    }

    // A null Points reads as 0 here, so tests that must tell an untouched row from a scored one
    // first set Points to 99.
    double Points(int resultId)
    {
        return club->Value("SELECT Points FROM Results WHERE Id = ?", {resultId}).toDouble();
    }

    // GoogleTest makes a new fixture object for each test, so the numbering restarts there, but it
    // runs on through the cases of one test.
    int boats = 0;
};

TEST_F(RacePointsTest, PlacesPenaltiesRedressTiesAndStatuses)
{
    struct Boat
    {
        int status;
        QVariant corrected;
        double penalty = 0;
    };
    const QVariant null;
    const struct
    {
        const char* name;
        QVariant start;
        std::vector<Boat> boats; // in the order their rows are added
        std::vector<double> points;
        // A case that leaves this out expects an empty text from ComputePoints. An impossible
        // redress gives a text although the points are still written.
        const char* message = "";
    } cases[] = {
        {"DistinctTimes", "2009-05-03 10:00:00", {{9, 300}, {9, 100}, {9, 200}}, {3, 1, 2}},
        {"NinthFinisher",
         "2009-05-03 10:00:00",
         {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}, {9, 8}, {9, 9}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"PenaltyPlaces", "2009-05-03 10:00:00", {{9, 100}, {9, 200}, {9, 300, 2}}, {1, 2, 5}},
        {"Redress", "2009-05-03 10:00:00", {{9, 100}, {9, 200}, {9, 300, -2}}, {1, 2, 1}},
        {"ImpossibleRedress",
         "2009-05-03 10:00:00",
         {{9, 100}, {9, 200, -3}, {9, 300}},
         {1, 2, 3},
         "I-It is not possible to give redress of 3 places for a boat in position 2"},
        // 3000 s at TCF 1.100 and 3300 s at 1.000 are a dead heat, though the product is
        // 3300.0000000000005; a thousandth of a second is a real difference.
        {"DeadHeat",
         "2009-05-03 10:00:00",
         {{9, 3000 * 1.1}, {9, 3300}, {9, 3300.001}},
         {1.5, 1.5, 3}},
        {"AveragingTwoTied",
         "2009-05-03 10:00:00",
         {{9, 100}, {9, 200}, {9, 200}, {9, 300}},
         {1, 2.5, 2.5, 4}},
        {"AveragingThreeTied",
         "2009-05-03 10:00:00",
         {{9, 100}, {9, 200}, {9, 200}, {9, 200}},
         {1, 3, 3, 3}},
        {"AveragingTieFirstPenalised",
         "2006-01-01 10:00:00",
         {{9, 100}, {9, 200, 1}, {9, 200}},
         {1, 3, 2.5}},
        {"AveragingTieSecondPenalised",
         "2009-05-03 10:00:00",
         {{9, 100}, {9, 200}, {9, 200, 1}},
         {1, 2.5, 3}},
        {"BestPlaceTies",
         "2005-12-31 10:00:00",
         {{9, 100}, {9, 200}, {9, 200}, {9, 300}},
         {1, 2, 2, 4}},
        {"BestPlaceTieFirstPenalised",
         "2005-06-01 10:00:00",
         {{9, 100}, {9, 200, 1}, {9, 200}},
         {1, 3, 2}},
        {"BestPlaceTieSecondPenalised",
         "2005-06-01 10:00:00",
         {{9, 100}, {9, 200}, {9, 200, 1}},
         {1, 2, 3}},
        // Finishers without a finish time come after those with one, never tied.
        {"NoFinishTimeAfterTheTimed",
         "2009-05-03 10:00:00",
         {{9, 100}, {9, 0}, {9, 200}, {9, 0}, {4, null}},
         {1, 3, 2, 4, 6}},
        {"NullTimesFirstNeverTied",
         "2009-05-03 10:00:00",
         {{9, 100}, {9, null}, {9, null}},
         {3, 1, 2}},
        // 8 entries, 6 of them not DNC: DNC scores 1 + 8, DNF 1 + 6; statuses after finishers.
        {"EntrantsAndStarters",
         "2009-05-03 10:00:00",
         {{2, null}, {4, null}, {9, 500}, {9, 100}, {2, 50}, {9, 200}, {9, 300}, {9, 400}},
         {9, 7, 5, 1, 9, 2, 3, 4}},
        {"NoStartTime", null, {{9, 100}, {2, null}, {4, null}}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The results of the case before must go, or they would be scored again with this one.
        // Boats, entrants and races stay, which does no harm because the status values count the
        // results of the start.
        club->Exec("DELETE FROM Results");
        const int race =
            Race(c.start.isNull() ? "2009-05-03" : c.start.toString().left(10), c.start);
        std::vector<int> ids;
        for (const Boat& b : c.boats)
            ids.push_back(Result(race, b.status, b.corrected, b.penalty));
        EXPECT_EQ(results->ComputePoints(race, 2), c.message);
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_DOUBLE_EQ(Points(ids[i]), c.points[i]) << "row " << i;
        // A start left behind from 2005 could set the tie rule for a later case dated 2009, since
        // the first started start of a call decides it.
        club->Exec("DELETE FROM Start");
    }
}

// With two starters a DNF is worth 1 + 2 = 3, which the minimum lifts to 10. The finisher's single
// point shows that the minimum of one status leaves the others alone.
TEST_F(RacePointsTest, AMinimumRaisesAStatusValue)
{
    club->Exec("UPDATE Points SET MinValue = 10 WHERE Status = 4");
    const int race = Race("2009-05-03", "2009-05-03 10:00:00");
    const int dnf = Result(race, 4, QVariant());
    const int finisher = Result(race, 9, 100);
    ASSERT_EQ(results->ComputePoints(race, 2), "");
    EXPECT_EQ(Points(dnf), 10);
    EXPECT_EQ(Points(finisher), 1);
}

// One call uses one tie rule for all the races it scores. The start without a time is passed over
// when the rule is looked for, so the 2005 start decides, and the tied boats of 2009 get 2 instead
// of 2.5.
TEST_F(RacePointsTest, TheTieRuleComesFromTheFirstStartedStartOfTheCall)
{
    // Start ids in race order: a start without a time, one in 2005, one in 2009.
    const int unstarted = Race("2004-06-01", QVariant());
    const int old = Race("2005-06-01", "2005-06-01 10:00:00");
    const int recent = Race("2009-06-01", "2009-06-01 10:00:00");
    const int unstartedTied = Result(unstarted, 9, 100);
    std::vector<int> oldIds, recentIds;
    for (int t : {100, 200, 200}) {
        oldIds.push_back(Result(old, 9, t));
        recentIds.push_back(Result(recent, 9, t));
    }
    ASSERT_EQ(results->ComputePoints(recent, 2), "");
    EXPECT_EQ(Points(unstartedTied), 0);
    EXPECT_EQ(Points(oldIds[2]), 2);    // best place
    EXPECT_EQ(Points(recentIds[2]), 2); // best place too, though the race is in 2009

    ASSERT_EQ(results->ComputePoints(old, 2), ""); // only the 2005 race and earlier
    EXPECT_EQ(Points(oldIds[1]), 2);
    EXPECT_EQ(Points(recentIds[1]), 2); // not up to the chosen race: left as it was
    // Schedule holds the race id. With both earlier starts gone, the 2009 start is the first one
    // of the next call, and the tie for places 2 and 3 is averaged to 2.5.
    club->Exec("DELETE FROM Start WHERE Schedule IN (?, ?)", {unstarted, old});
    ASSERT_EQ(results->ComputePoints(recent, 2), "");
    EXPECT_EQ(Points(recentIds[1]), 2.5);
}

// The entry list outweighs what the result row says. The late boat's row in the first race has
// status 9, yet it scores the DNC value there, and it does not add to the entries that value is
// made from: 1 + 2, not 1 + 3.
TEST_F(RacePointsTest, ResultsOffTheEntryListKeepTheDncValueOfTheirStart)
{
    const int first = Race("2009-05-01", "2009-05-01 10:00:00");
    const int second = Race("2009-05-08", "2009-05-08 10:00:00");
    Result(first, 9, 100);
    Result(first, 9, 200);
    // A late entrant: entered for the second race only, given DNC in the first.
    const int late = Result(second, 9, 100);
    const int lateEntrant = club->Value("SELECT Entrant FROM Results WHERE Id = ?", {late}).toInt();
    const int dnc = club->Result(first, lateEntrant, {QVariant(), 9});
    // The lowest corrected time of the first race: ranked by time alone, this row would score 1.
    club->Exec("UPDATE Results SET CorrectedTime = 50 WHERE Id = ?", {dnc});
    ASSERT_EQ(results->ComputePoints(second, 2), "");
    EXPECT_EQ(Points(dnc), 1 + 2); // the first race's start had two entries
    EXPECT_EQ(Points(late), 1);
}

// The filter decides both who is scored and who is counted. Under filter 0 the type 3 boat moves
// from fourth to second because types 1 and 2 are not ranked, and a DNC is worth 1 + 3: the two
// finishers and the DNC itself.
TEST_F(RacePointsTest, TheReportFilterChoosesWhichResultsAreCountedAndRescored)
{
    const int main = Race("2009-05-01", "2009-05-01 10:00:00", false);
    const int sub = Race("2009-05-08", "2009-05-08 10:00:00", true);
    // Per race, one entrant of each type finishing in type order, and one DNC of type 0.
    std::vector<std::vector<int>> ids(2);
    for (int r : {0, 1})
        for (int type = 0; type < 4; ++type)
            ids[r].push_back(Result(r == 0 ? main : sub, 9, 100 * (type + 1), 0, type));
    const int mainDnc = Result(main, 2, QVariant(), 0, 0);
    const int subDnc = Result(sub, 2, QVariant(), 0, 0);
    const QVariant untouched = 99;

    const struct
    {
        int filter;
        std::vector<std::vector<double>> points; // per race, per type; 99 untouched
        double mainDnc, subDnc;
    } cases[] = {
        {0, {{1, 99, 99, 2}, {1, 99, 99, 2}}, 1 + 3, 1 + 3}, // types 0 and 3, every race
        {1, {{99, 99, 99, 99}, {1, 2, 99, 99}}, 99, 1 + 3},  // types 0 and 1, subseries races
        {2, {{1, 2, 3, 4}, {1, 2, 3, 4}}, 1 + 5, 1 + 5},     // everyone
        {7, {{1, 2, 3, 4}, {1, 2, 3, 4}}, 1 + 5, 1 + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // Marks each row before the call, so a 99 afterwards means that the call did not write it.
        // Without this, points from the previous filter would pass for new ones.
        club->Exec("UPDATE Results SET Points = ?", {untouched});
        ASSERT_EQ(results->ComputePoints(sub, c.filter), "");
        for (int r : {0, 1})
            for (int type = 0; type < 4; ++type)
                EXPECT_EQ(Points(ids[r][type]), c.points[r][type])
                    << "race " << r << " type " << type;
        EXPECT_EQ(Points(mainDnc), c.mainDnc);
        EXPECT_EQ(Points(subDnc), c.subDnc);
    }
}

// The penalty goes in and comes out by reference. A redress that would lead past first place, such
// as 2 - 3 = -1, is dropped: the boat keeps the 2 points of its place, the penalty comes back as 0
// and the message says why. Places after the seventh, which have no row of their own, go on by one
// point each, also when a penalty leads there: 6 + 3 gives 9.
TEST_F(RacePointsTest, GetPlacePointsBeyondSeventhAndRedressBeyondFirst)
{
    const RecordTable vPoints = club->Rows(R"(SELECT Place, Status, Base, Value, MinValue
        FROM Points WHERE Scoring = 1 ORDER BY (Status = 9) DESC, Place, Status)");
    const struct
    {
        int place, penalty;
        double points;
        int penaltyAfter;
        const char* message;
    } cases[] = {
        {1, 0, 1, 0, ""},
        {7, 0, 7, 0, ""},
        {8, 0, 8, 0, ""},
        {12, 0, 12, 0, ""},
        {3, 2, 5, 2, ""},
        {6, 3, 9, 3, ""},
        {3, -2, 1, -2, ""},
        {2, -3, 2, 0, "I-It is not possible to give redress of 3 places for a boat in position 2"},
    };
    for (const auto& c : cases) {
        // One number names the case: place 3 with penalty -2 shows as 298.
        SCOPED_TRACE(c.place * 100 + c.penalty);
        // A copy, because the call may change it and the cases are const.
        int penalty = c.penalty;
        QString message;
        EXPECT_EQ(clResults::GetPlacePoints(vPoints, c.place, penalty, message), c.points);
        EXPECT_EQ(penalty, c.penaltyAfter);
        EXPECT_EQ(message, c.message);
    }
}

// The beginning of the text is compared, up to the carriage return that ends its first line; what
// follows is left open.
TEST_F(RacePointsTest, AScoringSystemWithoutPointsFailsUnderComputePoints)
{
    const int race = Race("2009-05-03", "2009-05-03 10:00:00");
    Result(race, 9, 100);
    club->Exec("DELETE FROM Points");
    const QString msg = results->ComputePoints(race, 2);
    EXPECT_TRUE(msg.startsWith("C-Error  3021 raised by Sailtally in ComputePoints\r"))
        << msg.toStdString();
}

// The first boat alone would give the "I-" text, as a redress of 3 from first place is impossible.
// The second row then makes the call fail, and the failure must replace that text and leave the
// points of both rows unwritten.
TEST_F(RacePointsTest, AFailureAfterAnImpossibleRedressIsReportedAsTheFailure)
{
    const int race = Race("2009-05-03", "2009-05-03 10:00:00");
    const int redress = Result(race, 9, 100, -3);
    Result(race, -10, QVariant()); // a status the scoring rows cannot hold
    club->Exec("UPDATE Results SET Points = 99");
    const QString msg = results->ComputePoints(race, 2);
    EXPECT_TRUE(msg.startsWith("C-Error  9 raised by Sailtally in ComputePoints\r"))
        << msg.toStdString();
    EXPECT_EQ(Points(redress), 99); // nothing half-written
}

// The penalty is the largest 32-bit int, so adding it to place 2 does not fit. A sum that wrapped
// round would be negative and look like an impossible redress, which is why the error text is
// checked and not merely that there is one.
TEST_F(RacePointsTest, APenaltyBeyondTheLargestPlaceIsAnOverflowNotARedress)
{
    const int race = Race("2009-05-03", "2009-05-03 10:00:00");
    Result(race, 9, 100);
    const int penalised = Result(race, 9, 200, 2147483647.0);
    club->Exec("UPDATE Results SET Points = 99");
    const QString msg = results->ComputePoints(race, 2);
    EXPECT_TRUE(msg.startsWith("C-Error  6 raised by Sailtally in ComputePoints\r"))
        << msg.toStdString();
    EXPECT_EQ(Points(penalised), 99);
}
