// savorbridge-cli: messages of the core written to the error stream, questions answered safely.
#include "cli/CliPrompts.h"

#include <ostream>
#include <string>

PromptAnswer CliPrompts::Ask(std::string_view text, PromptButtons buttons, PromptIcon /*icon*/) {
    std::string line(text);
    // Newlines become spaces, so each message is one line on the error stream.
    for (char& ch : line) {
        if (ch == '\n') {
            ch = ' ';
        }
    }
    m_err << "savorbridge-cli " << m_command << ": " << line << '\n';
    // An Ok-only prompt gets Ok, Yes/No gets No, and every other set of buttons gets Cancel.
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

std::vector<std::filesystem::path> CliPrompts::ChooseFilesToOpen(std::string_view, const FileFilter&,
                                                                 const std::filesystem::path&, bool) {
    // Every file and folder question answers that nothing was chosen: an empty list here, nullopt
    // in the two below.
    return {};
}

std::optional<std::filesystem::path> CliPrompts::ChooseFileToSave(std::string_view, const FileFilter&,
                                                                  const std::filesystem::path&) {
    return std::nullopt;
}

std::optional<std::filesystem::path> CliPrompts::ChooseFolder(std::string_view, const std::filesystem::path&) {
    return std::nullopt;
}
