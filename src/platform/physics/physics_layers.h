// The 32 named physics layers and which pairs of them collide; the game may rename and rewire them.
#pragma once

#include "platform/scene/object.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zx {

/// A set of layers, one bit per layer index.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask(0);

class PhysicsLayers {
public:
    /// Only "Default" named, every pair colliding.
    PhysicsLayers();
    /// Takes the table from a file (names by index, layers that touch nothing, pairs that pass
    /// through each other). A bad file is logged with its line and changes nothing.
    bool load(const std::filesystem::path& file);

    /// The name of a layer; "" for an unnamed one.
    const std::string& name(int index) const;
    /// The index of a named layer, or -1.
    int index(std::string_view name) const;
    void setName(int index, std::string name);

    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);
    /// The layers that a body on `layer` touches.
    LayerMask collisionMask(int layer) const { return matrix_.at(size_t(layer)); }

    /// The mask of the named layers; an unknown name throws std::invalid_argument.
    LayerMask mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kLayerCount> names_;
    std::array<LayerMask, kLayerCount> matrix_;
};

}  // namespace zx
