// The compiled help file opened read-only through chmlib: its internal streams and its pages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct chmFile;

// The compiled help file, opened read-only through chmlib. Paths inside it
// start with a slash ("/#IVB", "/recipes.htm"). The file may be damaged or
// not a help file at all: what cannot be read comes back as none.
class ChmArchive {
public:
    // The largest object read whole; the help file's pages are a few kilobytes,
    // and a length read from a damaged directory must not decide an allocation.
    static constexpr std::uint64_t kMaxObjectSize = 16U * 1024U * 1024U;

    // None when the file is missing or not a help file.
    static std::unique_ptr<ChmArchive> Open(const std::filesystem::path& file);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    bool Contains(const std::string& path) const;
    // The whole object; none when it is missing, larger than the limit, or
    // cannot be read to its stated length.
    std::optional<std::string> Read(const std::string& path) const;

    // The path of the page a help id opens: the id table's topic when it
    // names a page of the file, otherwise "notopic.htm".
    std::string TopicPathFor(std::uint32_t helpId) const;

private:
    explicit ChmArchive(chmFile* file) : m_file(file) {}
    std::optional<std::string> NamedTopic(std::uint32_t helpId) const;

    chmFile* m_file;
};
