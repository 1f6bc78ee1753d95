// Downloading a recipe book from a link of the web pages into a file of its own, asking before replacing one.
#pragma once

#include "core/platform/AtomicFileWriter.h"
#include "core/platform/HttpClient.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UserPrompts;

// Downloads a recipe book that a web page links to. The bytes go into a
// temporary file beside the target, which replaces the target only once the
// last byte is in; a stopped or failed download leaves nothing behind and the
// target as it was. A file already at the target is replaced only when the
// user says so, asked before the first byte is fetched.
class RecipeDownload {
public:
    static constexpr const char* kOverwriteQuestion =
        "A recipe book already exists at \n%s\n\nDo you want to overwrite it?";
    static constexpr const char* kFailure =
        "Download failed: %s\n\nVerify your internet connection is correctly established.";
    static constexpr const char* kProgressText = "Downloading recipe book (Press 'Escape' to cancel)";
    // A server that names no length gets a bar of this many bytes, which
    // starts again from empty each time it fills.
    static constexpr std::uint64_t kEstimatedLength = 51200;

    // A link to a book: the address to fetch, the size the page promises
    // after a last "#" (0 when none), and the file name it ends with.
    struct BookLink {
        std::string address;
        std::uint64_t sizeHint = 0;
        std::string fileName;
    };

    enum class Outcome { Done, Cancelled, NotFound, Failed };
    struct Result {
        Outcome outcome = Outcome::Done;
        // For a failure, what the user is told.
        std::string message;
        std::filesystem::path target;
    };

    // The bar's position and its full range, in bytes.
    using Progress = std::function<void(std::uint64_t position, std::uint64_t range)>;
    using Finished = std::function<void(const Result& result)>;

    RecipeDownload(HttpClient& http, UserPrompts& prompts);
    ~RecipeDownload();
    RecipeDownload(const RecipeDownload&) = delete;
    RecipeDownload& operator=(const RecipeDownload&) = delete;

    // The book a link leads to; none for a link to anything else, or one
    // that names no usable file.
    static std::optional<BookLink> ReadLink(std::string_view address);

    // Where the book goes: the suggested path when nothing is there, else
    // what the user answers (overwrite, another name, or none to cancel).
    std::optional<std::filesystem::path> ChooseTarget(const std::filesystem::path& suggested);

    // Starts fetching into target; finished is called once, on the caller's
    // thread, when the book is in place or the download ended without it.
    void Start(const BookLink& link, const std::filesystem::path& target, Progress progress, Finished finished);
    // Stops a running download; finished reports it cancelled.
    void Cancel();
    bool Running() const { return m_transfer != nullptr; }

private:
    void OnStarted(int status, std::optional<std::uint64_t> length);
    void OnReceived(std::string_view bytes);
    void OnFinished(const std::optional<std::string>& failure);
    void End(Outcome outcome, const std::string& reason = {});

    HttpClient& m_http;
    UserPrompts& m_prompts;
    std::unique_ptr<HttpTransfer> m_transfer;
    std::unique_ptr<AtomicFileWriter> m_file;
    std::filesystem::path m_target;
    Progress m_progress;
    Finished m_finished;
    std::uint64_t m_sizeHint = 0;
    std::uint64_t m_range = 0;
    std::uint64_t m_position = 0;
    bool m_estimated = false;
};
