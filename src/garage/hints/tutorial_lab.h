// The garage's one-time hints: the first time each tab opens, a hint points at its panel until a
// tap anywhere closes it; the upgrades hint also opens its tab after the first car arrives.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class LabView;

class TutorialLab : public zx::Component {
public:
    /// Game seconds between the start of a hint and its showing.
    static constexpr double kDelay = 0.4;

    zx::Ref<LabView> labView;
    zx::Ref<zx::Animation> upgrade, gadgets, guns, bombs;
    /// Covers the screen while a hint shows; a tap closes the hint.
    zx::Ref<zx::Button> btn;
    bool _upgradeOpen = false, _gadgetsOpen = false, _gunsOpen = false, _bombsOpen = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void startTutorials() { PlayUpg(); }
    void PlayUpg();
    void PlayGadget();
    void PlayGuns();
    void PlayBomb();
    void OnClick();

private:
    enum class Hint { Upgrades, Gadgets, Guns, Bombs };
    zx::Routine play(Hint hint);
    zx::Ref<zx::Animation>& player(Hint hint);
    bool& open(Hint hint);

    int binding_ = 0;
};

}  // namespace game
