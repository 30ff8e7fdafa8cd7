/*
 * Runs plain SQL through the club helper to pin down how the UNOCASE collation and the uprefix
 * function treat letter case, letters beyond ASCII included.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using DatabaseTest = EngineFixture;

TEST_F(DatabaseTest, TextsCompareAndOrderCaseBlindForEveryLetter)
{
    // The last prefix case gives 0 because the percent sign in 'a%' is a plain character, not a
    // wildcard.
    const RecordTable equal = club->Rows(QStringLiteral(R"(
        SELECT 'Ørn' = 'ØRN' COLLATE UNOCASE, 'abc' = 'ABC' COLLATE UNOCASE,
               'abc' = 'abd' COLLATE UNOCASE, 'Élan' = 'élan' COLLATE UNOCASE,
               uprefix('Élan', 'él'), uprefix('Sea', 'sea'), uprefix('a_b', 'a%'))"));
    const int expected[] = {1, 1, 0, 1, 1, 1, 0};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(equal(c, 0).toInt(), expected[c]) << c;

    // The plain text as second key settles ties: Alpha precedes alpha because capitals have lower
    // codes.
    const RecordTable sorted = club->Rows(QStringLiteral(R"(
        SELECT x FROM (SELECT 'beta' AS x UNION ALL SELECT 'Alpha' UNION ALL SELECT 'ørn'
                       UNION ALL SELECT 'ALPHA2' UNION ALL SELECT 'Øra' UNION ALL SELECT 'b'
                       UNION ALL SELECT 'alpha')
        ORDER BY x COLLATE UNOCASE, x)"));
    QStringList order;
    for (int r = 0; r < sorted.Rows(); ++r)
        order << sorted(0, r).toString();
    EXPECT_EQ(order, QStringList({"Alpha", "alpha", "ALPHA2", "b", "beta", "Øra", "ørn"}));
}
