// Which help topic a chosen tab opens, and the profile's note of the tabs already opened once.
#include "core/help/TabHelp.h"

#include "core/help/HelpTopics.h"
#include "core/platform/Profile.h"
#include "core/settings/CSettings.h"

namespace {

std::optional<int> FirstOpen(const char* key, int topic, bool paneShown, Profile& profile) {
    if (!paneShown && profile.GetInt(CSettings::kSection, key, 1) == 0) {
        return std::nullopt;
    }
    profile.WriteInt(CSettings::kSection, key, 0);
    return topic;
}

} // namespace

std::optional<int> TabHelp::TopicOnSelect(int tab, bool paneShown, Profile& profile) {
    switch (tab) {
    case kInventory:
        return FirstOpen("FirstOpenInventory", HelpTopics::kInventoryTab, paneShown, profile);
    case kWeb:
        return FirstOpen("FirstOpenWeb", HelpTopics::kWebTab, paneShown, profile);
    case kDisplay:
        return paneShown ? std::optional<int>(HelpTopics::kDisplayTab) : std::nullopt;
    default:
        return std::nullopt;
    }
}
