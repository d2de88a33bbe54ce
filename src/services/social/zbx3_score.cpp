/*
 * Sends signed score forms over HTTP and turns the text that comes back into updates of the saved
 * friend records. A request goes out through the engine's shared HTTP client; a successful reply
 * runs through parseReply and then apply, and a failed or unreadable one changes nothing. The one
 * component lives in the persistent scene and is created on first use.
 */
#include "services/social/zbx3_score.h"

#include "core/save/progress.h"
#include "platform/net/http_client.h"
#include "platform/net/md5.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/service_settings.h"

#include <charconv>
#include <map>

namespace game {

ZX_COMPONENT(ZBX3Score);

namespace {

ZBX3Score* current = nullptr;

std::string setting(std::string_view path) {
    const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>();
    return s ? s->get(path) : std::string();
}

zx::HttpClient& http() {
    zx::Engine& e = zx::engine();
    if (!e.findSystem<zx::HttpClient>()) e.addSystem(std::make_unique<zx::HttpClient>());
    return e.system<zx::HttpClient>();
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// The signing key is read only here, at creation, while the address is looked up for each request.
// The pointer is cleared at shutdown so that it does not outlive the object it points to.
ZBX3Score& ZBX3Score::instance() {
    if (!current) {
        zx::Object& o = zx::engine().scenes().persistent().create(objectName);
        current = &o.add<ZBX3Score>();
        current->secretKey = setting("scores.signingKey");
        zx::engine().atShutdown([] { current = nullptr; });
    }
    return *current;
}

std::string ZBX3Score::Md5Sum(std::string_view text) {
    return zx::md5Hex(text);
}

std::string ZBX3Score::address(const char* script) const {
    const std::string base = setting("scores.address");
    // The base is joined as it stands, so the setting must end with its own slash.
    return base.empty() ? std::string() : base + "scores/" + script;
}

void ZBX3Score::PostScore(int64_t id, int score) {
    const std::string idText = std::to_string(id), scoreText = std::to_string(score);
    // The hash covers id, score and key joined without separators: id 12 and score 34 hash as
    // "1234" followed by the key.
    const zx::HttpForm form{
        {"id", idText}, {"score", scoreText}, {"hash", Md5Sum(idText + scoreText + secretKey)}};
    // The reply is not read.
    http().post(address("setscore.php"), form);
}

void ZBX3Score::GetScore(const std::string& id) {
    const zx::HttpForm form{{"id", id}, {"hash", Md5Sum(id + secretKey)}};
    // The callback captures nothing and calls only static methods, so it does not depend on this
    // component still existing when the reply comes.
    http().post(address("getscore.php"), form, [](const zx::HttpReply& reply) {
        if (!reply.ok) return;
        if (std::optional<Reply> r = parseReply(reply.text)) apply(*r);
    });
}

// Cuts the text at braces, colons and commas, then takes the piece after a key as its value.
// "{id:1234,score:17}" becomes "", "id", "1234", "score", "17", "". The pieces are views into the
// text; only the returned id is a copy.
std::optional<ZBX3Score::Reply> ZBX3Score::parseReply(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || std::string_view("{}:,").find(text[i]) != std::string_view::npos) {
            pieces.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    std::map<std::string_view, std::string_view> map;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (std::string_view key : {"id", "score"})
            if (pieces[i].find(key) != std::string_view::npos) {
                // A key that comes twice, or ends the reply, makes the reply unreadable.
                if (i + 1 >= pieces.size() || !map.emplace(pieces[i], pieces[i + 1]).second)
                    return std::nullopt;
            }
    // The search above accepts a piece that merely contains a key, but stores it under its full
    // text. These exact lookups therefore refuse a reply whose key reads " id" or has quotes
    // around it.
    const auto id = map.find("id");
    const auto score = map.find("score");
    if (id == map.end() || score == map.end()) return std::nullopt;
    Reply r{std::string(id->second), 0};
    // Blanks around the number are dropped, and a leading plus is stepped over because from_chars
    // does not take one. The whole rest must be digits that fit an int, after an optional minus: "
    // +17 " gives 17, while "17x" or an overflowing number gives none.
    const std::string_view digits = trimmed(score->second);
    const char* end = digits.data() + digits.size();
    auto [at, ec] =
        std::from_chars(digits.data() + (digits.starts_with('+') ? 1 : 0), end, r.score);
    if (ec != std::errc() || at != end || digits.empty()) return std::nullopt;
    return r;
}

// The new value replaces the old one even when it is lower; an id without a record changes
// nothing.
void ZBX3Score::apply(const Reply& reply) {
    for (FB_Score& friendRecord : Progress::settings().AllFriendsinFB)
        if (friendRecord.UserId == reply.id) friendRecord.value = reply.score;
}

}  // namespace game
