// A tiny HTTP server on the loopback address, for tests of the program's web requests.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// A tiny HTTP server on 127.0.0.1 for tests: answers every GET with the
// response set last, or with the reply routed to its path, on a port of its
// own, until destroyed.
class TestHttpServer {
public:
    // The answer to one path. A stalled reply sends its headers and the
    // first bytes, then waits until released or the client goes away.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/html; charset=utf-8";
        bool announceLength = true;
        std::size_t stallAfter = std::string::npos;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Respond(int status, std::string body);
    void Route(const std::string& path, Reply reply);
    // Lets stalled replies send the rest of their bytes.
    void Release() { m_released = true; }
    int RequestsFor(const std::string& path) const;
    std::string BaseUrl() const;
    int Requests() const { return m_requests; }
    std::string LastPath() const;

    // A port on which nothing listens, for refused connections.
    static int UnusedPort();

private:
    void Serve();
    void Answer(int client);
    Reply ReplyFor(const std::string& path) const;
    static bool Send(int client, std::string_view bytes);
    bool WaitForRelease(int client) const;

    int m_port = 0; // set while the listener is created, so declared first
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::atomic<int> m_requests{0};
    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
    std::string m_lastPath;
    std::map<std::string, Reply> m_routes;
    std::map<std::string, int> m_pathRequests;
    std::thread m_thread;
};
