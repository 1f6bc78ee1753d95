// Tests of the change counters kept between handheld synchronisations.
#include "core/model/SyncPair.h"

#include <gtest/gtest.h>

// Touch raises current only while it equals synchronised. Two Touch calls from the start leave
// current at 1, and once MarkSynchronised has set synchronised to 1, the next Touch gives 2. A
// second MarkSynchronised with no new edit returns false.
TEST(SyncPair, CountsAnyNumberOfEditsBetweenSynchronisationsOnce) {
    SyncPair pair;
    pair.Touch();
    pair.Touch();
    EXPECT_EQ(pair.current, 1u);
    EXPECT_TRUE(pair.MarkSynchronised());
    EXPECT_FALSE(pair.MarkSynchronised());
    pair.Touch();
    EXPECT_EQ(pair.current, 2u);
    EXPECT_EQ(pair.synchronised, 1u);
}

TEST(SyncPair, SettlesOnTheLargerCounter) {
    // Settle lifts both counters to the larger one, 5 here, and returns false once they already
    // agree.
    SyncPair pair{5, 3};
    EXPECT_TRUE(pair.Settle());
    EXPECT_EQ(pair.current, 5u);
    EXPECT_EQ(pair.synchronised, 5u);
    EXPECT_FALSE(pair.Settle());
}

TEST(SyncPair, ComparesWithThePeersCounter) {
    struct Case {
        SyncPair pair;
        std::uint32_t peer;
        SyncPair::Comparison expected;
    };
    // {4,3} against peer 3 means only this side moved past the synchronised 3, and {3,3} against 4
    // means only the peer moved. {4,3} against 5 means both moved, and a peer count below
    // synchronised, 2, still counts as unchanged.
    const Case cases[] = {
        {{3, 3}, 3, SyncPair::Unchanged},     {{4, 3}, 3, SyncPair::ChangedHere}, {{3, 3}, 4, SyncPair::ChangedOnPeer},
        {{4, 3}, 5, SyncPair::ChangedOnBoth}, {{3, 3}, 2, SyncPair::Unchanged},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pair.Compare(c.peer), c.expected) << c.pair.current << ' ' << c.pair.synchronised << ' ' << c.peer;
    }
}
