// What pages of the web tab may fetch: the web, never the files of this computer.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

// What pages shown on the web tab may fetch: addresses on the web and
// inline data. A remote page runs script of its own, so nothing of it may
// reach a file of this computer, whatever its markup asks for.
class WebRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit WebRequestFilter(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    static bool Allows(const QUrl& url);
};
