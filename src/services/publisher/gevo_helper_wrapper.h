// Joins the publisher's data to the save: the catalogue ids of rubies, fuel and the purchase
// counter, the fuel mirror, the purchase counter itself, and the remote configuration.
#pragma once

#include <string>
#include <vector>

namespace game {

class GevoHelperWrapper {
public:
    /// Health multipliers per global level number (entry 0 is 1.0) for the two hard difficulties.
    static inline std::vector<float> HpHard;
    static inline std::vector<float> HpNightmare;

    /// Catalogue ids; 0 until found.
    static inline int RubiesID = 0;
    static inline int FuelID = 0;
    static inline int IteratorID = 0;

    /// Mirrors one fuel change into the publisher item "fuel".
    static void ChangeFuel(int value, const std::string& reason);
    /// Counts one garage purchase or upgrade, on the publisher side and in the save.
    static void IncreaseIterator();
    /// The publisher's purchase count; -1 when it has none.
    static int GetIterator();
};

}  // namespace game
