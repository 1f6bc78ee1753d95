// The Qt adapter of the user prompts: message boxes and file dialogs over the active window.
#pragma once

#include "core/platform/UserPrompts.h"

class QWidget;

// The user's answers through message boxes and file dialogs, parented to the
// program's active window. The dialogs open where the user last was.
class QtUserPrompts : public UserPrompts {
public:
    PromptAnswer Ask(std::string_view text, PromptButtons buttons, PromptIcon icon) override;
    PromptAnswer AskCarefully(std::string_view text, PromptButtons buttons, PromptIcon icon,
                              const PromptLabels& labels) override;
    std::vector<std::filesystem::path> ChooseFilesToOpen(std::string_view title, const FileFilter& filter,
                                                         const std::filesystem::path& folder, bool allowMany) override;
    std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title, const FileFilter& filter,
                                                          const std::filesystem::path& suggested) override;
    std::optional<std::filesystem::path> ChooseFolder(std::string_view title,
                                                      const std::filesystem::path& start) override;

    // Where a file dialog opens: a full path as given; a bare name or nothing
    // in the folder last used, or the documents folder the first time.
    std::filesystem::path StartPath(const std::filesystem::path& given) const;
    // The folder of a chosen file becomes the next dialog's start.
    void Remember(const std::filesystem::path& chosen);

private:
    std::filesystem::path m_lastFolder;
};
