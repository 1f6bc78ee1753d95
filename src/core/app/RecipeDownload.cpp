// Downloading a recipe book into a temporary file beside its target, renamed over it once complete.
#include "core/app/RecipeDownload.h"

#include "core/platform/FileError.h"
#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace {

constexpr const char* kBookFilter = "Recipe Book (.rcp) (*.rcp)";
constexpr const char* kSaveTitle = "Save Recipe Book As";
constexpr std::string_view kBookExtension = ".rcp";

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// The decimal number a link carries after its last "#", which the pages use
// to tell the book's size when their server does not.
std::uint64_t SizeHint(std::string_view fragment) {
    std::uint64_t hint = 0;
    std::from_chars(fragment.data(), fragment.data() + fragment.size(), hint);
    return hint;
}

// The file name at the end of the address, without a query. Only a plain
// name is taken (none that hides itself or is nothing but the extension):
// the page must not choose the folder the book lands in.
std::string FileNameOf(std::string_view address) {
    address = address.substr(0, address.find('?'));
    const std::size_t slash = address.find_last_of(address.find('/') != std::string_view::npos ? "/" : "\\");
    std::string name(slash == std::string_view::npos ? address : address.substr(slash + 1));
    if (name.empty() || name.front() == '.') {
        return {};
    }
    return name;
}

} // namespace

RecipeDownload::RecipeDownload(HttpClient& http, UserPrompts& prompts) : m_http(http), m_prompts(prompts) {}

RecipeDownload::~RecipeDownload() = default;

std::optional<RecipeDownload::BookLink> RecipeDownload::ReadLink(std::string_view address) {
    BookLink link;
    const std::size_t hash = address.rfind('#');
    if (hash != std::string_view::npos) {
        link.sizeHint = SizeHint(address.substr(hash + 1));
        address = address.substr(0, hash);
    }
    link.address = std::string(address);
    const std::string_view path = address.substr(0, address.find('?'));
    if (!EndsWithIgnoringCase(path, kBookExtension)) {
        return std::nullopt;
    }
    link.fileName = FileNameOf(address);
    if (link.fileName.empty()) {
        return std::nullopt;
    }
    return link;
}

std::optional<std::filesystem::path> RecipeDownload::ChooseTarget(const std::filesystem::path& suggested) {
    std::error_code error;
    if (!std::filesystem::exists(suggested, error)) {
        return suggested;
    }
    const PromptAnswer answer = m_prompts.AskCarefully(FormatMessage(kOverwriteQuestion, {suggested.string()}),
                                                       PromptButtons::YesNoCancel, PromptIcon::Question, {});
    switch (answer) {
    case PromptAnswer::Yes:
        return suggested;
    case PromptAnswer::No:
        return m_prompts.ChooseFileToSave(kSaveTitle, {kBookFilter}, suggested);
    default:
        return std::nullopt;
    }
}

void RecipeDownload::Start(const BookLink& link, const std::filesystem::path& target, Progress progress,
                           Finished finished) {
    m_target = target;
    m_progress = std::move(progress);
    m_finished = std::move(finished);
    m_sizeHint = link.sizeHint;
    m_position = 0;
    HttpStream stream;
    stream.started = [this](int status, std::optional<std::uint64_t> length) { OnStarted(status, length); };
    stream.received = [this](std::string_view bytes) { OnReceived(bytes); };
    stream.finished = [this](const std::optional<std::string>& failure) { OnFinished(failure); };
    m_transfer = m_http.Download(link.address, std::move(stream));
}

void RecipeDownload::Cancel() {
    if (Running()) {
        End(Outcome::Cancelled);
    }
}

// A refused address is told by its status: the page a server sends with a
// 404 is no book, and the text "404 Not Found" may well be inside one.
void RecipeDownload::OnStarted(int status, std::optional<std::uint64_t> length) {
    if (status >= 400) {
        End(Outcome::NotFound);
        return;
    }
    const std::uint64_t expected = length.value_or(0) > 0 ? *length : m_sizeHint;
    m_estimated = expected == 0;
    m_range = m_estimated ? kEstimatedLength : expected;
    try {
        m_file = std::make_unique<AtomicFileWriter>(m_target);
    } catch (const FileError& error) {
        End(Outcome::Failed, error.what());
        return;
    }
    m_progress(0, m_range);
}

void RecipeDownload::OnReceived(std::string_view bytes) {
    if (m_file == nullptr) {
        return;
    }
    try {
        m_file->Append(bytes);
    } catch (const FileError& error) {
        End(Outcome::Failed, error.what());
        return;
    }
    m_position += bytes.size();
    if (m_estimated && m_position > m_range) {
        m_position = 0;
    }
    m_progress(std::min(m_position, m_range), m_range);
}

void RecipeDownload::OnFinished(const std::optional<std::string>& failure) {
    if (failure) {
        End(Outcome::Failed, *failure);
        return;
    }
    try {
        if (m_file == nullptr) {
            // An answer without a body still makes a (then empty) file, as the book's reader will say.
            m_file = std::make_unique<AtomicFileWriter>(m_target);
        }
        m_file->Commit();
    } catch (const FileError& error) {
        End(Outcome::Failed, error.what());
        return;
    }
    End(Outcome::Done);
}

// The transfer and the unfinished file go first, so the caller is told only
// once nothing of the download is left.
void RecipeDownload::End(Outcome outcome, const std::string& reason) {
    m_transfer.reset();
    m_file.reset();
    Result result{outcome, {}, m_target};
    if (outcome == Outcome::Failed) {
        result.message = FormatMessage(kFailure, {reason});
    }
    if (auto finished = std::exchange(m_finished, {})) {
        finished(result);
    }
}
