// The help ids the program asks for, and the fixed pages of the help file.
#pragma once

#include <array>
#include <string_view>

// The help ids the program asks for. A dialog's topic is its template id
// above kDialogBase; the rest are fixed topics of the frame and start-up.
class HelpTopics {
public:
    static constexpr std::string_view kFileName = "Savorbridge.chm";
    static constexpr std::string_view kContentsPage = "contents_000.html";
    static constexpr std::string_view kNoTopicPage = "notopic.htm";

    static constexpr int kDialogBase = 131072;
    // The main window's own id, which the frame turns into the calculator's.
    static constexpr int kMainWindow = kDialogBase + 128;
    static constexpr int kUnitCalculator = kDialogBase + 1000;

    static constexpr int kAbbreviations = 4097;
    static constexpr int kUnitsPerPound = 4098;
    static constexpr int kSeasonings = 4099;
    static constexpr int kSubstitutions = 4100;
    static constexpr int kKeyboard = 4101;
    static constexpr int kFirstRun = 4102;
    static constexpr int kUsingHelp = 4103;
    static constexpr int kWebTab = 4104;
    static constexpr int kDisplayTab = 4105;
    static constexpr int kInventoryTab = 4106;

    static constexpr std::array<int, 11> kFixed = {kAbbreviations, kUnitsPerPound, kSeasonings,    kSubstitutions,
                                                   kKeyboard,      kFirstRun,      kUsingHelp,     kWebTab,
                                                   kDisplayTab,    kInventoryTab,  kUnitCalculator};

    static constexpr int ForTemplate(int templateId) { return kDialogBase + templateId; }
    // The id a help request shows: the main window's stands for the calculator's.
    static constexpr int ForRequest(int id) { return id == kMainWindow ? kUnitCalculator : id; }
};
