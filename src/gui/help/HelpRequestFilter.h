// Keeps the help view's pages to the help file: every other request is blocked.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Keeps the help view's pages to the help file: a page of a damaged or
// replaced file may not reach the network or the disk through its pictures,
// frames or style sheets.
class HelpRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit HelpRequestFilter(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
