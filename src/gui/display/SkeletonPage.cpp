// Locking down the page's settings, loading the skeleton, refusing navigation, and reading link reports.
#include "gui/display/SkeletonPage.h"

#include "core/display/HtmlSkeleton.h"
#include "gui/display/PageRequestFilter.h"

#include <QWebEngineSettings>

// The filter keeps a reference to m_policy, which is declared before m_filter and so is already
// built here; parenting the filter to the page ties its lifetime to the page's.
SkeletonPage::SkeletonPage(QObject* parent) : QWebEnginePage(parent), m_filter(new PageRequestFilter(m_policy, this)) {
    LockDown();
    setUrlRequestInterceptor(m_filter);
    connect(m_filter, &PageRequestFilter::requestBlocked, this, &SkeletonPage::requestBlocked);
    // The flag clears on every finished load, whether or not it succeeded, so from then on
    // acceptNavigationRequest refuses every main-frame navigation too.
    connect(this, &QWebEnginePage::loadFinished, this, [this] { m_loadingSkeleton = false; });
}

void SkeletonPage::LockDown() {
    QWebEngineSettings* s = settings();
    // JavaScript stays on because the skeleton's script reports links through the console; the
    // other settings turn off what a page could use to reach beyond the view.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Pages may ask for file URLs; each such request still passes through the filter, which lets
    // through only the files the policy allows.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
}

void SkeletonPage::LoadSkeleton(const QUrl& baseUrl) {
    // Each load gets a fresh nonce, so only the script of the current skeleton can produce a
    // prefix that javaScriptConsoleMessage accepts.
    m_nonce = HtmlSkeleton::NewNonce();
    m_loadingSkeleton = true;
    setHtml(QString::fromStdString(HtmlSkeleton::Build(m_nonce)), baseUrl);
}

bool SkeletonPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    // Only the main frame's load of the skeleton itself is let through; any subframe navigation is
    // refused, even while the skeleton is loading.
    if (m_loadingSkeleton && isMainFrame) {
        return true;
    }
    emit navigationBlocked(url);
    return false;
}

void SkeletonPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                            const QString&) {
    // Only the skeleton's script knows the nonce, so a line with it is a
    // report; the browser's own notes about refused content are not.
    const QString prefix = QString(HtmlSkeleton::kReportPrefix) + QString::fromStdString(m_nonce) + ":";
    if (!m_nonce.empty() && message.startsWith(prefix)) {
        emit linkReported(message.mid(prefix.size()));
    }
}
