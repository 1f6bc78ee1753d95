// The help topic a tab of the main window opens with when it is chosen.
#pragma once

#include <optional>

class Profile;

// The help topic a tab of the main window opens with when it is chosen while
// help shows in the window: the inventory and web tabs the first time they
// are opened, and every tab while the help pane is open.
class TabHelp {
public:
    enum Tab { kDisplay = 0, kInventory = 1, kWeb = 2 };

    // The topic to show for the tab; notes in the profile that the tab has
    // had its first topic.
    static std::optional<int> TopicOnSelect(int tab, bool paneShown, Profile& profile);
};
