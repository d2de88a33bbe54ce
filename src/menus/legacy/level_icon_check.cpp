/*
 * Shows each level's icon as closed or open, plays the change between the two, and starts a race
 * from a click. LevelPackCheck finds icons by number, and LevelIconCheck keeps the state of one
 * icon and looks up the gallery's model and view when first needed. SetState leads to OpenRoad,
 * which fades the chains and then brings in the ticket badge, while DropChains swings the chains
 * and lets the sign fall. OnClick checks the level and the fuel, has the model move the car, and
 * takes the fuel once the car has arrived.
 */
#include "menus/legacy/level_icon_check.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/ui/widget_place.h"
#include "menus/legacy/gallery_race.h"
#include "menus/legacy/level_gallery.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace game {

namespace {

// The clamp lets callers step past either end; fadeChains relies on it to land on exactly 0 and
// stop.
void setAlpha(zx::Graphic* g, float a) {
    if (g) g->color.a = std::clamp(a, 0.0f, 1.0f);
}

zx::Image* part(zx::Object& chains, std::string_view name) {
    zx::Object* o = chains.findChild(name);
    return o ? o->get<zx::Image>() : nullptr;
}

}  // namespace

// ---- the page's table ----

LevelIconCheck* LevelPackCheck::IconCheck(int i) {
    // Valid indexes are 0 to 9. One empty entry refills the table from all the icons below the
    // page, the last one winning if two share a number. A level without an icon returns null and
    // is searched for again on each call.
    if (i < 0 || i >= int(_iconCheck.size())) return nullptr;
    if (!_iconCheck[size_t(i)]) {
        for (LevelIconCheck* icon : object().getAllInChildren<LevelIconCheck>(true))
            if (icon->Number() >= 0 && icon->Number() < int(_iconCheck.size()))
                _iconCheck[size_t(icon->Number())] = zx::Ref<LevelIconCheck>(icon);
    }
    return _iconCheck[size_t(i)].get();
}

// ---- the icon ----

void LevelIconCheck::fields(zx::Fields& f) {
    f("spriteLamp", spriteLamp)("spriteLight", spriteLight)("chainObject", chainObject)(
        "chainSprite", chainSprite)("levelLabel", levelLabel)("_number", _number)(
        "rotAngle", rotAngle)("rotLeft", rotLeft);
}

void LevelIconCheck::handlers(zx::Handlers& h) {
    h("OnClick", [this] { OnClick(); });
}

void LevelIconCheck::awake() {
    // The page object is named by its pack number.
    if (zx::Object* page = object().parent()) {
        const std::string& name = page->name();
        // Just the leading digits are read: "2" gives pack 2, and a name that doesn't start with a
        // number leaves _pack at 0.
        std::from_chars(name.data(), name.data() + name.size(), _pack);
    }
    if (!chainSprite && chainObject)
        chainSprite = zx::Ref<zx::Image>(chainObject->get<zx::Image>());
}

// The model is searched for while the ref is empty and then kept. It can still be null, so callers
// test the result; view() works the same way.
LevelGalleryModel* LevelIconCheck::model() {
    if (!model_)
        model_ = zx::Ref<LevelGalleryModel>(
            zx::engine().scenes().findComponent<LevelGalleryModel>(true));
    return model_.get();
}

LevelGalleryView* LevelIconCheck::view() {
    if (!view_)
        view_ =
            zx::Ref<LevelGalleryView>(zx::engine().scenes().findComponent<LevelGalleryView>(true));
    return view_.get();
}

void LevelIconCheck::setChainsAlpha(float alpha) {
    setAlpha(chainSprite.get(), alpha);
    // The chains' parts fade with them.
    if (chainObject)
        for (zx::Graphic* g : chainObject->getAllInChildren<zx::Graphic>(true)) setAlpha(g, alpha);
}

void LevelIconCheck::setLight(float alpha) {
    setAlpha(spriteLight.get(), alpha);
}

// A closed level just has its light dimmed; the chains are left as they are.
void LevelIconCheck::SetState(bool isAvailable, bool animated, int ticketsFound) {
    if (isAvailable) {
        OpenRoad(animated, ticketsFound);
        return;
    }
    setLight(dark);
}

// The count picks the badge: 1 ticket takes entry 0 of the view's list, and 0 or a count beyond
// the list gives no badge.
void LevelIconCheck::OpenRoad(bool animate, int ticketsFound) {
    LevelGalleryView* v = view();
    if (ticketsFound > 0 && v && chainObject && ticketsFound <= int(v->tickets.size()) &&
        v->tickets[size_t(ticketsFound - 1)]) {
        // The badge is placed beside the chains, under their parent, so that setChainsAlpha
        // doesn't fade it out together with them.
        zx::Object& badge =
            zx::engine().instantiate(*v->tickets[size_t(ticketsFound - 1)], chainObject->parent());
        badge.setLocalScale(zx::Vec2(1.0f));
        placeWidget(badge, chainObject->localPosition() + zx::Vec2{0, badgeLift});
        ticketsObject_ = zx::Ref<zx::Object>(&badge);
        // In the animated case the badge starts almost invisible, and fadeChains brings it in once
        // the chains are gone.
        for (zx::Graphic* g : badgeGraphics()) setAlpha(g, animate ? dark : lit);
        badge.setActive(true);
    }
    if (animate) {
        start(fadeChains(true));
        return;
    }
    setChainsAlpha(0);
}

// chainSprite's alpha serves as the fade's counter: from 1, at 0.1 a physics step, it takes about
// ten steps. Without a chainSprite the loop is skipped and the badge comes in directly.
zx::Routine LevelIconCheck::fadeChains(bool thenBadge) {
    while (chainSprite && chainSprite->color.a > 0) {
        setChainsAlpha(chainSprite->color.a - 0.1f);
        co_await zx::nextPhysicsStep();
    }
    if (thenBadge && ticketsObject_) {
        if (hidingTickets_.running()) hidingTickets_.stop();
        hidingTickets_ = start(HideTickets(false));
        co_await hidingTickets_;
    }
}

std::vector<zx::Graphic*> LevelIconCheck::badgeGraphics() const {
    if (!ticketsObject_) return {};
    return ticketsObject_->getAllInChildren<zx::Graphic>(true);
}

void LevelIconCheck::Tickets(bool hide) {
    if (!ticketsObject_) return;
    // A fade still running is stopped first, or two fades could pull the same alpha in opposite
    // directions.
    if (hidingTickets_.running()) hidingTickets_.stop();
    hidingTickets_ = start(HideTickets(hide));
}

// With `hide` false this fades the badge in. The loop runs once a frame but counts in fixed steps,
// so a step of 0.02 gives about 50 rounds, while alpha reaches its end after some 15 changes of
// 0.07. The graphics are fetched anew each round, so a badge that has gone simply leaves nothing
// to change.
zx::Routine LevelIconCheck::HideTickets(bool hide) {
    const float step = hide ? -0.07f : 0.07f;
    for (float t = 0; t < 1; t += zx::engine().time().fixedDeltaTime()) {
        for (zx::Graphic* g : badgeGraphics()) setAlpha(g, g->color.a + step);
        co_await zx::nextFrame();
    }
}

void LevelIconCheck::StartRotation() {
    if (_pack <= 2) swinging_ = true;
}

void LevelIconCheck::StopRotation() {
    swinging_ = false;
    if (spriteLamp) spriteLamp->object().setLocalRotation(0);
}

// The angle is brought into 0 to 360 before the test, so a swing below zero shows up near 360.
// With rotAngle 5, the lamp turns back at 5.1 on one side and at -5.1, read as 354.9 and below
// 355, on the other.
void LevelIconCheck::fixedUpdate() {
    if (!swinging_ || !spriteLamp) return;
    zx::Object& lamp = spriteLamp->object();
    lamp.setLocalRotation(lamp.localRotation() + (rotLeft ? lampStep : -lampStep));
    float z = std::fmod(lamp.localRotation(), 360.0f);
    if (z < 0) z += 360;
    if ((z < 180 && z > rotAngle) || (z >= 180 && z < 360 - rotAngle)) rotLeft = !rotLeft;
}

void LevelIconCheck::OnClick() {
    if (!Progress::levels().Pack(_pack).Level(_number).isOpen) {
        Audio::PlayAsync("gui_denied");
        return;
    }
    LevelGalleryModel* m = model();
    if (!m) return;
    if (!GameEnergyLogic::isEnoughForRace()) {
        m->ShowBuyCanvasWindow(false);
        return;
    }
    // The callback runs after the car's move, so it holds copies of the numbers and a ref to the
    // model instead of the icon itself.
    const int pack = _pack, number = _number;
    zx::Ref<LevelGalleryModel> mref(m);
    m->TeleportCar(pack, number, [pack, number, mref] {
        auto& levels = Progress::levels();
        levels.active_pack = pack;
        levels.active_level = number;
        // The chosen level is saved before the fuel is taken, so it stays the active one even if
        // the payment then fails.
        Progress::Save(Progress::SaveType::Levels);
        // The fuel was counted before the car moved; a meter that sank meanwhile stops here.
        if (!GameEnergyLogic::GetFuelForRace()) {
            if (mref) mref->ShowBuyCanvasWindow(false);
            return;
        }
        LevelGalleryView* v = mref ? mref->view() : nullptr;
        const auto go = [] { loadGalleryRace(GalleryRaceLoad::GameManager, false); };
        if (v)
            v->PlayFuelLabelAnim(go);
        else
            go();
    });
}

void LevelIconCheck::DropChains(bool animated, std::function<void()> callback) {
    if (animated)
        start(AnimateDropChains(std::move(callback)));
    else if (chainObject)
        chainObject->setActive(false);
    setLight(dark);
}

// `parts` must start with the left chain, the right chain and the sign. The counter passes 2 after
// 17 steps of 0.12, so a step of 0.25 turns each chain 4.25 degrees and lowers the sign by about
// 3.2 units before the way back. The list is taken by value, so it lives as long as the routine
// does.
zx::Routine LevelIconCheck::swingChains(float step, std::vector<zx::Image*> parts) {
    zx::Object& left = parts[0]->object();
    zx::Object& right = parts[1]->object();
    zx::Object& sign = parts[2]->object();
    const auto move = [&](float dir) {
        left.setLocalRotation(left.localRotation() - dir * step);
        right.setLocalRotation(right.localRotation() + dir * step);
        sign.setLocalPosition(sign.localPosition() - zx::Vec2{0, dir * 0.75f * step});
    };
    float c = 0;
    while (c < 2) {
        move(1);
        c += 0.12f;
        co_await zx::nextPhysicsStep();
    }
    while (c > 0) {
        move(-1);
        c -= 0.12f;
        co_await zx::nextPhysicsStep();
    }
}

// The parts come back in the order of the names, and either all of them or none, so callers test
// for an empty list and then index by position.
std::vector<zx::Image*> LevelIconCheck::chainParts(std::initializer_list<const char*> names) {
    std::vector<zx::Image*> parts;
    if (chainObject)
        for (const char* name : names) parts.push_back(part(*chainObject, name));
    if (parts.size() == names.size() && std::count(parts.begin(), parts.end(), nullptr) == 0)
        return parts;
    zx::log::error("LevelIcon {} {} error chains", _pack, _number);
    return {};
}

zx::Routine LevelIconCheck::AnimateClosedChains(std::function<void()> callback) {
    const std::vector<zx::Image*> parts = chainParts({"Chain_Left", "Chain_Right", "Sign_Stop"});
    if (parts.empty()) {
        if (callback) callback();
        co_return;
    }
    co_await swingChains(0.25f, parts);
    LevelGalleryModel* m = model();
    // The page may have been changed during the swing, so the callback runs only if this icon's
    // pack is still the active one.
    if (m && m->activePack == _pack && callback) callback();
}

zx::Routine LevelIconCheck::AnimateDropChains(std::function<void()> callback) {
    const std::vector<zx::Image*> parts =
        chainParts({"Chain_Left", "Chain_Right", "Sign_Stop", "Lock_Right", "Lock_Left"});
    if (parts.empty()) {
        if (callback) callback();
        co_return;
    }
    co_await swingChains(0.15f, parts);
    // The locks, fourth and fifth in the list above, go once the swing is over and before the sign
    // flies.
    parts[3]->object().setActive(false);
    parts[4]->object().setActive(false);
    // The sign is tossed up and falls as a light body would: an impulse of 1.8 on a unit mass
    // under 0.3 of gravity, in canvas units (a hundred to the world unit).
    zx::Object& sign = parts[2]->object();
    // The speed starts at 180 upwards and loses 294.3 a second, so the sign rises for about 0.6
    // seconds and is already falling when the loop ends after one second.
    zx::Vec2 velocity{0, signToss};
    for (float t = 0; t < 1; t += float(zx::engine().time().deltaTime())) {
        co_await zx::nextFrame();
        const float dt = float(zx::engine().time().deltaTime());
        velocity.y -= signGravity * dt;
        sign.setLocalPosition(sign.localPosition() + velocity * dt);
    }
    // The sign was found under chainObject, so switching that off takes the sign away in mid-fall
    // with the rest of the chains.
    if (chainObject) chainObject->setActive(false);
}

ZX_COMPONENT(LevelPackCheck);
ZX_COMPONENT(LevelIconCheck);

}  // namespace game
