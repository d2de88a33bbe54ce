/*
 * Streams level nodes onto pooled objects as the camera moves, and holds the pool and collider
 * helpers that go with it. Restart takes back what is active and stacks a node list; from then on
 * step moves nodes between the two waiting stacks and the active list. A node enters through
 * place, which dresses an idle object and switches it on, and leaves through remove, which hands
 * the object back. The stacks and active entries hold pointers into the caller's list, so that
 * list must stay alive and must not reallocate while it is streamed.
 */
#include "world/legacy/node_activators.h"

#include "objects/pickups/collectible_item.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"

#include <algorithm>

namespace game {

using namespace xmlClassTemplate;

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
        // For a circle the first vertex is the centre and the x of the second the radius: (0, 0.5)
        // and (0.4, 0) give a circle of radius 0.4 centred half a unit up.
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
    // Walking the list backwards leaves its first node on top of the stack, so the list has to be
    // in ascending x for step to stop at the first node out of range.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!loadable(*it)) continue;
        rStack.push_back(&*it);
    }
    isStarted = true;
}

template <class Node>
void NodeActivator<Node>::step() {
    const float x = cameraX(), r = range();
    // With the camera at 100 and a range of 20, a node at 118 is placed and one at 121 keeps
    // waiting, along with everything below it.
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
        // The node goes onto neither stack, so it stays gone until the next Restart.
        if (!a.object->activeSelf() && dropsWhenOff()) {
            disableColliders(*a.object);
            pool.push_back(a.object);
            active.erase(active.begin() + long(i));
            continue;
        }
        // The object's own place decides, not the node's, since the object may have moved.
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
    // Dressing comes before switching on, so that Shadow::onEnable can already find the size a
    // dress sets.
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

// The member bodies live in this source file, so a new node type needs its own line here to link.
template class NodeActivator<GroundObjectNode>;
template class NodeActivator<StaticObjectNode>;
template class NodeActivator<DynamicObjectNode>;
template class NodeActivator<CollectibleObjectNode>;
template class NodeActivator<ConstructionObjectNode>;
template class NodeActivator<AIObjectNode>;

}  // namespace game
