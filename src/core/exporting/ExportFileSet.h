// The files of one export, written together so that a failure leaves none of them half-written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The files of one export. Every file is first written in full beside its
// target; only when all of them are complete are they renamed into place, so
// a full disk or a read-only folder leaves the folder as it was. Files of an
// older export that this one does not write are left alone.
class ExportFileSet {
public:
    void Add(std::filesystem::path target, std::string bytes);
    // A copy that may fail without failing the export (icons, pictures).
    void AddCopy(std::filesystem::path source, std::filesystem::path target);

    // Throws FileError naming the file that could not be written; then no
    // file of the set has been replaced.
    void Commit() const;

    const std::vector<std::filesystem::path>& Targets() const { return m_targets; }

private:
    struct Copy {
        std::filesystem::path source;
        std::filesystem::path target;
    };

    void CopyQuietly(const Copy& copy) const;

    std::vector<std::filesystem::path> m_targets;
    std::vector<std::string> m_contents;
    std::vector<Copy> m_copies;
};
