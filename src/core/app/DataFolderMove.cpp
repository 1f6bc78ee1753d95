// Moving the data folder: deciding each file, writing the copies together, then merging or opening what was asked.
#include "core/app/DataFolderMove.h"

#include "core/exporting/ExportFileSet.h"
#include "core/platform/AppFolders.h"
#include "core/platform/AtomicFileWriter.h"
#include "core/platform/FileError.h"
#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"

namespace {

// Never committed: the writer's temporary file is the whole test and goes
// again when the writer does.
constexpr const char* kProbeName = ".savorbridge-write-test";

} // namespace

DataFolderMove::DataFolderMove(std::vector<DataFile> files, AskDataExists ask, UserPrompts& prompts)
    : m_files(std::move(files)), m_ask(std::move(ask)), m_prompts(prompts) {}

bool DataFolderMove::SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) {
        return true;
    }
    const auto normal = [](const std::filesystem::path& path) {
        std::filesystem::path clean = path.lexically_normal();
        return clean.has_filename() ? clean : clean.parent_path();
    };
    return normal(a) == normal(b);
}

bool DataFolderMove::Usable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path existing = std::filesystem::absolute(folder, error);
    while (!existing.empty() && !std::filesystem::exists(existing, error)) {
        if (existing == existing.parent_path()) {
            return false;
        }
        existing = existing.parent_path();
    }
    return std::filesystem::is_directory(existing, error) && CanWriteTo(existing);
}

bool DataFolderMove::MoveTo(const std::filesystem::path& folder) {
    if (!AppFolders::EnsureFolder(folder)) {
        m_prompts.Message(FormatMessage(kCannotCreate, {folder.string()}), PromptIcon::Error);
        return false;
    }
    if (!CanWriteTo(folder)) {
        m_prompts.Message(FormatMessage(kNotWritable, {folder.string()}), PromptIcon::Error);
        return false;
    }
    if (!RefuseForeignEntries(folder)) {
        return false;
    }
    const std::vector<Plan> plans = Decide(folder);
    if (!WriteCopies(plans)) {
        return false;
    }
    TakeOver(plans);
    return true;
}

bool DataFolderMove::CanWriteTo(const std::filesystem::path& folder) {
    try {
        AtomicFileWriter probe(folder / kProbeName);
        probe.Append("probe");
        probe.Finish();
    } catch (const FileError&) {
        return false;
    }
    return true;
}

// A folder (or anything but a file) in a data file's place can be neither
// read, merged nor replaced: the move stops before it asks any question.
bool DataFolderMove::RefuseForeignEntries(const std::filesystem::path& folder) {
    for (const DataFile& file : m_files) {
        const std::filesystem::path target = folder / file.fileName;
        std::error_code error;
        if (std::filesystem::exists(target, error) && !std::filesystem::is_regular_file(target, error)) {
            m_prompts.Message(FormatMessage(kCannotCopy, {target.string()}), PromptIcon::Error);
            return false;
        }
    }
    return true;
}

std::vector<DataFolderMove::Plan> DataFolderMove::Decide(const std::filesystem::path& folder) const {
    std::vector<Plan> plans;
    for (const DataFile& file : m_files) {
        const std::filesystem::path target = folder / file.fileName;
        plans.push_back({&file, target, Decide(file, target)});
    }
    return plans;
}

// A file already at the new place is opened without a question when there is
// no current data to lose; otherwise the user chooses.
DataFolderMove::Step DataFolderMove::Decide(const DataFile& file, const std::filesystem::path& target) const {
    std::error_code error;
    if (!std::filesystem::exists(target, error)) {
        return Step::Write;
    }
    if (!file.hasData()) {
        return Step::Open;
    }
    switch (m_ask(target, file.label)) {
    case Answer::Merge:
        return Step::Merge;
    case Answer::Overwrite:
        return Step::Write;
    case Answer::Open:
        return Step::Open;
    }
    return Step::Merge;
}

bool DataFolderMove::WriteCopies(const std::vector<Plan>& plans) {
    ExportFileSet copies;
    for (const Plan& plan : plans) {
        if (plan.step == Step::Write) {
            copies.Add(plan.target, plan.file->bytes());
        }
    }
    try {
        copies.Commit();
    } catch (const FileError& error) {
        m_prompts.Message(FormatMessage(kCannotCopy, {error.Path().string()}), PromptIcon::Error);
        return false;
    }
    return true;
}

// Merging and opening change the data in memory, so they wait until every
// copy is in place: a failed copy must leave the data as the user had it.
void DataFolderMove::TakeOver(const std::vector<Plan>& plans) {
    for (const Plan& plan : plans) {
        if (plan.step == Step::Merge) {
            plan.file->merge(plan.target);
        } else if (plan.step == Step::Open) {
            plan.file->open(plan.target);
        }
    }
}
