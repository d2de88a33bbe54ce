// The shield gadget: every frame it gives the car back the health it lost since the frame before
// and spends its own points for it; it fades with its points and goes once they are used up.
#pragma once

#include "platform/anim/animation.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"

#include <string_view>
#include <vector>

namespace game {

class Car2DController;

class CarShield : public zx::Component {
public:
    static constexpr std::string_view SHIELD_HIT = "shield_hit_anim_01";
    static constexpr std::string_view SHIELD_DISABLE = "shield_disable_anim_01";

    zx::Ref<Car2DController> Controller;
    zx::Ref<zx::Animation> Anim;
    float minAlpha = 0.3f, maxAlpha = 1;  ///< Opacity with no points and with all of them.
    float currentAlpha = 1;
    std::vector<zx::Ref<zx::SpriteRenderer>> sprites;
    float MaxValue = 150;    ///< Points of a fresh shield.
    bool isActive = true;    ///< The shield can still change its points.
    float previosValue = 0;  ///< The car's health at the end of the last frame.
    float maxAlphaOffsetPulse = 0.1f;
    float alphaOffsetPulseStep = 0.005f;  ///< Per frame.
    float dmg = 0;                        ///< Health given back in this frame.

    float Value() const { return value_; }
    void setValue(float points);

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    /// A fresh shield, taking up the car's full health.
    void Init();

private:
    /// True while the boss duel holds the car's health at its stand-in value: the shield rests.
    bool carInDuel() const;
    zx::Routine opacity();
    zx::Routine hide();

    float value_ = 0;
    bool resting_ = false;
    zx::RoutineRef opacity_;
};

}  // namespace game
