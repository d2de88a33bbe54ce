// The player's whole saved progress: eight sections that every part of the game reads and changes
// in place, and the operations on the whole save (first-run set-up, reset, level progression).
#pragma once

#include "core/save/achievements.h"
#include "core/save/levels.h"
#include "core/save/progress_base.h"
#include "core/save/settings.h"
#include "core/save/shop.h"
#include "core/save/small_sections.h"

#include <string>
#include <vector>

namespace game {

class Progress : public ProgressBase<Progress> {
public:
    using Shop = save::Shop;
    using Levels = save::Levels;
    using PackInfo = save::PackInfo;
    using Review = save::Review;
    using Settings = save::Settings;
    using GameEnergy = save::GameEnergy;
    using Notifications = save::Notifications;
    using Notification = save::Notification;
    using Achievements = save::Achievements;
    using AchievementsProgress = save::AchievementsProgress;
    using Missions = save::Missions;

    /// Argument of Save(SaveType): kept for its callers; what reaches storage is the whole save.
    enum class SaveType { Shop = 0, Levels = 1, Settings = 2, Review = 3 };

    // The sections, through the object (created and loaded on first use). The shop's getter first
    // widens old garage records.
    static Shop& shop();
    static Levels& levels() { return GetInstance().p_levels; }
    static Review& review() { return GetInstance().p_review; }
    static Settings& settings() { return GetInstance().p_settings; }
    static GameEnergy& gameEnergy() { return GetInstance().p_energy; }
    static Notifications& notifications() { return GetInstance().p_notifications; }
    static Achievements& achievements() { return GetInstance().p_achievements; }
    static Missions& missions() { return GetInstance().p_missions; }
    static void setShop(Shop s) { GetInstance().p_shop = std::move(s); }
    static void setLevels(Levels s) { GetInstance().p_levels = std::move(s); }
    static void setSettings(Settings s) { GetInstance().p_settings = std::move(s); }

    using ProgressBase::Save;
    static void Save(SaveType) {}

    /// Opens the level after the active one (the next pack's first after a ninth level).
    static void OpenNextLevel();
    /// Makes the level after the active one active.
    static void SetNextLevel();
    static void SetActiveLevel(int level) { levels().active_level = level; }
    /// Deletes the whole save but the start date and the retention days, and starts afresh.
    static void Reset();
    /// The first-run set-up: owned parts from the catalogue, materials, mission grades.
    static void SetupStartingProgressData();

    void CheckForFirstSetup() override;
    /// Watches the developer keys P, 9 and M held together, which reset the save (the app passes
    /// them on only with --dev-keys).
    void update() override;

    /// The parts of the first-run set-up, by the section each fills.
    struct SetupShares {
        bool settings = true, shop = true, missions = true;
    };

    /// A count the player holds, under its save path ("shop.currency").
    struct Balance {
        std::string path;
        int* value;
    };
    /// Every count the player holds (rubies, spins, boosts, bombs, revives, fortune tickets, fuel,
    /// materials), none of which play can take below nothing.
    static std::vector<Balance> balances();

    /// The stored members in their stored order.
    std::vector<SaveMember> members();
    /// The sections under their property names ("shop", "levels"), for paths such as
    /// "levels._pack.1._level.2.isOpen".
    void sections(zx::Fields& f);

private:
    static void setup(SetupShares shares);
    static void setupShop();
    /// Brings stored values that play cannot make (a count below nothing or past a billion, a car
    /// index past the older garage's cars, an active level outside the level records) back to
    /// sound ones, with a warning for each; the rest stays as read.
    static void clampStoredValues();

    Shop p_shop;
    Levels p_levels;
    Review p_review;
    Settings p_settings;
    GameEnergy p_energy;
    Notifications p_notifications;
    Achievements p_achievements;
    Missions p_missions;
};

}  // namespace game
