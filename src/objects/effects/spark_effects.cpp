/*
 * Contacts, clip ends and timed waits drive the sparks and puffs, and the pool supplies those that
 * are spawned. The saw's contact callbacks mainly set a flag, which update turns into bursts while
 * the race logic allows sparks. The single spark and the bullet's trail begin in onEnable, so each
 * new showing draws a new tilt and size or starts a new trail.
 */
#include "objects/effects/spark_effects.h"

#include "car/car2d_controller.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "objects/effects/effect_steps.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <cmath>

namespace game {

ZX_COMPONENT(SparkOnColision);
ZX_COMPONENT(SparkLogic);
ZX_COMPONENT(BulletTrack);

// ---- SparkOnColision ----

namespace {

bool playerPart(const zx::Contact& c) {
    return c.other && (c.other->hasTag("CarMain") || c.other->hasTag("CarMainChild"));
}

/// An angle brought into 0..360 degrees.
float turn(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void SparkOnColision::fields(zx::Fields& f) {
    f("Saw", Saw)("rot", rot)("TicksPerSecond", TicksPerSecond);
}

void SparkOnColision::onCollisionEnter(const zx::Contact& contact) {
    if (!playerPart(contact)) return;
    collision_ = true;
    if (Saw && contact.pointCount > 0) Saw->setPosition(contact.points[0]);
    Audio::Play("saw_work", 0.2f);
    if (!Saw || !rot || !RaceLogic::HasInstance() || !RaceLogic::instance().car) return;
    const float car = turn(RaceLogic::instance().car->object().rotation());
    // The sign of the saw's speed picks the side the sparks fly to: along the car's angle or
    // opposite to it. A speed of 0 leaves the point as it was.
    if (rot->speed < 0) Saw->setLocalRotation(car);
    if (rot->speed > 0) Saw->setLocalRotation(car + 180);
}

void SparkOnColision::onCollisionExit(const zx::Contact& contact) {
    if (playerPart(contact)) collision_ = false;
}

void SparkOnColision::update() {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().chekSparkl) {
        // Dropping the flag, rather than just returning, means that sparks resume only after a new
        // contact.
        collision_ = false;
        return;
    }
    // Each frame of contact starts its own burst: at 60 frames a second, up to 180 sparks are
    // asked of the pool every second.
    if (collision_) start(burst());
}

zx::Routine SparkOnColision::burst() {
    if (Saw && Pool::exists()) {
        const float a = turn(Saw->rotation());
        // Each spark gets its own angle in the quarter turn below the saw point's: for 30 degrees,
        // between -60 and 30.
        for (int i = 0; i < 3; ++i)
            if (zx::Object* spark = Pool::Animate(Pool::Bonus::spark, *Saw))
                spark->setRotation(effects::draw(a - 90, a));
    }
    co_await zx::seconds(TicksPerSecond);
}

// ---- SparkLogic ----

void SparkLogic::fields(zx::Fields& f) {
    f("Spark", Spark)("MinScale", MinScale)("maxScale", maxScale)("speeds", speeds);
}

void SparkLogic::onEnable() {
    const float tilt = effects::angle(315, 360);
    const float s = effects::draw(MinScale, maxScale);
    zx::Object* holder = Spark->object().parent() ? Spark->object().parent()->parent() : nullptr;
    if (holder) {
        holder->setLocalRotation(tilt);
        effects::scaleTo(*holder, s);
    }
    Spark->setSpeed("spark_an", speeds);
    Spark->play();
    // Must follow play(), since the watch ends at once on a clip that is not playing and would
    // switch the spark off unseen.
    start(watch());
}

zx::Routine SparkLogic::watch() {
    co_await effects::untilStopped(Spark);
    object().setActive(false);
}

// ---- BulletTrack ----

void BulletTrack::fields(zx::Fields& f) {
    f("TimeSpawnTrack", TimeSpawnTrack);
}

std::string BulletTrack::puffOf(const std::string& bullet) {
    // The whole name has to match: "sose_bulet_chili" gives "souse_particle_chili", while a name
    // with anything added gives an empty string and so no puffs.
    for (const char* sauce : {"chili", "ketchup", "mustard", "wasabi"})
        if (bullet == std::string("sose_bulet_") + sauce)
            return std::string("souse_particle_") + sauce;
    return {};
}

void BulletTrack::onEnable() {
    start(run());
}

zx::Routine BulletTrack::run() {
    const std::string puff = puffOf(object().name());
    // Chili drops straight down its path; the other sauces spatter to the side as well.
    const bool straight = object().name() == "sose_bulet_chili";
    co_await zx::seconds(TimeSpawnTrack);
    for (int step = 1;; ++step) {
        if (!puff.empty() && Pool::exists())
            for (int i = 0; i < CountOfTrack; ++i) {
                const zx::Vec2 at = object().position();
                // One draw serves both axes, so the sauces that spatter shift along a diagonal:
                // 0.05 moves a puff by 0.05 both sideways and up.
                const float r = effects::draw(-0.1f, 0.1f);
                Pool::instance().spawnAtPoint(puff, {straight ? at.x : at.x + r, at.y + r});
            }
        // Tested after the drop, so the hundredth step still leaves its puff; at 0.5 seconds a
        // step that is 50 seconds after the start.
        if (step >= 100) co_return;
        co_await zx::seconds(TimeSpawnTrack);
    }
}

}  // namespace game
