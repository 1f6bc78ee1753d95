// Tests of the recent books: newest first, each once, at most four, and kept in the profile.
#include "core/app/RecentBooks.h"

#include "support/MemoryProfile.h"

#include <gtest/gtest.h>

using Paths = std::vector<std::filesystem::path>;

TEST(RecentBooks, NewestFirstEachOnceAtMostFour) {
    RecentBooks recent;
    // After a, b, c the list is c, b, a. Adding a again moves it to the front (a, c, b). Then d
    // gives d, a, c, b, and e pushes b off the fourth place. The empty path is ignored.
    for (const char* path : {"/a.rcp", "/b.rcp", "/c.rcp", "/a.rcp", "/d.rcp", "/e.rcp", ""}) {
        recent.Add(path);
    }
    EXPECT_EQ(recent.Paths(), (Paths{"/e.rcp", "/d.rcp", "/a.rcp", "/c.rcp"}));
    recent.Remove("/a.rcp");
    EXPECT_EQ(recent.Paths(), (Paths{"/e.rcp", "/d.rcp", "/c.rcp"}));
}

TEST(RecentBooks, SurviveTheProfileAndAHandEditedOne) {
    MemoryProfile profile;
    RecentBooks saved;
    saved.Add("/old.rcp");
    saved.Add("/new.rcp");
    saved.Save(profile);
    RecentBooks loaded;
    loaded.Load(profile);
    EXPECT_EQ(loaded.Paths(), (Paths{"/new.rcp", "/old.rcp"}));

    // For hand-edited entries, the blank File2 and the repeated /x.rcp are dropped. Load replaces
    // the paths read earlier rather than appending to them.
    profile.WriteString(RecentBooks::kSection, "File1", "/x.rcp");
    profile.WriteString(RecentBooks::kSection, "File2", "");
    profile.WriteString(RecentBooks::kSection, "File3", "/x.rcp");
    loaded.Load(profile);
    EXPECT_EQ(loaded.Paths(), (Paths{"/x.rcp"}));
}
