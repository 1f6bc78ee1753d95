// Tests of the check for a newer release: reading the version, asking once, and staying silent on failure.
#include "core/app/UpgradeCheck.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// Answers immediately with a canned response and records the URL asked for.
class CannedHttp : public HttpClient {
public:
    std::optional<HttpResponse> response;
    std::string lastUrl;

    // The callback runs before Get returns, so Start completes the whole check inside the call and
    // the test can look at the results at once. The timeout argument is ignored.
    void Get(const std::string& url, std::chrono::milliseconds, Callback done) override {
        lastUrl = url;
        done(response);
    }
};

} // namespace

// Cases: leading spaces are skipped and digits stop at the first non-digit; a letter or a sign in
// front is refused; a number too large for an int gives nullopt, and so do 600 leading spaces
// before the digits.
TEST(UpgradeCheck, ParsesTheLeadingDigitsOfTheFirstLine) {
    const struct {
        std::string body;
        std::optional<int> version;
    } cases[] = {
        {"402", 402},
        {"403\r\nnotes", 403},
        {" 410 beta", 410},
        {"v402", std::nullopt},
        {"-402", std::nullopt},
        {"+402", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {std::string(600, ' ') + "402", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpgradeCheck::ParseVersion(c.body), c.version) << c.body;
    }
}

TEST(UpgradeCheck, AsksOncePerNewerReleaseAndRemembersIt) {
    CannedHttp http;
    MemoryProfile profile;
    ScriptedPrompts prompts;
    int webShown = 0;
    UpgradeCheck check(http, profile, prompts, [&] { ++webShown; });

    const struct {
        std::string body;
        int questionsAfter;
        int informedAfter;
    } steps[] = {{"401", 0, 0}, {"400", 0, 0}, {"402", 1, 402}, {"402", 1, 402}, {"403", 2, 403}};
    for (const auto& step : steps) {
        http.response = HttpResponse{200, step.body};
        // No is queued each step, so the web view is never opened.
        prompts.QueueAnswer(PromptAnswer::No);
        check.Start();
        EXPECT_EQ(prompts.Questions().size(), static_cast<std::size_t>(step.questionsAfter)) << step.body;
        // UpgradeInformed holds the newest release the user was already asked about; 0 is the
        // default when it is absent.
        EXPECT_EQ(profile.GetInt("SettingsV4", "UpgradeInformed", 0), step.informedAfter);
    }
    EXPECT_EQ(webShown, 0);
    // With no host in the profile, the built-in host is used.
    EXPECT_EQ(http.lastUrl, "http://www.savorbridge.example/SB/version.txt");
}

TEST(UpgradeCheck, YesOpensTheWebView) {
    CannedHttp http;
    http.response = HttpResponse{200, "405\n"};
    MemoryProfile profile;
    // A Web Host setting replaces the host, and the version file's path is appended to it.
    profile.WriteString("SettingsV4", "Web Host", "http://127.0.0.1:8080/");
    ScriptedPrompts prompts;
    prompts.QueueAnswer(PromptAnswer::Yes);
    int webShown = 0;
    // A temporary check is enough, because CannedHttp answers before Start returns.
    UpgradeCheck(http, profile, prompts, [&] { ++webShown; }).Start();
    EXPECT_EQ(webShown, 1);
    EXPECT_EQ(http.lastUrl, "http://127.0.0.1:8080/SB/version.txt");
    EXPECT_EQ(prompts.Questions().at(0).icon, PromptIcon::Question);
}

TEST(UpgradeCheck, FailuresAreSilentAndLeaveTheProfileAlone) {
    // Cases: no response at all, a 404 whose body would parse, and a 200 whose body holds no
    // version.
    const std::optional<HttpResponse> failures[] = {std::nullopt, HttpResponse{404, "402"},
                                                    HttpResponse{200, "<html>garbage</html>"}};
    for (const auto& failure : failures) {
        CannedHttp http;
        http.response = failure;
        MemoryProfile profile;
        ScriptedPrompts prompts;
        // A null web-view callback is passed because it must never be reached.
        UpgradeCheck(http, profile, prompts, nullptr).Start();
        EXPECT_TRUE(prompts.Questions().empty());
        EXPECT_FALSE(profile.Has("SettingsV4", "UpgradeInformed"));
    }
}
