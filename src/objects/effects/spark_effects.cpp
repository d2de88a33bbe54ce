#include "objects/effects/spark_effects.h"

#include "core/pool/pool.h"
#include "objects/effects/effect_steps.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(SparkLogic);
ZX_COMPONENT(BulletTrack);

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
                const float r = effects::draw(-0.1f, 0.1f);
                Pool::instance().spawnAtPoint(puff, {straight ? at.x : at.x + r, at.y + r});
            }
        if (step >= 100) co_return;
        co_await zx::seconds(TimeSpawnTrack);
    }
}

}  // namespace game
