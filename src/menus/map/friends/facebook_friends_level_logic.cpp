/*
 * Puts the player and friends on the level cells in two stages: placement waits for a signed-in
 * user, asks for one friend's score per frame, gives the replies a second and then hands each
 * person to the holder on their cell. The atlas wait is separate and runs the placement again once
 * pictures exist.
 */
#include "menus/map/friends/facebook_friends_level_logic.h"

#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "menus/map/cell_container.h"
#include "menus/map/friends/map_friend_container.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "services/social/atlas.h"
#include "services/social/fb_leaderboard.h"
#include "services/social/zbx3_score.h"

namespace game {

ZX_COMPONENT(FacebookFriendsLevelLogic);

void FacebookFriendsLevelLogic::handlers(zx::Handlers& h) {
    h("SetAvatars", [this] { SetAvatars(); })("PaclAtlas", [this] { PaclAtlas(); });
}

// Holders start hidden; Setup turns on just those that receive someone.
void FacebookFriendsLevelLogic::onEnable() {
    for (auto& cell : containers)
        if (cell && cell->FacebookFriendContainer)
            cell->FacebookFriendContainer->object().setActive(false);
    SetAvatars();
}

// A friend's value counts from 1: 5 gives index 4 and 36 gives index 35, while 0 and 37 fall
// outside and give cell 0.
int FacebookFriendsLevelLogic::cellIndex(const FB_Score& user, const std::string& playerId) {
    const auto& levels = Progress::levels();
    const int index = user.UserId == playerId ? Utilities::LevelNumberGlobal(
                                                    levels.active_level - 1, levels.active_pack)
                                              : user.value - 1;
    return index >= 0 && index < kCells ? index : 0;
}

zx::Routine FacebookFriendsLevelLogic::waitForAtlas() {
    co_await zx::until([] { return !Atlas::instance().atlasesSquare.empty(); });
    // The span owns nothing, so the atlas list must stay in place while avatars are still being
    // set up from it.
    atlases = Atlas::instance().atlasesSquare;
    SetAvatars();
}

zx::Routine FacebookFriendsLevelLogic::placement() {
    co_await zx::until([] { return FBLeaderboard::CurrentUser.has_value(); });
    // The service's replies write each friend's level into the save as they come.
    const size_t n = Progress::settings().AllFriendsinFB.size();
    // The list may change between frames, so it is fetched and its size checked again on each
    // turn. Friends added meanwhile get no request here.
    for (size_t i = 0; i < n; ++i) {
        const auto& friends = Progress::settings().AllFriendsinFB;
        if (i < friends.size()) ZBX3Score::instance().GetScore(friends[i].UserId);
        co_await zx::nextFrame();
    }
    co_await zx::seconds(kScoreWait);
    if (!FBLeaderboard::IsUserLoggedIn()) co_return;
    place();
}

void FacebookFriendsLevelLogic::place() {
    // Checked again because time has passed since the wait for the user ended.
    if (!FBLeaderboard::CurrentUser) return;
    const std::string playerId = FBLeaderboard::CurrentUser->userID;
    for (const FB_Score& user : Progress::settings().AllFriendsinFB) {
        const size_t index = size_t(cellIndex(user, playerId));
        if (index >= containers.size() || !containers[index]) continue;
        if (auto& holder = containers[index]->FacebookFriendContainer) holder->Setup(user, atlases);
    }
}

}  // namespace game
