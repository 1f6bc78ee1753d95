// Staging an export's files beside their targets and renaming them into place once all are complete.
#include "core/exporting/ExportFileSet.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/AtomicFileWriter.h"
#include "core/platform/FileError.h"

#include <memory>

void ExportFileSet::Add(std::filesystem::path target, std::string bytes) {
    m_targets.push_back(std::move(target));
    m_contents.push_back(std::move(bytes));
}

void ExportFileSet::AddCopy(std::filesystem::path source, std::filesystem::path target) {
    m_copies.push_back({std::move(source), std::move(target)});
}

namespace {

// A folder in a file's place is the one thing that would refuse the rename
// once every file is complete, so it is caught before any file is replaced.
void RefuseFolder(const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) {
        throw FileError(target, "Cannot write \"" + target.string() + "\": a folder has that name");
    }
}

} // namespace

void ExportFileSet::Commit() const {
    std::vector<std::unique_ptr<AtomicFileWriter>> staged;
    staged.reserve(m_targets.size());
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        RefuseFolder(m_targets[i]);
        staged.push_back(std::make_unique<AtomicFileWriter>(m_targets[i]));
        staged.back()->Append(m_contents[i]);
        staged.back()->Finish();
    }
    for (const auto& writer : staged) {
        writer->Commit();
    }
    for (const auto& copy : m_copies) {
        CopyQuietly(copy);
    }
}

// A picture or icon that cannot be copied costs the page its image, not the
// export: the pages refer only to copies that were there to make.
void ExportFileSet::CopyQuietly(const Copy& copy) const {
    try {
        AtomicFile::Write(copy.target, AtomicFile::Read(copy.source));
    } catch (const FileError&) {
        return;
    }
}
