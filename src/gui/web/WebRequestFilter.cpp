// Letting the web tab's pages fetch from the web and inline data only.
#include "gui/web/WebRequestFilter.h"

#include <QUrl>

bool WebRequestFilter::Allows(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == "http" || scheme == "https" || scheme == "data" || scheme == "blob";
}

void WebRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!Allows(info.requestUrl())) {
        info.block(true);
    }
}
