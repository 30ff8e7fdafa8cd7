#include <gtest/gtest.h>

#include "EngineFixture.h"

using EntriesTest = EngineFixture;

TEST_F(EntriesTest, EntryClassesAreListedByNameWithFlagAndHandicapSystem)
{
    const int series = club->Series("Autumn");
    const int pys = club->HandicapType("PY");
    const int slow = club->Class(series, "slow", pys);
    const int fast = club->Class(series, "Fast");
    club->Class(series, "Lost", 99); // its handicap system is gone
    club->Class(club->Series("Other"), "Other class");

    RecordTable classes;
    EXPECT_EQ(results->GetEntryClasses(series, classes), "");
    ASSERT_EQ(classes.Rows(), 2);
    EXPECT_EQ(classes(0, 0).toInt(), fast);
    EXPECT_EQ(classes(1, 0).toString(), "Fast");
    EXPECT_EQ(classes(2, 0).toString(), "C");
    EXPECT_EQ(classes(3, 0).toString(), "Club TCF");
    EXPECT_EQ(classes(0, 1).toInt(), slow);
    EXPECT_EQ(classes(3, 1).toString(), "PY");
}

TEST_F(EntriesTest, EntryClassesOfASeriesWithoutClassesInformAndKeepTheTable)
{
    const int series = club->Series("Empty");
    RecordTable classes(1, 1);
    classes(0, 0) = "as passed";
    const RecordTable passed = classes;
    EXPECT_EQ(results->GetEntryClasses(series, classes), "I-There are no classes in this series");
    EXPECT_EQ(classes, passed);
    EXPECT_EQ(results->GetEntryClasses(0, classes), ""); // no series: nothing is read
    EXPECT_EQ(classes, passed);
}
