/*
 * Collects the pictures of the people on one level and shows them in turn. Setup activates the
 * object, appends an entry and shows it at once, while the cycle started by enabling takes over
 * after its first delay and begins again from the first entry.
 */
#include "menus/map/friends/map_friend_container.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

namespace game {

ZX_COMPONENT(MapFriendContainer);

void MapFriendContainer::FriendTexture::fields(zx::Fields& f) {
    f("tex", tex)("x", reck.x)("y", reck.y)("width", reck.width)("height", reck.height);
}

void MapFriendContainer::fields(zx::Fields& f) {
    f("friendAvatar", friendAvatar);
}

void MapFriendContainer::Setup(const FB_Score& user, std::span<const AtlasCreator::Atlas> atlases) {
    object().setActive(true);
    // Starts with an empty texture name, which show reads as no picture and so disables the avatar
    // image.
    FriendTexture entry;
    for (const AtlasCreator::Atlas& atlas : atlases)
        for (const AtlasCreator::AtlasDescriptor& d : atlas.uvRects)
            if (d.name == user.UserId) entry = {atlas.textureName, d.uvRect};
    friendsTextures.push_back(entry);
    show(entry);
}

void MapFriendContainer::Off() {
    object().setActive(false);
}

void MapFriendContainer::show(const FriendTexture& entry) {
    if (!friendAvatar) return;
    // A person with no picture yet shows the drawn silhouette behind the avatar.
    friendAvatar->setEnabled(!entry.tex.empty());
    friendAvatar->texture = entry.tex;
    friendAvatar->uvMin = {entry.reck.x, entry.reck.y};
    // The far corner is origin plus size: x 0.25 with width 0.25 ends at 0.5.
    friendAvatar->uvMax = {entry.reck.x + entry.reck.width, entry.reck.y + entry.reck.height};
}

zx::Routine MapFriendContainer::cycle() {
    co_await zx::seconds(kFirstDelay);
    if (friendsTextures.empty()) co_return;
    for (size_t k = 0;; ++k) {
        // The size is read on each turn, so people added later join the round.
        show(friendsTextures[k % friendsTextures.size()]);
        co_await zx::seconds(kCycleSeconds);
    }
}

}  // namespace game
