// Builds a level from its XML data and streams it in around the camera through six activators,
// one per node list. Races play the authored level scenes; this builder runs in the test level
// scene that the cheat menu and the developer scenes open.
#pragma once

#include "platform/scene/component.h"
#include "world/legacy/node_activators.h"
#include "world/legacy/xml_level.h"

#include <functional>
#include <optional>

namespace game {

class LevelBuilder : public zx::Component {
public:
    using Built = std::function<void(zx::Object& start, zx::Object& finish)>;

    int level = 1, pack = 1;
    float groundActivationDistance = 40;
    float staticActivationDistance = 15;
    float dynamicActivationDistance = 20;
    float collectibleActivationDistance = 10;
    float constructionsActivationDistance = 30;
    float aiActivationDistance = 10;
    /// Builds `pack` and `level` when the scene starts, as the test level scene wants.
    bool buildOnStart = false;
    zx::Ref<zx::Object> startSign, finishSign, tStart, tFinish;
    /// The record as read, less the collected tickets, and the working copy played on.
    std::optional<xmlClassTemplate::LevelNode> levelNodeInput, levelNode;
    /// Half the camera's width, taken every frame.
    float camWidth = 0;

    zx::Ref<GroundActivation> groundActivator;
    zx::Ref<StaticObjectsActivator> staticActivator;
    zx::Ref<DynamicObjectsActivator> dynamicActivator;
    zx::Ref<CollectibleObjectsActivator> collectibleActivator;
    zx::Ref<ConstructionsObjectsActivator> constructionActivator;
    zx::Ref<AIActivator> aiActivator;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

    static LevelBuilder* instance();

    void StartBuilding(int pack, int level, Built callback = {});
    static void LoadLevel(int level);
    void RestartLevel();
    void SetActivators(bool on);
    void RestartActivators();
    void buildTestRace(int, int, Built) {}

    zx::Vec2 startPosition() const;
    zx::Vec2 finishPosition() const;

    /// Drops the box tickets already collected on the active level from the record read.
    static void removeCollectedTickets(xmlClassTemplate::LevelNode& level);

private:
    void readLevel();
    void placeSignsAndWall();
    float cameraX() const;
    static inline LevelBuilder* instance_ = nullptr;
};

}  // namespace game
