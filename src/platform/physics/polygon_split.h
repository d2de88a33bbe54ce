// Cuts a simple polygon into convex pieces small enough for the solver.
#pragma once

#include "platform/scene/math.h"

#include <vector>

namespace zx {

/// Convex pieces, counter-clockwise, of at most `maxVertices` corners each. Degenerate input
/// (fewer than three corners, no area) gives no pieces.
std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> polygon, int maxVertices);

}  // namespace zx
