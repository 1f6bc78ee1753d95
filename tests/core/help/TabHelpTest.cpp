// The topics the main window's tabs open with: once for inventory and web, always while the pane is open.
#include "core/help/TabHelp.h"

#include "core/help/HelpTopics.h"
#include "support/MemoryProfile.h"

#include <gtest/gtest.h>

// With the pane closed, the first select of a tab returns its topic and writes 0 under the tab's
// key, and the next closed select returns nothing. With the pane open, the topic comes back
// regardless of the key.
TEST(TabHelp, InventoryAndWebOpenTheirTopicTheFirstTimeOnly) {
    struct Case {
        int tab;
        const char* key;
        int topic;
    };
    const Case cases[] = {{TabHelp::kInventory, "FirstOpenInventory", HelpTopics::kInventoryTab},
                          {TabHelp::kWeb, "FirstOpenWeb", HelpTopics::kWebTab}};
    for (const Case& c : cases) {
        // A fresh profile each round, so one tab's stored key cannot hide the other tab's first
        // open.
        MemoryProfile profile;
        EXPECT_EQ(TabHelp::TopicOnSelect(c.tab, false, profile), c.topic) << c.key;
        // Because GetInt is given a default of 1, a 0 can only have been written by TopicOnSelect.
        EXPECT_EQ(profile.GetInt("SettingsV4", c.key, 1), 0) << c.key;
        EXPECT_FALSE(TabHelp::TopicOnSelect(c.tab, false, profile)) << c.key;
        EXPECT_EQ(TabHelp::TopicOnSelect(c.tab, true, profile), c.topic) << c.key;
    }
}

TEST(TabHelp, TheDisplayOpensItsTopicOnlyWhileThePaneIsOpen) {
    MemoryProfile profile;
    EXPECT_FALSE(TabHelp::TopicOnSelect(TabHelp::kDisplay, false, profile));
    EXPECT_EQ(TabHelp::TopicOnSelect(TabHelp::kDisplay, true, profile), HelpTopics::kDisplayTab);
    // The display tab keeps no first-open flag and never writes to the profile.
    EXPECT_TRUE(profile.Values().empty());
}

TEST(HelpTopics, TheMainWindowsIdStandsForTheCalculatorsTopic) {
    // ForRequest maps 131200 to 132072; a template id goes through ForTemplate before ForRequest.
    EXPECT_EQ(HelpTopics::ForRequest(131200), 132072);
    EXPECT_EQ(HelpTopics::ForRequest(HelpTopics::ForTemplate(659)), 131731);
}
