// Loads the atlases that the build baked from SVG into the TextureStore: one texture per page and
// one sprite frame per sprite, named "ATLAS/NAME".
#pragma once

#include "platform/render/draw.h"

#include <string>

namespace zx {

/// Loads one sheet ("car.atlas" and its pages beside it); false, with the file, line and reason
/// logged, when it is missing or malformed. Loading it again replaces its frames.
bool loadAtlas(TextureStore& store, const std::string& sheetPath);

/// The folder of baked art: "art" next to the executable, else the build's own.
std::string bakedArtDirectory();

/// Loads every sheet of that folder; returns how many loaded.
int loadBakedArt(TextureStore& store, const std::string& directory = bakedArtDirectory());

}  // namespace zx
