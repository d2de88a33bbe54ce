// The hit-scan gun of the player's car: fires a fading ray at the nearest enemy car in range and
// damages it at once, whether or not the drawn ray reaches it.
#pragma once

#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Car2DAIController;

class RayCastGun : public zx::Component {
public:
    float Damage = 0;  ///< Set from the gun damage table by the car.
    float ShootDistanceMin = 0, ShootDistanceMax = 12;
    zx::Ref<zx::Object> ShootPoint;
    std::string SoundGunShot;
    bool CutByTarget = true;       ///< The ray stops at the first thing it meets.
    bool DistanceToTarget = true;  ///< The ray is as long as the way to the target.
    float RayLengthMin = 6, RayLengthMax = 10;
    std::vector<std::string> layerMask;  ///< What stops the ray.
    float ScatterAngleMax = 0;           ///< Degrees either way.
    float RearmTime = 1;                 ///< Seconds between shots.
    float FadeSpeed = 1;                 ///< Alpha per second.
    float rearmTimer = 0;

    /// The garage's preview: fire at this car, take the ray from the garage, deal no damage.
    bool IsShop = false;
    zx::Ref<Car2DAIController> ShopTarget;
    std::function<zx::Object*(const std::string& name)> ShopBulletLogic;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    Car2DAIController* Target() const;

private:
    void shoot(Car2DAIController& target);
    static zx::Routine fade(zx::Ref<zx::Object> ray, float fadeSpeed);
};

}  // namespace game
