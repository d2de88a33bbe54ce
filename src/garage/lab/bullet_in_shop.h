// The garage's firing preview: whenever a gun is shown, the guns of the car in front fire at a
// dummy target for a moment, from a pool of bullets of their own.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Object;
}

namespace game {

class Car2DAIController;
class CarHolder;
class LabView;
class PlayerGun;
class RayCastGun;

class BulletInShop : public zx::Component {
public:
    /// Game seconds of one burst.
    static constexpr float kBurstSeconds = 1.5f;
    /// Copies of each bullet kind in the pool.
    static constexpr int kPoolSize = 10;

    /// The guns of one platform's car that the preview fires.
    struct CarShopGunCollection {
        static constexpr std::string_view typeName = "CarShopGunCollection";
        /// Its bullet guns.
        std::vector<zx::Ref<PlayerGun>> guns;
        /// Its hit-scan gun (the last one its gun objects carry).
        zx::Ref<RayCastGun> rayCastGun;
        void fields(zx::Fields& f);
    };

    zx::Ref<LabView> labView;
    /// One dummy target per platform, in platform order.
    std::vector<zx::Ref<Car2DAIController>> MockTargets;
    std::vector<zx::Ref<CarHolder>> CarHolders;
    zx::Ref<zx::Object> PoolHolder;
    std::vector<CarShopGunCollection> carShopCollections;
    std::map<std::string, std::vector<zx::Ref<zx::Object>>> pool;
    bool a = false;  ///< Set up.

    void fields(zx::Fields& f) override;
    void onEnable() override;

    void StartAnim();
    void StopAnim();
    /// The first inactive bullet of that template, or null when all are out.
    zx::Object* GetBullet(std::string_view name);
    CarHolder* CurrentCarHolder() const;
    bool firing() const { return firing_.running(); }

private:
    void setUp();
    void collectGuns();
    void fillPool();
    void setShop(CarShopGunCollection& collection, bool value);
    static void faceAhead(zx::Object& gun);
    zx::Routine fire();

    zx::RoutineRef firing_;
};

}  // namespace game
