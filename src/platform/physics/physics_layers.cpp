/*
 * Holds the layer names and a bit matrix with one row per layer, where a set bit means that the
 * pair collides. Lookups by name feed both load() and mask(), while collides() reads a single bit
 * of a row. Changes to pairs go through setCollides(), which keeps the matrix symmetric.
 */
#include "platform/physics/physics_layers.h"

#include "platform/device/log.h"

#include <yaml-cpp/yaml.h>

#include <stdexcept>

namespace zx {
PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
    matrix_.fill(kAllLayers);
}

bool PhysicsLayers::load(const std::filesystem::path& file) {
    const std::string where = file.string();
    try {
        const YAML::Node root = YAML::LoadFile(where);
        // Filled apart from the live table and copied over at the end, so a failed load leaves no
        // half-read state. It starts from the defaults, so a good load replaces earlier names and
        // pairs instead of adding to them.
        PhysicsLayers table;
        for (const auto& entry : root["names"]) {
            const int i = entry.first.as<int>();
            if (i < 0 || i >= kLayerCount) {
                log::error("{}:{}: layer {} is outside 0..31", where, entry.first.Mark().line + 1,
                           i);
                return false;
            }
            table.names_[size_t(i)] = entry.second.as<std::string>();
        }
        auto layerOf = [&](const YAML::Node& n) {
            const int i = table.index(n.as<std::string>());
            if (i < 0)
                log::error("{}:{}: no layer is named \"{}\"", where, n.Mark().line + 1,
                           n.as<std::string>());
            return i;
        };
        for (const auto& n : root["touchNothing"]) {
            const int layer = layerOf(n);
            if (layer < 0) return false;
            for (int other = 0; other < kLayerCount; ++other)
                table.setCollides(layer, other, false);
        }
        for (const auto& pair : root["passThrough"]) {
            const int a = layerOf(pair[0]), b = layerOf(pair[1]);
            if (a < 0 || b < 0) return false;
            table.setCollides(a, b, false);
        }
        *this = table;
        return true;
    } catch (const YAML::Exception& e) {
        log::error("{}:{}: {}", where, e.mark.line + 1, e.msg);
        return false;
    }
}

const std::string& PhysicsLayers::name(int index) const {
    return names_.at(size_t(index));
}

// Unnamed layers hold empty strings, so an empty name is refused instead of matching the first of
// them. Of duplicate names the lowest index wins.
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

// Writes both rows so that the order of a and b never matters: clearing 1 and 3 drops bit 3 of row
// 1 and bit 1 of row 3.
void PhysicsLayers::setCollides(int a, int b, bool collide) {
    const LayerMask bitA = LayerMask(1) << a, bitB = LayerMask(1) << b;
    auto& rowA = matrix_.at(size_t(a));
    auto& rowB = matrix_.at(size_t(b));
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
}

// Layers 0 and 3 give 1 | 8 = 9; an empty list gives 0.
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
