// The Palm install command: finding the handheld application in the program folder.
#pragma once

#include <filesystem>
#include <optional>

// The Palm install command: the handheld application ships in the "Palm"
// folder of the program folder, or beside the program in older layouts.
class PalmInstaller {
public:
    // The message shown when the handheld application is not there.
    static constexpr int kPrcMissingMessage = 583;

    // "Palm/Savorbridge.prc" below the program folder, else "Savorbridge.prc"
    // in it; nothing when neither is a file.
    static std::optional<std::filesystem::path> FindPrc(const std::filesystem::path& programFolder);
};
