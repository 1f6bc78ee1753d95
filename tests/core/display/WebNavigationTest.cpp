// Tests of the web view's addresses for the run and the reading of its pages' links.
#include "core/display/WebNavigation.h"

#include <gtest/gtest.h>

using Action = WebNavigation::LinkAction;

TEST(WebNavigation, ReadsWhatEachLinkAsksFor) {
    // The same #WebDR tag means staying on the SBWR.html page but downloading anywhere else. A
    // name such as rcp.html is a page, not a .rcp book, and GO_BACK_1 and GO_BACK_2 ask for
    // different moves.
    const struct {
        const char* address;
        Action action;
    } cases[] = {
        {"http://host/SB/SBWeb/desserts.html", Action::Browse},
        {"http://host/SB/SBWR.html#WebDR", Action::Stay},
        {"http://host/SB/pie.html#WebDR", Action::RecipeDownload},
        {"http://host/SB/pie.html#WebDownloadR", Action::RecipeDownload},
        {"http://host/SB/Books/Pies.rcp#5000", Action::BookDownload},
        {"http://host/SB/rcp.html", Action::Browse},
        {"http://host/GO_BACK_1", Action::Retry},
        {"http://host/GO_BACK_2", Action::Back},
        {"http://host/GO_HOME", Action::Home},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebNavigation::Classify(c.address), c.action) << c.address;
    }
}

TEST(WebNavigation, HomeIsOnTheWebHost) {
    // The home page's fixed path is added after the given host.
    EXPECT_EQ(WebNavigation::HomeAddress("http://www.savorbridge.example"),
              "http://www.savorbridge.example/SB/SBWeb/indexFull.html");
}

TEST(WebNavigation, KeepsTheCurrentAndPreviousPage) {
    // SetHome makes the home page the current one, with no previous page yet.
    WebNavigation web;
    web.SetHome("http://host/home");
    EXPECT_EQ(web.Current(), "http://host/home");
    EXPECT_EQ(web.Previous(), "");

    // Reloading the current page moves nothing, and going back to the previous page swaps the two,
    // so just one earlier page is kept.
    const struct {
        const char* completed;
        const char* current;
        const char* previous;
    } steps[] = {
        {"http://host/home", "http://host/home", ""},
        {"http://host/a", "http://host/a", "http://host/home"},
        {"http://host/b", "http://host/b", "http://host/a"},
        // Loading the current page again moves nothing.
        {"http://host/b", "http://host/b", "http://host/a"},
        // Coming back to the page before makes it the current one.
        {"http://host/a", "http://host/a", "http://host/b"},
        {"http://host/c", "http://host/c", "http://host/a"},
    };
    for (const auto& step : steps) {
        web.Completed(step.completed);
        EXPECT_EQ(web.Current(), step.current) << step.completed;
        EXPECT_EQ(web.Previous(), step.previous) << step.completed;
    }
}

TEST(WebNavigation, AFailedPageBecomesTheOneToTryAgainAndTheOneBeforeItTheOneToGoBackTo) {
    WebNavigation web;
    web.SetHome("http://host/home");
    web.Completed("http://host/a");
    web.Completed("http://host/home");
    web.Completed("http://host/a");
    // A failed load becomes the current page so it can be tried again, and the last page that
    // loaded stays the previous one. A second failure on the same address does not push the failed
    // page into previous.
    web.Failed("http://host/missing");
    EXPECT_EQ(web.Current(), "http://host/missing");
    EXPECT_EQ(web.Previous(), "http://host/a");
    web.Failed("http://host/missing");
    EXPECT_EQ(web.Previous(), "http://host/a");
}
