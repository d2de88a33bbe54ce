/*
 * Lists the stored fields of the level records, copies whole level trees and defines the order of
 * nodes by x. Each `fields` method hands name and member pairs to the visitor, so the quoted
 * names, odd spellings included, belong to the stored format. `Clone` descends from game to packs,
 * levels and nodes through one shared helper.
 */
#include "world/legacy/xml_level.h"

#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <cmath>

namespace game::xmlClassTemplate {

void Sprite::fields(zx::Fields& f) {
    f("collection", collection)("id", id)("sortingLayer", sortingLayer)(
        "sortingOrder", sortingOrder)("scale", scale)("color", color);
}

void GroundObjectNode::fields(zx::Fields& f) {
    f("P2", P2)("P3", P3)("P4", P4)("elementNumber", elementNumber)("segmentHeight", segmentHeight)(
        "position", position);
}

void StaticObjectNode::fields(zx::Fields& f) {
    f("position", position)("type", type)("sprite", sprite)("collider", collider);
}

void DynamicObjectNode::fields(zx::Fields& f) {
    f("health", health)("position", position)("sprite", sprite)("collider", collider)(
        "rigidBodyMass", rigidBodyMass)("shadowType", shadowType)("shadowSize", shadowSize)(
        "scrapList", scrapList)("snd_collision", snd_collision)("snd_crash", snd_crash);
}

DynamicObjectNode::DynamicObjectNode(const zx::Object& o) {
    position = {o.position().x, o.position().y, o.rotation()};
    // Without an ObjectActor the node keeps health 0, meaning indestructible, and both sounds stay
    // `none`. Sprite, mass, shadow and scrap list are not captured and keep their defaults.
    if (const auto* actor = o.get<ObjectActor>()) {
        health = actor->Health;
        snd_collision = actor->CollisionSound;
        snd_crash = actor->CrashSound;
    }
    // The first match in this order wins, so an object with both a circle and a box is stored as a
    // circle. A circle at offset (0, 1) with radius 0.5 becomes the points (0, 1) and (0.5, 0).
    // With none of the four kinds the optional stays empty.
    if (const auto* c = o.get<zx::CircleCollider>())
        collider = Collider("CircleCollider2D", {c->offset(), {c->radius(), 0}});
    else if (const auto* e = o.get<zx::EdgeCollider>())
        collider = Collider("EdgeCollider2D", {e->points().begin(), e->points().end()});
    else if (const auto* b = o.get<zx::BoxCollider>())
        collider = Collider("BoxCollider2D", {b->offset(), b->size()});
    else if (const auto* p = o.get<zx::PolygonCollider>())
        collider = Collider("PolygonCollider2D", {p->points().begin(), p->points().end()});
}

DynamicObjectNode DynamicObjectNode::Clone() const {
    DynamicObjectNode copy = *this;
    // The copy above has already filled this list, so without the clear each piece would appear
    // twice.
    copy.scrapList.clear();
    for (const ScrapDynamicObject& s : scrapList) copy.scrapList.push_back(s.Clone());
    return copy;
}

void CollectibleObjectNode::fields(zx::Fields& f) {
    f("sprite", sprite)("clipName", clipName)("collider", collider)("type", type)("amount", amount)(
        "position", position);
}

void LevelNode::fields(zx::Fields& f) {
    f("l_ground", l_ground)("l_static", l_static)("l_dynamic", l_dynamic)(
        "l_colletible", l_colletible)("l_construction", l_construction)("l_ai", l_ai)(
        "levelLength", levelLength)("levelOffset", levelOffset)("startPosition", startPosition)(
        "finishPosition", finishPosition);
}

namespace {

template <class Node>
std::vector<Node> cloned(const std::vector<Node>& nodes) {
    std::vector<Node> out;
    out.reserve(nodes.size());
    for (const Node& n : nodes) out.push_back(n.Clone());
    return out;
}

}  // namespace

LevelNode LevelNode::Clone() const {
    // Starts from defaults, not from a copy, so a field added to LevelNode is lost here until it
    // gets its own line.
    LevelNode copy;
    copy.levelLength = levelLength;
    copy.finishPosition = finishPosition;
    copy.startPosition = startPosition;
    copy.levelOffset = levelOffset;
    copy.l_ai = cloned(l_ai);
    copy.l_ground = cloned(l_ground);
    copy.l_static = cloned(l_static);
    copy.l_dynamic = cloned(l_dynamic);
    copy.l_colletible = cloned(l_colletible);
    copy.l_construction = cloned(l_construction);
    return copy;
}

std::string LevelNode::assetName(int pack, int level) {
    return "GameData/Level_" + std::to_string(pack) + "_" + std::to_string(level);
}

PackNode PackNode::Clone() const {
    return {cloned(levels)};
}

GameNode GameNode::Clone() const {
    return {cloned(packs)};
}

bool positionLess(float a, float b) {
    // The total order of floats: a NaN before every number.
    if (std::isnan(a)) return !std::isnan(b);
    // With a plain `<` a NaN would seem equal to every number, which breaks the ordering that
    // sorting needs. (NaN, 3) gives true; (3, NaN) and (NaN, NaN) give false.
    if (std::isnan(b)) return false;
    return a < b;
}

}  // namespace game::xmlClassTemplate
