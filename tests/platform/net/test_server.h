// A tiny HTTP server on 127.0.0.1 that answers each request with a scripted raw reply.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace zx::test {

// Answers HTTP requests on a loopback port with whatever bytes the test's script returns, so
// broken replies are as easy to send as good ones. The constructor opens the listener and starts
// serve() on a thread, which takes one connection at a time, reads a request, records it, asks the
// script and closes. The script runs on that thread, so what it captures must outlive the server
// and be fit for use there. requests_ is shared with the test under mutex_, and the destructor
// stops the loops through stop_ before it closes the listener.
class TestServer {
public:
    /// Gets the whole request (head and body) and returns the raw bytes to send back; nullopt
    /// keeps the connection open without a word until the server stops.
    using Script = std::function<std::optional<std::string>(const std::string& request)>;

    explicit TestServer(Script script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::system_error(errno, std::generic_category(),
                                    "the test server cannot listen");
        // The address was bound with port 0, so the system picked a free one, and it has to be
        // read back before url() can name it.
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, when the listener, the port and all members are ready for serve().
        thread_ = std::thread([this] { serve(); });
    }
    ~TestServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // Builds a well-formed reply whose Content-Length is the body's size in bytes. It announces
    // the close because serve() closes after each answer.
    static std::string reply(const std::string& body, const std::string& status = "200 OK",
                             const std::string& type = "text/plain") {
        return "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
               "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    bool readable(int fd, int ms) const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }

    void serve() {
        while (!stop_) {
            if (!readable(listener_, 20)) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            const std::string request = readRequest(client);
            {
                // Recorded before the answer goes out, so a test that has its reply will find the
                // request in requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (const auto answer = script_(request)) {
                size_t sent = 0;
                // send() may take only part of a large reply, so the rest is sent from where it
                // stopped; a client that has hung up ends the loop.
                while (sent < answer->size()) {
                    const ssize_t n =
                        ::send(client, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += size_t(n);
                }
            } else {
                while (!stop_) readable(client, 20);
            }
            ::close(client);
        }
    }

    std::string readRequest(int client) const {
        std::string data;
        char buffer[4096];
        // Until the head is complete the length is unknown, and npos keeps the loop reading.
        size_t expected = std::string::npos;
        // Also ends after 2 s of silence, so a request cut short is passed on as far as it came.
        while (!stop_ && data.size() < expected && readable(client, 2000)) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            data.append(buffer, size_t(n));
            const size_t headEnd = data.find("\r\n\r\n");
            if (headEnd == std::string::npos) continue;
            size_t length = 0;
            const size_t field = data.find("Content-Length: ");
            if (field != std::string::npos && field < headEnd)
                length = std::stoul(data.substr(field + 16));
            // The 4 is the blank line's "\r\n\r\n". With the head ending at 100 and a body of 5
            // bytes, reading stops at 109; without a length field it stops right after the head.
            expected = headEnd + 4 + length;
        }
        return data;
    }

    Script script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace zx::test
