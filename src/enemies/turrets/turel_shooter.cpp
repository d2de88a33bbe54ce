/*
 * Holds the firing cycle the turrets share: a clock that gates shots, a pooled shell handed to
 * TurelLogic, and a hit callback that turns a reported hit into damage. Shots ties these together,
 * since the callback reaches every subscribed turret and the list tells a turret which shells are
 * its own. Derived classes must subscribe before firing, or hits never reach them.
 */
#include "enemies/turrets/turel_shooter.h"

#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/turrets/turel_logic.h"
#include "platform/scene/engine.h"

#include <algorithm>

namespace game {

void TurelShooter::fields(zx::Fields& f) {
    f("Damage", Damage)("FireTime", FireTime)("Force", Force)("Turel", Turel)("Target", Target)(
        "Wheezbang", Wheezbang)("Effect", Effect)("soundShoot", soundShoot)("Shots", Shots)(
        "timeToShoot", timeToShoot);
}

void TurelShooter::onDestroy() {
    unsubscribe();
}

void TurelShooter::subscribe() {
    // The flag keeps a repeated call from adding a second handler.
    if (subscribed_) return;
    TurelLogic::instance().onHit.add(this, &TurelShooter::OnHit);
    subscribed_ = true;
}

void TurelShooter::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Checking exists() first avoids calling on the simulator when it is already gone during
    // teardown.
    if (TurelLogic::exists()) TurelLogic::instance().onHit.remove(this, &TurelShooter::OnHit);
}

zx::Animation* TurelShooter::ShootAnim() {
    // The flag also remembers a failed lookup, so an object without an animation is searched once.
    if (!animLooked_) {
        animLooked_ = true;
        if (auto* a = object().get<zx::Animation>()) anim_ = zx::Ref<zx::Animation>(a);
    }
    return anim_.get();
}

void TurelShooter::Shoot() {
    // A call that tops up the clock never fires, even if it reaches FireTime. With FireTime 0.25
    // and ticks of 0.1, three calls bring it to 0.3 and the fourth fires.
    if (timeToShoot < FireTime) {
        timeToShoot += zx::engine().time().deltaTime();
        if (zx::Animation* anim = ShootAnim()) anim->play();
        return;
    }
    // This return and the next leave the clock full, so the following call tries again at once.
    if (!Turel || !Target) return;
    zx::Object* shell = Pool::instance().GetObject(Pool::Name(Wheezbang));
    if (!shell) return;
    shell->setRotation(Turel->rotation());
    // A reused shell may still be listed. OnHit erases one entry per shell, so a duplicate would
    // outlive its hit.
    if (std::ranges::find(Shots, zx::Ref<zx::Object>(shell)) == Shots.end())
        Shots.emplace_back(*shell);
    const zx::Vec2 from = Turel->position(), to = Target->position();
    const float length = glm::length(to - from);
    // A muzzle lying exactly on the pivot would divide by zero; such a shot goes along +x.
    const zx::Vec2 dir = length > 0 ? (to - from) / length : zx::Vec2(1, 0);
    TurelLogic::instance().fireBullets(*shell, to, dir, Force, kShellLifeTime, 0, firedByEnemy());
    timeToShoot = 0;
    if (!soundShoot.empty()) Audio::PlayAsync(soundShoot);
}

void TurelShooter::OnHit(zx::Object* sh, zx::Object* hitTransform, zx::Vec2 /*hitPoint*/) {
    auto mine = std::ranges::find(Shots, zx::Ref<zx::Object>(sh));
    // Shells of other turrets arrive here too and are ignored.
    if (mine == Shots.end()) return;
    // An expired shell leaves the list too: the pool hands it to the next turret that fires,
    // and a stale entry here would let its next hit count twice.
    Shots.erase(mine);
    if (hitTransform) hitTransform->sendMessageUpwards("ChangeHealth", -Damage);
}

zx::Routine TurelShooter::ShotEffect() {
    while (object().activeInHierarchy()) {
        for (size_t i = 0; i < Shots.size(); ++i) {
            zx::Object* shell = Shots[i].get();
            if (!shell || !shell->activeSelf()) {
                if (dropsInactiveShells()) Shots.erase(Shots.begin() + long(i));
                continue;
            }
            // Each active shell gets one puff per pass, shifted by 0 to 0.5 in x and up to 0.5
            // either way in y.
            zx::Random& random = zx::engine().cosmeticRandom();
            Pool::Animate(Effect, shell->position() + zx::Vec2(random.range(0.0f, 0.5f),
                                                               random.range(-0.5f, 0.5f)));
        }
        co_await zx::seconds(kTrailEvery);
    }
}

}  // namespace game
