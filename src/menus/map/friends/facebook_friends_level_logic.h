// Friends on the level map: once a player is signed in to the social network, the player's
// avatar stands on the active level's cell and each friend's on the level that friend last
// finished, as the friend-score service tells.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "services/social/atlas_creator.h"

#include <span>
#include <string>
#include <vector>

namespace game {

class CellContainer;
struct FB_Score;

class FacebookFriendsLevelLogic : public zx::Component {
public:
    /// Game seconds given to the score service's replies.
    static constexpr float kScoreWait = 1.0f;
    static constexpr int kCells = 36;

    /// The 36 level cells in global level order.
    std::vector<zx::Ref<CellContainer>> containers;
    /// The builder's square avatar atlases, once the atlas wait has taken them.
    std::span<const AtlasCreator::Atlas> atlases;

    void fields(zx::Fields& f) override { f("containers", containers); }
    void handlers(zx::Handlers& h) override;
    void onEnable() override;

    /// Places the avatars once a user is signed in.
    void SetAvatars() { start(placement()); }
    /// Takes the square avatar atlases once they are built, then places the avatars.
    void PaclAtlas() { start(waitForAtlas()); }

    /// The cell index of a saved friend: the active level for the player, the friend's finished
    /// level otherwise; out of range is the first cell.
    static int cellIndex(const FB_Score& user, const std::string& playerId);

private:
    zx::Routine placement();
    zx::Routine waitForAtlas();
    void place();
};

}  // namespace game
