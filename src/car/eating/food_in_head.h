// The dish the player's car carries on its roof when it meets a burrito car: a taco for the chili
// burrito, a hamburger for the ketchup one, a hot dog for the mustard one and sushi for the wasabi
// one. While the dish is shown the car's guns are away and its turbo is off; dropping the dish
// lets it fall off the car and puts everything back.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

class FoodInHead : public zx::Component {
public:
    /// The dishes, one entry per food slot; the four lists run in parallel.
    std::vector<zx::Ref<zx::Object>> Gamburger, HotDog, Tako, Sushi;
    std::vector<zx::Ref<zx::Object>> telo;     ///< The holder of each slot on the car.
    zx::Ref<zx::Object> guns;                  ///< Hidden while a dish is shown.
    std::vector<zx::Ref<zx::Animation>> anim;  ///< One per slot, played as the dish appears.
    bool qwe = false;                          ///< A dish is shown.

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    /// Shows the dish of the first burrito car among the race's live enemies.
    void FOOOOD();
    /// Lets the dish fall off the car, then puts it away.
    void stop();

private:
    zx::Routine show();
    zx::Routine release();
    /// The four lists, in the order of the burrito names they answer.
    std::vector<zx::Ref<zx::Object>>* dishes(int kind);
};

}  // namespace game
