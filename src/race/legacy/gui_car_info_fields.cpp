/*
 * Writes the car's values into bars, labels and icons on the race screen, and runs a looping pulse
 * in the turbo and health pictures. The setters work independently of each other and skip pieces
 * that are not set. The pulse is a small state machine stepped from update; Static, forward and
 * pause hold its place in the cycle. awake has to store the base opacities before showStaticAlpha
 * scales them.
 */
#include "race/legacy/gui_car_info_fields.h"

#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets.h"
#include "race/legacy/boost_timer.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(GUICarInfoFields);

namespace {
void play(const zx::Ref<zx::Animation>& a) {
    if (a) a->play();
}
void setValue(const zx::Ref<zx::ProgressBar>& bar, float v) {
    if (bar) bar->setValue(v);
}

void invert(const zx::Ref<zx::Image>& i, bool on) {
    if (i) i->fillOrigin = on ? 1 : 0;
}
}  // namespace

void GUICarInfoFields::fields(zx::Fields& f) {
    f("healthBar", healthBar)("turboBar", turboBar)("boosthealthBar", boosthealthBar)(
        "boosturboBar", boosturboBar)("staticTurboImpuls", staticTurboImpuls)(
        "turboImpuls", turboImpuls)("staticHealthImpuls", staticHealthImpuls)(
        "healthImpuls", healthImpuls)("bombIcon", bombIcon)("rocketsLabel", rocketsLabel)(
        "rubiesLabel", rubiesLabel)("tickets", tickets)("recharger", recharger)(
        "rechargerAnim", rechargerAnim)("bombsAnim", bombsAnim)("rubyIcon", rubyIcon)(
        "healthIcon", healthIcon)("turboIcon", turboIcon)("forward", forward)("Static", Static)(
        "pause", pause);
}

// The last character of the sprite name is replaced with k + 1 held to 1..6: k = 2 gives 3 and k =
// 9 gives 6. Keeping the number to one digit lets the next call cut off exactly one character.
void GUICarInfoFields::SetBombIcon(int k) {
    if (!bombIcon || bombIcon->sprite.empty()) return;
    std::string& name = bombIcon->sprite;
    name.pop_back();
    name += std::to_string(std::min(std::max(k + 1, 1), 6));
}

void GUICarInfoFields::SetRubins(int count) {
    RefreshRubiesLabel(count);
    play(rubyIcon);
}

void GUICarInfoFields::RefreshRubiesLabel(int count) {
    if (rubiesLabel) rubiesLabel->text = std::to_string(count);
}

void GUICarInfoFields::ChangeHealthBar(float value) {
    setValue(healthBar, value);
}
void GUICarInfoFields::ChangeTurboBar(float value) {
    setValue(turboBar, value);
}
void GUICarInfoFields::ChangeBoostHealthBar(float value) {
    setValue(boosthealthBar, value);
}
void GUICarInfoFields::ChangeBoostTurboBar(float value) {
    setValue(boosturboBar, value);
}

void GUICarInfoFields::ChangeRocketCount(int count) {
    if (rocketsLabel) rocketsLabel->text = std::to_string(count);
    play(bombsAnim);
}

void GUICarInfoFields::ChangeHealth() {
    play(healthIcon);
}
void GUICarInfoFields::ChangeTurbo() {
    play(turboIcon);
}

void GUICarInfoFields::SetActiveRecharger(bool active, std::function<void()> callback) {
    if (!recharger) return;
    recharger->object().setActive(active);
    // The callback is replaced on switching off too, so passing an empty one clears the old.
    // Setting it after activation is still in time, because BombRecharger waits a full period
    // before its first call.
    recharger->callback = std::move(callback);
    if (active) play(rechargerAnim);
}

void GUICarInfoFields::CheckTickets(int num) {
    for (const zx::Ref<zx::Object>& t : tickets)
        if (t) t->setActive(false);
    // Tickets are shown from the front of the list; once all are shown, further calls do nothing.
    for (int i = 0; i < num; ++i) AddTicket();
}

void GUICarInfoFields::AddTicket() {
    for (const zx::Ref<zx::Object>& t : tickets)
        if (t && !t->activeSelf()) {
            t->setActive(true);
            return;
        }
}

void GUICarInfoFields::awake() {
    // The pulse's alpha is a share of the opacity its pictures were given.
    if (staticTurboImpuls) staticTurboBase_ = staticTurboImpuls->color.a;
    if (staticHealthImpuls) staticHealthBase_ = staticHealthImpuls->color.a;
}

// A base of 0.6 with a staticAlpha_ of 0.5 gives an alpha of 0.3.
void GUICarInfoFields::showStaticAlpha() {
    if (staticTurboImpuls) staticTurboImpuls->color.a = staticTurboBase_ * staticAlpha_;
    if (staticHealthImpuls) staticHealthImpuls->color.a = staticHealthBase_ * staticAlpha_;
}

void GUICarInfoFields::update() {
    pulse(engine().time().deltaTime());
}

// Once running, a cycle goes: the static pictures fill, the moving ones fill and empty, the static
// ones empty while fading, then a rest of kRest. The step is added before the ends are tested, so
// a fill that stood at 0 or 1 when its phase began has already left that end. The turbo picture
// alone decides when a phase is over; the health picture just takes the same steps.
void GUICarInfoFields::pulse(float dt) {
    if (pause > 0) {
        pause -= dt;
        return;
    }
    if (Static) {
        invert(staticTurboImpuls, !forward);
        invert(staticHealthImpuls, !forward);
        const float step = forward ? kStaticStep : -kStaticStep;
        for (const zx::Ref<zx::Image>& i : {staticTurboImpuls, staticHealthImpuls})
            if (i) i->fillAmount += step;
        if (!forward) staticAlpha_ -= kStaticFade;
        const float turbo = staticTurboImpuls ? staticTurboImpuls->fillAmount : 0;
        if (turbo >= 1) {
            staticAlpha_ = 1;
            Static = false;
        } else if (turbo <= 0) {
            staticAlpha_ = 1;
            pause = kRest;
            forward = !forward;
        }
        showStaticAlpha();
        return;
    }
    const float step = forward ? kMovingStep : -kMovingStep;
    for (const zx::Ref<zx::Image>& i : {turboImpuls, healthImpuls})
        if (i) i->fillAmount += step;
    const float turbo = turboImpuls ? turboImpuls->fillAmount : 0;
    if (turbo >= 1)
        forward = !forward;
    else if (turbo <= 0)
        Static = true;
}

}  // namespace game
