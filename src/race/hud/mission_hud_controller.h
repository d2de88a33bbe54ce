// The timed mission's progress in the race HUD: the kind's icon, the count reached over the
// target, a bar, and a check mark the moment the target is reached. Only a mission race shows it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animator;
class Object;
class Slider;
class Text;
}  // namespace zx

namespace game {

class MissionHUD_Controller : public zx::Component {
public:
    /// Frames between two looks at the race's count.
    static constexpr int kCheckEvery = 30;

    /// One icon per kind: KillEnemy, DestroyObj, ReachMeters, CollectRuby.
    std::vector<zx::Ref<zx::Object>> Icos;
    zx::Ref<zx::Animator> CheckAnim;
    zx::Ref<zx::Text> CurrentText, MaxText;
    zx::Ref<zx::Slider> Slider;
    int iterator = 100;
    int lastNum = -1;
    bool _checked = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    void refresh(int raceCount);
};

}  // namespace game
