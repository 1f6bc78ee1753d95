// Scripted answers to the program's questions, recorded as they are asked.
#include "support/ScriptedPrompts.h"

// Records the question before answering, so unscripted questions also show up in Questions and
// Texts.
PromptAnswer ScriptedPrompts::Ask(std::string_view text, PromptButtons buttons, PromptIcon icon) {
    m_asked.push_back({std::string(text), buttons, icon, {}});
    if (m_answers.empty()) {
        // A plain Ok message is acknowledged; any other button set is cancelled.
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    // Queued answers are used in order, one per question, shared by Ask and AskCarefully.
    const PromptAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

PromptAnswer ScriptedPrompts::AskCarefully(std::string_view text, PromptButtons buttons, PromptIcon icon,
                                           const PromptLabels& labels) {
    const PromptAnswer answer = Ask(text, buttons, icon);
    // Ask has just appended the record, so the labels go onto that last entry.
    m_asked.back().labels = labels;
    return answer;
}

// Each chooser call takes one queued list; an empty queue answers as if the dialog were cancelled.
std::vector<std::filesystem::path> ScriptedPrompts::NextFiles() {
    if (m_files.empty()) {
        return {};
    }
    auto files = std::move(m_files.front());
    m_files.pop_front();
    return files;
}

std::vector<std::filesystem::path> ScriptedPrompts::ChooseFilesToOpen(std::string_view, const FileFilter&,
                                                                      const std::filesystem::path&, bool) {
    return NextFiles();
}

std::optional<std::filesystem::path> ScriptedPrompts::ChooseFileToSave(std::string_view, const FileFilter&,
                                                                       const std::filesystem::path&) {
    // Only the first path is used; an empty queued list gives none.
    auto files = NextFiles();
    if (files.empty()) {
        return std::nullopt;
    }
    return files.front();
}

std::optional<std::filesystem::path> ScriptedPrompts::ChooseFolder(std::string_view, const std::filesystem::path&) {
    // Folders come from the same queue as files, so lists must be queued in the order the choosers
    // are called.
    auto files = NextFiles();
    if (files.empty()) {
        return std::nullopt;
    }
    return files.front();
}

std::vector<std::string> ScriptedPrompts::Texts() const {
    std::vector<std::string> texts;
    for (const auto& asked : m_asked) {
        texts.push_back(asked.text);
    }
    return texts;
}
