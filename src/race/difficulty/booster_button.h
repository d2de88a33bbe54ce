// A booster toggle of the pre-race window (the bomb, the hamster): switched on for the coming
// race when the player owns one.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animation;
class Button;
class Object;
class Text;
}  // namespace zx

namespace game {

class BoosterButton : public zx::Component {
public:
    static constexpr const char* BOOSTER_SELECTED = "boster_selected";
    static constexpr const char* BOOSTER_DESELECTED = "boster_deselected";
    static constexpr const char* SHINE = "choosedShine_quarter";

    zx::Ref<zx::Button> button;
    zx::Ref<zx::Object> buttonBody, choosenObj;
    zx::Ref<zx::Animation> anim;
    /// Shines that play once when the booster is switched on.
    std::vector<zx::Ref<zx::Animation>> anims;
    zx::Ref<zx::Text> textCount;
    bool isActivated = false;
    int count = 0;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void Init(int owned);
    /// Flips the booster; `ignoreCount` lets a booster just won by a video be switched on.
    void OnButtonClick(bool ignoreCount);

private:
    zx::Routine soundNextFrame();
    int clickListener_ = 0;
};

}  // namespace game
