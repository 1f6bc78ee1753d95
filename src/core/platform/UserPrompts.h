// Everything the core asks the user: questions, messages and file and folder choices.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// A file-dialog filter in the classic "Recipe Files (*.rcp)" form, several
// joined with ";;".
struct FileFilter {
    std::string text;
};

// What the buttons of a question say when a plain Yes or No would not tell
// the user what happens; an empty text keeps the usual word.
struct PromptLabels {
    std::string yes;
    std::string no;
    std::string cancel;
};

// Everything the core needs to ask the user. The program answers through real
// dialogs; tests answer through a script.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    virtual PromptAnswer Ask(std::string_view text, PromptButtons buttons, PromptIcon icon) = 0;
    // A question whose answer can lose work: the buttons say what they do and
    // the safe answer (No, or Cancel where offered) is the default, so a
    // stray Enter never destroys anything.
    virtual PromptAnswer AskCarefully(std::string_view text, PromptButtons buttons, PromptIcon icon,
                                      const PromptLabels& /*labels*/) {
        return Ask(text, buttons, icon);
    }
    virtual std::vector<std::filesystem::path> ChooseFilesToOpen(std::string_view title, const FileFilter& filter,
                                                                 const std::filesystem::path& folder,
                                                                 bool allowMany) = 0;
    virtual std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title, const FileFilter& filter,
                                                                  const std::filesystem::path& suggested) = 0;
    virtual std::optional<std::filesystem::path> ChooseFolder(std::string_view title,
                                                              const std::filesystem::path& start) = 0;

    void Message(std::string_view text, PromptIcon icon = PromptIcon::Information) {
        Ask(text, PromptButtons::Ok, icon);
    }
};
