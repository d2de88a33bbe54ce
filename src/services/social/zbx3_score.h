// The client of the friend-score service: posts the player's furthest level and asks for one
// friend's at a time, writing the answers into the friend records of the save.
#pragma once

#include "platform/scene/component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ZBX3Score : public zx::Component {
public:
    static constexpr const char* objectName = "_ZBX3Score";

    /// The signing value, from the setting "scores.signingKey"; never logged.
    std::string secretKey;

    static ZBX3Score& instance();
    static ZBX3Score& GetInstance() { return instance(); }

    void PostScore(int64_t id, int score);
    void GetScore(const std::string& id);

    /// Lower-case hexadecimal MD5 of the text's bytes, 32 characters.
    static std::string Md5Sum(std::string_view text);

    /// The id and score of a reply "{id:1234,score:17}"; none when it does not read as exactly
    /// one such pair.
    struct Reply {
        std::string id;
        int score = 0;
    };
    static std::optional<Reply> parseReply(std::string_view text);
    /// Gives the score to every friend record whose id is the reply's.
    static void apply(const Reply& reply);

private:
    std::string address(const char* script) const;
};

}  // namespace game
