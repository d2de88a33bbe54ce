// Turns a gun of the player's car toward the nearest enemy car, mirroring it to face the side the
// enemy is on; in the garage's firing preview, toward the dummy it fires at.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class PlayerGunAimer : public zx::Component {
public:
    float AngularSpeed = 6;  ///< Share of the remaining turn per second.

    void fields(zx::Fields& f) override { f("AngularSpeed", AngularSpeed); }
    void fixedUpdate() override;

private:
    zx::Object* target() const;
};

}  // namespace game
