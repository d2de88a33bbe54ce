// The level's static decor and obstacles, physics props, pickups and constructions, streamed in.
#include "world/legacy/node_activators.h"

#include "objects/pickups/collectible_item.h"
#include "objects/props/object_actor.h"
#include "platform/device/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "world/legacy/shadow.h"

#include <algorithm>

namespace game {

using namespace xmlClassTemplate;

ZX_COMPONENT(StaticObjectsActivator);
ZX_COMPONENT(DynamicObjectsActivator);
ZX_COMPONENT(CollectibleObjectsActivator);
ZX_COMPONENT(ConstructionsObjectsActivator);

namespace {

/// A node's look is loadable unless its record is absent or names an empty collection; the
/// activator says which of its lists held one that is not.
bool spriteLoadable(const std::optional<Sprite>& sprite, const char* message) {
    if (sprite && !(sprite->collection && sprite->collection->empty())) return true;
    zx::log::error("{}", message);
    return false;
}

/// A pool run dry grows by a copy of the first active object.
template <class Activator>
zx::Object* growFromActive(Activator& a, const char* message) {
    zx::log::warn("{}", message);
    // The copy needs a model, so with nothing active the caller gets null and place skips the
    // node. A copy made here joins the pool only when it is handed back after use.
    if (a.active.empty() || !a.active.front().object) return nullptr;
    zx::Object& model = *a.active.front().object;
    zx::Object& copy = zx::engine().instantiate(model, model.parent());
    copy.setName(model.name());
    copy.setActive(false);
    return &copy;
}

}  // namespace

// ---- static decor and obstacles ----

void StaticObjectsActivator::CreateStack(zx::Object& holder) {
    pool = makePool("Decor_Static", holder, kPoolSize);
}

bool StaticObjectsActivator::loadable(const Node& n) const {
    return spriteLoadable(n.sprite, "Some sprite in static/decor collection is not loadable!");
}

zx::Object* StaticObjectsActivator::takeIdle() {
    if (zx::Object* o = NodeActivator::takeIdle()) return o;
    return growFromActive(*this, "No free static in stack!!! Create new one");
}

void StaticObjectsActivator::dress(Node& node, zx::Object& o) {
    // Nodes of other types are placed without a collider; remove uses the same test, so both must
    // change together.
    if (node.type == ObjectType::Type::StaticObject) applyCollider(node.collider, o);
}

void StaticObjectsActivator::remove(Active& a) {
    if (!a.object) return;
    a.object->setActive(false);
    if (a.node->type == ObjectType::Type::StaticObject) disableColliders(*a.object);
    pool.push_back(a.object);
}

// ---- physics props ----

void DynamicObjectsActivator::CreateStack(zx::Object& holder) {
    pool = makePool("Dynamic_Object", holder, kPoolSize);
}

bool DynamicObjectsActivator::loadable(const Node& n) const {
    return spriteLoadable(n.sprite, "Some sprite in dynamics collection is not loadable!");
}

zx::Object* DynamicObjectsActivator::takeIdle() {
    if (zx::Object* o = NodeActivator::takeIdle()) return o;
    return growFromActive(*this, "No free dynamics in stack!!! Create new one.");
}

void DynamicObjectsActivator::Restart(std::vector<Node>& list) {
    waiting.clear();
    NodeActivator::Restart(list);
}

void DynamicObjectsActivator::step() {
    const float x = cameraX(), r = range();
    // Props within range wait, so that props standing close together come in the same frame.
    while (!rStack.empty() && rStack.back()->position.x <= x + r) {
        waiting.push_back(rStack.back());
        rStack.pop_back();
    }
    // The group comes in when nothing is left ahead, when its first prop is within 0.7 of the
    // range, or when the next prop is more than a range beyond its last. With the camera at 0 and
    // a range of 20, a prop at 19 waits until the camera passes 5, unless the next one stands
    // beyond 39.
    if (!waiting.empty() && (rStack.empty() || waiting.front()->position.x < x + kGroupShare * r ||
                             rStack.back()->position.x > waiting.back()->position.x + r)) {
        for (Node* n : waiting) place(*n);
        waiting.clear();
    }
    // The base step runs with an empty right stack, so props ahead come in only through the
    // waiting group. Props it sends back to the right end up above the saved ones, because the
    // saved nodes are inserted at the bottom.
    const auto saved = std::move(rStack);
    rStack.clear();
    NodeActivator::step();
    rStack.insert(rStack.begin(), saved.begin(), saved.end());
}

void DynamicObjectsActivator::dress(Node& node, zx::Object& o) {
    applyCollider(node.collider, o);
    if (auto* body = o.get<zx::Body>()) {
        // A mass of 0 pins the prop as a static body; the type is set each time because a pooled
        // object may have carried the other kind.
        body->setType(node.rigidBodyMass == 0 ? zx::BodyType::Static : zx::BodyType::Dynamic);
        if (node.rigidBodyMass > 0) body->setMass(node.rigidBodyMass);
    }
    if (auto* shadow = o.get<Shadow>())
        shadow->Set(node.shadowSize, Shadow::ShadowType(int(node.shadowType)));
    if (auto* actor = o.get<ObjectActor>()) {
        actor->Health = node.health;
        actor->CollisionSound = node.snd_collision;
        actor->CrashSound = node.snd_crash;
        actor->setEnabled(node.health > 0);
    }
}

void DynamicObjectsActivator::lateUpdate() {
    // A prop that rolled away or took damage keeps that state when it streams out and in again.
    for (Active& a : active) {
        if (!a.object || !a.object->activeSelf()) continue;
        // The node's x is also what the stacks are compared by, so a moved prop comes back in
        // where it now lies. The rotation goes into z, where placeTransform reads it. These writes
        // change the loaded list itself, so loading it again starts from the changed values.
        a.node->position = {a.object->position().x, a.object->position().y, a.object->rotation()};
        if (const auto* actor = a.object->get<ObjectActor>()) a.node->health = actor->Health;
    }
}

// ---- pickups ----

void CollectibleObjectsActivator::CreateStack(zx::Object& holder) {
    pool = makePool("Collectible_Object", holder, kPoolSize);
}

bool CollectibleObjectsActivator::loadable(const Node& n) const {
    return spriteLoadable(n.sprite, "Some sprite in collectibles collection is not loadable!");
}

zx::Object* CollectibleObjectsActivator::takeIdle() {
    if (zx::Object* o = NodeActivator::takeIdle()) return o;
    return growFromActive(*this, "No free collectibles in stack!!! Create new one.");
}

void CollectibleObjectsActivator::dress(Node& node, zx::Object& o) {
    applyCollider(node.collider, o);
    if (auto* item = o.get<CollectibleItem>()) {
        item->itemType = node.type;
        item->amount = node.amount;
    }
}

// ---- constructions ----

void ConstructionsObjectsActivator::CreateStack(std::vector<Node>& list) {
    for (int i = object().childCount() - 1; i >= 0; --i) object().child(i).destroy();
    copies_.clear();
    auto& resources = engine().system<zx::Resources>();
    std::map<std::string, zx::Ref<zx::Object>> firsts;
    for (Node& n : list) {
        zx::Object* copy = nullptr;
        // The first copy of a name serves as the model for the rest: three nodes of one name load
        // the template once and copy it twice. The name alone is the key, so the path of the later
        // nodes is not consulted.
        if (auto it = firsts.find(n.name); it != firsts.end() && it->second) {
            copy = &engine().instantiate(*it->second, it->second->parent());
        } else {
            const std::string name = n.path + n.name;
            if (!resources.hasTemplate(name)) {
                zx::log::warn("No {} in Resources. Ignore this", name);
                continue;
            }
            zx::Object& holder = object().addChild(n.name);
            copy = resources.instantiate(name, &holder);
            if (!copy) continue;
            firsts[n.name] = zx::Ref<zx::Object>(copy);
        }
        copy->setName(n.name);
        placeTransform(n.position, *copy);
        copy->setActive(false);
        copies_[&n] = zx::Ref<zx::Object>(copy);
    }
    // The base version is named outright, since this class's own Restart would call back into
    // CreateStack without end.
    NodeActivator::Restart(list);
    // Nodes whose template was not found have no copy to show and leave the stack.
    std::erase_if(rStack, [this](Node* n) { return !copies_.contains(n); });
}

void ConstructionsObjectsActivator::Restart(std::vector<Node>& list) {
    CreateStack(list);
}

void ConstructionsObjectsActivator::place(Node& node) {
    auto it = copies_.find(&node);
    if (it == copies_.end() || !it->second) return;
    // No transform is set: the copy stands where CreateStack put it or where gameplay left it.
    it->second->setActive(true);
    active.push_back({&node, it->second});
}

void ConstructionsObjectsActivator::step() {
    // A construction that gameplay switched off is no longer followed, and not brought back.
    std::erase_if(active, [](const Active& a) { return !a.object || !a.object->activeSelf(); });
    // With dropsWhenOff false here, the base step would restack a switched-off construction once
    // out of range, so the purge above has to run first.
    NodeActivator::step();
}

void ConstructionsObjectsActivator::remove(Active& a) {
    // The copy belongs to its node for good, so it is not pushed to a pool.
    if (a.object) a.object->setActive(false);
}

}  // namespace game
