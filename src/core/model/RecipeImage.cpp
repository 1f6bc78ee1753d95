// Storing a picture's file in the archive in chunks, and extracting it again to a new file.
#include "core/model/RecipeImage.h"

#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The longest extension taken from a file, its dot included.
constexpr std::size_t kMaxExtension = 16;
constexpr int kCreateAttempts = 100;

// Taken from the last dot of the whole path, so "a.b/photo" gives ".b/photo", which SafeExtension
// refuses on loading; a path with no dot gives an empty extension.
std::string ExtensionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

// The extension comes from the file, so it must not be able to name another
// folder or a hidden file: only a dot and letters or digits are taken.
std::string SafeExtension(std::string_view header) {
    // A header "1 .png" gives ".png"; a header "0 " is too short and gives none.
    const std::string_view extension = header.size() > 2 ? header.substr(2) : std::string_view();
    const bool safe = extension.size() >= 2 && extension.size() <= kMaxExtension && extension.front() == '.' &&
                      std::all_of(extension.begin() + 1, extension.end(),
                                  [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; });
    return safe ? std::string(extension) : std::string();
}

// A header without a leading number reads as 0, so its picture is not shown.
bool LeadingNumberIsNonZero(std::string_view header) {
    int value = 0;
    std::from_chars(header.data(), header.data() + header.size(), value);
    return value != 0;
}

// A new file named "img…<extension>" that did not exist before.
std::pair<FileHandle, std::filesystem::path> CreateUniqueFile(const std::filesystem::path& folder,
                                                              const std::string& extension) {
    // Seeded once per run and shared by every call.
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "img%08x", static_cast<unsigned>(random()));
        const std::filesystem::path path = folder / (name + extension);
        // Mode "x" fails when the name already exists, so an existing file is never overwritten; a
        // clash just tries another random name.
        FileHandle file(std::fopen(path.c_str(), "wbx"), &std::fclose);
        if (file != nullptr) {
            return {std::move(file), path};
        }
    }
    // Every attempt failed: a null handle and an empty path.
    return {FileHandle(nullptr, &std::fclose), std::filesystem::path()};
}

void WriteChunks(ArchiveWriter& archive, std::FILE* file) {
    char chunk[RecipeImage::kChunkSize];
    std::size_t got = 0;
    // A null file writes no chunk, only the closing 0, and Load then returns nothing; a file
    // smaller than one chunk gives its length, its bytes, then 0.
    while (file != nullptr && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        archive.WriteShort(static_cast<std::int16_t>(got));
        archive.WriteRaw(std::string_view(chunk, got));
    }
    archive.WriteShort(0);
}

} // namespace

RecipeImage::RecipeImage(std::string path, bool shown, bool temporary)
    : m_path(std::move(path)), m_shown(shown), m_temporary(temporary) {}

RecipeImage::RecipeImage(RecipeImage&& other) noexcept
    : m_path(std::move(other.m_path)), m_shown(other.m_shown), m_temporary(other.m_temporary) {
    // Only one object may remove the file, so the source gives up its claim to it.
    other.m_temporary = false;
}

RecipeImage& RecipeImage::operator=(RecipeImage&& other) noexcept {
    if (this != &other) {
        // The file this object owned is removed before it takes over the other's.
        RemoveTemporaryFile();
        m_path = std::move(other.m_path);
        m_shown = other.m_shown;
        m_temporary = other.m_temporary;
        other.m_temporary = false;
    }
    return *this;
}

RecipeImage::~RecipeImage() {
    RemoveTemporaryFile();
}

// A file that is already gone is fine: the user or the system cleaned up.
void RecipeImage::RemoveTemporaryFile() noexcept {
    if (m_temporary) {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
}

void RecipeImage::Store(ArchiveWriter& archive) const {
    // The header is "1 " or "0 " for shown, then the path's extension; Load takes both back from
    // it.
    archive.WriteString((m_shown ? "1 " : "0 ") + ExtensionOf(m_path));
    FileHandle file(std::fopen(m_path.c_str(), "rb"), &std::fclose);
    WriteChunks(archive, file.get());
}

std::optional<RecipeImage> RecipeImage::Load(ArchiveReader& archive, const std::filesystem::path& folder) {
    const std::string header = archive.ReadString();
    std::int16_t length = archive.ReadShort();
    // A first length of zero means no picture was stored.
    if (length <= 0) {
        return std::nullopt;
    }
    auto [file, path] = CreateUniqueFile(folder, SafeExtension(header));
    std::optional<RecipeImage> image;
    // Without a file the chunks below are still read, so the archive stays in step for whatever
    // follows the picture.
    if (file != nullptr) {
        image.emplace(path.string(), LeadingNumberIsNonZero(header), true);
    }
    std::string chunk;
    while (length > 0) {
        chunk.clear();
        archive.ReadRaw(static_cast<std::uint64_t>(length), chunk);
        if (file != nullptr) {
            std::fwrite(chunk.data(), 1, chunk.size(), file.get());
        }
        length = archive.ReadShort();
    }
    return image;
}

std::optional<RecipeImage> RecipeImage::FromBytes(std::string_view bytes, const std::string& extension,
                                                  const std::filesystem::path& folder) {
    auto [file, path] = CreateUniqueFile(folder, extension);
    if (file == nullptr) {
        return std::nullopt;
    }
    // Made before writing, so on a failed write returning discards it and its destructor removes
    // the partly written file.
    RecipeImage image(path.string(), true, true);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
        return std::nullopt;
    }
    return image;
}

std::filesystem::path RecipeImage::TemporaryFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    // An empty path when the system gives no temporary folder.
    return error ? std::filesystem::path() : folder;
}
