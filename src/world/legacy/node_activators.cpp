#include "world/legacy/node_activators.h"

#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "objects/pickups/collectible_item.h"
#include "objects/props/object_actor.h"
#include "platform/device/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/terrain_segment.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "world/legacy/ground_decor.h"
#include "world/legacy/shadow.h"

#include <algorithm>

namespace game {

using namespace xmlClassTemplate;

// ---- shared ----

std::vector<zx::Ref<zx::Object>> makePool(const std::string& templateName, zx::Object& holder,
                                          int count) {
    std::vector<zx::Ref<zx::Object>> out;
    auto& resources = zx::engine().system<zx::Resources>();
    for (int i = 0; i < count; ++i) {
        zx::Object* o = resources.instantiate(templateName, &holder);
        if (!o) break;
        o->setName(templateName);
        o->setActive(false);
        out.emplace_back(o);
    }
    return out;
}

void disableColliders(zx::Object& o) {
    if (auto* c = o.get<Colliders>()) {
        if (c->polygon) c->polygon->setEnabled(false);
        if (c->circle) c->circle->setEnabled(false);
        if (c->edge) c->edge->setEnabled(false);
        if (c->box) c->box->setEnabled(false);
    }
}

void applyCollider(const std::optional<Collider>& collider, zx::Object& o) {
    auto* c = o.get<Colliders>();
    if (!c || !collider) return;
    const auto& v = collider->vertices;
    const std::vector<zx::Vec2> points(v.begin(), v.end());
    const std::string& kind = collider->colliderType;
    // A shape needs its points: a polygon three, the others two; with fewer it is left off.
    const size_t needed = kind == "PolygonCollider2D" ? 3 : 2;
    if (points.size() < needed) {
        zx::log::error("{} of {} has {} vertices, fewer than the {} it needs", kind, o.name(),
                       points.size(), needed);
        return;
    }
    if (kind == "PolygonCollider2D" && c->polygon) {
        c->polygon->setPoints(points);
        c->polygon->setEnabled(true);
    } else if (kind == "EdgeCollider2D" && c->edge) {
        c->edge->setPoints(points);
        c->edge->setEnabled(true);
    } else if (kind == "CircleCollider2D" && c->circle) {
        c->circle->setOffset(points[0]);
        c->circle->setRadius(points[1].x);
        c->circle->setEnabled(true);
    } else if (kind == "BoxCollider2D" && c->box) {
        c->box->setOffset(points[0]);
        c->box->setSize(points[1]);
        c->box->setEnabled(true);
    }
}

template <class Node>
void NodeActivator<Node>::Restart(std::vector<Node>& list) {
    isStarted = false;
    rStack.clear();
    lStack.clear();
    for (Active& a : std::vector(active)) remove(a);
    active.clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!loadable(*it)) continue;
        rStack.push_back(&*it);
    }
    isStarted = true;
}

template <class Node>
void NodeActivator<Node>::step() {
    const float x = cameraX(), r = range();
    while (!rStack.empty() && enterX(*rStack.back()) <= x + r) {
        Node* n = rStack.back();
        rStack.pop_back();
        place(*n);
    }
    while (!lStack.empty() && leaveX(*lStack.back()) >= x - r) {
        Node* n = lStack.back();
        lStack.pop_back();
        place(*n);
    }
    for (size_t i = 0; i < active.size();) {
        Active& a = active[i];
        if (!a.object) {
            active.erase(active.begin() + long(i));
            continue;
        }
        if (!a.object->activeSelf() && dropsWhenOff()) {
            disableColliders(*a.object);
            pool.push_back(a.object);
            active.erase(active.begin() + long(i));
            continue;
        }
        if (objectLeaveX(*a.object) < x - r) {
            lStack.push_back(a.node);
        } else if (objectEnterX(*a.object) > x + r) {
            rStack.push_back(a.node);
        } else {
            ++i;
            continue;
        }
        remove(a);
        active.erase(active.begin() + long(i));
    }
}

template <class Node>
zx::Object* NodeActivator<Node>::takeIdle() {
    while (!pool.empty()) {
        zx::Ref<zx::Object> o = pool.back();
        pool.pop_back();
        if (o) return o.get();
    }
    return nullptr;
}

template <class Node>
void NodeActivator<Node>::place(Node& node) {
    zx::Object* o = takeIdle();
    if (!o) return;
    placeTransform(node.position, *o);
    dress(node, *o);
    o->setActive(true);
    active.push_back({&node, zx::Ref<zx::Object>(o)});
}

template <class Node>
void NodeActivator<Node>::remove(Active& a) {
    if (!a.object) return;
    a.object->setActive(false);
    disableColliders(*a.object);
    pool.push_back(a.object);
}

template <class Node>
void NodeActivator<Node>::placeTransform(const Vector3& p, zx::Object& o) const {
    o.setPosition({p.x, p.y});
    o.setRotation(p.z);
}

template <class Node>
void NodeActivator<Node>::placeTransform(zx::Vec2 p, zx::Object& o) const {
    o.setPosition(p);
    o.setRotation(0);
}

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
    if (a.active.empty() || !a.active.front().object) return nullptr;
    zx::Object& model = *a.active.front().object;
    zx::Object& copy = zx::engine().instantiate(model, model.parent());
    copy.setName(model.name());
    copy.setActive(false);
    return &copy;
}

// ---- ground ----

void GroundActivation::CreateStack(int pack, zx::Object& holder) {
    templateName_ = "Ground_" + std::to_string(pack);
    decorTemplate_ = "GroundDeco_" + std::to_string(pack);
    pool = makePool(templateName_, holder, kPoolSize);
    zx::Object& decor = holder.addChild("Decor");
    decorHolder_ = zx::Ref<zx::Object>(&decor);
    idleDecor_ = makePool(decorTemplate_, decor, kDecorations);
}

void GroundActivation::Restart(std::vector<Node>& list) {
    NodeActivator::Restart(list);
    step();
}

zx::Object* GroundActivation::takeIdle() {
    if (zx::Object* o = NodeActivator::takeIdle()) return o;
    zx::log::warn("Stack of ground nodes is empty!!! Create new one");
    zx::Object* o = engine().system<zx::Resources>().instantiate(templateName_, &object());
    if (o) o->setName(templateName_);
    return o;
}

float GroundActivation::objectLeaveX(const zx::Object& o) const {
    const auto* s = o.get<zx::TerrainSegment>();
    return o.position().x + (s ? s->p4.x : 0.0f);
}

void GroundActivation::dress(Node& node, zx::Object& o) {
    o.setPosition(node.position);
    o.setRotation(0);
    auto* segment = o.get<zx::TerrainSegment>();
    if (!segment) return;
    segment->p1 = {0, 0};
    segment->p2 = node.P2;
    segment->p3 = node.P3;
    segment->p4 = node.P4;
    segment->elementNumber = std::max(1, node.elementNumber);
    segment->segmentHeight = node.segmentHeight;
    o.setActive(true);
    segment->recomputeMesh();
    segment->snapChildren();
    for (zx::TerrainSegment* child : segment->childSegments()) decorate(child->object());
}

void GroundActivation::decorate(zx::Object& strip) {
    const auto* segment = strip.get<zx::TerrainSegment>();
    if (!segment || segment->groundOutline.size() < 2) return;
    const GroundDecor* settings = nullptr;
    auto& random = engine().random();
    auto& physics = zx::PhysicsWorld::current();
    const zx::LayerMask ground = physics.mask({"Ground"});
    const zx::Vec2 first = strip.position() + segment->groundOutline.front();
    const float span = segment->groundOutline.back().x - segment->groundOutline.front().x;
    std::vector<zx::Ref<zx::Object>>& placed = placedDecor_[&strip];
    auto& resources = engine().system<zx::Resources>();
    const auto take = [&]() -> zx::Object* {
        while (!idleDecor_.empty()) {
            zx::Ref<zx::Object> d = idleDecor_.back();
            idleDecor_.pop_back();
            if (d) return d.get();
        }
        return decorHolder_ ? resources.instantiate(decorTemplate_, decorHolder_.get()) : nullptr;
    };
    zx::Object* d = take();
    if (!d) return;
    settings = d->get<GroundDecor>();
    const int low = settings ? settings->minPerSegment : 5;
    const int high = settings ? settings->maxPerSegment : 10;
    const int n = random.range(low, high + 1);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !(d = take())) break;
        d->setPosition({-100, 0});
        d->setActive(true);
        placed.emplace_back(d);
        const float r = random.range(0.0f, std::max(span, 1e-3f));
        const auto h1 = physics.raycast(first + zx::Vec2(r - 1, 20), {0, -1}, 100, ground);
        const auto h2 = physics.raycast(first + zx::Vec2(r + 1, 20), {0, -1}, 100, ground);
        if (!h1 || !h2) continue;
        const zx::Vec2 dir = h2->point - h1->point;
        const float u = std::atan2(dir.y, dir.x);
        const float lift = settings ? random.range(segment->segmentHeight * settings->lowerCoef,
                                                   segment->segmentHeight * settings->upperCoef)
                                    : 0.0f;
        const float x = first.x + r;
        d->setPosition({x, std::tan(u) * (x - h1->point.x) + h1->point.y + lift});
        d->setRotation(glm::degrees(u));
    }
}

void GroundActivation::remove(Active& a) {
    if (a.object) {
        for (auto& [strip, decor] : placedDecor_) {
            if (!strip->isChildOf(*a.object)) continue;
            for (auto& d : decor)
                if (d) {
                    d->setActive(false);
                    idleDecor_.push_back(d);
                }
            decor.clear();
        }
    }
    NodeActivator::remove(a);
}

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
    if (!waiting.empty() && (rStack.empty() || waiting.front()->position.x < x + kGroupShare * r ||
                             rStack.back()->position.x > waiting.back()->position.x + r)) {
        for (Node* n : waiting) place(*n);
        waiting.clear();
    }
    const auto saved = std::move(rStack);
    rStack.clear();
    NodeActivator::step();
    rStack.insert(rStack.begin(), saved.begin(), saved.end());
}

void DynamicObjectsActivator::dress(Node& node, zx::Object& o) {
    applyCollider(node.collider, o);
    if (auto* body = o.get<zx::Body>()) {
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
    NodeActivator::Restart(list);
    std::erase_if(rStack, [this](Node* n) { return !copies_.contains(n); });
}

void ConstructionsObjectsActivator::Restart(std::vector<Node>& list) {
    CreateStack(list);
}

void ConstructionsObjectsActivator::place(Node& node) {
    auto it = copies_.find(&node);
    if (it == copies_.end() || !it->second) return;
    it->second->setActive(true);
    active.push_back({&node, it->second});
}

void ConstructionsObjectsActivator::step() {
    // A construction that gameplay switched off is no longer followed, and not brought back.
    std::erase_if(active, [](const Active& a) { return !a.object || !a.object->activeSelf(); });
    NodeActivator::step();
}

void ConstructionsObjectsActivator::remove(Active& a) {
    if (a.object) a.object->setActive(false);
}

// ---- enemies ----

void AIActivator::CreateStack(int pack, zx::Object& holder) {
    pool = makePool("Enemy " + std::to_string(pack), holder, kPoolSize);
    for (const zx::Ref<zx::Object>& enemy : pool)
        if (enemy) enemy->getOrAdd<Shadow>().Set(kEnemyShadowSize, Shadow::ShadowType::FixedSize);
}

void AIActivator::Restart(std::vector<Node>& list) {
    NodeActivator::Restart(list);
    const auto& counts = LevelDifficultySettings::instance().countAI;
    switch (LevelDifficultyManager::instance().currentLevelDifficult()) {
        case LevelDifficult::Hard:
            raiseKinds(counts.hard);
            break;
        case LevelDifficult::Hightmare:
            raiseKinds(counts.hightmare);
            break;
        default:
            break;
    }
}

void AIActivator::raiseKinds(int count) {
    if (count == 0) return;
    // Taken off the stack in stack order; the last of the list goes back after every pick.
    std::vector<Node*> list(rStack.rbegin(), rStack.rend());
    rStack.clear();
    int raised = 0;
    while (raised < count && !list.empty()) {
        Node* picked = list[size_t(engine().random().range(0, int(list.size())))];
        if (picked->type < 3) {
            ++picked->type;
            ++raised;
        }
        rStack.push_back(list.back());
        list.pop_back();
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) rStack.push_back(*it);
}

template class NodeActivator<GroundObjectNode>;
template class NodeActivator<StaticObjectNode>;
template class NodeActivator<DynamicObjectNode>;
template class NodeActivator<CollectibleObjectNode>;
template class NodeActivator<ConstructionObjectNode>;
template class NodeActivator<AIObjectNode>;

ZX_COMPONENT(GroundActivation);
ZX_COMPONENT(StaticObjectsActivator);
ZX_COMPONENT(DynamicObjectsActivator);
ZX_COMPONENT(CollectibleObjectsActivator);
ZX_COMPONENT(ConstructionsObjectsActivator);
ZX_COMPONENT(AIActivator);

}  // namespace game
