/*
 * Shows a column of animation with particles on the player's car for a heal, turbo or bomb. The
 * caller sets Change and calls Pusk(), which clears whatever column is showing, subscribes to the
 * car's death and starts the EfectSelection() routine. That routine plays the column in, sends out
 * particles until the time is spent, plays it out and puts the object away. The car's death cuts
 * this short through stopAnim(), so a column can end by either path.
 */
#include "objects/effects/effect_selection.h"

#include "car/car2d_controller.h"
#include "objects/effects/effect_steps.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

namespace game {

ZX_COMPONENT(efekt_selection);

namespace {

Car2DController* raceCar() {
    return RaceLogic::HasInstance() ? RaceLogic::instance().car.get() : nullptr;
}

zx::Object* sceneObject(std::string_view name) {
    return zx::engine().scenes().find(name, true);
}

}  // namespace

void efekt_selection::fields(zx::Fields& f) {
    f("heal", heal)("turbo", turbo)("bomb", bomb)("animationsH", animationsH)(
        "animationsT", animationsT)("animationsB", animationsB)("animationsS1", animationsS1)(
        "animationsS2", animationsS2)("animationsS3", animationsS3)("TimeForPlay", TimeForPlay)(
        "Timez", Timez)("Min", Min)("Max", Max)("MinW", MinW)("MaxW", MaxW)(
        "selections", selections)("Change", Change)("vkl", vkl);
}

void efekt_selection::zapis() {
    if (Car2DController* car = raceCar()) car->OnDie.add(this, &efekt_selection::OnDieAct);
}

void efekt_selection::Vuhod2() {
    if (Car2DController* car = raceCar()) car->OnDie.remove(this, &efekt_selection::OnDieAct);
}

void efekt_selection::OnDieAct() {
    stopAnim();
}

// Stops the routines before hiding their objects. Change and the column's parent stay as they are;
// putAway() is what resets those.
void efekt_selection::stopColumns() {
    for (zx::RoutineRef* r : {&healCorout, &turboCorout, &bombCorout}) {
        r->stop();
        *r = {};
    }
    for (zx::Ref<zx::Object>* column : {&heal, &turbo, &bomb})
        if (*column) (*column)->setActive(false);
}

void efekt_selection::stopAnim() {
    stopAnim2();
    Vuhod2();
}

void efekt_selection::stopAnim2() {
    stopColumns();
}

// Starts the one column that matches Change. With enone nothing matches, so the call just clears
// the columns and leaves the death subscription in place.
void efekt_selection::Pusk() {
    zapis();
    stopColumns();
    struct Column {
        change kind;
        zx::Ref<zx::Object>& object;
        std::vector<zx::Ref<zx::Animation>>& particles;
        zx::Ref<zx::Animation>& animation;
        zx::RoutineRef& routine;
    };
    const Column columns[] = {{change::eheal, heal, animationsH, animationsS1, healCorout},
                              {change::ebomb, bomb, animationsB, animationsS3, bombCorout},
                              {change::eturbo, turbo, animationsT, animationsS2, turboCorout}};
    for (const Column& c : columns) {
        if (Change != c.kind) continue;
        // Has to be set before the routine reaches its loop, which runs while vkl holds.
        vkl = true;
        for (zx::Ref<zx::Object>* column : {&heal, &turbo, &bomb})
            if (*column) (*column)->setActive(column == &c.object);
        efect = zx::Ref<zx::Object>(sceneObject("LevelGenerator"));
        c.object->setParent(efect.get(), true);
        // The table's members are references, so this address is that of the component's own
        // vector and stays good after the local table is gone.
        c.routine = start(EfectSelection(&c.particles, c.animation, c.object));
        return;
    }
}

// Awaited for showing and hiding, but started alongside the particle loop for the active clip.
// While the clip plays, the column objects are put on the car and held upright in each frame that
// has a car. It ends at once if the clip does not start.
zx::Routine efekt_selection::PlayAnimation(zx::Ref<zx::Animation> column, std::string clip) {
    if (!column || !column->play(clip)) co_return;
    while (column && column->isPlaying()) {
        if (Car2DController* car = raceCar()) {
            const zx::Vec2 at = car->object().position();
            for (zx::Ref<zx::Object>* o : {&heal, &turbo, &bomb})
                if (*o) {
                    (*o)->setPosition(at);
                    (*o)->setRotation(0);
                }
        }
        co_await zx::nextFrame();
    }
}

zx::Routine efekt_selection::EfectSelection(std::vector<zx::Ref<zx::Animation>>* particles,
                                            zx::Ref<zx::Animation> column,
                                            zx::Ref<zx::Object> object) {
    booster = object;
    for (zx::Ref<zx::Animation>& p : *particles)
        if (p) p->object().setPosition({0, 0});
    co_await PlayAnimation(column, "collumn_show");

    int index = -1;
    float elapsed = 0;
    if (selections) object->setPosition(selections->position());
    while (vkl) {
        start(PlayAnimation(column, "collumn_active"));
        // A turn adds one frame's time, and the Timez waits between turns are not counted. With
        // frames of 0.02 and TimeForPlay 0.05, two turns send out a particle and the third, at
        // 0.06, hides the column.
        elapsed += zx::engine().time().deltaTime();
        if (elapsed <= TimeForPlay) {
            const float w = effects::draw(MinW, MaxW);
            const float s = effects::draw(Min, Max);
            const int i = effects::cycle(index, particles->size());
            zx::Animation* p = i < 0 ? nullptr : (*particles)[size_t(i)].get();
            if (p) {
                zx::Object& o = p->object();
                o.setActive(true);
                o.setLocalScale({s, s});
                if (Car2DController* car = raceCar()) o.setPosition(car->object().position());
                // Done after the move to the car: that sets the height, and this replaces just the
                // local x with the random offset.
                o.setLocalPosition({w, o.localPosition().y});
                p->play();
            }
            co_await zx::seconds(Timez);
        } else {
            vkl = false;
            for (zx::Ref<zx::Animation>& p : *particles)
                if (p && p->isPlaying()) effects::rewind(*p, "column_partcle");
            co_await PlayAnimation(column, "collumn_hide");
        }
    }
    putAway(*object);
    Vuhod(*object);
}

// Hands the column back to the "Effects" object and clears Change, so that a Pusk() without a new
// kind starts nothing.
void efekt_selection::putAway(zx::Object& column) {
    column.setActive(false);
    vkl = true;
    Change = change::enone;
    efect = zx::Ref<zx::Object>(sceneObject("Effects"));
    column.setParent(efect.get(), true);
}

void efekt_selection::Vuhod(zx::Object& column) {
    putAway(column);
    Vuhod2();
}

// Waits for a car, then starts the three kinds one after another with a tiny time budget; each
// Pusk() stops the one before. There is no wait from saving the budget to restoring it, so it all
// happens within one frame. stopAnim2() at the end hides the columns but, unlike stopAnim(), keeps
// the death subscription.
zx::Routine efekt_selection::PrePlay(zx::Ref<efekt_selection> selection) {
    while (!raceCar()) co_await zx::nextFrame();
    if (!selection) co_return;
    efekt_selection& s = *selection;
    const float budget = s.TimeForPlay;
    s.TimeForPlay = 0.01f;
    for (change kind : {change::ebomb, change::eheal, change::eturbo}) {
        s.zapis();
        s.Change = kind;
        s.Pusk();
    }
    s.stopAnim2();
    s.TimeForPlay = budget;
}

}  // namespace game
