// A friend's score from the social service, as the save keeps it for the level map.
#pragma once

#include "platform/render/image_file.h"
#include "platform/scene/fields.h"

#include <memory>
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
    /// The friend's large profile picture once it arrived; not saved.
    std::shared_ptr<const zx::PixelImage> imageLarge = nullptr;

    void fields(zx::Fields& f) {
        f("UserId", UserId)("UserName", UserName)("AppId", AppId)("AppName", AppName)(
            "loadImage", loadImage)("value", value);
    }
};

}  // namespace game
