// The one way the game reports what the player does: events of a name and one parameter, the
// session start and the day-based retention.
#pragma once

#include "platform/scene/value.h"

#include <functional>
#include <string>

namespace game {

enum class EventCategory {
    premium_shop = 0,
    video = 1,
    facebook = 2,
    gadgets = 3,
    bombs = 4,
    guns = 5,
    upgrades = 6,
    purchase_cars = 7,
    result_level = 8,
    level_difficulty = 9,
    rate = 10,
    monstropedia = 11,
    crosspromo = 12,
    arena = 13,
    missions = 14,
    age = 15,
};

/// The parameter keys. Callers compute some from a number, so the runs of values are kept:
/// world1 + pack - 1, bomb1 + bomb - 1, gun1 + gun - 1, car1 + car - 1.
enum class EventAction {
    map = 0,
    results = 1,
    world1 = 16,
    world2 = 17,
    world3 = 18,
    world4 = 19,
    age = 20,
    grader = 23,
    ads_watched = 24,
    logged = 25,
    red_button = 26,
    ram = 27,
    magnet = 28,
    shocker = 29,
    bomb_generator = 30,
    shield = 31,
    turbo_recharger = 32,
    rocket_launcher = 33,
    bomb1 = 34,
    bomb2 = 35,
    bomb3 = 36,
    bomb4 = 37,
    bomb5 = 38,
    bomb6 = 39,
    bomb7 = 40,
    gun1 = 41,
    gun2 = 42,
    gun3 = 43,
    gun4 = 44,
    car1 = 45,
    car2 = 46,
    car3 = 47,
    arena1 = 48,
    arena2 = 49,
    arena3 = 50,
    win = 51,
    lose = 52,
    kills = 53,
    obstacles = 54,
    distanse = 55,
    rubies = 56,
    rate = 57,
    reward_received = 58,
    open = 59,
    start = 60,
};

const char* nameOf(EventCategory category);
const char* nameOf(EventAction action);

class AnalyticsManager {
public:
    /// Where events go. The desktop build has no analytics service: the stand-in writes each
    /// event to the log.
    using Sink = std::function<void(const std::string& name, const zx::ValueMap& parameters)>;

    /// The name of the active scene, kept up to date on every scene load.
    static inline std::string CurrentLevelName;
    static std::string LoadedLevelName();

    /// Starts the service with the key of the setting "analytics.apiKey", and follows scene loads.
    static void StartSession();
    static void TrackNewLevel();
    static void LogEvent(EventCategory category, EventAction action, const std::string& label);
    /// The event `category` with the one parameter `action` = `label`; "_" in the category and
    /// the action become blanks. `val` is not sent.
    static void LogEvent(std::string category, std::string action, const std::string& label,
                         int val = -1);
    /// Days 1 to 30 since the first start.
    static void LogRetention(int dayNum);
    static void LogRollingRetention(int dayNum);
    static void EndSession() {}

    /// Replaces where events go (tests); none restores the log.
    static void setSink(Sink sink);
    /// Whether the service was started with a key.
    static bool hasKey() { return hasKey_; }

private:
    static void send(const std::string& name, const zx::ValueMap& parameters);
    static inline Sink sink_;
    static inline bool hasKey_ = false;
};

}  // namespace game
