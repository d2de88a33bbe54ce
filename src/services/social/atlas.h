// The friends' profile pictures packed into atlases for the level map: one set cropped to circles
// and one as they are, built once every friend's picture has arrived.
#pragma once

#include "platform/scene/component.h"
#include "services/social/atlas_creator.h"
#include "services/social/fb_score.h"

#include <functional>
#include <vector>

namespace game {

class Atlas : public zx::Component {
public:
    static constexpr const char* objectName = "_atlas";

    std::vector<AtlasCreator::Atlas> atlasesCircle, atlasesSquare, atlasesNoFriens;
    /// The pictures of the last pass.
    std::vector<AtlasCreator::Image> textures;
    /// Run when both sets of the friends' atlases are built.
    std::function<void()> loadAtlass;

    static Atlas& instance();

    void onEnable() override { start(SetAtlas()); }
    void onDestroy() override;

    /// Builds the circle atlases of players who do not play the game.
    void SetatlasesNoFriens(std::vector<FB_Score> friends) { start(ShowFriensNoGame(friends)); }

private:
    zx::Routine SetAtlas();
    zx::Routine ShowFriensNoGame(std::vector<FB_Score> friends);
    /// Ends once every record of the list has its pictures; an empty list never ends it.
    static zx::Routine WaitImage(const std::vector<FB_Score>* list);
    void circlePass(const std::vector<FB_Score>& friends);
};

}  // namespace game
