// The root of a level scene: its five streamers (ground, props, decor, enemies, pickups), the
// level's start and finish, and the height of the ground under the start.
#pragma once

#include "world/streaming/new_level_generator_item.h"

#include <vector>

namespace game {

class NewLevelGenerator : public zx::Component {
public:
    /// The level's items of each kind, as the level was prepared.
    std::vector<zx::Ref<zx::Object>> grounds, objects, decors, enemies, bonuses;
    zx::Ref<NewLevelGeneratorItem> groundGenerator, objectsGenerator, decorsGenerator,
        bonusesGenerator;
    /// The enemy cars' streamer.
    zx::Ref<NewLevelGeneratorItem> enemiesGenerator;
    /// World y of the ground under the start.
    float DistanceStartoGround = 0;
    zx::Ref<zx::Object> start, finish;

    void fields(zx::Fields& f) override;

    /// The start point: the cached one, else the active object "Start".
    zx::Object* startPoint();
    zx::Object* finishPoint();

    /// Switches off the streamers that the race's set-up does not want (never the ground).
    void Setup();
    void OffObjects() { off(objectsGenerator); }
    void OffDecors() { off(decorsGenerator); }
    void OffBonuses() { off(bonusesGenerator); }
    void OffEnemies() { off(enemiesGenerator); }
    /// Hides everything of the level (for the result screen's picture).
    void UnloadGame();

    /// Fills the five lists from the content parents, prepares the streamers and the points.
    void CacheLevel();
    /// Appends every direct child of `parent` to the list, in child order.
    static void PushItemsIntoList(std::vector<zx::Ref<zx::Object>>& list, zx::Object& parent);
    /// Measures the ground under the start with a ray of 60 units down on "Ground".
    void CheskGround();

private:
    static void off(zx::Ref<NewLevelGeneratorItem>& streamer);
    zx::Object& contentParent(std::string_view name);
};

}  // namespace game
