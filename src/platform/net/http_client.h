// HTTP(S) requests of the online services, polled from the main loop.
#pragma once

#include "platform/scene/engine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zx {

/// Fields of a URL-encoded form, in the order they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    /// The whole reply arrived with a 2xx status (and, for a file reply, the file is in place).
    bool ok = false;
    /// The HTTP status, 0 when no answer came.
    int status = 0;
    /// Why the request failed; empty when it succeeded.
    std::string error;
    /// The body of a text reply.
    std::string text;
    std::string contentType;
    /// The file's last modification time on the server, seconds since 1970 UTC, when asked for
    /// and known.
    std::optional<int64_t> fileTime;
};

struct HttpOptions {
    /// Seconds of real time for the whole request.
    double timeout = 10;
    /// Replies longer than this fail.
    size_t maxBytes = size_t(8) << 20;
    /// When set, the body goes to this file instead of `HttpReply::text`; it is written under a
    /// temporary name and appears only when the whole reply has arrived.
    std::filesystem::path toFile;
    /// Allows an ftp:// address (passive, binary, no reuse of the connection) with this
    /// account; without it only http and https are.
    bool ftp = false;
    std::string username, password;
    /// Asks only for the file's modification time (FTP's MDTM, HTTP's Last-Modified), no body.
    bool fileTimeOnly = false;
};

/// A request in flight; the client keeps it until its reply is handed over.
class HttpRequest {
public:
    bool done() const { return done_; }
    /// Meaningful once done().
    const HttpReply& reply() const { return reply_; }
    /// Drops the request: its callback will not run.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

private:
    friend class HttpClient;
    bool done_ = false;
    bool cancelled_ = false;
    HttpReply reply_;
};

/// GET and form POST over http and https, and GET over ftp where the caller allows it. Replies and
/// callbacks arrive on the main loop, at the start of a frame (or in `poll`). A request without an
/// address fails at once and quietly, and then no socket is opened at all. Addresses may carry
/// keys, so nothing here logs them.
class HttpClient : public System {
public:
    using Callback = std::function<void(const HttpReply&)>;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url, Callback done = {},
                                     HttpOptions options = {});
    std::shared_ptr<HttpRequest> post(const std::string& url, const HttpForm& form,
                                      Callback done = {}, HttpOptions options = {});

    /// Moves the transfers on and hands over finished replies.
    void poll();
    void beginFrame() override { poll(); }

    /// Requests not yet handed over.
    int pending() const;

    /// The URL-encoded body of a form ("id=12&name=a%20b").
    static std::string encodeForm(const HttpForm& form);

private:
    struct Transfer;
    std::shared_ptr<HttpRequest> start(const std::string& url, const std::string* body,
                                       Callback done, HttpOptions options);
    void finish(Transfer& transfer, int code);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace zx
