// The video offer on a booster toggle of the pre-race window: while the player owns none of that
// booster, the toggle wears a video badge, and a rewarded video gives one booster and switches it
// on for the coming race. One component per booster: bombs and hamsters.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>

namespace zx {
class Button;
class Object;
class Text;
}  // namespace zx

namespace game {

class BoosterButton;

class BoosterVideoOffer : public zx::Component {
public:
    zx::Ref<zx::Button> clic;
    zx::Ref<zx::Object> Sm;     ///< The owned-count badge.
    zx::Ref<zx::Object> Video;  ///< The video badge.
    zx::Ref<zx::Text> TextCount;
    zx::Ref<zx::Object> cor;
    zx::Ref<BoosterButton> buttonScript;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// Shows the video badge while none is owned, else the count badge.
    void Started();
    void StartRewive();

protected:
    /// The saved count of this booster.
    virtual int& counter() const = 0;
    /// The label of the watched video in the analytics.
    virtual std::string videoLabel() const = 0;

private:
    void rewarded(bool watched);
    int clickListener_ = 0;
};

class BombsBoosterConfig : public BoosterVideoOffer {
protected:
    int& counter() const override;
    std::string videoLabel() const override { return "booster_bomb"; }
};

class TurboBoosterConfig : public BoosterVideoOffer {
protected:
    int& counter() const override;
    std::string videoLabel() const override { return "booster_hamster"; }
};

}  // namespace game
