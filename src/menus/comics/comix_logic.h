// The story comics: the intro of three frames that the first run opens, which leads on to the
// tutorial level, and the final comic after the last level, which leads back to the map.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class comixLogic : public zx::Component {
public:
    static constexpr const char* tutorialScene = "1_0";
    /// Seconds of game time from leaving a comic to hiding it, while the next scene loads.
    static constexpr double kHideDelay = 1.0;

    zx::Ref<zx::Object> StartComixObj;  ///< The whole intro comic.
    zx::Ref<zx::Object> Frame1, Frame2, Frame3;
    zx::Ref<zx::Animation> Frame1Anim, Frame2Anim, Frame3Anim;
    zx::Ref<zx::Button> next;
    zx::Ref<zx::Object> objBTN;
    zx::Ref<zx::Animation> btnAnim;
    zx::Ref<zx::Object> events;  ///< Destroyed when the intro ends, so that no tap reaches it.
    zx::Ref<zx::Object> FinComixObj;
    zx::Ref<zx::Button> FinComixBut;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;

    void OnClick();
    void OnClickFin();

private:
    void OpenStart();
    void OpenFin();
    zx::Routine intro();
    zx::Routine changeFrame(zx::Ref<zx::Object> from, zx::Ref<zx::Animation> fromAnim,
                            std::string closeClip, zx::Ref<zx::Object> to,
                            zx::Ref<zx::Animation> toAnim, std::string openClip);
    zx::Routine hideLater(zx::Ref<zx::Object> comic);
    void setNextInteractable(bool on);
    bool leaving_ = false;
};

}  // namespace game
