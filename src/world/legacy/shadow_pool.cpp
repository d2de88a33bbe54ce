/*
 * Hands shadow sprites to casting objects and keeps each one on the ground below its caster. An
 * entry wraps one sprite and moves between a free stack and the list of casters: CastShadow takes
 * it off the stack, and update gives it back when the caster is gone or switched off. The pool has
 * to be started before update does anything; ShadowPoolStarter does so through Init and then sets
 * the layers the rays hit.
 */
#include "world/legacy/shadow_pool.h"

#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

#include <cmath>

namespace game {
namespace {

constexpr float kProbeSide = 1.0f;  ///< Units left and right of the caster.
constexpr float kProbeRise = 1.0f;  ///< Units above it that the rays start.
constexpr float kProbeLength = 20.0f;

void showSprite(zx::Object& sprite, bool on) {
    for (zx::Renderer* r : sprite.getAllInChildren<zx::Renderer>(true)) r->setEnabled(on);
}

}  // namespace

ShadowPool::ShadowObject::ShadowObject(zx::Object& sprite, float size, Shadow::ShadowType type)
    : shadow(sprite), shadowType(type), size(size) {
    sprite.setActive(true);
}

void ShadowPool::ShadowObject::Enable() {
    if (shadow) showSprite(*shadow, true);
    active = true;
}

void ShadowPool::ShadowObject::Disable() {
    active = false;
    if (shadow) showSprite(*shadow, false);
}

void ShadowPool::fields(zx::Fields& f) {
    PoolBase::fields(f);
    f("isStarted", isStarted);
}

void ShadowPool::onDestroy() {
    objectsWithShadow.clear();
    shadowStack.clear();
    // Only the current pool clears the pointer, so a pool destroyed late cannot unhook its
    // successor.
    if (instance_ == this) instance_ = nullptr;
}

ShadowPool& ShadowPool::instance() {
    if (instance_) return *instance_;
    zx::Scene* scene = zx::engine().scenes().active();
    zx::Object& o = scene ? scene->create("ShadowPool")
                          : zx::engine().scenes().persistent().create("ShadowPool");
    ShadowPool& pool = o.add<ShadowPool>();
    instance_ = &pool;
    zx::engine().atShutdown([] { instance_ = nullptr; });
    pool.CreatePool(o);
    return pool;
}

void ShadowPool::Init(int count) {
    Add(kTemplate, count);
    layerCast = zx::PhysicsWorld::current().mask({"Ground"});
    for (int i = 0; i < count; ++i) pushNew(0.0f, Shadow::ShadowType::None);
    isStarted = true;
}

zx::Object* ShadowPool::GetShadow() {
    if (zx::Object* sprite = GetObject(kTemplate)) return sprite;
    // A pool started without sprites makes its first one here.
    Add(kTemplate, 1);
    return GetObject(kTemplate);
}

void ShadowPool::pushNew(float size, Shadow::ShadowType type) {
    zx::Object* sprite = GetShadow();
    if (!sprite) return;
    shadowStack.emplace_back(*sprite, size, type);
    shadowStack.back().Disable();
}

void ShadowPool::release(ShadowObject entry) {
    entry.Disable();
    entry.gameObject = nullptr;
    shadowStack.push_back(std::move(entry));
}

zx::Object* ShadowPool::CastShadow(zx::Object& caster, float size, Shadow::ShadowType type) {
    // The pool grows by one sprite when all are in use.
    if (shadowStack.empty()) pushNew(1.0f, Shadow::ShadowType::None);
    // Taking back the old entry first keeps each caster to one shadow, however often it is enabled
    // again.
    for (size_t i = 0; i < objectsWithShadow.size();) {
        if (objectsWithShadow[i].gameObject.get() == &caster) {
            release(std::move(objectsWithShadow[i]));
            objectsWithShadow.erase(objectsWithShadow.begin() + long(i));
        } else {
            ++i;
        }
    }
    // Tested only now, because a shadow taken back in the loop may have refilled an empty stack;
    // it is still empty if no sprite could be made.
    if (shadowStack.empty()) return nullptr;
    ShadowObject entry = std::move(shadowStack.back());
    shadowStack.pop_back();
    entry.setTransform(&caster);
    entry.size = size;
    entry.shadowType = type;
    objectsWithShadow.push_back(std::move(entry));
    return objectsWithShadow.back().shadow.get();
}

void ShadowPool::update() {
    if (!isStarted) return;
    for (size_t i = 0; i < objectsWithShadow.size();) {
        ShadowObject& entry = objectsWithShadow[i];
        if (!entry.gameObject || !entry.gameObject->activeSelf()) {
            release(std::move(entry));
            objectsWithShadow.erase(objectsWithShadow.begin() + long(i));
            continue;
        }
        place(entry);
        ++i;
    }
}

void ShadowPool::place(ShadowObject& entry) {
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    const zx::Vec2 at = entry.gameObject->position();
    hit1 =
        physics.raycast(at + zx::Vec2(-kProbeSide, kProbeRise), {0, -1}, kProbeLength, layerCast);
    hit2 = physics.raycast(at + zx::Vec2(kProbeSide, kProbeRise), {0, -1}, kProbeLength, layerCast);
    // If either ray misses, the sprite stays where it last lay, shown or hidden as it was. The
    // rays start one unit above the caster, so they reach ground down to 19 units below it.
    if (!hit1 || !hit2 || !entry.shadow) return;
    const zx::Vec2 d = hit2->point - hit1->point;
    float angle = 0.0f;
    if (glm::length(d) >= 1e-15f) {
        // acos gives 0 to 180 degrees, so a falling slope is mirrored: a step of (2, 2) gives 45
        // and (2, -2) gives 315.
        angle = glm::degrees(std::acos(std::clamp(d.x / glm::length(d), -1.0f, 1.0f)));
        if (d.y < 0) angle = 360.0f - angle;
    }
    // Height at the caster's x of the line through both hits: for hits at (9, 0) and (11, 2) and a
    // caster at 10 it is tan 45 times 1 plus 0, which is 1.
    const float y = std::tan(glm::radians(angle)) * (at.x - hit1->point.x) + hit1->point.y;
    entry.shadow->setPosition({at.x, y});
    entry.shadow->setRotation(angle);
    if (!entry.active) entry.Enable();
}

void ShadowPoolStarter::onStart() {
    ShadowPool& pool = ShadowPool::instance();
    pool.Init(count);
    const zx::PhysicsLayers& layers = zx::PhysicsWorld::current().layers();
    // Init has just set the mask to the Ground layer, so the list can replace it only after that
    // call. Names without a layer are skipped; indices 3 and 5 give 8 + 32 = 40.
    pool.layerCast = 0;
    for (const std::string& name : ground)
        if (int index = layers.index(name); index >= 0)
            pool.layerCast |= zx::LayerMask(1u << index);
}

ZX_COMPONENT(ShadowPool);
ZX_COMPONENT(ShadowPoolStarter);

}  // namespace game
