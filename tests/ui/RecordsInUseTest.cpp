// What a series uses cannot be deleted in the people, boats, options and scoring windows, from
// the moment its classes and entries are saved, before its first race as after it.
#include <functional>

#include "Controls.h"
#include "WindowFixture.h"
#include "WindowTesting.h"
#include "frmBoatDetail.h"
#include "frmOptions.h"
#include "frmPeopleDetail.h"
#include "frmScoring.h"

// Sets up one series whose class and entry refer to a boat, a person and the default handicap
// type, then tries to delete each of these and the default scoring records through their windows.
// Each attempt must produce its exact refusal message. The attempts run twice on the same data,
// first without a race and then with one. Row counts at the end confirm that nothing was removed.
class RecordsInUseTest : public WindowFixture
{
protected:
    // Spring is being set up: a class of the default handicap type and one entry (Aurora,
    // owned by Ann, entered by Bob), with the default scoring system and discard rule.
    void SetUp() override
    {
        WindowFixture::SetUp();
        const int ann = club->Person("Ann", "Archer");
        bob = club->Person("Bob", "Baker");
        // Ann is only the owner and Bob only the enterer, so the refusal expected for Bob comes
        // from the entry and not from owning the boat.
        aurora = club->Boat("Aurora", "GBR 7", 0, ann);
        spring = club->Series("Spring");
        club->Entrant(spring, aurora, club->Class(spring, "Fast", kDefaultHandicapType), bob);
    }

    int bob = 0, aurora = 0, spring = 0;
};

TEST_F(RecordsInUseTest, ASeriesKeepsWhatItUsesWithOrWithoutARace)
{
    const struct
    {
        const char* what;
        std::function<void()> remove;
        // The complete list of messages in the order shown; a missing, extra or reordered one
        // fails the case.
        QStringList shown;
    } cases[] = {
        {"boat",
         [&] {
             OpenFromMain<frmBoatDetail>(&frmMain::cmdBoats, "frmBoatDetail",
                                         [&](frmBoatDetail& w) {
                                             SelectItemData(w.SelBoat, aurora);
                                             w.cmdRemove->click();
                                         });
         },
         {"Delete is not allowed as Aurora is entered in 1 series."}},
        {"person who entered the boat",
         [&] {
             OpenFromMain<frmPeopleDetail>(&frmMain::cmdPeople, "frmPeopleDetail",
                                           [&](frmPeopleDetail& w) {
                                               SelectItemData(w.SelPerson, bob);
                                               w.cmdRemove->click();
                                           });
         },
         {"Delete is not allowed as Baker, Bob is entered in 1 series."}},
        {"handicap type of the class",
         [&] {
             OpenFromMain<frmOptions>(&frmMain::cmdSettings, "frmOptions", [&](frmOptions& w) {
                 SelectItemData(w.SelHCs, kDefaultHandicapType);
                 w.cmdRemove->click();
             });
         },
         {"Delete is not allowed as handicap type is in use"}},
        {"scoring system and discard rule",
         [&] {
             OpenFromMain<frmScoring>(&frmMain::cmdScoring, "frmScoring", [&](frmScoring& w) {
                 SelectItemData(w.SelScoring, kDefaultScoring);
                 w.cmdRemove->click();
                 // The discard rule is tried second in the same window, so its message must come
                 // second in the expected list.
                 SelectItemData(w.SelDiscards, kDefaultDiscards);
                 w.cmdRemoveDis->click();
             });
         },
         {"Delete is not allowed as scoring system Low point is in use",
          "Delete is not allowed as discard rule Standard is in use"}},
    };
    // The pass without a race must come first: the race added for the second pass stays in the
    // data.
    for (const bool withRace : {false, true}) {
        if (withRace)
            club->Race(spring, "Spring 1", "2010-04-04");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withRace ? ", with a race" : ", no race yet"));
            // Messages accumulate, so without this a case would also see those of the cases before
            // it.
            messages.shown.clear();
            c.remove();
            EXPECT_EQ(Shown(), c.shown);
        }
    }
    // The refusal must come without a yes/no question first, in either pass.
    EXPECT_TRUE(ui.questions.empty());
    // The two people are Ann and Bob.
    for (const auto& [table, rows] :
         {std::pair("People", 2), std::pair("Boat", 1), std::pair("HandicapType", 1),
          std::pair("Scoring", 1), std::pair("DiscardSystem", 1)})
        EXPECT_EQ(club->Count(table), rows) << table;
}
