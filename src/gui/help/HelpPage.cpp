// The help view's page: its own profile with the "its:" handler, no script, navigations kept to the help file.
#include "gui/help/HelpPage.h"

#include "core/help/HelpAddress.h"
#include "gui/help/HelpRequestFilter.h"
#include "gui/help/HelpSchemeHandler.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

QWebEngineProfile* HelpPage::NewProfile(const std::filesystem::path& file, std::shared_ptr<const ChmArchive> archive) {
    auto* profile = new QWebEngineProfile();
    profile->setUrlRequestInterceptor(new HelpRequestFilter(profile));
    if (archive != nullptr) {
        const QByteArray scheme(HelpAddress::kScheme.data(), HelpAddress::kScheme.size());
        profile->installUrlSchemeHandler(scheme, new HelpSchemeHandler(file, std::move(archive), profile));
    }
    return profile;
}

HelpPage::HelpPage(const std::filesystem::path& file, std::shared_ptr<const ChmArchive> archive, QObject* parent)
    : QWebEnginePage(NewProfile(file, std::move(archive)), parent) {
    // The page goes before its children, so the profile outlives its one page.
    profile()->setParent(this);
    LockDown();
}

bool HelpPage::IsHelpAddress(const QUrl& url) {
    return url.scheme() == QString::fromLatin1(HelpAddress::kScheme.data(), HelpAddress::kScheme.size());
}

void HelpPage::LockDown() {
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
}

// The view writes its missing-file page in place as data; a link on a page
// leads only to another page of the help file.
bool HelpPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool) {
    if (IsHelpAddress(url)) {
        return true;
    }
    return type != NavigationTypeLinkClicked && url.scheme() == "data";
}
