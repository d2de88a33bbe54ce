// The enemy's answer to the polymorph bomb: a shuffle of harmless bodies, a moment of
// immortality, no more bite, and a last body with little health that the player's car kills by
// touching it.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

class Car2DAIController;

class AIPolymorph : public zx::Component {
public:
    float timeToGrow = 0.5f;         ///< Seconds from a body's scale to full size.
    float timeToSmall = 0.5f;        ///< Seconds to shrink a body to nothing.
    float timeToStayInMorph = 0.5f;  ///< Seconds each shuffled body stays.
    float immortalityTime = 3;       ///< Seconds without harm after the blast.
    int countOfMorphs = 5;
    zx::Ref<Car2DAIController> aiController;
    zx::Ref<zx::Object> normalBody;
    std::vector<zx::Ref<zx::Object>> polymorphBodies;
    bool isActive = false;
    zx::Ref<zx::Animation> effectAnim;
    int currentCountOfMorphsNeeded = 0;

    /// Health a polymorphed enemy is left with.
    static constexpr float kMorphedHealth = 5;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onCollisionEnter(const zx::Contact& c) override;
    void onTriggerEnter(const zx::Contact& c) override;

    /// The "Polymorph" message of a polymorph blast.
    void Polymorph();

private:
    zx::Routine shuffle();
    zx::Routine scaleTo(zx::Ref<zx::Object> body, float to, float duration);
    zx::Routine immortality();
    zx::Routine effect();

    zx::RoutineRef shuffle_, immortality_, effect_;
    zx::Ref<zx::Object> effectObject_;
    float biteBefore_ = 0;
    bool immortal_ = false;
    bool wasPolymorphed_ = false;
};

}  // namespace game
