// The older car gauges: health and turbo bars with their boosted parts and a pulse that sweeps
// over them, the bomb picture of the bomb level, the bomb and ruby counters, the box-ticket
// slots and the bomb recharger.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <vector>

namespace zx {
class Animation;
class Image;
class ProgressBar;
class Text;
}  // namespace zx

namespace game {

class BombRecharger;

class GUICarInfoFields : public zx::Component {
public:
    /// Fill steps of the pulse, per frame.
    static constexpr float kStaticStep = 0.05f, kStaticFade = 0.04f, kMovingStep = 0.09f;
    /// Seconds the pulse rests after a sweep back.
    static constexpr float kRest = 0.8f;

    zx::Ref<zx::ProgressBar> healthBar, turboBar, boosthealthBar, boosturboBar;
    zx::Ref<zx::Image> staticTurboImpuls, turboImpuls, staticHealthImpuls, healthImpuls;
    /// Its sprite name ends in the bomb level, 1 to 6.
    zx::Ref<zx::Image> bombIcon;
    zx::Ref<zx::Text> rocketsLabel, rubiesLabel;
    std::vector<zx::Ref<zx::Object>> tickets;
    zx::Ref<BombRecharger> recharger;
    zx::Ref<zx::Animation> rechargerAnim, bombsAnim, rubyIcon, healthIcon, turboIcon;
    bool forward = true;
    bool Static = true;
    float pause = 0.5f;

    void fields(zx::Fields& f) override;
    void awake() override;
    void update() override;

    void SetBombIcon(int k);
    void SetRubins(int count);
    void RefreshRubiesLabel(int count);
    void ChangeHealthBar(float value);
    void ChangeTurboBar(float value);
    void ChangeBoostHealthBar(float value);
    void ChangeBoostTurboBar(float value);
    void ChangeRocketCount(int count);
    void ChangeHealth();
    void ChangeTurbo();
    void SetActiveRecharger(bool active, std::function<void()> callback);
    void CheckTickets(int num);
    void AddTicket();
    void Show() { object().setActive(true); }
    void Hide() { object().setActive(false); }

private:
    void pulse(float dt);
    void showStaticAlpha();
    /// The static pulse's opacity, as a share of its pictures' own.
    float staticAlpha_ = 1, staticTurboBase_ = 1, staticHealthBase_ = 1;
};

}  // namespace game
