// The behaviour kind of an enemy's body: which behaviour component drives it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace game {

class Car2DAiType : public zx::Component {
public:
    enum class CarAIType { Eat = 0, Shoot = 1, Fly = 2, OmNomNom = 3, Zeppelin = 4, Stinger = 5 };

    CarAIType AiType = CarAIType::Eat;

    void fields(zx::Fields& f) override;
};

}  // namespace game

ZX_ENUM_NAMES(game::Car2DAiType::CarAIType, {"Eat", 0}, {"Shoot", 1}, {"Fly", 2}, {"OmNomNom", 3},
              {"Zeppelin", 4}, {"Stinger", 5});
