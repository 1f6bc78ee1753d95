// The web tab's browser page: its own profile in memory, no local files, refused downloads, navigations put to the
// view.
#include "gui/web/WebPage.h"

#include "gui/web/WebRequestFilter.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

// A profile without a storage name is off the record: cookies, cache and
// history stay in memory and go with it.
QWebEngineProfile* WebPage::NewProfile() {
    auto* profile = new QWebEngineProfile();
    profile->setUrlRequestInterceptor(new WebRequestFilter(profile));
    return profile;
}

WebPage::WebPage(QObject* parent) : QWebEnginePage(NewProfile(), parent) {
    // The page goes before its children, so the profile outlives its one page.
    profile()->setParent(this);
    LockDown();
    connect(profile(), &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest* download) {
        download->cancel();
        emit downloadRefused(download->url());
    });
}

void WebPage::LockDown() {
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    // The view shows its own page when one cannot be loaded.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    if (!isMainFrame) {
        return WebRequestFilter::Allows(url);
    }
    return !m_filter || m_filter(url);
}

// The engine wants a page for the new window; a hidden one learns where it
// was meant to go, and this page goes there instead, through its filter.
QWebEnginePage* WebPage::createWindow(WebWindowType) {
    auto* opener = new QWebEnginePage(profile(), this);
    connect(opener, &QWebEnginePage::urlChanged, this, [this, opener](const QUrl& url) {
        opener->deleteLater();
        setUrl(url);
    });
    return opener;
}
