// Reading the help file through chmlib, with its id table looked up through the core's checked reader.
#include "gui/help/ChmArchive.h"

#include "core/help/HelpIdTable.h"
#include "core/help/HelpTopicName.h"
#include "core/help/HelpTopics.h"

#include <chm_lib.h>

std::unique_ptr<ChmArchive> ChmArchive::Open(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload of is_regular_file does not throw, so a missing path, a directory or
    // an unreadable entry all return none before chmlib is asked to open anything.
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    // Only a handle that chm_open returned non-null reaches the private constructor, so m_file is
    // never null; the destructor closes it.
    chmFile* opened = chm_open(file.c_str());
    if (opened == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<ChmArchive>(new ChmArchive(opened));
}

ChmArchive::~ChmArchive() {
    chm_close(m_file);
}

bool ChmArchive::Contains(const std::string& path) const {
    chmUnitInfo unit{};
    return chm_resolve_object(m_file, path.c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::optional<std::string> ChmArchive::Read(const std::string& path) const {
    chmUnitInfo unit{};
    // The stated length is checked against kMaxObjectSize before the string is allocated; a zero
    // length passes.
    if (chm_resolve_object(m_file, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS || unit.length > kMaxObjectSize) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(unit.length), '\0');
    // An object of length zero comes back as an empty string, with no call to chm_retrieve_object.
    if (bytes.empty()) {
        return bytes;
    }
    const LONGINT64 read =
        chm_retrieve_object(m_file, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, unit.length);
    // A short read gives none rather than a partly filled string.
    if (read != static_cast<LONGINT64>(unit.length)) {
        return std::nullopt;
    }
    return bytes;
}

std::string ChmArchive::TopicPathFor(std::uint32_t helpId) const {
    const std::string noTopic = "/" + std::string(HelpTopics::kNoTopicPage);
    return NamedTopic(helpId).value_or(noTopic);
}

std::optional<std::string> ChmArchive::NamedTopic(std::uint32_t helpId) const {
    // Each step needs the one before: no "/#IVB" stream, an unparsable table or an unknown id all
    // end in none.
    const auto ivb = Read("/#IVB");
    const auto table = ivb ? HelpIdTable::Parse(*ivb) : std::nullopt;
    const auto offset = table ? table->Find(helpId) : std::nullopt;
    if (!offset) {
        return std::nullopt;
    }
    const auto strings = Read("/#STRINGS");
    // The offset found in the id table is read as a position inside the "/#STRINGS" stream.
    const auto name = strings ? HelpIdTable::NameAt(*strings, *offset) : std::nullopt;
    if (!name) {
        return std::nullopt;
    }
    // The first candidate path that the archive holds wins, in the order ArchivePaths gives them.
    for (const std::string& path : HelpTopicName::ArchivePaths(*name)) {
        if (Contains(path)) {
            return path;
        }
    }
    return std::nullopt;
}
