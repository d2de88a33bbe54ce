/*
 * Lends the guns of the car in front to a short firing show. Setup runs once: it lists the car of
 * each platform, hands the guns their dummy target and a bullet source, fills the pool and starts
 * the first burst. The platform index links transporters, CarHolders, MockTargets and
 * carShopCollections, so the four must stay in step. StartAnim() puts the front car's guns in shop
 * mode, and fire() counts the time and ends through StopAnim().
 */
#include "garage/lab/bullet_in_shop.h"

#include "car/guns/player_gun.h"
#include "car/guns/ray_cast_gun.h"
#include "car/look/car_holder.h"
#include "core/pool/pool.h"
#include "core/pool/pool_kinds.h"
#include "enemies/car2d_ai_controller.h"
#include "garage/lab/lab_transporter.h"
#include "garage/lab/lab_view.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <cmath>

namespace game {

ZX_COMPONENT(BulletInShop);

void BulletInShop::CarShopGunCollection::fields(zx::Fields& f) {
    f("guns", guns)("rayCastGun", rayCastGun);
}

void BulletInShop::fields(zx::Fields& f) {
    f("labView", labView)("MockTargets", MockTargets)("CarHolders", CarHolders)("PoolHolder",
                                                                                PoolHolder)("a", a);
}

// Enabling the object again does not set it up a second time, which would fill the pool with a
// second set of bullets. It does not start a burst either.
void BulletInShop::onEnable() {
    if (a) return;
    setUp();
}

// The order matters: collectGuns() sizes its collections by CarHolders, and StartAnim() needs
// those collections. A missing transporter still adds an empty entry, so later cars keep their
// platform's index.
void BulletInShop::setUp() {
    a = true;
    CarHolders.clear();
    if (labView)
        for (auto& t : labView->transporters)
            CarHolders.push_back(t ? t->car : zx::Ref<CarHolder>());
    collectGuns();
    fillPool();
    StartAnim();
}

void BulletInShop::collectGuns() {
    carShopCollections.resize(CarHolders.size());
    zx::Ref<BulletInShop> self = refAs<BulletInShop>();
    for (size_t i = 0; i < CarHolders.size(); ++i) {
        if (!CarHolders[i]) continue;
        zx::Ref<zx::Object> target;
        if (i < MockTargets.size() && MockTargets[i])
            target = zx::Ref<zx::Object>(&MockTargets[i]->object());
        // The guns keep this function, so it holds a reference that can be tested and gives null
        // once the component is gone.
        auto bullets = [self](const std::string& name) {
            return self ? self->GetBullet(name) : nullptr;
        };
        for (auto& gun : CarHolders[i]->Guns) {
            if (!gun) continue;
            // One gun object may carry both kinds. Bullet guns add up in a list, while a later
            // hit-scan gun replaces the one before it.
            if (PlayerGun* bulletGun = gun->getInChildren<PlayerGun>(true)) {
                bulletGun->ShopTarget = target;
                bulletGun->ShopBulletLogic = bullets;
                carShopCollections[i].guns.emplace_back(bulletGun);
            }
            if (RayCastGun* ray = gun->getInChildren<RayCastGun>(true)) {
                ray->ShopTarget =
                    i < MockTargets.size() ? MockTargets[i] : zx::Ref<Car2DAIController>();
                ray->ShopBulletLogic = bullets;
                carShopCollections[i].rayCastGun = zx::Ref<RayCastGun>(ray);
            }
        }
    }
}

void BulletInShop::setShop(CarShopGunCollection& collection, bool value) {
    for (auto& gun : collection.guns) {
        if (!gun) continue;
        gun->IsShop = value;
        // A gun just put on the car has never loaded, and its reload can outlast the burst.
        if (value && gun->ammo <= 0) {
            gun->ammo = gun->MaxAmmo;
            gun->shootDelayTimer = gun->ShootDelay;
        }
        if (!value) faceAhead(gun->object());
    }
    if (!collection.rayCastGun) return;
    collection.rayCastGun->IsShop = value;
    if (!value) faceAhead(collection.rayCastGun->object());
}

// Dropping the sign of the x scale undoes a mirrored gun: a scale of -1 by 1 becomes 1 by 1.
void BulletInShop::faceAhead(zx::Object& gun) {
    // The gun turned round to its dummy; after the burst it points ahead again, as on the road.
    gun.setLocalScale({std::abs(gun.localScale().x), gun.localScale().y});
    gun.setLocalRotation(0.0f);
}

void BulletInShop::fillPool() {
    zx::Resources& resources = engine().system<zx::Resources>();
    using PoolKind::Bullets;
    for (Bullets kind :
         {Bullets::PlayerCarBullet1, Bullets::PlayerCarBullet2, Bullets::PlayerCarBullet3,
          Bullets::PlayerCarBullet5, Bullets::PlayerCarRocket, Bullets::RayCastBullet}) {
        const std::string name = Pool::Name(kind);
        // A kind whose template the game does not carry has no guns to fire it either.
        if (!resources.hasTemplate(name)) continue;
        auto& list = pool[name];
        for (int i = 0; i < kPoolSize; ++i) {
            zx::Object* bullet = resources.instantiate(name, PoolHolder.get());
            if (!bullet) break;
            bullet->setLocalScale({1.0f, 1.0f});
            // Inactive means free to GetBullet(), so new bullets must start that way.
            bullet->setActive(false);
            list.emplace_back(bullet);
        }
    }
}

CarHolder* BulletInShop::CurrentCarHolder() const {
    LabTransporter* t = labView ? labView->transporter() : nullptr;
    return t ? t->car.get() : nullptr;
}

// Stopping the running routine first gives the new burst its full time, instead of letting the old
// one end it early. The front platform is found by comparing pointers, and its index picks the
// guns.
void BulletInShop::StartAnim() {
    firing_.stop();
    if (labView && labView->transporter()) {
        const auto& platforms = labView->transporters;
        for (size_t i = 0; i < platforms.size() && i < carShopCollections.size(); ++i)
            if (platforms[i].get() == labView->transporter()) setShop(carShopCollections[i], true);
    }
    firing_ = start(fire());
}

void BulletInShop::StopAnim() {
    // Goes over all platforms, not just the front one, since another car may have come to the
    // front after the burst began.
    for (auto& collection : carShopCollections) setShop(collection, false);
    firing_.stop();
}

zx::Routine BulletInShop::fire() {
    float time = 0.0f;
    // The time is added after each frame, so the burst ends on the first frame that reaches the
    // limit: frames of 0.4 s give 0.4, 0.8, 1.2 and 1.6, which is four frames.
    while (time < kBurstSeconds) {
        co_await zx::nextFrame();
        time += engine().time().deltaTime();
    }
    StopAnim();
}

// The bullet is not marked as taken here. Until the caller activates it, the next call returns the
// same one.
zx::Object* BulletInShop::GetBullet(std::string_view name) {
    auto it = pool.find(std::string(name));
    if (it == pool.end()) return nullptr;
    for (auto& b : it->second)
        if (b && !b->activeSelf()) return b.get();
    return nullptr;
}

}  // namespace game
