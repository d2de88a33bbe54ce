// The holder of friends' avatars on one level cell of the map: it shows the people standing on
// that level, one avatar at a time in turn.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "services/social/atlas_creator.h"
#include "services/social/fb_score.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class RawImage;
}

namespace game {

class MapFriendContainer : public zx::Component {
public:
    /// Game seconds from enabling to the first avatar, and between two avatars of one cell.
    static constexpr float kFirstDelay = 1.0f, kCycleSeconds = 5.0f;

    /// One person's picture: the atlas texture and its rectangle there (texture coordinates).
    struct FriendTexture {
        static constexpr std::string_view typeName = "FriendTexture";
        std::string tex;
        AtlasCreator::PixelRect reck;
        void fields(zx::Fields& f);
    };

    zx::Ref<zx::RawImage> friendAvatar;
    std::vector<FriendTexture> friendsTextures;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override {
        h("Off", [this] { Off(); });
    }
    void onEnable() override { start(cycle()); }

    /// Adds `user`'s avatar to the cell: the last picture of that id in `atlases`, or an entry
    /// with no texture when none has it.
    void Setup(const FB_Score& user, std::span<const AtlasCreator::Atlas> atlases);
    void Off();

private:
    void show(const FriendTexture& entry);
    zx::Routine cycle();
};

}  // namespace game
