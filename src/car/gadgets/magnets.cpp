/*
 * Draws rubies to a magnet in two independent ways. MagnetScript walks the pickup generator's
 * items every frame of the race and moves those within reach at a constant speed. Magnet_2 starts
 * a routine for each ruby entering its trigger, which moves it until it arrives or one of the two
 * objects is gone. Both step through toward(), so a ruby can't shoot past the magnet. The first
 * knows a ruby by its name, the second by its tag.
 */
#include "car/gadgets/magnets.h"

#include "core/game/game.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "world/streaming/new_level_generator.h"

#include <algorithm>
#include <cctype>
#include <string>

ZX_COMPONENT_NAMED(game::MagnetScript, "MagnetScript", MagnetScript);
ZX_COMPONENT_NAMED(game::Magnet_2, "Magnet_2", Magnet_2);

namespace game {

namespace {

bool namedRuby(const zx::Object& o) {
    // Case is folded, so "BigRuby" and "ruby_3" both match. The lambda takes unsigned char because
    // std::tolower is undefined for negative values.
    std::string name = o.name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("ruby") != std::string::npos;
}

/// Moves toward the target by at most `step`, stopping on it rather than passing it.
zx::Vec2 toward(zx::Vec2 from, zx::Vec2 to, float step) {
    const zx::Vec2 d = to - from;
    const float length = glm::length(d);
    // From (0, 0) to (3, 4) the length is 5, so a step of 1 gives (0.6, 0.8) and a step of 5 or
    // more lands on the target. The zero test keeps the division off a zero length.
    return length <= step || length <= 0 ? to : from + d / length * step;
}

}  // namespace

void MagnetScript::fields(zx::Fields& f) {
    f("_magnet", _magnet)("_magnetTransform", _magnetTransform)(
        "_collectDistance", _collectDistance)("_pullSpeed", _pullSpeed);
}

void MagnetScript::onEnable() {
    const Game::gameState state = Game::currentState();
    if (state == Game::gameState::Shop || state == Game::gameState::Lab) {
        setEnabled(false);
        return;
    }
    // The flag is static, so enabling one magnet clears it for all of them until Enable() is
    // called.
    isActive = false;
    if (RaceLogic::HasInstance() && RaceLogic::instance().newLevelGenerator)
        _collectibleGenerator = RaceLogic::instance().newLevelGenerator->bonusesGenerator;
}

void MagnetScript::Enable() {
    isActive = true;
    if (_magnet) _magnet->setActive(true);
}

void MagnetScript::Disable() {
    isActive = false;
    if (_magnet) _magnet->setActive(false);
}

void MagnetScript::update() {
    if (Game::currentState() != Game::gameState::Race) return;
    // The generator may not have existed when the magnet was enabled, so the lookup is repeated
    // until it succeeds.
    if (!_collectibleGenerator && RaceLogic::HasInstance() &&
        RaceLogic::instance().newLevelGenerator)
        _collectibleGenerator = RaceLogic::instance().newLevelGenerator->bonusesGenerator;
    if (!_collectibleGenerator || !_magnet) return;
    const zx::Vec2 target = _magnet->position();
    // One unit of _pullSpeed is ten world units per second: 1.5 gives 15, or 0.3 in a frame of
    // 0.02 seconds.
    const float step = _pullSpeed * 10.0f * zx::engine().time().deltaTime();
    for (auto& item : _collectibleGenerator->allItems) {
        if (!item || !item->activeInHierarchy() || !namedRuby(*item)) continue;
        // An item with children is a group whose children are pulled one by one, each by its own
        // distance; only the group's name is checked.
        if (item->childCount() == 0) {
            pull(*item, target, step);
            continue;
        }
        for (int i = 0; i < item->childCount(); ++i) pull(item->child(i), target, step);
    }
}

void MagnetScript::pull(zx::Object& ruby, zx::Vec2 target, float step) const {
    const zx::Vec2 from = _magnetTransform ? _magnetTransform->position() : object().position();
    // Reach is measured from _magnetTransform, or from this object without one, while the pull
    // goes to _magnet, so the two points may differ. A ruby exactly at the limit stays put.
    if (glm::length(ruby.position() - from) >= _collectDistance) return;
    ruby.setPosition(toward(ruby.position(), target, step));
}

void Magnet_2::fields(zx::Fields& f) {
    f("magnet", magnet)("speed", speed)("rb2d", rb2d);
}

void Magnet_2::onTriggerEnter(const zx::Contact& contact) {
    zx::Collider* c = contact.otherCollider.get();
    if (!c || !c->isActiveAndEnabled() || !c->object().hasTag("ruby")) return;
    // Nothing stops the routine when the ruby leaves the trigger again: once caught, it keeps
    // coming.
    start(pullRuby(zx::Ref<zx::Object>(c->object())));
}

zx::Routine Magnet_2::pullRuby(zx::Ref<zx::Object> ruby) {
    constexpr float kClose = 1e-10f;  // squared world units
    for (;;) {
        if (!magnet || !ruby) co_return;
        const zx::Vec2 d = magnet->position() - ruby->position();
        if (glm::dot(d, d) < kClose) co_return;
        // The step shrinks with the distance: at speed 8 a frame of 0.02 seconds covers 16 percent
        // of what is left. Such steps only approach the magnet, which is why the loop ends at
        // kClose and not at zero.
        const float step = zx::engine().time().deltaTime() * speed * glm::length(d);
        ruby->setPosition(toward(ruby->position(), magnet->position(), step));
        co_await zx::nextFrame();
    }
}

void Magnet_2::update() {
    if (rb2d && RaceLogic::HasInstance() && RaceLogic::instance().DifficultChoosen &&
        rb2d->type() != zx::BodyType::Kinematic)
        rb2d->setType(zx::BodyType::Kinematic);
}

}  // namespace game
