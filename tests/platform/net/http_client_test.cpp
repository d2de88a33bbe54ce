// The HTTP client against a local server: forms, replies good and bad, time-outs, no address.
#include "platform/net/http_client.h"
#include "platform/net/md5.h"
#include "platform/net/test_server.h"
#include "platform/storage/json.h"
#include "platform/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

using namespace zx;
using namespace std::chrono_literals;

namespace {

/// Polls as the main loop would, until the request is handed over or `limit` passes.
void pollUntilDone(HttpClient& client, const std::shared_ptr<HttpRequest>& request,
                   std::chrono::milliseconds limit = 3000ms) {
    // Running out of time is not reported here: the function simply returns, so each test has to
    // check done(), the reply or its own callback count afterwards.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        client.poll();
        // done() alone is not enough. A request refused for its address is already done before its
        // callback has run, so the loop also waits until the client has nothing pending.
        if (request->done() && client.pending() == 0) return;
        std::this_thread::sleep_for(1ms);
    }
}

// Every entry in /proc/self/fd is a link, and for a socket the target reads like "socket:[12345]",
// so counting those targets counts the open sockets of this process. This needs Linux.
int openSockets() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // The error_code form does not throw when a descriptor goes away between listing and
        // reading it; the path is then empty and is not counted.
        if (std::filesystem::read_symlink(entry.path(), ec).string().starts_with("socket:"))
            ++count;
    }
    return count;
}

}  // namespace

TEST(HttpClientTest, PostsAFormAndHandsTheReplyOverOnTheMainLoop) {
    // Declared before the client, the server is destroyed after it, so it still listens for as
    // long as the client exists.
    test::TestServer server(
        [](const std::string&) { return test::TestServer::reply("{id:1234,score:17}"); });
    HttpClient client;
    int calls = 0;
    HttpReply seen;
    // The name holds a space, the two characters that separate form fields, a slash and a letter
    // outside ASCII, so a missing escape would change the body checked below.
    const HttpForm form = {{"id", "12"}, {"score", "3"}, {"name", "a b&c=d/é"}};
    auto request = client.post(server.url("/scores/getscore.php"), form, [&](const HttpReply& r) {
        ++calls;
        seen = r;
    });
    // post() has returned, yet the callback may run only from poll(), on the caller's own thread.
    EXPECT_EQ(calls, 0);
    pollUntilDone(client, request);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(seen.ok) << seen.error;
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.text, "{id:1234,score:17}");
    EXPECT_EQ(seen.contentType, "text/plain");

    // The server stores a request before it sends the answer, so once the reply has arrived the
    // request is sure to be in this copy.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].starts_with("POST /scores/getscore.php HTTP/1.1\r\n"));
    EXPECT_NE(requests[0].find("Content-Type: application/x-www-form-urlencoded"),
              std::string::npos);
    // Fields keep the order of the form, and the body follows the blank line directly. In the name
    // the space becomes %20 rather than a plus sign, & becomes %26, = becomes %3D, / becomes %2F,
    // and é becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_TRUE(requests[0].ends_with("\r\n\r\nid=12&score=3&name=a%20b%26c%3Dd%2F%C3%A9"))
        << requests[0];
}

TEST(HttpClientTest, BadRepliesFailWithAReason) {
    struct Case {
        const char* what;
        std::string raw;
        bool ok;
        const char* error;
    };
    // The truncated case promises 100 bytes, sends the 11 of "only a part" and closes. The error
    // column is a piece of the message to look for, so the wording around it is free to change.
    const Case cases[] = {
        {"empty", test::TestServer::reply(""), true, ""},
        {"truncated",
         "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly a part", false,
         "transfer closed"},
        {"error status",
         test::TestServer::reply("<html>Not here</html>", "404 Not Found", "text/html"), false,
         "HTTP status 404"},
        {"oversized", test::TestServer::reply(std::string(5000, 'x')), false, "larger than 1000"},
        {"not HTTP", "hello there\r\n", false, ""},
    };
    for (const auto& c : cases) {
        // The script holds the case by reference. That works because the server's destructor joins
        // its thread at the end of each round, before the loop moves on.
        test::TestServer server([&](const std::string&) { return c.raw; });
        HttpClient client;
        HttpOptions options;
        // Of all the bodies above, only the one of 5000 bytes is over this limit, so the other
        // cases fail or pass for their own reasons.
        options.maxBytes = 1000;
        auto request = client.get(server.url("/doc.json"), {}, options);
        pollUntilDone(client, request);
        ASSERT_TRUE(request->done()) << c.what;
        EXPECT_EQ(request->reply().ok, c.ok) << c.what;
        // A reply has an error text exactly when it is not ok, so callers may test either one.
        EXPECT_EQ(request->reply().error.empty(), c.ok) << c.what;
        EXPECT_NE(request->reply().error.find(c.error), std::string::npos)
            << c.what << ": " << request->reply().error;
    }
}

TEST(HttpClientTest, AReplyOfTheWrongTypeIsRefusedByItsReader) {
    test::TestServer server([](const std::string&) {
        return test::TestServer::reply("<html><body>maintenance</body></html>", "200 OK",
                                       "text/html");
    });
    HttpClient client;
    auto request = client.get(server.url("/weights.json"));
    pollUntilDone(client, request);
    // The transfer itself went well: the client reports the content type but does not judge it.
    // Refusing the page is left to parseJson() below.
    ASSERT_TRUE(request->reply().ok);
    EXPECT_EQ(request->reply().contentType, "text/html");
    Value document;
    EXPECT_FALSE(parseJson(request->reply().text, document));
}

TEST(HttpClientTest, ASilentServerTimesOut) {
    // With nullopt the connection stays open without a byte, so nothing but the client's own
    // time-out can end the request.
    test::TestServer server([](const std::string&) { return std::nullopt; });
    HttpClient client;
    HttpOptions options;
    options.timeout = 0.3;
    const auto started = std::chrono::steady_clock::now();
    auto request = client.get(server.url("/slow"), {}, options);
    pollUntilDone(client, request);
    ASSERT_TRUE(request->done());
    EXPECT_FALSE(request->reply().ok);
    EXPECT_EQ(request->reply().error, "timed out");
    // The bound lies below the 3 s that pollUntilDone() waits, so a time-out that comes far too
    // late fails here even if the polling loop still caught it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST(HttpClientTest, FileRepliesAppearOnlyWhenWhole) {
    test::TempFolder dir;
    const std::string video(3000, 'v');
    test::TestServer server([&](const std::string& request) -> std::optional<std::string> {
        if (request.starts_with("GET /video"))
            return test::TestServer::reply(video, "200 OK", "video/ogg");
        // The head promises 9000 bytes but only the 7 of "partial" follow before the server
        // closes, so this download can never be whole.
        return "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n\r\npartial";
    });
    HttpClient client;
    HttpOptions options;
    // With toFile set the body goes to disk, and the reply's text stays empty, as checked further
    // down.
    options.toFile = dir.path() / "promo.ogv";
    auto good = client.get(server.url("/video"), {}, options);
    pollUntilDone(client, good);
    ASSERT_TRUE(good->reply().ok) << good->reply().error;
    std::ifstream in(options.toFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), video);
    EXPECT_TRUE(good->reply().text.empty());

    options.toFile = dir.path() / "broken.ogv";
    auto bad = client.get(server.url("/broken"), {}, options);
    pollUntilDone(client, bad);
    EXPECT_FALSE(bad->reply().ok);
    // After a failure neither the final name nor the ".part" file beside it may remain, so code
    // that finds the final name can take it as a complete download.
    EXPECT_FALSE(std::filesystem::exists(options.toFile));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "broken.ogv.part"));
}

TEST(HttpClientTest, WithoutAnAddressNothingIsOpened) {
    // Taken before the client exists, so a socket opened by its constructor and kept would show up
    // in the comparison at the end as well.
    const int before = openSockets();
    HttpClient client;
    std::vector<std::string> errors;
    const auto note = [&](const HttpReply& r) { errors.push_back(r.error); };
    auto none = client.post("", {{"id", "1"}}, note);
    auto local = client.get("file:///etc/passwd", note);
    auto other = client.get("ftp://127.0.0.1/x", note);
    // A refused address finishes the request at once, but its callback is still held back for
    // poll(), so callers see the same order of events as with a real reply.
    EXPECT_TRUE(none->done());
    EXPECT_TRUE(errors.empty()) << "callbacks wait for the main loop";
    client.poll();
    // All three callbacks run in one poll(), in the order in which the requests were made.
    EXPECT_EQ(errors, (std::vector<std::string>{"no address is set",
                                                "only http and https addresses are allowed",
                                                "only http and https addresses are allowed"}));
    EXPECT_TRUE(local->reply().text.empty());
    EXPECT_EQ(openSockets(), before);
    EXPECT_EQ(client.pending(), 0);
}

TEST(HttpClientTest, CancelledRequestsStayQuiet) {
    test::TestServer server([](const std::string&) { return test::TestServer::reply("late"); });
    HttpClient client;
    bool called = false;
    auto request = client.get(server.url("/"), [&](const HttpReply&) { called = true; });
    // No poll() has run since get(), so the callback cannot have been called before the cancel,
    // however fast the server answers.
    request->cancel();
    // The short limit gives the late reply time to arrive, and bounds the wait should the request
    // never count as done.
    pollUntilDone(client, request, 200ms);
    EXPECT_FALSE(called);
    EXPECT_EQ(client.pending(), 0);
}

TEST(Md5Test, MatchesTheStandardVectors) {
    // These are the well-known MD5 test strings. The last is 80 bytes long, more than the 64 of
    // one MD5 block, so it alone checks that state is carried from one block to the next.
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(md5Hex(text), digest) << text;
}
