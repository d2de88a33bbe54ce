// The column over the player's car when it picks up health, turbo or a bomb: the column rises,
// sparkles pop up at the car one after another, and the column sinks again.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <string>
#include <vector>

namespace game {

class efekt_selection : public zx::Component {
public:
    /// Which column the next Pusk plays; the numbers of the pickup kinds.
    enum class change { enone = 0, eheal = 1, eturbo = 2, ebomb = 3 };

    zx::Ref<zx::Object> heal, turbo, bomb;
    std::vector<zx::Ref<zx::Animation>> animationsH, animationsT, animationsB;
    zx::Ref<zx::Animation> animationsS1, animationsS2, animationsS3;
    /// Budget of the sparkle phase: frame durations are added up once per sparkle.
    float TimeForPlay = 1;
    float Timez = 0.02f;  ///< Seconds between two sparkles.
    float Min = 1, Max = 1;
    float MinW = 0, MaxW = 0;
    zx::Ref<zx::Object> selections;
    change Change = change::enone;
    bool vkl = true;

    void fields(zx::Fields& f) override;

    void zapis();
    void Pusk();
    void stopAnim();
    void stopAnim2();
    void OnDieAct();
    void Vuhod(zx::Object& column);
    void Vuhod2();

    /// The race set-up's pre-play of all three columns on a new car, once the race knows it.
    static zx::Routine PrePlay(zx::Ref<efekt_selection> selection);

    zx::Ref<zx::Object> efect, booster;

private:
    zx::Routine EfectSelection(std::vector<zx::Ref<zx::Animation>>* particles,
                               zx::Ref<zx::Animation> column, zx::Ref<zx::Object> object);
    zx::Routine PlayAnimation(zx::Ref<zx::Animation> column, std::string clip);
    void putAway(zx::Object& column);
    void stopColumns();
    zx::RoutineRef healCorout, turboCorout, bombCorout;
};

}  // namespace game

ZX_ENUM_NAMES(game::efekt_selection::change, {"enone", 0}, {"eheal", 1}, {"eturbo", 2},
              {"ebomb", 3});
