// The race HUD's read-outs of the car: health and turbo gauges with their boost overlays, the eat
// gauge, the race's ruby counter, the bombs left with the icon of the bomb kind, and the three
// box-ticket slots.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "race/hud/hud_box.h"

#include <functional>
#include <vector>

namespace zx {
class Animation;
class Image;
class Text;
}  // namespace zx

namespace game {

class UICarInfoFields : public zx::Component {
public:
    zx::Ref<zx::Image> healthBarBackFill, healthBarFrontFill;
    zx::Ref<zx::Image> turboBarBackFill, turboBarFrontFill;
    zx::Ref<zx::Image> eatBarBackFill, eatBarFrontFill;
    /// Hidden until the car's debuff meter is in use.
    zx::Ref<zx::Object> eatPanel;
    /// Stretched sideways to the gauge's value.
    zx::Ref<zx::Object> pulseHealthAnimContainer, pulseTurboAnimContainer;
    zx::Ref<zx::Image> boosthealthBar, boosturboBar;
    zx::Ref<zx::Image> staticTurboImpuls, turboImpuls, staticHealthImpuls, healthImpuls;
    zx::Ref<zx::Animation> healthImpulse, turboImpulse;
    /// One icon per bomb kind, by index.
    std::vector<zx::Ref<zx::Image>> bombIcons;
    zx::Ref<zx::Text> rocketsLabel;
    zx::Ref<zx::Text> rubiesLabel;
    /// The three ticket slots and the box icon of each.
    std::vector<zx::Ref<zx::Object>> tickets;
    std::vector<zx::Ref<HudBox>> boxes;
    zx::Ref<zx::Animation> animBlock;
    zx::Ref<zx::Animation> bombsAnim, rubyIcon, healthIcon, turboIcon;
    std::string SHOW_ANIM = "hud_sow";
    std::string HIDE_ANIM = "hud_hide";
    int bombtype = 0;
    bool forward = true;
    bool Static = true;
    float pause = 0.5f;

    void fields(zx::Fields& f) override;

    void ChangeHealthBar(float val);
    void ChangeTurboBar(float val);
    void ChangeBoostHealthBar(float val);
    void ChangeBoostTurboBar(float val);
    /// Shows the eat panel with the debuff meter's fraction.
    void ChangeEatBar(float val);
    /// Bounces the health or turbo icon at a pickup.
    void ChangeHealth();
    void ChangeTurbo();
    void SetRubins(int rubinsCount);
    void RefreshRubiesLabel(int count);
    void ChangeRocketCount(float val);
    void SetBombIcon(int _bombtype);
    /// Hides every slot, then fills `num` of them.
    void CheckTickets(int num);
    /// Shows slot `num` with a box of that kind; with every slot in use nothing happens.
    void AddTicket(HudBox::BoxType boxType, int num);
    void Show();
    void Hide(bool anim);
    void SetActiveRecharger(bool, std::function<void()>) {}

private:
    zx::Routine bounceRuby();
};

}  // namespace game
