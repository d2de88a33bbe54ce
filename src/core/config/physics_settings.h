// Streaming distances of the level streamers and the space-debris field.
#pragma once

#include "platform/scene/fields.h"

#include <string_view>

namespace game {

struct PhysicsSettings {
    static constexpr std::string_view assetName = "PhysicsSettingsConfig";
    static constexpr std::string_view typeName = "PhysicsSettings";

    float GroundFriction = 1;
    float GroundBounciness = 0.1f;
    /// Distance ahead of the camera at which each streamer activates its content.
    float groundGenerator = 150, objectsGenerator = 150, decorsGenerator = 150,
          enemiesGenerator = 150, bonusesGenerator = 150;
    /// Distance behind the camera at which each streamer removes it.
    float groundGeneratorBack = 0, objectsGeneratorBack = 0, decorsGeneratorBack = 0,
          enemiesGeneratorBack = 0, bonusesGeneratorBack = 0;
    /// The space-debris field.
    float StartHeight = 5, Height = 15, Width = 80, Density = 50;

    static PhysicsSettings& instance();
    void fields(zx::Fields& f) {
        f("GroundFriction", GroundFriction)("GroundBounciness", GroundBounciness)(
            "groundGenerator", groundGenerator)("objectsGenerator", objectsGenerator)(
            "decorsGenerator", decorsGenerator)("enemiesGenerator", enemiesGenerator)(
            "bonusesGenerator", bonusesGenerator)("groundGeneratorBack", groundGeneratorBack)(
            "objectsGeneratorBack", objectsGeneratorBack)(
            "decorsGeneratorBack", decorsGeneratorBack)("enemiesGeneratorBack",
                                                        enemiesGeneratorBack)(
            "bonusesGeneratorBack", bonusesGeneratorBack)("StartHeight", StartHeight)(
            "Height", Height)("Width", Width)("Density", Density);
    }
};

}  // namespace game
