// Plain HTTP GET to the maker's web host, answered later through a callback.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct HttpResponse {
    int status = 0;
    std::string body;
};

// A download under way. Destroying it stops the download, and none of its
// handlers is called after that, so the owner may let go of it from inside one.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

// What a download reports as it goes, on the caller's thread: started once,
// received for each block, finished once at the end.
struct HttpStream {
    // The status and the length the server announced, when it announced one.
    std::function<void(int status, std::optional<std::uint64_t> length)> started;
    std::function<void(std::string_view bytes)> received;
    // Nothing when every byte arrived; otherwise why not.
    std::function<void(std::optional<std::string> failure)> finished;
};

// Plain HTTP GET for the few places that talk to the maker's web host. The
// answer arrives later through the callback, on the caller's thread, so the
// window never waits on the network; nothing means the request failed
// (no connection, timeout, refused).
class HttpClient {
public:
    using Callback = std::function<void(std::optional<HttpResponse>)>;

    virtual ~HttpClient() = default;
    virtual void Get(const std::string& url, std::chrono::milliseconds timeout, Callback done) = 0;
    // A GET whose body arrives block by block, for files worth a progress
    // bar. The plain client hands the whole body over at once.
    virtual std::unique_ptr<HttpTransfer> Download(const std::string& url, HttpStream stream);
};
