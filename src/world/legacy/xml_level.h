// The level as data: one XML text asset a level ("GameData/Level_1_2") with its ground segments,
// static decor and obstacles, physics props, pickups, whole templates, enemy places, start and
// finish. The level builder streams a level in from it. Every node list is stored by ascending x.
#pragma once

#include "core/config/configs.h"
#include "objects/props/object_actor.h"
#include "platform/scene/fields.h"
#include "platform/scene/math.h"
#include "race/controller/race_logic.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Object;
}

namespace game::xmlClassTemplate {

/// A point of a collider's outline, listed as "Vector2" items.
struct Vector2 {
    static constexpr std::string_view typeName = "Vector2";
    float x = 0, y = 0;
    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2(zx::Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a point converts freely
    operator zx::Vec2() const { return {x, y}; }
    void fields(zx::Fields& f) { f("x", x)("y", y); }
};

/// x, y and a third number: in a node's `position` the rotation about the view axis, degrees.
struct Vector3 {
    static constexpr std::string_view typeName = "Vector3";
    float x = 0, y = 0, z = 0;
    void fields(zx::Fields& f) { f("x", x)("y", y)("z", z); }
};

/// The look of a node. Only `collection` is read: an empty one marks the node as not loadable.
struct Sprite {
    static constexpr std::string_view typeName = "Sprite";
    std::optional<std::string> collection;
    int id = 0;
    std::optional<std::string> sortingLayer;
    int sortingOrder = 0;
    zx::Vec2 scale{1, 1};
    zx::Color color;
    void fields(zx::Fields& f);
};

/// A collision shape: polygon and edge take the outline; a circle [offset, (radius, 0)]; a box
/// [offset, size].
struct Collider {
    static constexpr std::string_view typeName = "Collider";
    std::string colliderType;
    std::vector<Vector2> vertices;
    Collider() = default;
    Collider(std::string type, std::vector<Vector2> points)
        : colliderType(std::move(type)), vertices(std::move(points)) {}
    void fields(zx::Fields& f) { f("colliderType", colliderType)("vertices", vertices); }
};

/// Blob-shadow kinds a prop asks for.
enum class ShadowType { None = 0, FixedSize = 1, SmartSize = 2 };

/// One curved ground segment: P2..P4 relative to `position`, its first control point.
struct GroundObjectNode {
    static constexpr std::string_view typeName = "GroundObjectNode";
    zx::Vec2 P2{0, 0}, P3{0, 0}, P4{0, 0};
    int elementNumber = 0;
    float segmentHeight = 0;
    zx::Vec2 position{0, 0};
    void fields(zx::Fields& f);
    GroundObjectNode Clone() const { return *this; }
};

struct StaticObjectNode {
    static constexpr std::string_view typeName = "StaticObjectNode";
    Vector3 position;
    ObjectType::Type type = ObjectType::Type::Default;
    std::optional<Sprite> sprite;
    std::optional<Collider> collider;
    void fields(zx::Fields& f);
    StaticObjectNode Clone() const { return *this; }
};

/// One debris entry of a prop, written with the piece's name ("sc_barrel1").
using ScrapDynamicObject = ObjectActor::ScrapDynamicObject;

struct DynamicObjectNode {
    static constexpr std::string_view typeName = "DynamicObjectNode";
    int health = 0;  ///< 0: indestructible.
    Vector3 position;
    std::optional<Sprite> sprite;
    std::optional<Collider> collider;
    float rigidBodyMass = 0;  ///< 0: a static body.
    ShadowType shadowType = ShadowType::None;
    float shadowSize = 0;
    std::vector<ScrapDynamicObject> scrapList;
    ObjectActor::enCollSound snd_collision = ObjectActor::enCollSound::none;
    ObjectActor::enCrashSound snd_crash = ObjectActor::enCrashSound::none;

    DynamicObjectNode() = default;
    /// Captures a scene object: place, rotation, the prop's health and sounds, its collider.
    explicit DynamicObjectNode(const zx::Object& o);
    void fields(zx::Fields& f);
    DynamicObjectNode Clone() const;
};

struct CollectibleObjectNode {
    static constexpr std::string_view typeName = "CollectibleObjectNode";
    std::optional<Sprite> sprite;
    std::string clipName;
    std::optional<Collider> collider;
    RaceLogic::enItem type = RaceLogic::enItem::Rubin;
    int amount = 0;
    Vector3 position;

    CollectibleObjectNode() = default;
    /// Captures nothing of the object: the node keeps its defaults.
    explicit CollectibleObjectNode(const zx::Object&) {}
    void fields(zx::Fields& f);
    CollectibleObjectNode Clone() const { return *this; }
};

/// A template placed whole: loaded from `path` followed directly by `name`.
struct ConstructionObjectNode {
    static constexpr std::string_view typeName = "ConstructionObjectNode";
    std::string name;
    Vector3 position;
    std::string path;
    void fields(zx::Fields& f) { f("name", name)("position", position)("path", path); }
    ConstructionObjectNode Clone() const { return *this; }
};

struct AIObjectNode {
    static constexpr std::string_view typeName = "AIObjectNode";
    bool isAhead = false;
    int type = 0;  ///< Enemy kind 0..3.
    Vector3 position;
    void fields(zx::Fields& f) { f("isAhead", isAhead)("type", type)("position", position); }
    AIObjectNode Clone() const { return *this; }
};

struct LevelNode {
    static constexpr std::string_view typeName = "LevelNode";
    std::vector<GroundObjectNode> l_ground;
    std::vector<StaticObjectNode> l_static;
    std::vector<DynamicObjectNode> l_dynamic;
    std::vector<CollectibleObjectNode> l_colletible;
    std::vector<ConstructionObjectNode> l_construction;
    std::vector<AIObjectNode> l_ai;
    float levelLength = 0;
    zx::Vec2 levelOffset{0, 0};
    zx::Vec2 startPosition{1, 1};
    float finishPosition = 0;

    void fields(zx::Fields& f);
    LevelNode Clone() const;
    /// The asset name of a level: "GameData/Level_" + pack + "_" + level.
    static std::string assetName(int pack, int level);
};

struct PackNode {
    static constexpr std::string_view typeName = "PackNode";
    std::vector<LevelNode> levels;
    void fields(zx::Fields& f) { f("levels", levels); }
    PackNode Clone() const;
};

struct GameNode {
    static constexpr std::string_view typeName = "GameNode";
    std::vector<PackNode> packs;
    void fields(zx::Fields& f) { f("packs", packs); }
    GameNode Clone() const;
};

/// The order every node list is stored in: by x, a NaN first, equal x equal.
bool positionLess(float a, float b);
template <class Node>
struct PositionComparer {
    bool operator()(const Node& a, const Node& b) const {
        return positionLess(a.position.x, b.position.x);
    }
};

/// The export and import of this format: the game's XML text of records.
using XML = ::game::XML;

}  // namespace game::xmlClassTemplate

ZX_ENUM_NAMES(game::xmlClassTemplate::ShadowType, {"None", 0}, {"FixedSize", 1}, {"SmartSize", 2});
