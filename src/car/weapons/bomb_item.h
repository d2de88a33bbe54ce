// The settings of one bomb template, edited per bomb: its kind, fuse, blast, fragments and fire
// or shock; a touch sets the bomb off when the template says so.
#pragma once

#include "car/weapons/bomb_logic.h"
#include "platform/scene/component.h"

namespace game {

class BombItem : public zx::Component {
public:
    struct Object {
        BombLogic::types type = BombLogic::types::DEFAULT;
        float lifeTime = 0;               ///< Fuse, seconds.
        float radius = 0;                 ///< Falloff radius of the blast.
        float PercentForRadiusInCen = 0;  ///< Centre percentage; widens the cast radius.
        float impulse = 0;
        float maxDamage = 0;
        bool onCollisionEnter = true;  ///< A touch sets the bomb off on the next frame.
        int fragmentCount = 0;
        int fragmentSpeed = 0;
        float fragmentGravityScale = 0.05f;  ///< Growth of a fragment's fall per physics step.
        float fragmentCloudWidth = 1;        ///< Horizontal spread of the launch directions.
        float fragmentLifeTime = 0;          ///< Longest flight, seconds.
        int fragmentDamage = 0;
        float efectDamage = 0;    ///< Total damage of the fire or the shock.
        float efectDuration = 0;  ///< Seconds of the fire or the shock.
        bool mainCarCollision = false;

        void fields(zx::Fields& f);
    };

    Object settings;

    void fields(zx::Fields& f) override;
    void onCollisionEnter(const zx::Contact& contact) override;
};

}  // namespace game
