/*
 * Writes the car's values into gauges, labels, icons and ticket slots. The setters push a value
 * straight to the scene and skip references that are unset; nothing here polls the car, so a
 * read-out changes when its setter is called. CheckTickets rebuilds the slots through AddTicket,
 * and Show and Hide play clips on animBlock.
 */
#include "race/hud/ui_car_info_fields.h"

#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "platform/anim/animation.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

namespace game {

ZX_COMPONENT(UICarInfoFields);

namespace {

void fill(const zx::Ref<zx::Image>& image, float value) {
    if (image) image->fillAmount = value;
}

void stretch(const zx::Ref<zx::Object>& o, float value) {
    if (o) o->setLocalScale({value, o->localScale().y});
}

void play(const zx::Ref<zx::Animation>& anim) {
    if (anim) anim->play();
}

}  // namespace

void UICarInfoFields::fields(zx::Fields& f) {
    f("healthBarBackFill", healthBarBackFill)("healthBarFrontFill", healthBarFrontFill)(
        "turboBarBackFill", turboBarBackFill)("turboBarFrontFill", turboBarFrontFill)(
        "eatBarBackFill", eatBarBackFill)("eatBarFrontFill", eatBarFrontFill)("eatPanel", eatPanel)(
        "pulseHealthAnimContainer", pulseHealthAnimContainer)(
        "pulseTurboAnimContainer", pulseTurboAnimContainer)("boosthealthBar", boosthealthBar)(
        "boosturboBar", boosturboBar)("staticTurboImpuls", staticTurboImpuls)(
        "turboImpuls", turboImpuls)("staticHealthImpuls", staticHealthImpuls)(
        "healthImpuls", healthImpuls)("healthImpulse", healthImpulse)("turboImpulse", turboImpulse)(
        "bombIcons", bombIcons)("rocketsLabel", rocketsLabel)("rubiesLabel", rubiesLabel)(
        "tickets", tickets)("boxes", boxes)("animBlock", animBlock)("bombsAnim", bombsAnim)(
        "rubyIcon", rubyIcon)("healthIcon", healthIcon)("turboIcon", turboIcon)(
        "SHOW_ANIM", SHOW_ANIM)("HIDE_ANIM", HIDE_ANIM)("bombtype", bombtype)("forward", forward)(
        "Static", Static)("pause", pause);
}

// A value of 0.4 fills both images to 0.4 and sets the pulse container's x scale to 0.4, leaving
// its y scale alone.
void UICarInfoFields::ChangeHealthBar(float val) {
    fill(healthBarBackFill, val);
    fill(healthBarFrontFill, val);
    stretch(pulseHealthAnimContainer, val);
}

void UICarInfoFields::ChangeTurboBar(float val) {
    fill(turboBarBackFill, val);
    fill(turboBarFrontFill, val);
    stretch(pulseTurboAnimContainer, val);
}

void UICarInfoFields::ChangeBoostHealthBar(float val) {
    fill(boosthealthBar, val);
}
void UICarInfoFields::ChangeBoostTurboBar(float val) {
    fill(boosturboBar, val);
}

// Each call turns the panel on, and no method here turns it off again.
void UICarInfoFields::ChangeEatBar(float val) {
    if (eatPanel) eatPanel->setActive(true);
    fill(eatBarBackFill, val);
    fill(eatBarFrontFill, val);
}

void UICarInfoFields::ChangeHealth() {
    play(healthIcon);
}
void UICarInfoFields::ChangeTurbo() {
    play(turboIcon);
}

// The number is refreshed even when the bounce is skipped. A further ruby during a bounce does not
// restart it, so the pending stop in bounceRuby is not doubled.
void UICarInfoFields::SetRubins(int rubinsCount) {
    RefreshRubiesLabel(rubinsCount);
    if (!object().activeInHierarchy() || !rubyIcon || rubyIcon->isPlaying()) return;
    rubyIcon->play();
    start(bounceRuby());
}

zx::Routine UICarInfoFields::bounceRuby() {
    co_await Utilities::WaitForRealSeconds(0.5f);
    if (rubyIcon) rubyIcon->stop();
}

void UICarInfoFields::RefreshRubiesLabel(int count) {
    if (rubiesLabel) rubiesLabel->text = std::to_string(count);
}

void UICarInfoFields::ChangeRocketCount(float val) {
    // The count arrives as a float and is not rounded: 2.5 would read "2.5".
    if (rocketsLabel) rocketsLabel->text = fmt::format("{}", val);
    play(bombsAnim);
}

void UICarInfoFields::SetBombIcon(int _bombtype) {
    bombtype = _bombtype;
    // An index outside the list hides every icon.
    for (int i = 0; i < int(bombIcons.size()); ++i)
        if (bombIcons[size_t(i)]) bombIcons[size_t(i)]->object().setActive(i == _bombtype);
}

void UICarInfoFields::CheckTickets(int num) {
    for (const auto& slot : tickets)
        if (slot) slot->setActive(false);
    // Slots fill from 0 up, so the first hidden slot is slot i and its own box gets the kind. Once
    // none is hidden, AddTicket returns early and a larger num adds nothing.
    for (int i = 0; i < num; ++i) AddTicket(HudBox::BoxType::Silver, i);
}

void UICarInfoFields::AddTicket(HudBox::BoxType boxType, int num) {
    int firstHidden = -1;
    // Found before slot num is shown, since showing it would move the search on. The box icon
    // follows this index, not num; the two agree when num equals the count of slots already filled
    // from 0: with slots 0 and 1 up, both are 2.
    for (int i = 0; i < int(tickets.size()); ++i)
        if (tickets[size_t(i)] && !tickets[size_t(i)]->activeSelf()) {
            firstHidden = i;
            break;
        }
    if (firstHidden < 0) return;
    // A slot index past the last slot has no slot to show.
    if (num >= 0 && num < int(tickets.size()) && tickets[size_t(num)])
        tickets[size_t(num)]->setActive(true);
    if (firstHidden < int(boxes.size()) && boxes[size_t(firstHidden)])
        boxes[size_t(firstHidden)]->SetState(boxType);
}

void UICarInfoFields::Show() {
    // In a mission race the object two levels above the ruby label is hidden, taking the counter
    // with it.
    if (Progress::shop().MissionPlayedNow && rubiesLabel && rubiesLabel->object().parent() &&
        rubiesLabel->object().parent()->parent())
        rubiesLabel->object().parent()->parent()->setActive(false);
    if (animBlock) animBlock->play(SHOW_ANIM);
}

void UICarInfoFields::Hide(bool anim) {
    if (!animBlock) return;
    animBlock->play(HIDE_ANIM);
    if (anim) return;
    // Moves the clip to 1.0 and samples it, so the pose is applied in this call; play alone would
    // run it over the coming frames.
    animBlock->setTime(HIDE_ANIM, 1.0f);
    animBlock->sample();
    animBlock->stop();
}

}  // namespace game
