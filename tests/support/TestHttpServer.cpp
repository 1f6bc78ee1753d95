// A loopback HTTP server for tests, answering on a thread of its own.
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int ListenOnLoopback(int& port) {
    // sin_port stays zero, so the system picks a free port, which getsockname reads back into
    // port.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Any failing step, from socket to getsockname, throws.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Only 200 and 404 get their standard reason phrases; every other status says "Status".
const char* Reason(int status) {
    return status == 200 ? "OK" : status == 404 ? "Not Found" : "Status";
}

} // namespace

// m_port is declared before m_listener so its value is not reset after ListenOnLoopback writes it,
// and m_thread is declared last so Serve starts only once every member is set.
TestHttpServer::TestHttpServer() : m_listener(ListenOnLoopback(m_port)), m_thread([this] { Serve(); }) {}

TestHttpServer::~TestHttpServer() {
    // Serve sees the flag within its 50 ms poll; joining before close keeps the thread from using
    // a closed descriptor.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void TestHttpServer::Respond(int status, std::string body) {
    std::lock_guard lock(m_mutex);
    m_status = status;
    m_body = std::move(body);
}

std::string TestHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::string TestHttpServer::LastPath() const {
    std::lock_guard lock(m_mutex);
    return m_lastPath;
}

int TestHttpServer::UnusedPort() {
    int port = 0;
    // Binds a fresh port and closes it at once, so nothing listens on the returned port.
    const int fd = ListenOnLoopback(port);
    ::close(fd);
    return port;
}

void TestHttpServer::Serve() {
    // The short poll timeout lets the loop recheck m_stop; clients are answered one at a time,
    // each blocking the loop.
    while (!m_stop) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            Answer(client);
            ::close(client);
        }
    }
}

void TestHttpServer::Answer(int client) {
    std::string request;
    char buffer[1024];
    // Reads until the blank line ending the headers or 16 KiB; any request body is not read. Each
    // read waits up to 2 s, and a timeout or hang-up leaves without replying or counting.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0) {
            return;
        }
        const ssize_t got = ::read(client, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(got));
    }
    std::string path;
    {
        std::lock_guard lock(m_mutex);
        // "GET /feed?x=1 HTTP/1.1" gives pathStart 4 and path "/feed?x=1", query included.
        const auto pathStart = request.find(' ') + 1;
        path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        m_lastPath = path;
        ++m_pathRequests[path];
    }
    // ReplyFor locks the mutex itself, so it is called only after the block above has released it.
    const Reply reply = ReplyFor(path);
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    // Without Content-Length the client can find the body's end only when the connection closes.
    if (reply.announceLength) {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    head += "\r\n";
    ++m_requests;
    // The default stallAfter is npos, so the whole reply goes at once; stallAfter 10 on a 100-byte
    // body sends the head and 10 bytes, waits, then sends the other 90.
    if (reply.stallAfter >= reply.body.size()) {
        Send(client, head + reply.body);
        return;
    }
    if (Send(client, head + reply.body.substr(0, reply.stallAfter)) && WaitForRelease(client)) {
        Send(client, std::string_view(reply.body).substr(reply.stallAfter));
    }
}

// A routed reply is used as it stands; other paths get Respond's status and body as plain text,
// with its length announced and no stall.
TestHttpServer::Reply TestHttpServer::ReplyFor(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_routes.find(path); found != m_routes.end()) {
        return found->second;
    }
    Reply reply;
    reply.status = m_status;
    reply.body = m_body;
    reply.contentType = "text/plain";
    return reply;
}

bool TestHttpServer::Send(int client, std::string_view rest) {
    // Loops because send may take only part of the bytes; MSG_NOSIGNAL turns a vanished client
    // into a failed send instead of SIGPIPE.
    while (!rest.empty()) {
        const ssize_t sent = ::send(client, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// False when the client hung up or the server stops first.
bool TestHttpServer::WaitForRelease(int client) const {
    while (!m_released && !m_stop) {
        pollfd readable{client, POLLIN, 0};
        // Polls every 20 ms; a peek of zero bytes means the client closed, and peeking leaves any
        // data unread.
        if (::poll(&readable, 1, 20) > 0) {
            char byte = 0;
            if (::recv(client, &byte, 1, MSG_PEEK) <= 0) {
                return false;
            }
        }
    }
    // The loop may end because the server stops, so the flag decides the result.
    return m_released;
}

void TestHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(reply);
}

int TestHttpServer::RequestsFor(const std::string& path) const {
    // Counts by exact path, query included; a path never asked for gives 0.
    std::lock_guard lock(m_mutex);
    const auto found = m_pathRequests.find(path);
    return found == m_pathRequests.end() ? 0 : found->second;
}
