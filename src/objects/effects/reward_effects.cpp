/*
 * Routines started when an object is switched on drive the clips and bursts here. One ring routine
 * serves both the idle pulse and the closing pass, and the closing pass is also what ends the star
 * routine. The results fireworks depend on a flag in the shop progress that is used up when read.
 * The stand copies a burst to its child points and keeps the points' own particle systems for the
 * replay key.
 */
#include "objects/effects/reward_effects.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "objects/effects/effect_steps.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"

#include <cmath>

namespace game {

ZX_COMPONENT(ChestPickAnimation);
ZX_COMPONENT(ForResultsFireworks);
ZX_COMPONENT(FireworksMaker);

// ---- ChestPickAnimation ----

void ChestPickAnimation::fields(zx::Fields& f) {
    f("circleAnimations", circleAnimations)("starAnimations", starAnimations)(
        "circleAnimSpeed", circleAnimSpeed)("starAnimSpeed", starAnimSpeed)(
        "circleDelay", circleDelay)("starDelay", starDelay)("starRadius", starRadius)(
        "ANIM_CIRCLE_IN", ANIM_CIRCLE_IN)("ANIM_CIRCLE_OUT", ANIM_CIRCLE_OUT)("ANIM_STAR_IN",
                                                                              ANIM_STAR_IN);
}

void ChestPickAnimation::onEnable() {
    ringRun_ = start(rings(false));
    starRun_ = start(stars());
}

void ChestPickAnimation::OnPickUp() {
    // The idle pulse has to end first, or it would go on playing ANIM_CIRCLE_IN on rings that are
    // closing. The stars are left running until the closing pass is through.
    ringRun_.stop();
    for (zx::Ref<zx::Animation>& a : circleAnimations)
        if (a) a->stop();
    if (object().activeInHierarchy()) ringRun_ = start(rings(true));
}

zx::Routine ChestPickAnimation::rings(bool closing) {
    if (circleAnimations.empty()) co_return;
    int index = -1;
    // Counts list entries visited, empty ones included, so three entries close in the order 1, 2,
    // 0 and the pass ends at 3. While pulsing it stays 0, which never equals the size of a
    // non-empty list, so that loop has no end.
    size_t closed = 0;
    const std::string& clip = closing ? ANIM_CIRCLE_OUT : ANIM_CIRCLE_IN;
    while (true) {
        if (closing) ++closed;
        zx::Animation* a =
            circleAnimations[size_t(effects::cycle(index, circleAnimations.size()))].get();
        if (a) {
            a->play(clip);
            a->setSpeed(clip, circleAnimSpeed);
        }
        co_await zx::seconds(circleDelay);
        if (closed == circleAnimations.size()) {
            starRun_.stop();
            co_return;
        }
    }
}

zx::Routine ChestPickAnimation::stars() {
    if (starAnimations.empty()) co_return;
    int index = -1;
    while (true) {
        zx::Animation* a =
            starAnimations[size_t(effects::cycle(index, starAnimations.size()))].get();
        // A missing or still twinkling star costs one frame before the next is tried. Without that
        // wait, a list with nothing ready would spin for ever inside one frame.
        if (!a || a->isPlaying()) {
            co_await zx::nextFrame();
            continue;
        }
        // The square root spreads the stars evenly over the disc's area; a plain draw would crowd
        // them at the centre. A draw of 0.25 lands at half of starRadius.
        const float r = std::sqrt(effects::draw(0, 1)) * starRadius;
        const float phi = effects::draw(0, 2 * float(M_PI));
        a->object().setLocalPosition({r * std::cos(phi), r * std::sin(phi)});
        a->play(ANIM_STAR_IN);
        a->setSpeed(ANIM_STAR_IN, starAnimSpeed);
        co_await zx::seconds(starDelay);
    }
}

// ---- ForResultsFireworks ----

void ForResultsFireworks::fields(zx::Fields& f) {
    f("fire", fire)("timez", timez)("CountForFire", CountForFire);
}

void ForResultsFireworks::onEnable() {
    if (Progress::shop().forFireWork) {
        // Cleared before the show starts, so enabling the panel again only hides the fireworks.
        Progress::shop().forFireWork = false;
        start(show());
    }
    for (zx::Ref<zx::Object>& o : fire)
        if (o) o->setActive(false);
}

zx::Routine ForResultsFireworks::show() {
    co_await zx::seconds(0.5);
    Audio::Play("gui_win_salut");
    // A pass counts even if it finds nothing free: with five launches and three fireworks that
    // stay on, three are lit and two passes only wait.
    for (int launch = 0; launch < CountForFire; ++launch) {
        // Draw among the fireworks that are not already bursting; when every one is, this launch
        // waits its turn instead of drawing for ever.
        std::vector<zx::Object*> free;
        for (zx::Ref<zx::Object>& o : fire)
            if (o && !o->activeSelf()) free.push_back(o.get());
        if (!free.empty())
            free[size_t(zx::engine().cosmeticRandom().range(0, int(free.size())))]->setActive(true);
        co_await zx::seconds(timez);
    }
}

// ---- FireworksMaker ----

void FireworksMaker::fields(zx::Fields& f) {
    f("particle", particle);
}

void FireworksMaker::onEnable() {
    systems_.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        zx::Object& point = object().child(i);
        if (particle) {
            zx::Object& burst = zx::engine().instantiate(particle->object());
            burst.setPosition(point.position());
            // Only the point's position is taken over, so a tilted point still gets an unturned
            // burst.
            burst.setRotation(0);
        }
        systems_.emplace_back(point.get<zx::ParticleSystem>());
    }
}

void FireworksMaker::update() {
    if (zx::engine().system<zx::Input>().keyPressed("G")) start(replay());
}

zx::Routine FireworksMaker::replay() {
    for (zx::Ref<zx::ParticleSystem>& s : systems_) {
        if (s) s->stop(true);  // back to its start, held there
        co_await zx::seconds(0.5);
    }
}

}  // namespace game
