#include "platform/physics/physics_layers.h"

#include <stdexcept>

namespace zx {
namespace {

struct NamedLayer {
    int index;
    const char* name;
};

// The game's layer table. Scenes, templates and saved masks refer to these indices.
constexpr NamedLayer kNames[] = {
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Ground"},
    {9, "Objects"},
    {10, "Car"},
    {11, "Wheel"},
    {12, "EnemyCar"},
    {13, "EnemyBoss"},
    {14, "CarRespawn"},
    {15, "ForSleepEnemy"},
    {16, "ForOmnomnom"},
    {17, "GUI"},
    {18, "NonCollision"},
    {19, "Particles"},
};

// Layers that touch nothing at all: scenery and interface objects that only casts may find.
constexpr const char* kSolitary[] = {"UI", "GUI", "NonCollision", "Particles"};

}  // namespace

PhysicsLayers::PhysicsLayers() {
    for (const auto& n : kNames) names_[size_t(n.index)] = n.name;
    matrix_.fill(kAllLayers);
    for (const char* name : kSolitary) {
        const int layer = index(name);
        for (int other = 0; other < kLayerCount; ++other) setCollides(layer, other, false);
    }
}

const std::string& PhysicsLayers::name(int index) const {
    return names_.at(size_t(index));
}

int PhysicsLayers::index(std::string_view name) const {
    for (int i = 0; i < kLayerCount; ++i)
        if (!name.empty() && names_[size_t(i)] == name) return i;
    return -1;
}

void PhysicsLayers::setName(int index, std::string name) {
    names_.at(size_t(index)) = std::move(name);
}

bool PhysicsLayers::collides(int a, int b) const {
    return (matrix_.at(size_t(a)) >> b) & 1u;
}

void PhysicsLayers::setCollides(int a, int b, bool collide) {
    const LayerMask bitA = LayerMask(1) << a, bitB = LayerMask(1) << b;
    auto& rowA = matrix_.at(size_t(a));
    auto& rowB = matrix_.at(size_t(b));
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
}

LayerMask PhysicsLayers::mask(std::initializer_list<std::string_view> names) const {
    LayerMask m = 0;
    for (std::string_view n : names) {
        const int i = index(n);
        if (i < 0)
            throw std::invalid_argument("no physics layer is named \"" + std::string(n) + "\"");
        m |= LayerMask(1) << i;
    }
    return m;
}

}  // namespace zx
