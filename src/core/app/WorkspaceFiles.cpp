// The workspace's kinds of file by extension, and what it tells the user about a file it cannot use.
#include "core/app/WorkspaceFiles.h"

#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"

#include <algorithm>
#include <cctype>

namespace {

bool HasExtension(const std::filesystem::path& path, const char* extension) {
    std::string found = path.extension().string();
    std::transform(found.begin(), found.end(), found.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return found == extension;
}

} // namespace

bool WorkspaceFiles::IsBookFile(const std::filesystem::path& path) {
    return HasExtension(path, kBookExtension);
}

bool WorkspaceFiles::IsHandheldFile(const std::filesystem::path& path) {
    return HasExtension(path, kHandheldExtension);
}

void WorkspaceFiles::ReportError(const std::string& text, const std::filesystem::path& path) {
    m_prompts.Message(FormatMessage(text, {path.string()}), PromptIcon::Error);
}

void WorkspaceFiles::Warn(const std::string& text) {
    m_prompts.Message(text, PromptIcon::Warning);
}
