// The older bonus timers: a bar that counts a bonus's time down under its icon while the game
// world is tinted in the bonus's colour, the overlay that tints it, and the bomb recharger's
// clock.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Image;
class ProgressBar;
}  // namespace zx

namespace game {

/// The overlay over the game world, whose colour tints it.
class GUIColorTint : public zx::Component {
public:
    zx::Ref<zx::Image> GameWorldColor;

    void fields(zx::Fields& f) override;
    /// The overlay's colour a + (b - a) x t, t clamped to 0..1.
    void SetGameWorldColor(zx::Color a, zx::Color b, float t);
    zx::Color getGameWorldColor() const;
};

class BoostTimer : public zx::Component {
public:
    struct TimerSettings {
        std::string Name;
        std::string Ico;
        zx::Color EffectColor{1, 1, 1, 1};
        void fields(zx::Fields& f) { f("Name", Name)("Ico", Ico)("EffectColor", EffectColor); }
    };

    std::vector<TimerSettings> Icons;
    zx::Ref<zx::ProgressBar> Timer;
    /// The bar's icon, which takes the entry's picture.
    zx::Ref<zx::Image> Icon;
    bool init = false;
    zx::Ref<GUIColorTint> Tint;
    float t = 0, time = 0;
    int number = 0;
    zx::Color effectstart{1, 1, 1, 1};

    void fields(zx::Fields& f) override;
    void onEnable() override;

    void Init(GUIColorTint& tint);
    /// Counts `time` seconds down with the icon named `name` (the first when none is).
    void StartTimer(float time, const std::string& name);
    void Stop() { t = 0; }

private:
    zx::Routine countDown();
    void showBar(bool visible);
    zx::RoutineRef counting_;
};

/// While active, plays its animation every 12.2 real seconds and runs the callback.
class BombRecharger : public zx::Component {
public:
    static constexpr float kPeriod = 12.2f;
    std::function<void()> callback;

    void onEnable() override;

private:
    zx::Routine recharge();
    zx::Ref<zx::Animation> _anim;
};

}  // namespace game
