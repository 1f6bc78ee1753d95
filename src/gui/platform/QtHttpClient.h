// The Qt adapter of the HTTP client: Qt Network, answers through the event loop.
#pragma once

#include "core/platform/HttpClient.h"

#include <QNetworkAccessManager>

// HTTP through Qt Network. Requests bypass the cache and give up after the
// timeout; answers arrive through the event loop. Downloads report their
// blocks as they arrive and give up when the server falls silent.
class QtHttpClient : public HttpClient {
public:
    void Get(const std::string& url, std::chrono::milliseconds timeout, Callback done) override;
    std::unique_ptr<HttpTransfer> Download(const std::string& url, HttpStream stream) override;

private:
    QNetworkAccessManager m_network;
};
