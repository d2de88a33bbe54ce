/*
 * Checks the client that posts a player's score and fetches those of friends, first its reply
 * parser alone and then the whole path over HTTP against a test server. settings() has to run
 * before the client is used, because it gives the engine the address, the signing key and the HTTP
 * client. Replies are handled while waitFor() polls, and a fetched score lands in the friend list
 * kept in Progress, where the test reads it.
 */
#include "core/save/progress.h"
#include "platform/net/http_client.h"
#include "platform/net/md5.h"
#include "platform/net/test_server.h"
#include "platform/storage/service_settings.h"
#include "platform/storage/temp_folder.h"
#include "services/services_fixture.h"
#include "services/social/zbx3_score.h"

#include <fstream>

namespace game::testing {
namespace {

TEST(FriendScoreReply, ReadsOnlyOneBarePair) {
    struct Case {
        const char* reply;
        std::optional<int> score;
    };
    // Spaces around the values are dropped and a minus is allowed. 99999999999 does not fit an int
    // and is refused, not cut down.
    const Case cases[] = {
        {"{id:1234,score:17}", 17},
        {"{id: 1234 ,score: -3 }", -3},
        {R"({"id":"1234","score":"17"})", std::nullopt},  // quoted keys keep their quotes
        {"{id:1,score:2,id:3,score:4}", std::nullopt},    // two friends at once
        {"{idscore:1}", std::nullopt},
        {"{id:1234,score:lots}", std::nullopt},
        {"{id:1234,score:99999999999}", std::nullopt},
        {"{id:1234,score", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto r = ZBX3Score::parseReply(c.reply);
        EXPECT_EQ(r ? std::optional(r->score) : std::nullopt, c.score) << c.reply;
    }
    EXPECT_EQ(ZBX3Score::parseReply("{id:1234,score:17}")->id, "1234");
}

struct FriendScoreTest : ServicesTest {
    void settings(const std::string& yaml) {
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // load() reads it.
        std::ofstream(folder.path() / "services.yaml") << yaml;
        auto s = std::make_unique<zx::ServiceSettings>();
        s->load(folder.path());
        engine.addSystem(std::move(s));
        engine.addSystem(std::make_unique<zx::HttpClient>());
    }
    // Polls at most 600 times with 5 ms between, about 3 seconds. Running out of time is not a
    // failure here, so the caller must check the result.
    void waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            engine.system<zx::HttpClient>().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    zx::test::TempFolder folder;
};

TEST_F(FriendScoreTest, SignedPostsAndAnswersForEqualIdsOnly) {
    zx::test::TestServer server([](const std::string& request) {
        const bool get = request.find("getscore.php") != std::string::npos;
        return zx::test::TestServer::reply(get ? "{id:12,score:17}" : "saved");
    });
    settings("scores:\n  address: \"" + server.url("/") + "\"\n  signingKey: \"k3y0123456\"\n");
    auto& friends = Progress::settings().AllFriendsinFB;
    friends.assign(3, FB_Score{});
    // "12" also begins "1234" and sits inside "5120", so a match on less than the whole id would
    // give a wrong friend the score.
    friends[0].UserId = "12", friends[1].UserId = "1234", friends[2].UserId = "5120";

    ZBX3Score& client = ZBX3Score::instance();
    client.PostScore(987654321012, 9);
    client.GetScore("12");
    // The server has the request before the client has the reply, so counting requests alone would
    // stop too early.
    waitFor([&] { return server.requests().size() == 2 && friends[0].value == 17; });
    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two requests may arrive in either order.
    const std::string post =
        requests[0].find("setscore") != std::string::npos ? requests[0] : requests[1];
    EXPECT_NE(post.find("POST /scores/setscore.php"), std::string::npos);
    // The hash covers id, score and key joined with nothing between them. The id is too large for
    // 32 bits.
    EXPECT_NE(post.find("id=987654321012&score=9&hash=" + zx::md5Hex("9876543210129k3y0123456")),
              std::string::npos);
    EXPECT_EQ(friends[0].value, 17);
    EXPECT_EQ(friends[1].value, 0);
    EXPECT_EQ(friends[2].value, 0);
}

TEST_F(FriendScoreTest, NoAddressNoRequest) {
    // With no address set, both calls are dropped quietly: nothing is pending and no error is
    // logged.
    settings("");
    Progress::settings().AllFriendsinFB.assign(1, FB_Score{});
    ZBX3Score::instance().GetScore("12");
    ZBX3Score::instance().PostScore(12, 3);
    engine.frame();
    EXPECT_EQ(engine.system<zx::HttpClient>().pending(), 0);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

}  // namespace
}  // namespace game::testing
