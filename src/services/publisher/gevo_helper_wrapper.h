// Joins the publisher's data to the save: the catalogue ids of rubies, fuel and the purchase
// counter, the fuel mirror, the purchase counter itself, and the remote configuration.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GevoHelperWrapper {
public:
    /// Health multipliers per global level number (entry 0 is 1.0) for the two hard difficulties.
    static inline std::vector<float> HpHard;
    static inline std::vector<float> HpNightmare;
    /// Crafting recipes of the remote configuration; when there are any, crafting uses them.
    static inline std::vector<CraftSystemSettings::BluePrint> bluePrints;

    /// Catalogue ids; 0 until found.
    static inline int RubiesID = 0;
    static inline int FuelID = 0;
    static inline int IteratorID = 0;

    /// Levels that carry a health multiplier, numbered from 1.
    static constexpr int levelCount = 36;
    /// A configuration longer than this is refused unread (bytes).
    static constexpr size_t maxConfigBytes = size_t(1) << 20;

    /// Reads the configuration and syncs the save a frame from now, and again whenever the
    /// publisher reports a new configuration. Needs the facade's object "GevoSDK".
    static void Init();

    /// Mirrors one fuel change into the publisher item "fuel".
    static void ChangeFuel(int value, const std::string& reason);
    /// Counts one garage purchase or upgrade, on the publisher side and in the save.
    static void IncreaseIterator();
    /// The publisher's purchase count; -1 when it has none.
    static int GetIterator();
    /// Forgets the ids and the configuration, as the facade goes at shutdown.
    static void reset();

    /// The remote configuration as read, before it is applied.
    struct GameConfig {
        double fuelRestoreTime = 0, fuelMaxValue = 0, fuelEachStart = 0;
        std::vector<float> hpHard, hpNightmare;
        std::vector<CraftSystemSettings::BluePrint> bluePrints;
    };
    /// Reads a whole configuration document; none (with the reason logged) when any key the game
    /// reads is missing or of the wrong kind, so that a bad document changes nothing.
    static std::optional<GameConfig> readGameConfig(std::string_view text);

private:
    /// Reads the configuration and, only when all of it reads, applies it.
    static bool ParseGameConfig();
    static zx::Routine WaitForPackaged();
    static bool findCatalogueIds();
    static void ensureBookkeepingItems();
};

}  // namespace game
