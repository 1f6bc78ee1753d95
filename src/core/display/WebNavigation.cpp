// The web view's addresses for the run, and the reading of its pages' links.
#include "core/display/WebNavigation.h"

#include "core/app/RecipeDownload.h"

WebNavigation::LinkAction WebNavigation::Classify(std::string_view address) {
    const auto contains = [address](std::string_view part) { return address.find(part) != std::string_view::npos; };
    if (contains("SBWR.html")) {
        return LinkAction::Stay;
    }
    if (contains("#WebDR") || contains("#WebDownloadR")) {
        return LinkAction::RecipeDownload;
    }
    if (RecipeDownload::ReadLink(address)) {
        return LinkAction::BookDownload;
    }
    if (contains("GO_BACK_1")) {
        return LinkAction::Retry;
    }
    if (contains("GO_BACK_2")) {
        return LinkAction::Back;
    }
    if (contains("GO_HOME")) {
        return LinkAction::Home;
    }
    return LinkAction::Browse;
}

std::string WebNavigation::HomeAddress(std::string_view webHost) {
    return std::string(webHost) + std::string(kHomePath);
}

void WebNavigation::SetHome(std::string home) {
    m_home = std::move(home);
}

// Coming back to the page before also makes it the current one: otherwise a
// visit to home and then to a broken link would leave "go back" two pages
// behind the page the user came from.
void WebNavigation::Completed(const std::string& address) {
    if (address == Current()) {
        return;
    }
    m_previous = Current();
    m_current = address;
}

void WebNavigation::Failed(const std::string& address) {
    if (address != Current()) {
        m_previous = Current();
    }
    m_current = address;
}
