// The workspace's kinds of file by extension, and what it tells the user about a file it cannot use.
#pragma once

#include <filesystem>
#include <string>

class UserPrompts;

class WorkspaceFiles {
public:
    static constexpr const char* kBookExtension = ".rcp";
    static constexpr const char* kHandheldExtension = ".pdb";
    static constexpr const char* kCannotOpen = "The file '%s' could not be opened.";
    static constexpr const char* kCannotWrite = "The file '%s' could not be written.\nThe previous copy was kept.";

    explicit WorkspaceFiles(UserPrompts& prompts) : m_prompts(prompts) {}

    // Extensions are compared ignoring case: the file dialogs hand them over as the user typed them.
    static bool IsBookFile(const std::filesystem::path& path);
    static bool IsHandheldFile(const std::filesystem::path& path);

    // An error message about the file, its name in the text's "%s" place.
    void ReportError(const std::string& text, const std::filesystem::path& path);
    void Warn(const std::string& text);

private:
    UserPrompts& m_prompts;
};
