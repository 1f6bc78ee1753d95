// Uncached GETs through Qt Network: whole answers that give up after their timeout, and downloads block by block.
#include "gui/platform/QtHttpClient.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace {

// A server that sends nothing for this long is taken to be gone.
constexpr int kSilenceTimeoutMs = 30000;

QNetworkRequest UncachedRequest(const std::string& url) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

// One download: the reply's signals become the stream's calls. The owner may
// destroy it from inside any of them, so after each call a handler checks the
// flag the destructor clears before it touches the transfer again.
class ReplyTransfer : public HttpTransfer {
public:
    ReplyTransfer(QNetworkReply* reply, HttpStream stream) : m_reply(reply), m_stream(std::move(stream)) {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { Start(); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { Read(); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finish(); });
    }

    ~ReplyTransfer() override {
        *m_alive = false;
        if (m_reply != nullptr) {
            QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
            m_reply->abort();
            m_reply->deleteLater();
        }
    }

private:
    // False when the owner let go of the transfer during the call.
    bool Start() {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (m_started || !status.isValid()) {
            return true;
        }
        m_started = true;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        std::optional<std::uint64_t> announced;
        if (length.isValid()) {
            announced = length.toULongLong();
        }
        const std::shared_ptr<bool> alive = m_alive;
        m_stream.started(status.toInt(), announced);
        return *alive;
    }

    bool Read() {
        const std::shared_ptr<bool> alive = m_alive;
        if (!Start()) {
            return false;
        }
        while (m_reply->bytesAvailable() > 0) {
            const QByteArray block = m_reply->read(m_reply->bytesAvailable());
            m_stream.received(std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
            if (!*alive) {
                return false;
            }
        }
        return true;
    }

    void Finish() {
        if (!Read()) {
            return;
        }
        std::optional<std::string> failure;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A refusal by status was seen by the receiver at the start; any
        // other error means no answer or one cut off halfway.
        if (!m_started || (m_reply->error() != QNetworkReply::NoError && status < 400)) {
            failure = m_reply->errorString().toStdString();
        }
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        m_reply->deleteLater();
        m_reply = nullptr;
        m_stream.finished(failure);
    }

    // Gone with the network manager when that goes first.
    QPointer<QNetworkReply> m_reply;
    HttpStream m_stream;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_started = false;
};

} // namespace

void QtHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout, Callback done) {
    QNetworkRequest request = UncachedRequest(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    QNetworkReply* reply = m_network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            done(std::nullopt);
            return;
        }
        done(HttpResponse{status.toInt(), reply->readAll().toStdString()});
    });
}

std::unique_ptr<HttpTransfer> QtHttpClient::Download(const std::string& url, HttpStream stream) {
    QNetworkRequest request = UncachedRequest(url);
    request.setTransferTimeout(kSilenceTimeoutMs);
    return std::make_unique<ReplyTransfer>(m_network.get(request), std::move(stream));
}
