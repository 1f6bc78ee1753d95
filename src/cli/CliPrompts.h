// savorbridge-cli: the core's questions and messages answered on the command line.
#pragma once

#include "core/platform/UserPrompts.h"

#include <iosfwd>

// What the core would tell the user in a window goes to the error stream; a
// question gets the safe answer (No, or Cancel where offered), as a script
// cannot be asked.
class CliPrompts : public UserPrompts {
public:
    CliPrompts(std::ostream& err, const char* command) : m_err(err), m_command(command) {}

    PromptAnswer Ask(std::string_view text, PromptButtons buttons, PromptIcon icon) override;
    std::vector<std::filesystem::path> ChooseFilesToOpen(std::string_view title, const FileFilter& filter,
                                                         const std::filesystem::path& folder, bool allowMany) override;
    std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title, const FileFilter& filter,
                                                          const std::filesystem::path& suggested) override;
    std::optional<std::filesystem::path> ChooseFolder(std::string_view title,
                                                      const std::filesystem::path& start) override;

private:
    std::ostream& m_err;
    const char* m_command;
};
