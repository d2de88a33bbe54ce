/*
 * Runs HTTP and FTP requests on libcurl's multi interface without blocking the main loop. Starting
 * a request puts a Transfer in the list, whether or not it can be set up; poll moves the sockets
 * on, lets finish turn each completed transfer into a reply, then takes done and cancelled ones
 * out and runs the callbacks. The caller and the Transfer share the HttpRequest, so a reply stays
 * readable after the client lets go of it. Callbacks run only from poll, never from inside get or
 * post.
 */
#include "platform/net/http_client.h"

#include "platform/device/log.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <system_error>

namespace zx {

namespace {

constexpr long kMaxRedirects = 5;

// The prefix must be given in lower case, since only the text is lowered.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

bool blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

// All that one request needs while it runs. libcurl holds raw pointers to it and to its error
// buffer, so it lives on the heap and must not move while the easy handle exists.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
    Callback callback;
    HttpOptions options;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    std::filesystem::path partFile;
    size_t received = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle must already be detached from the multi handle here; the client's destructor
    // and poll see to that.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        dropFile();
    }

    // Discards an unfinished download. It does nothing once file is null, which is how finish
    // keeps a completed one.
    void dropFile() {
        if (!file) return;
        std::fclose(file);
        file = nullptr;
        std::error_code ec;
        std::filesystem::remove(partFile, ec);
    }

    // Only marks the request as done; the next poll delivers the failure like any other reply.
    void fail(std::string why) {
        request->reply_.ok = false;
        request->reply_.error = std::move(why);
        request->done_ = true;
    }

    // libcurl may call this many times per reply. Returning fewer bytes than it was given aborts
    // the transfer, so a short fwrite on a full disk stops it as well.
    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // The limit itself is allowed: with maxBytes 100 and 90 received, a piece of 10 passes and
        // one of 11 aborts.
        if (self.received + bytes > self.options.maxBytes) {
            self.tooLarge = true;
            return 0;  // makes the library abort the transfer
        }
        self.received += bytes;
        if (self.file) return std::fwrite(data, 1, bytes, self.file);
        self.request->reply_.text.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // libcurl wants easy handles detached, then cleaned up, and the multi handle closed last.
    // Callbacks of requests still in the list do not run.
    for (auto& t : transfers_)
        if (t->easy && multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, Callback done,
                                             HttpOptions options) {
    return start(url, nullptr, std::move(done), std::move(options));
}

std::shared_ptr<HttpRequest> HttpClient::post(const std::string& url, const HttpForm& form,
                                              Callback done, HttpOptions options) {
    const std::string body = encodeForm(form);
    return start(url, &body, std::move(done), std::move(options));
}

std::string HttpClient::encodeForm(const HttpForm& form) {
    const auto encode = [](std::string& out, std::string_view text) {
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            // These characters stand as they are; every other byte becomes % and two hex digits.
            // An "&" inside a value turns into %26 and cannot be mistaken for a separator.
            if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~')
                out += c;
            else
                out += fmt::format("%{:02X}", u);
        }
    };
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        encode(body, name);
        body += '=';
        encode(body, value);
    }
    return body;
}

std::shared_ptr<HttpRequest> HttpClient::start(const std::string& url, const std::string* body,
                                               Callback done, HttpOptions options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->callback = std::move(done);
    transfer->options = std::move(options);
    auto request = transfer->request;
    // The reference outlasts the move into the list, because only the owning pointer moves and not
    // the Transfer. Listing it before the checks is what gets early failures to their callback.
    Transfer& t = *transfer;
    transfers_.push_back(std::move(transfer));

    // Nothing is set up for a request that cannot go anywhere, so no socket is ever opened.
    if (blank(url)) {
        t.fail("no address is set");
        return request;
    }
    const bool ftp = t.options.ftp && startsWithNoCase(url, "ftp://");
    if (!ftp && !startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        t.fail(t.options.ftp ? "only ftp, http and https addresses are allowed"
                             : "only http and https addresses are allowed");
        return request;
    }
    // libcurl's global set-up is per process, however many clients there are.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!multi_) multi_ = curl_multi_init();
    t.easy = curl_easy_init();
    if (!multi_ || !t.easy) {
        t.fail("the network library could not start");
        return request;
    }
    if (!t.options.toFile.empty()) {
        t.partFile = t.options.toFile;
        // Written beside the target, so the final rename stays within one directory.
        t.partFile += ".part";
        t.file = std::fopen(t.partFile.c_str(), "wb");
        if (!t.file) {
            t.fail(fmt::format("cannot write {}", t.partFile.filename().string()));
            return request;
        }
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Lets poll find the Transfer again from the bare easy handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    // Keeps libcurl from using signals for its time-outs.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Seconds to milliseconds: 1.5 becomes 1500.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(t.options.timeout * 1000));
    // Addresses can come from downloaded documents: never let one reach local files or other
    // protocols, not even through a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, ftp ? "ftp" : "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, ftp ? 0L : 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (ftp) {
        curl_easy_setopt(e, CURLOPT_USERNAME, t.options.username.c_str());
        curl_easy_setopt(e, CURLOPT_PASSWORD, t.options.password.c_str());
        curl_easy_setopt(e, CURLOPT_FTP_USE_EPSV, 1L);
        curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    if (t.options.fileTimeOnly) {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(e, CURLOPT_FILETIME, 1L);
    }
    // The copying option is needed because the body is a local of post, gone before the transfer
    // runs. It also makes the request a POST.
    if (body) curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body->c_str());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        t.fail("the request could not start");
        return request;
    }
    return request;
}

// Fills in the reply and marks it done, but leaves the callback to poll. Everything asked of the
// easy handle must be read before its cleanup, as the content type and scheme strings belong to
// it.
void HttpClient::finish(Transfer& t, int code) {
    HttpReply& reply = t.request->reply_;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    char* type = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type);
    if (type) reply.contentType = type;
    char* scheme = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_SCHEME, &scheme);
    const bool ftp = scheme && startsWithNoCase(scheme, "ftp");
    if (t.options.fileTimeOnly) {
        curl_off_t time = -1;
        // libcurl reports -1 for an unknown time, which leaves fileTime empty.
        if (curl_easy_getinfo(t.easy, CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0)
            reply.fileTime = int64_t(time);
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;

    std::string error;
    // The size check comes first because libcurl reports that abort as a mere write error.
    if (t.tooLarge)
        error = fmt::format("the reply is larger than {} bytes", t.options.maxBytes);
    else if (code == CURLE_OPERATION_TIMEDOUT)
        error = "timed out";
    else if (code != CURLE_OK)
        error = t.errorText[0] ? t.errorText : curl_easy_strerror(CURLcode(code));
    else if (!ftp && (status < 200 || status >= 300))
        error = fmt::format("HTTP status {}", status);

    if (t.file) {
        // The file takes its final name only after success; in every other case it is still open
        // here and dropFile deletes it.
        if (error.empty()) {
            std::fclose(t.file);
            t.file = nullptr;
            std::error_code ec;
            std::filesystem::rename(t.partFile, t.options.toFile, ec);
            if (ec) error = fmt::format("cannot keep the download: {}", ec.message());
        }
        t.dropFile();
    }
    reply.ok = error.empty();
    reply.error = std::move(error);
    t.request->done_ = true;
}

void HttpClient::poll() {
    if (multi_) {
        int running = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is passed by value, since the message is no longer valid once finish has
            // removed the handle.
            if (t) finish(*t, message->data.result);
        }
    }
    // Hand over outside the list: a callback may well start the next request.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if ((*it)->request->done_ || (*it)->request->cancelled_) {
            finished.push_back(std::move(*it));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    // transfers_ no longer holds these, so a request started by a callback joins the list without
    // disturbing this loop and is handed over by a later poll.
    for (auto& t : finished) {
        // Still set for a request cancelled in mid-transfer, which has to be detached before its
        // destructor cleans it up.
        if (t->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        // Checked just before each call, so one callback can still cancel a later one of the same
        // round.
        if (t->request->cancelled_ || !t->callback) continue;
        try {
            t->callback(t->request->reply_);
        } catch (const std::exception& e) {
            // A throwing handler must not keep the remaining replies from being delivered.
            log::error("A reply handler failed: {}", e.what());
        }
    }
}

int HttpClient::pending() const {
    return int(transfers_.size());
}

}  // namespace zx
