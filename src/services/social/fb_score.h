// A friend's score from the social service, as the save keeps it for the level map.
#pragma once

#include "platform/scene/fields.h"

#include <string>

namespace game {

struct FB_Score {
    static constexpr std::string_view typeName = "FB_Score";

    std::string UserId;
    std::string UserName;
    std::string AppId;
    std::string AppName;
    bool loadImage = false;
    int value = 0;  ///< The global level number the friend last finished.

    void fields(zx::Fields& f) {
        f("UserId", UserId)("UserName", UserName)("AppId", AppId)("AppName", AppName)(
            "loadImage", loadImage)("value", value);
    }
};

}  // namespace game
