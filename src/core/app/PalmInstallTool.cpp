// Finding the Palm install tool, asking the user for it when it is missing, and handing it databases.
#include "core/app/PalmInstallTool.h"

#include "core/platform/MessageText.h"
#include "core/platform/Profile.h"
#include "core/platform/ProgramStarter.h"
#include "core/platform/UserPrompts.h"

#include <system_error>

namespace {

// The settings section that holds the install tool's path.
constexpr const char* kSection = "SettingsV4";

// An empty path is refused before the file system is asked.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Any one execute bit is enough; a status that cannot be read counts as not executable.
bool IsExecutable(const std::filesystem::path& path) {
    std::error_code error;
    const auto permissions = std::filesystem::status(path, error).permissions();
    using std::filesystem::perms;
    return !error && (permissions & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

} // namespace

// FindTool may ask the user, so this can show dialogs before anything starts.
bool PalmInstallTool::RunInstallTool(const std::vector<std::filesystem::path>& files) {
    if (!FindTool()) {
        return false;
    }
    std::vector<std::string> arguments;
    for (const std::filesystem::path& file : files) {
        arguments.push_back(file.string());
    }
    if (!m_starter.StartDetached(m_toolPath, arguments)) {
        m_prompts.Message(FormatMessage(kCannotStart, {m_toolPath.string()}), PromptIcon::Error);
        return false;
    }
    return true;
}

bool PalmInstallTool::FindTool() {
    // A path already found this run is used without reading the settings again.
    if (IsFile(m_toolPath)) {
        return true;
    }
    // The current path is the default, so a missing key leaves it unchanged.
    m_toolPath = m_profile.GetString(kSection, kPathKey, m_toolPath.string());
    return IsFile(m_toolPath) || AskForTool();
}

// A file that cannot be started is refused here rather than failing later
// with the databases already handed over.
bool PalmInstallTool::AskForTool() {
    m_prompts.Message(kNotFound, PromptIcon::Error);
    // The dialog opens in the folder of the last path tried, or with no start folder when none was
    // known.
    const std::filesystem::path start = m_toolPath.empty() ? std::filesystem::path() : m_toolPath.parent_path();
    const auto chosen = m_prompts.ChooseFilesToOpen("Palm Install Tool", {kFilter}, start, false);
    if (chosen.empty()) {
        return false;
    }
    if (!IsExecutable(chosen.front())) {
        m_prompts.Message(FormatMessage(kNotExecutable, {chosen.front().string()}), PromptIcon::Error);
        return false;
    }
    m_toolPath = chosen.front();
    // The choice is saved only after it passed the execute check, so a refused file is never
    // stored.
    m_profile.WriteString(kSection, kPathKey, m_toolPath.string());
    return true;
}
