// Leads a hit wheel or body part back to the enemy it belongs to.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class Car2DAIController;

class WheelCarKeeper : public zx::Component {
public:
    zx::Ref<Car2DAIController> aiController;
    void fields(zx::Fields& f) override;
    void awake() override;
};

}  // namespace game
