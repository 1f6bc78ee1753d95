// A download made of one plain GET, for clients that cannot stream.
#include "core/platform/HttpClient.h"

namespace {

// Lets the answer of the GET know whether its transfer is still wanted.
class WholeBodyTransfer : public HttpTransfer {
public:
    WholeBodyTransfer() : m_alive(std::make_shared<bool>(true)) {}
    ~WholeBodyTransfer() override { *m_alive = false; }

    std::shared_ptr<bool> Alive() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive;
};

constexpr std::chrono::seconds kDownloadTimeout{60};

} // namespace

std::unique_ptr<HttpTransfer> HttpClient::Download(const std::string& url, HttpStream stream) {
    auto transfer = std::make_unique<WholeBodyTransfer>();
    Get(url, kDownloadTimeout, [alive = transfer->Alive(), stream = std::move(stream)](auto response) {
        if (!*alive) {
            return;
        }
        if (!response) {
            stream.finished("no answer from the server");
            return;
        }
        stream.started(response->status, response->body.size());
        if (*alive && !response->body.empty()) {
            stream.received(response->body);
        }
        if (*alive) {
            stream.finished(std::nullopt);
        }
    });
    return transfer;
}
