/*
 * Launches projectile bodies that the caller supplies and takes one unit from the ammunition gauge
 * for each. Init or InitAI must succeed first, because a shot needs an inited and enabled module.
 * A volley is a routine that repeats the single shot at intervals, so each of its shots passes the
 * same checks. Target() only picks an object; aiming at it is left to the caller.
 */
#include "car/modules/weapon_module.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <glm/geometric.hpp>

ZX_COMPONENT_NAMED(game::Car2DWeaponModuleBase, "Car2DWeaponModuleBase", Car2DWeaponModuleBase);

namespace game {

void Car2DWeaponModuleBase::fields(zx::Fields& f) {
    f("Body", Body)("Distance", Distance)("StartPower", StartPower)("PauseTime", PauseTime);
}

void Car2DWeaponModuleBase::Init(zx::Ref<zx::Object> muzzle, std::function<void()> callback,
                                 std::function<void(zx::Object&)> shootCallback) {
    gauge().callback = std::move(callback);
    ShootCallback = std::move(shootCallback);
    Body = muzzle;
    setModuleInited(true);
}

void Car2DWeaponModuleBase::InitAI(zx::Ref<zx::Object> body, int type, float /*radius*/,
                                   zx::Ref<zx::Object> car, std::function<void()> callback) {
    // A negative type means no weapon: the gauge is emptied and the module stays out of the inited
    // state, so this call arms nothing.
    if (type < 0) {
        gauge().setValue(0.0f);
        return;
    }
    gauge().callback = std::move(callback);
    Body = body;
    if (car) Targets.push_back(car);
    MainCar = car;
    isAI = true;
    setModuleInited(true);
}

void Car2DWeaponModuleBase::RemoveTarget(const zx::Object& target) {
    // Only the first match is erased, so an object added twice remains a target after one call.
    auto it = std::find_if(Targets.begin(), Targets.end(),
                           [&](const zx::Ref<zx::Object>& t) { return t.get() == &target; });
    if (it != Targets.end()) Targets.erase(it);
}

zx::Object* Car2DWeaponModuleBase::Target() const {
    zx::Object* best = nullptr;
    float bestDistance = 0;
    const zx::Vec2 here = object().position();
    for (const auto& t : Targets) {
        if (!t) continue;
        const float d = glm::distance(here, t->position());
        // Range is measured from this component's object, not from the muzzle, and a target at
        // exactly Distance still counts.
        if (d > Distance || (best && d >= bestDistance)) continue;
        best = t.get();
        bestDistance = d;
    }
    return best;
}

void Car2DWeaponModuleBase::Fire(zx::Body& projectile, zx::Vec2 muzzle, zx::Vec2 direction,
                                 std::optional<float> force) {
    if (!moduleInited() || !moduleEnabled() || gauge().Value() <= 0) return;
    const float f = force.value_or(StartPower);
    zx::Object& shot = projectile.object();
    // Placed before it is activated, so that it does not appear for a moment where it was last
    // left.
    shot.setPosition(muzzle);
    if (!shot.activeSelf()) shot.setActive(true);
    // The shot inherits the speed of the muzzle object's own body, on top of which the launch
    // force acts. Without such a body its velocity is left as it is.
    if (Body)
        if (zx::Body* own = Body->get<zx::Body>()) projectile.setVelocity(own->velocity());
    projectile.addForce(direction * f);
    if (ShootCallback) ShootCallback(shot);
    Barrel& g = gauge();
    // The callback above still sees the count before this shot. A remainder of 0.5 goes to 0, and
    // the inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    g.setValue(std::clamp(g.Value() - 1.0f, 0.0f, std::max(g.MaxValue, 0.0f)));
}

void Car2DWeaponModuleBase::Fire(std::vector<zx::Ref<zx::Body>> projectiles, float shotsPerSecond,
                                 zx::Vec2 muzzle, zx::Vec2 direction, std::optional<float> force) {
    start(volley(std::move(projectiles), shotsPerSecond, muzzle, direction, force));
}

// The list is taken by value because the routine outlives the call that started it. Muzzle and
// direction stay as they were at that call, even if the car moves on.
zx::Routine Car2DWeaponModuleBase::volley(std::vector<zx::Ref<zx::Body>> projectiles,
                                          float shotsPerSecond, zx::Vec2 muzzle, zx::Vec2 direction,
                                          std::optional<float> force) {
    for (auto& p : projectiles) {
        if (p) Fire(*p, muzzle, direction, force);
        // At 4 shots per second the wait is 0.25 s; a rate of 0 or less waits 0 s instead of
        // dividing by it. A null entry still uses up its interval.
        co_await zx::seconds(shotsPerSecond > 0 ? 1.0 / shotsPerSecond : 0.0);
    }
}

}  // namespace game
