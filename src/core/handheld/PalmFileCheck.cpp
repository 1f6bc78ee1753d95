// Checking a Palm database's type, creator and version before an import, with the user told why one is refused.
#include "core/handheld/PalmFileCheck.h"

#include "core/handheld/PalmDatabase.h"
#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"

#include <array>
#include <string>

namespace {

struct Expected {
    const char* type;
    const char* label;
    std::uint16_t version;
    // Books and menus accept every version from 3 on; the lists' layout
    // changed with each version, so only 3 is read.
    bool newerAccepted;
};

constexpr std::array<Expected, 4> kExpected = {{
    {"SBBK", "recipe book", 3, true},
    {"SBMU", "menu data", 3, true},
    {"SBSL", "shopping list", 3, false},
    {"SBIN", "inventory", 3, false},
}};

} // namespace

bool PalmFileCheck::CheckPalmFile(const std::filesystem::path& path, DataKind kind, UserPrompts& prompts) {
    const Expected& expected = kExpected.at(static_cast<std::size_t>(kind));
    const std::string name = path.string();
    auto refuse = [&](const std::string& text) {
        prompts.Message(text, PromptIcon::Error);
        return false;
    };
    PalmDatabase header;
    try {
        header = PalmDatabase::LoadHeader(path);
    } catch (const NotAPalmDatabaseError&) {
        return refuse(FormatMessage(kWrongType, {name, expected.label}));
    } catch (const FileError&) {
        return refuse(FormatMessage(kCannotOpen, {name}));
    }
    if (header.type != expected.type) {
        return refuse(FormatMessage(kWrongType, {name, expected.label}));
    }
    if (header.creator != PalmDatabase::kCreator) {
        return refuse(FormatMessage(kWrongCreator, {name}));
    }
    const bool versionFits =
        expected.newerAccepted ? header.version >= expected.version : header.version == expected.version;
    if (!versionFits) {
        return refuse(FormatMessage(kWrongVersion, {name}));
    }
    return true;
}
