// The upgrade check's request, the version it reads from the answer, and the one-time notice.
#include "core/app/UpgradeCheck.h"

#include "core/app/Version.h"
#include "core/platform/Profile.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"

#include <charconv>

namespace {

// Caps the first line that ParseVersion reads, so a body without a line break is not scanned to
// its end.
constexpr std::size_t kMaxLine = 512;
// The profile value holding the highest release the user was already told about.
constexpr const char* kInformedKey = "UpgradeInformed";
constexpr const char* kQuestion = "An upgrade to Savorbridge is available. Read the News in 'Savorbridge on the Web' "
                                  "for more information.\n\nDo you want more information now?";

} // namespace

UpgradeCheck::UpgradeCheck(HttpClient& http, Profile& profile, UserPrompts& prompts, std::function<void()> showWeb)
    : m_http(http), m_profile(profile), m_prompts(prompts), m_showWeb(std::move(showWeb)) {}

std::string UpgradeCheck::WebHost(const Profile& profile) {
    std::string host = profile.GetString(CSettings::kSection, "Web Host", kDefaultWebHost);
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host;
}

void UpgradeCheck::Start() {
    const std::string url = WebHost(m_profile) + std::string(kVersionPath);
    // The callback captures this, so the check must outlive the request.
    m_http.Get(url, kTimeout, [this](const std::optional<HttpResponse>& response) { OnResponse(response); });
}

std::optional<int> UpgradeCheck::ParseVersion(std::string_view body) {
    // With no line break, find_first_of gives npos and the minimum keeps the cut at kMaxLine.
    std::string_view line = body.substr(0, std::min(body.find_first_of("\r\n"), kMaxLine));
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    // from_chars would take a minus sign too, and "-402" is no release number.
    if (line.empty() || line.front() < '0' || line.front() > '9') {
        return std::nullopt;
    }
    int version = 0;
    // from_chars stops at the first non-digit, so "402 beta" gives 402; a number too large for int
    // gives an error and none.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), version);
    if (error != std::errc() || end == line.data()) {
        return std::nullopt;
    }
    return version;
}

void UpgradeCheck::OnResponse(const std::optional<HttpResponse>& response) {
    // A missing answer or a status outside 2xx, such as a 404 page, is dropped without a word.
    if (!response || response->status < 200 || response->status > 299) {
        return;
    }
    const auto version = ParseVersion(response->body);
    if (!version || *version <= kReleaseNumber) {
        return;
    }
    // With 402 stored, an announced 402 stays silent and 403 asks, so each release is announced
    // once.
    if (*version <= m_profile.GetInt(CSettings::kSection, kInformedKey, 0)) {
        return;
    }
    // The number is stored before asking, so the notice is not repeated when the user answers No.
    m_profile.WriteInt(CSettings::kSection, kInformedKey, *version);
    if (m_prompts.Ask(kQuestion, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes && m_showWeb) {
        m_showWeb();
    }
}
