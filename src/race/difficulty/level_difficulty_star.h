// The stars of the pre-race window: one earned-or-not star per place, and the mission star.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animation;
class Object;
}  // namespace zx

namespace game {

class LevelDifficultyStar : public zx::Component {
public:
    zx::Ref<zx::Object> activatedStar;
    /// The one at the star's own place is shown; empty entries are skipped.
    std::vector<zx::Ref<zx::Object>> icons;

    void fields(zx::Fields& f) override { f("activatedStar", activatedStar)("icons", icons); }
    void SetState(int icoIndex, bool completed);
};

class LevelDifficultyMissionStar : public zx::Component {
public:
    std::vector<zx::Ref<zx::Object>> icons;
    zx::Ref<zx::Object> killIco;
    zx::Ref<zx::Animation> flyAnim;

    void fields(zx::Fields& f) override;
    void SetState(int icoIndex, bool isKill);
    /// The flight of the star to its target is not drawn.
    void FinishMission();
};

}  // namespace game
