/*
 * Plays bomb-blast effects as routines that onEnable() starts, so switching an object on again
 * runs its show from the beginning. A routine moves on by waiting for a clip to stop, for the next
 * frame or for a number of seconds. Where things overlap, separate routines run side by side: the
 * ray blast's stages hold handles to the endless loops they start and must stop them, while the
 * shock blast's timer ends the show whatever its other routines are doing.
 */
#include "objects/effects/blast_effects.h"

#include "objects/effects/effect_steps.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(AnimBombLuch);
ZX_COMPONENT(BombAnimOne);
ZX_COMPONENT(ElectroBomb);
ZX_COMPONENT(FireBombParticls);
ZX_COMPONENT(InfinityBoomLogic);

using effects::cycle;
using effects::draw;
using effects::scaleTo;

// ---- AnimBombLuch ----

void AnimBombLuch::fields(zx::Fields& f) {
    f("Luch", Luch)("floor", floor)("particls", particls)("crookedPartic", crookedPartic)(
        "timeLife", timeLife)("TimeFloor", TimeFloor)("size", size)("SpeedFloor", SpeedFloor)(
        "TimeParticls", TimeParticls)("sizePar", sizePar)("SpeedPart", SpeedPart)("coof", coof)(
        "TimeCParticls", TimeCParticls)("sizeCPar", sizeCPar)("SpeedCPart", SpeedCPart)("coofC",
                                                                                        coofC);
}

void AnimBombLuch::onEnable() {
    start(stages());
}

// The flashes start with the first clip and the two particle loops with the second; the three run
// on until the third clip begins. Luch has to be set, as it is used without a test.
zx::Routine AnimBombLuch::stages() {
    Luch->play("an_boom");
    floorRun_ = start(floorLoop());
    co_await effects::untilStopped(Luch);

    Luch->play("an_boom_2");
    particleRun_ =
        start(particleLoop(&particls, coof, sizePar, "particle_an", SpeedPart, TimeParticls));
    crookedRun_ = start(
        particleLoop(&crookedPartic, coofC, sizeCPar, "particle_an_3", SpeedCPart, TimeCParticls));
    float elapsed = 0;
    while (elapsed < timeLife) {
        co_await zx::nextFrame();
        elapsed += zx::engine().time().deltaTime();
    }

    Luch->play("an_boom_3");
    // The loops are stopped before their pieces are switched off. In the other order a loop waking
    // from its wait could switch a piece on again.
    floorRun_.stop();
    particleRun_.stop();
    crookedRun_.stop();
    for (auto* list : {&floor, &particls, &crookedPartic})
        for (zx::Ref<zx::Animation>& a : *list) {
            if (!a) continue;
            a->stop();
            a->object().setActive(false);
        }
    co_await effects::untilStopped(Luch);
}

// Lights the flashes one after another, TimeFloor seconds apart, and starts over after the last.
// It does not end by itself unless the list gives no index, so stages() stops it through
// floorRun_.
zx::Routine AnimBombLuch::floorLoop() {
    int index = -1;
    while (true) {
        const int i = cycle(index, floor.size());
        if (i < 0) co_return;
        zx::Animation& a = *floor[size_t(i)];
        a.object().setActive(true);
        scaleTo(a.object(), size);
        a.setSpeed("particle_an_2", SpeedFloor);
        a.play();
        co_await zx::seconds(TimeFloor);
    }
}

// Serves both particle lists. The list comes as a pointer to the component's own vector, which
// outlasts the waits, and the clip name by value, so that the routine keeps its own copy after the
// caller's temporary string is gone.
zx::Routine AnimBombLuch::particleLoop(std::vector<zx::Ref<zx::Animation>>* list, float spread,
                                       float scale, std::string clip, float speed, float wait) {
    int index = -1;
    while (true) {
        const int i = cycle(index, list->size());
        if (i < 0) co_return;
        const float x = draw(-spread, spread);
        zx::Animation& a = *(*list)[size_t(i)];
        a.object().setActive(true);
        // Just x is scattered, from -spread to spread; the height set in the scene stays.
        a.object().setLocalPosition({x, a.object().localPosition().y});
        scaleTo(a.object(), scale);
        a.setSpeed(clip, speed);
        a.play();
        co_await zx::seconds(wait);
    }
}

// ---- BombAnimOne ----

void BombAnimOne::fields(zx::Fields& f) {
    f("main", main)("Boom", Boom)("animations", animations)("animations2", animations2)(
        "Smoke", Smoke)("MinScaleISC", MinScaleISC)("MaxScaleISC", MaxScaleISC)(
        "MinScaleLuch", MinScaleLuch)("MaxScaleLuch", MaxScaleLuch)("MinScalePref", MinScalePref)(
        "MaxScalePref", MaxScalePref)("MinScaleS", MinScaleS)("MaxScaleS", MaxScaleS)(
        "speedIscr", speedIscr)("speedLuch", speedLuch)("speedKola", speedKola)(
        "speedSmoke", speedSmoke)("TimeZaderjka", TimeZaderjka);
}

void BombAnimOne::onEnable() {
    start(run());
}

void BombAnimOne::spark(zx::Animation& a) {
    a.object().setActive(true);
    scaleTo(a.object(), draw(MinScaleISC, MaxScaleISC));
    a.object().setLocalRotation(effects::angle(0, 180));
    a.setSpeed("particle_an_bomb_1", speedIscr);
    a.play("particle_an_bomb_1");
}

zx::Routine BombAnimOne::run() {
    zx::Object& root = main ? *main : object();
    Boom->setSpeed("an_boom_bomb", speedKola);
    Boom->play("an_boom_bomb");
    scaleTo(root, draw(MinScalePref, MaxScalePref));
    for (zx::Ref<zx::Animation>& a : animations2) {
        if (!a) continue;
        a->object().setActive(true);
        scaleTo(a->object(), draw(MinScaleLuch, MaxScaleLuch));
        a->object().setLocalRotation(effects::angle(0, 360));
        // The speed is set under the name of the clip this ray holds, and a ray with some other
        // clip keeps its own speed.
        for (const char* clip : {"par_boom", "par_boom_2", "par_boom_3"})
            if (a->clip == clip) a->setSpeed(clip, speedLuch);
        a->play();
    }
    co_await zx::nextFrame();

    for (zx::Ref<zx::Animation>& a : Smoke) {
        if (!a) continue;
        a->object().setActive(true);
        scaleTo(a->object(), draw(MinScaleS, MaxScaleS));
        // 270 to 450 is the half turn from -90 to 90, written without a negative bound.
        a->object().setLocalRotation(effects::angle(270, 450));
        a->setSpeed("smoke", speedSmoke);
        a->play("smoke");
    }
    co_await zx::nextFrame();

    // Ten sparks, then five, then the rest.
    const size_t batches[] = {0, 10, 15, animations.size()};
    // The second test in the inner loop covers short lists. With 18 sparks the batches are 0-9,
    // 10-14 and 15-17; with 12 they are 0-9, 10-11 and none.
    for (int b = 0; b < 3; ++b) {
        if (b > 0) co_await zx::seconds(TimeZaderjka);
        for (size_t i = batches[b]; i < batches[b + 1] && i < animations.size(); ++i)
            if (animations[i]) spark(*animations[i]);
    }
    // back() needs a filled list. The last spark belongs to the last batch that had any, so its
    // end stands for the end of the blast.
    if (animations.empty()) co_return;
    zx::Ref<zx::Animation> last = animations.back();
    co_await effects::untilStopped(last);
    root.setActive(false);
}

// ---- ElectroBomb ----

void ElectroBomb::fields(zx::Fields& f) {
    f("boom", boom)("bubbles", bubbles)("Light", Light)("SizeB", SizeB)("SizeL", SizeL);
}

void ElectroBomb::onEnable() {
    if (boom) boom->play();
    start(each(false));
    start(each(true));
    start(life());
}

// Runs once for the bubbles and once for the lightnings, at the same time. The wait lies outside
// the test, so an empty slot still takes up its frame.
zx::Routine ElectroBomb::each(bool lights) {
    std::vector<zx::Ref<zx::Animation>>& list = lights ? Light : bubbles;
    for (size_t i = 0; i < list.size(); ++i) {
        if (zx::Animation* a = list[i].get()) {
            a->object().setLocalRotation(effects::angle(0, 360));
            scaleTo(a->object(), lights ? SizeL : SizeB);
            if (lights)
                a->play(i % 2 == 0 ? "particle_an_electro_2" : "particle_an_electro");
            else
                a->play();
        }
        co_await zx::nextFrame();
    }
}

zx::Routine ElectroBomb::life() {
    float left = 2;
    // Waiting before subtracting leaves out the frame in which the blast was switched on. At half
    // a second a frame, left goes 1.5, 1, 0.5, 0 and the blast ends on the fourth.
    do {
        co_await zx::nextFrame();
        left -= zx::engine().time().deltaTime();
    } while (left > 0);
    object().setActive(false);
}

// ---- FireBombParticls ----

void FireBombParticls::fields(zx::Fields& f) {
    f("Start", Start)("Play", Play)("Stop", Stop)("Pref", Pref)("MinS", MinS)("MaxS", MaxS);
}

void FireBombParticls::onEnable() {
    start(run());
}

// A stage's object is switched on before its clip is played, and before the previous object goes
// off, so there is no gap between them. Switching Play and Stop off first clears what an
// interrupted run may have left showing. Pref may be empty; the three animations may not.
zx::Routine FireBombParticls::run() {
    if (Pref) scaleTo(*Pref, draw(MinS, MaxS));
    Start->object().setActive(true);
    Play->object().setActive(false);
    Stop->object().setActive(false);
    Start->play();
    co_await effects::untilStopped(Start);
    Play->object().setActive(true);
    Start->object().setActive(false);
    Play->play();
    co_await effects::untilStopped(Play);
    Stop->object().setActive(true);
    Play->object().setActive(false);
    Stop->play();
    co_await effects::untilStopped(Stop);
    Stop->object().setActive(false);
    object().setActive(false);
}

// ---- InfinityBoomLogic ----

void InfinityBoomLogic::fields(zx::Fields& f) {
    f("Anim", Anim);
}

void InfinityBoomLogic::onEnable() {
    start(watch());
}

zx::Routine InfinityBoomLogic::watch() {
    co_await effects::untilStopped(Anim);
    object().setActive(false);
}

}  // namespace game
