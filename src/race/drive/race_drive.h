// The road into a race that the driver's commands share: the level's window, the difficulty and
// Play, as a player takes it from the map.
#pragma once

#include "core/config/level_difficult.h"
#include "platform/device/drive.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// "easy", "hard" or "nightmare".
std::optional<LevelDifficult> difficultyNamed(std::string_view name);

/// Starts level `level` of pack `pack` on its own scene, or on `scene` when one is named, and
/// returns once the race runs. `loadSeconds`, when given, receives the wall seconds from the
/// request to the race's set-up: the loading itself, without the window's clips.
zx::DriveResult startRace(zx::Driver& d, int pack, int level, LevelDifficult difficulty,
                          const std::string& scene, double* loadSeconds = nullptr);

}  // namespace game
