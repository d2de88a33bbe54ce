/*
 * Draws a caller-supplied triangle mesh by checking its indices, moving its vertices into the
 * world and passing both to addRegionTriangles(). setMesh() stores whatever it is given, so the
 * arrays are first checked against each other in draw().
 */
#include "platform/render/mesh_renderer.h"

#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace zx {

ZX_COMPONENT(MeshRenderer);

void MeshRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f("vertices", vertices)("uvs", uvs)("colors", colors)("triangles", triangles)(
        "sprite", picture.sprite)("texture", picture.texture)("color", color)("blend", blend)(
        "textureOffset", textureOffset)("textureScale", textureScale);
}

void MeshRenderer::setMesh(std::vector<Vec2> positions, std::vector<Vec2> coordinates,
                           std::vector<int> triangleIndices, std::vector<Color> vertexColors) {
    vertices = std::move(positions);
    uvs = std::move(coordinates);
    triangles = std::move(triangleIndices);
    colors = std::move(vertexColors);
}

// Each vertex is transformed before it is measured, so the box stays tight under rotation.
// Vertices that no triangle uses count too, and an empty mesh gives a point at the object's
// origin.
Rect MeshRenderer::bounds() const {
    const Affine& world = object().world();
    if (vertices.empty()) return {world.t, world.t};
    Rect r{world.apply(vertices[0]), world.apply(vertices[0])};
    for (Vec2 v : vertices) {
        const Vec2 p = world.apply(v);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

void MeshRenderer::draw(DrawList& list) const {
    const auto count = vertices.size();
    if (count == 0 || triangles.size() < 3) return;
    std::vector<uint32_t> indices;
    indices.reserve(triangles.size());
    // Leftover indices that do not fill a triangle are ignored: 7 indices make 2 triangles.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || size_t(a) >= count || size_t(b) >= count ||
            size_t(c) >= count) {
            // A broken mesh draws nothing rather than reading past its vertices.
            if (!reportedBroken_)
                log::error("{}: mesh triangle {} names a vertex it does not have", object().path(),
                           t / 3);
            reportedBroken_ = true;
            return;
        }
        indices.insert(indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
    }
    const Affine& world = object().world();
    std::vector<Vertex> out(count);
    for (size_t i = 0; i < count; ++i) {
        // Short arrays are allowed: a vertex without a uv gets (0, 0) and one without a colour
        // gets the plain tint. A uv of 0.5 with scale 2 and offset 0.25 becomes 1.25.
        const Vec2 uv = i < uvs.size() ? uvs[i] : Vec2(0.0f);
        const Color tint = i < colors.size() ? colors[i] * color : color;
        out[i] = {world.apply(vertices[i]), tint, uv * textureScale + textureOffset};
    }
    addRegionTriangles(list, picture.resolve(object()), blend, out, indices);
}

}  // namespace zx
