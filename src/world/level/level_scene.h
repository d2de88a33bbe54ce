// Turns a level file into its level scene: the ground pieces and things under their content
// parents, the start and finish, and the five streamers prepared over them.
#pragma once

#include "world/level/level_file.h"

#include <filesystem>
#include <string>

namespace zx {
class Engine;
class Scene;
}  // namespace zx

namespace game {

/// Builds the scene of a level; false, with the problems, when a name in it does not resolve.
bool buildLevelScene(zx::Scene& scene, const LevelFile& level, zx::LoadProblems& problems);

/// Reads a level file and builds its scene, logging each problem as an error.
bool buildLevelSceneFromFile(zx::Scene& scene, const std::filesystem::path& file,
                             const std::string& shownName);

/// Makes every file of the assets' levels folder ("1_1.yaml") a scene of the same name.
void registerLevelScenes(zx::Engine& engine);

}  // namespace game
