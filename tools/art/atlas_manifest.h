// The manifest of one atlas: which SVG files and groups become sprites, and how they are baked.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zx::art {

struct SpriteSource {
    std::string name;
    std::string file;   ///< SVG file, relative to the manifest's folder.
    std::string group;  ///< Id of a group in that file; empty for the whole document.
    /// Pivot as 0..1 of the sprite from its bottom left.
    std::optional<std::array<double, 2>> pivot;
    /// Pivot as a point of the SVG file, in its user units.
    std::optional<std::array<double, 2>> pivotAt;
    /// Nine-slice margins in SVG user units: left, bottom, right, top.
    std::array<double, 4> border{0, 0, 0, 0};
    int line = 0;  ///< Line of the entry in the manifest, for messages.
};

struct AtlasManifest {
    std::string name;  ///< The atlas name: its folder's name.
    std::string folder;
    std::string path;
    double pixelsPerUnit = 100;  ///< SVG user units per world unit.
    double scale = 1;            ///< Baked pixels per SVG user unit.
    int padding = 2;             ///< Pixels around every sprite, repeating its edge.
    int maxPageSize = 2048;
    std::vector<SpriteSource> sprites;
};

/// Reads a manifest; throws std::runtime_error with "file:line: reason".
AtlasManifest readManifest(const std::string& path);

}  // namespace zx::art
