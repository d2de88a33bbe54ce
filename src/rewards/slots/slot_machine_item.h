// The slot machine's reels and their symbols: each reel is a column of prize symbols that scrolls
// down and wraps round, and comes to rest with a chosen symbol on the centre line.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace game {

/// One symbol of a reel: the prize it stands for and its weight in the win draw.
class SlotMachinePresent : public zx::Component {
public:
    enum class Present {
        BONUS_100_RUBIES = 0,
        FUEL = 1,
        BONUS_300_RUBIES = 2,
        TURBO_HAMSTER = 3,
        BONUS_1000_RUBIES = 4,
        BOMBS = 5,
        BLUEPRINT = 6,
        HEAL = 7
    };

    Present reward = Present::BONUS_100_RUBIES;
    float probability = 1;

    void fields(zx::Fields& f) override { f("reward", reward)("probability", probability); }

    /// Height of the symbol above the reel's centre line, in canvas units.
    float height() const;
    void setHeight(float y);
};

/// One reel.
class SlotMachineItem : public zx::Component {
public:
    /// A symbol that falls below this height goes back up over the top.
    static constexpr float wrapBelow = -220;
    /// The target may stop within this distance of the centre line.
    static constexpr float stopWindow = 15;

    bool isWheelTurning = true;
    int speed = 10;  ///< Canvas units the symbols move per tick while the reel spins.
    SlotMachinePresent::Present reward = SlotMachinePresent::Present::BONUS_100_RUBIES;
    std::vector<zx::Ref<SlotMachinePresent>> types;  ///< In index order.

    void fields(zx::Fields& f) override;

    /// Puts the symbols in a random order round the reel, symbol height `h` apart.
    void stack(float h);
    /// Moves every symbol down by `by` units, wrapping those that fall below the bottom.
    void scroll(float by, float h);
    /// Brings the reel to rest on `target` when it stands inside the stop window: true then.
    bool tryStop(int target);
};

}  // namespace game

ZX_ENUM_NAMES(game::SlotMachinePresent::Present, {"BONUS_100_RUBIES", 0}, {"FUEL", 1},
              {"BONUS_300_RUBIES", 2}, {"TURBO_HAMSTER", 3}, {"BONUS_1000_RUBIES", 4}, {"BOMBS", 5},
              {"BLUEPRINT", 6}, {"HEAL", 7});
