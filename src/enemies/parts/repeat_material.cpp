/*
 * Keeps its own copy of the two rope ends, from which update derives the texture scale each frame.
 * Ends 2 units apart with coof 3 give a horizontal scale of 6.
 */
#include "enemies/parts/repeat_material.h"

#include "enemies/behaviours/stinger_logic.h"
#include "platform/scene/registry.h"

#include <glm/geometric.hpp>

namespace game {

void RepeatMaterial::fields(zx::Fields& f) {
    f("stinger", stinger)("line", line)("layer", layer)("orderInLayer", orderInLayer)("coof", coof);
}

void RepeatMaterial::onEnable() {
    if (!line) line = object().get<zx::LineRenderer>();
    if (!line) return;
    line->sortingLayer = layer;
    line->sortingOrder = orderInLayer;
}

void RepeatMaterial::update() {
    if (!line) return;
    line->textureScale = {glm::length(vertices[1] - vertices[0]) * float(coof), 1.0f};
}

void RepeatMaterial::SetPosition(int index, zx::Vec2 position) {
    // Other indices are ignored; a valid end is remembered even while there is no line.
    if (index < 0 || index > 1) return;
    vertices[size_t(index)] = position;
    if (line) line->setPosition(index, position);
}

ZX_COMPONENT(RepeatMaterial);

}  // namespace game
