/*
 * Keeps a band of pooled critters around a moving target and animates the critters and rockets.
 * SetTarget starts UpdateTrash, which empties the field, fills it up to capacity and then, frame
 * by frame, replaces critters that the target has left behind with new ones at the opposite edge.
 * Objects is the shared list that AddNewObject and RemoveObject change, also in the middle of that
 * loop. The movers draw their direction in update, and CritersSound plays a sound at the car's
 * touch.
 */
#include "objects/critters/space_trash.h"

#include "core/audio/audio.h"
#include "core/config/physics_settings.h"
#include "core/pool/pool.h"
#include "objects/markers/car_tags.h"
#include "objects/props/object_actor.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "race/controller/race_logic.h"

#include <cmath>
#include <limits>

namespace game {

ZX_COMPONENT(SpaceTrashGenerator);
ZX_COMPONENT(MoveCriters);
ZX_COMPONENT(MoveCritersRocet);
ZX_COMPONENT(CritersSound);

namespace {

constexpr float kCritterHealth = 45;
constexpr float kProbeHeight = 110;
constexpr float kRocketStep = 0.01f;  ///< World units a frame.

}  // namespace

void SpaceTrashGenerator::awake() {
    if (!_instance) _instance = this;
}

void SpaceTrashGenerator::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

// A field that is already awake keeps its own parameters; one made here takes them from
// PhysicsSettings.
SpaceTrashGenerator& SpaceTrashGenerator::instance() {
    if (_instance) return *_instance;
    zx::Scene* scene = zx::engine().scenes().active();
    zx::Object& o =
        scene ? scene->create("_trash") : zx::engine().scenes().persistent().create("_trash");
    auto& field = o.add<SpaceTrashGenerator>();
    const PhysicsSettings& s = PhysicsSettings::instance();
    field.SetParams(s.StartHeight, s.Height, s.Width, s.Density);
    return field;
}

void SpaceTrashGenerator::SetParams(float startHeight, float height, float width, float density) {
    StartHeight = startHeight;
    Height = height;
    Width = width;
    Density = density;
}

int SpaceTrashGenerator::capacity() const {
    // Density is the area per critter: a band 20 high and 40 wide with a Density of 100 holds 8.
    const float n = Height * Width / Density;
    // No density leaves the band empty, as does a band with no area.
    if (!std::isfinite(n) || n <= 0) return 0;
    // Capped while still a float, so the conversion to int can't overflow.
    return int(std::min(n, 10000.0f));
}

void SpaceTrashGenerator::SetTarget(zx::Object* target) {
    _target = zx::Ref<zx::Object>(target);
    // A null target starts nothing, and a running UpdateTrash ends at its next test of _target,
    // leaving the critters where they are.
    if (target) start(UpdateTrash());
}

void SpaceTrashGenerator::RemoveObject(zx::Object& critter) {
    critter.setActive(false);
    // Drops empty references along with the critter, which is switched off rather than destroyed.
    std::erase_if(Objects, [&](const zx::Ref<zx::Object>& o) { return !o || o.get() == &critter; });
}

void SpaceTrashGenerator::AddNewObject(float x, float y) {
    tr = PoolKind::Trash(engine().random().range(1, 7));
    zx::Object* critter = Pool::Animate(tr, {x, y});
    // When the pool gives nothing, the field simply stays one critter short.
    if (!critter) return;
    Objects.emplace_back(critter);
    if (auto* actor = critter->getInChildren<ObjectActor>(true)) actor->Health = kCritterHealth;
}

void SpaceTrashGenerator::RefreshTrash() {
    if (!_target) return;
    zx::Random& random = engine().random();
    const float x = _target->position().x;
    for (const zx::Ref<zx::Object>& o : Objects) {
        if (!o) continue;
        if (!o->activeSelf()) o->setActive(true);
        // Scatters over the whole band from StartHeight up, without probing the ground as
        // UpdateTrash does for replacements.
        o->setPosition(
            {x + random.range(-Width / 2, Width / 2), StartHeight + random.range(0.0f, Height)});
    }
}

zx::Routine SpaceTrashGenerator::UpdateTrash() {
    // Walks a copy, because RemoveObject erases from Objects and would invalidate the iteration.
    for (const zx::Ref<zx::Object>& o : std::vector(Objects))
        if (o) RemoveObject(*o);
    Objects.clear();
    zx::Random& random = engine().random();
    const int n = capacity();
    for (int i = 0; i < n && _target; ++i)
        AddNewObject(_target->position().x + random.range(-Width / 2, Width / 2),
                     StartHeight + random.range(0.0f, Height));
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    while (_target) {
        const float x = _target->position().x;
        // Goes by index because the body erases and appends. The critter that slides into slot i
        // is looked at in the next frame.
        for (size_t i = 0; i < Objects.size(); ++i) {
            // A copy of the reference, since RemoveObject erases the slot it came from.
            zx::Ref<zx::Object> o = Objects[i];
            if (!o) continue;
            const float ox = o->position().x;
            float side = 0;
            // With a Width of 40 and the target at 100, a critter at 79 is past the left edge at
            // 80 and is replaced at the right edge, 120. Being on the edge itself doesn't count as
            // outside.
            if (ox < x - Width / 2) side = 0.5f;
            if (ox > x + Width / 2) side = -0.5f;
            if (side == 0) continue;
            RemoveObject(*o);
            const float edgeX = x + Width * side;
            // Probes straight down for the ground at the new edge: ground at 12, a StartHeight of
            // 5 and a draw of 3 put the critter at 20. Without a hit the ground counts as 0.
            const auto hit = world.raycast({edgeX, kProbeHeight}, {0, -1},
                                           std::numeric_limits<float>::max(), world.mask({Ground}));
            AddNewObject(edgeX,
                         (hit ? hit->point.y : 0.0f) + StartHeight + random.range(0.0f, Height));
        }
        co_await zx::nextFrame();
    }
}

void MoveCriters::update() {
    // Drawn here rather than on enable, so that the pool's parked copies draw nothing.
    if (!picked_) {
        rnd = engine().random().range(1, 3);
        picked_ = true;
    }
    if (!criters) return;
    // Degrees for this frame: a speed of 90 over 0.02 seconds turns by 1.8.
    const float turn = speed * engine().time().deltaTime();
    criters->setLocalRotation(criters->localRotation() + (rnd == 1 ? turn : -turn));
}

void MoveCritersRocet::onEnable() {
    StartX = object().position().x;
    StartY = object().position().y;
    // Makes the next update draw a direction again, so a reused rocket may fly the other way.
    picked_ = false;
}

void MoveCritersRocet::update() {
    if (!picked_) face(engine().random().range(0, 2));
    X += dir == 0 ? kRocketStep : -kRocketStep;
    // Built from the stored start, so the height stays fixed and a position set from outside is
    // overwritten at the next update.
    object().setPosition({StartX + X, StartY});
}

// Taking the absolute scale first lets this be called repeatedly: an x scale of -2 becomes 2 for
// direction 0 and stays -2 for direction 1.
void MoveCritersRocet::face(int direction) {
    picked_ = true;
    dir = direction;
    // Facing -x is a half turn and a mirror; the drawing faces +x.
    object().setLocalScale(
        {dir == 1 ? -std::abs(object().localScale().x) : std::abs(object().localScale().x),
         object().localScale().y});
    object().setRotation(0);
}

void CritersSound::onTriggerEnter(const zx::Contact& contact) {
    if (CollisionSound == enCollSound::none || !contact.other || !isPlayerCar(*contact.other))
        return;
    if (RaceLogic::HasInstance() && RaceLogic::instance().RaceIsFinished) return;
    // The enum value's name is the sound's id, so renaming a value changes which sound is asked
    // for.
    Audio::PlayAsync(zx::enumName(CollisionSound));
}

}  // namespace game
