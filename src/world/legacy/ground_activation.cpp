// The level's ground segments, streamed in with their decorations.
#include "world/legacy/node_activators.h"

#include "platform/device/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/terrain_segment.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "world/legacy/ground_decor.h"

#include <algorithm>

namespace game {

using namespace xmlClassTemplate;

ZX_COMPONENT(GroundActivation);

// Both template names are kept because the pools can run dry: takeIdle and decorate then
// instantiate further objects from them. Decorations get their own child holder, apart from the
// segments.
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

// Falls back to a new instance when the base class has no idle segment. The result can still be
// null if the template cannot be instantiated.
zx::Object* GroundActivation::takeIdle() {
    if (zx::Object* o = NodeActivator::takeIdle()) return o;
    zx::log::warn("Stack of ground nodes is empty!!! Create new one");
    zx::Object* o = engine().system<zx::Resources>().instantiate(templateName_, &object());
    if (o) o->setName(templateName_);
    return o;
}

// dress puts p1 at the origin, so p4.x is the segment's length along x: an object at x 40 with
// p4.x 25 ends at 65. Without a segment the object's own x counts.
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
    // The mesh and the child strips are brought up to date before decorating, since decorate reads
    // each strip's groundOutline and casts rays at the ground.
    segment->recomputeMesh();
    segment->snapChildren();
    for (zx::TerrainSegment* child : segment->childSegments()) decorate(child->object());
}

void GroundActivation::decorate(zx::Object& strip) {
    const auto* segment = strip.get<zx::TerrainSegment>();
    if (!segment || segment->groundOutline.size() < 2) return;
    const GroundDecor* settings = nullptr;
    auto& random = engine().cosmeticRandom();
    auto& physics = zx::PhysicsWorld::current();
    const zx::LayerMask ground = physics.mask({"Ground"});
    const zx::Vec2 first = strip.position() + segment->groundOutline.front();
    const float span = segment->groundOutline.back().x - segment->groundOutline.front().x;
    // Keyed by the strip's address, which remove later dereferences, so a strip has to live as
    // long as its entry.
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
    // The first decoration is taken before the count is known, because the limits sit on its own
    // GroundDecor. Its settings then hold for the whole strip; without them 5 to 10 are placed.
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
        // Recorded before the rays are cast, so that a decoration whose rays miss, and which stays
        // at x -100, is still reclaimed by remove.
        placed.emplace_back(d);
        const float r = random.range(0.0f, std::max(span, 1e-3f));
        // Two rays, one unit to either side, give the slope. Hits at (9, 2) and (11, 4) make u 45
        // degrees, so at x 10 the ground height is 1 * (10 - 9) + 2 = 3, plus the lift.
        const auto h1 = physics.raycast(first + zx::Vec2(r - 1, 20), {0, -1}, 100, ground);
        const auto h2 = physics.raycast(first + zx::Vec2(r + 1, 20), {0, -1}, 100, ground);
        if (!h1 || !h2) continue;
        const zx::Vec2 dir = h2->point - h1->point;
        const float u = std::atan2(dir.y, dir.x);
        // With a strip height of 3 and the default shares, the lift lies between -0.9 and 0.75.
        const float lift = settings ? random.range(segment->segmentHeight * settings->lowerCoef,
                                                   segment->segmentHeight * settings->upperCoef)
                                    : 0.0f;
        const float x = first.x + r;
        d->setPosition({x, std::tan(u) * (x - h1->point.x) + h1->point.y + lift});
        d->setRotation(glm::degrees(u));
    }
}

// Decorations return to the idle list before the base class handles the segment, as finding their
// strips needs a.object. The emptied entry stays in the map and is filled again when the strip is
// next decorated.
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

}  // namespace game
