// The race pool's debris entry points: which set flies, which of its pieces, and how.
#include "core/debris/object_scraps.h"
#include "core/debris/scrap_common_logic.h"
#include "core/pool/pool.h"

#include "platform/scene/engine.h"

namespace game {

namespace {

// At 0.2 the animator first takes 0.02 off a piece's vertical speed, then 0.04, then 0.06, so the
// fall steepens with every step.
constexpr float kGravity = 0.2f;

struct Launch {
    int minAngle, maxAngle;  ///< Degrees, the upper bound excluded.
    float lifeTime;          ///< Seconds.
};
constexpr Launch kProp{-1, 360, 5.0f};
constexpr Launch kIce{-1, 360, 2.0f};
// The animator turns each launch by a further 45 degrees, so -60 to 119 here becomes -15 to 164:
// car pieces leave mostly upwards.
constexpr Launch kCar{-60, 120, 5.0f};

void fling(const std::vector<zx::Object*>& pieces, zx::Vec2 position, const Launch& how) {
    auto& random = zx::engine().cosmeticRandom();
    auto& animator = ScrapCommonLogic::instance();
    for (zx::Object* piece : pieces) {
        // The animator launches only inactive pieces, so each one is switched off first; a piece
        // left active by its set would otherwise be skipped.
        piece->setActive(false);
        const float angle = float(random.range(how.minAngle, how.maxAngle));
        const float force = float(random.range(1, 3));
        animator.animateScrap(*piece, position, angle, force, how.lifeTime, true, kGravity);
    }
}

std::vector<zx::Object*> childrenOf(zx::Object& o) {
    std::vector<zx::Object*> out;
    for (int i = 0; i < o.childCount(); ++i) out.push_back(&o.child(i));
    return out;
}

/// The "_"-separated part of a name at `index` ("" when it has fewer parts).
std::string_view part(std::string_view name, int index) {
    // Each pass drops one leading part. For "enemy_truck_2" and index 1, "enemy_" goes, "truck_2"
    // remains and "truck" is returned. The last part has no "_" after it, and `substr` then takes
    // the rest.
    for (int i = 0; i < index; ++i) {
        const size_t at = name.find('_');
        if (at == std::string_view::npos) return {};
        name.remove_prefix(at + 1);
    }
    return name.substr(0, name.find('_'));
}

// May give null, so every caller tests the result before using the set.
zx::Object* takeSet(Pool::Scraps kind) {
    const std::string name = Pool::Name(kind);
    return name.empty() ? nullptr : Pool::instance().GetObject(name);
}

}  // namespace

void Pool::ScrapObject(zx::Vec2 position, Scraps kind, std::string_view name, float fromPercent,
                       float toPercent) {
    zx::Object* set = takeSet(kind);
    if (!set) return;
    set->setActive(true);
    auto* scraps = set->get<ObjectScraps>();
    if (!scraps) return;
    fling(scraps->SetType(name, fromPercent, toPercent), position, kProp);
}

void Pool::ScrapIce(zx::Vec2 position) {
    zx::Object* set = takeSet(Scraps::Ice);
    if (!set) return;
    set->setActive(true);
    fling(childrenOf(*set), position, kIce);
}

// Looks for the car's pieces in two passes. A child whose name contains the whole `carName` wins;
// failing that, one sharing the first two name parts does, so "enemy_truck_7" can still use
// "enemy_truck_1". An empty `carName` matches the first child.
void Pool::ScrapEnemy(zx::Vec2 position, bool /*isCar*/, int /*carType*/, std::string_view carName,
                      int morph) {
    const std::string_view first = part(carName, 0);
    const std::string_view second = part(carName, 1);
    zx::Object* set = takeSet(Scraps::enemy);
    if (!set) return;
    set->setPosition({0, 0});
    // Hides every kind, so that pieces shown by an earlier use of the set do not appear beside the
    // new ones.
    for (int i = 0; i < set->childCount(); ++i) set->child(i).setActive(false);
    zx::Object* kind = nullptr;
    for (int i = 0; i < set->childCount() && !kind; ++i)
        if (set->child(i).name().find(carName) != std::string::npos) kind = &set->child(i);
    for (int i = 0; i < set->childCount() && !kind; ++i) {
        const std::string& n = set->child(i).name();
        if (part(n, 0) == first && part(n, 1) == second) kind = &set->child(i);
    }
    if (!kind) return;
    set->setActive(true);
    kind->setActive(true);
    zx::Object* chosen = kind;
    if (first == "enemy") {
        // All variants are hidden before one is chosen. With three children, morph 2 picks the
        // last, while -1 or 3 keeps `chosen` at the kind itself.
        for (int i = 0; i < kind->childCount(); ++i) kind->child(i).setActive(false);
        // A look variant that the set does not have leaves the kind's own pieces.
        if (morph >= 0 && morph < kind->childCount()) chosen = &kind->child(morph);
    }
    chosen->setActive(true);
    chosen->setLocalPosition({0, 0});
    fling(childrenOf(*chosen), position, kCar);
}

// Only places and shows the set; the animator is not involved, so nothing here times or hides it.
void Pool::ScrapPlayerCar(zx::Vec2 position) {
    zx::Object* set = takeSet(Scraps::player);
    if (!set) return;
    set->setLocalPosition(position);
    set->setActive(true);
}

void Pool::ScrapPlayerCar(zx::Vec2 position, const std::vector<zx::Object*>& parts) {
    fling(parts, position, kCar);
}

// The whole set flies as one piece. Unlike `fling`, this does not switch it off first, so a set
// that is already active is not launched.
void Pool::Scrap(Scraps kind, zx::Vec2 startPosition, float angle, float force, float lifeTime,
                 bool rotate, float gravity) {
    if (zx::Object* set = takeSet(kind))
        ScrapCommonLogic::instance().animateScrap(*set, startPosition, angle, force, lifeTime,
                                                  rotate, gravity);
}

void Pool::Scrap(Scraps kind, zx::Vec2 startPosition, zx::Vec2 force, float lifeTime) {
    if (zx::Object* set = takeSet(kind))
        ScrapCommonLogic::instance().animateScrap(*set, startPosition, force, lifeTime);
}

}  // namespace game
