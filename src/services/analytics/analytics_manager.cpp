/*
 * Turns game events into a name with one parameter and passes them to send(), the single way out,
 * which hands them to the sink or, with none set, to the log. Enum events are first translated
 * through the two tables below. StartSession also hooks scene loads, so that CurrentLevelName
 * follows the active scene.
 */
#include "services/analytics/analytics_manager.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/storage/json.h"
#include "platform/storage/service_settings.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The numbers must match EventCategory: a category without a row here is sent with an empty name.
constexpr std::array<std::pair<int, const char*>, 16> kCategories{{
    {0, "premium_shop"},
    {1, "video"},
    {2, "facebook"},
    {3, "gadgets"},
    {4, "bombs"},
    {5, "guns"},
    {6, "upgrades"},
    {7, "purchase_cars"},
    {8, "result_level"},
    {9, "level_difficulty"},
    {10, "rate"},
    {11, "monstropedia"},
    {12, "crosspromo"},
    {13, "arena"},
    {14, "missions"},
    {15, "age"},
}};

// Numbers missing here, such as 2 to 15, 21 and 22, have no name. Callers compute some values, so
// an index past its run lands in the next one: bomb 3 gives 34 + 3 - 1 = 36, "bomb3", but bomb 8
// would give 41, "gun1".
constexpr std::array<std::pair<int, const char*>, 45> kActions{{
    {0, "map"},
    {1, "results"},
    {16, "world1"},
    {17, "world2"},
    {18, "world3"},
    {19, "world4"},
    {20, "age"},
    {23, "grader"},
    {24, "ads_watched"},
    {25, "logged"},
    {26, "red_button"},
    {27, "ram"},
    {28, "magnet"},
    {29, "shocker"},
    {30, "bomb_generator"},
    {31, "shield"},
    {32, "turbo_recharger"},
    {33, "rocket_launcher"},
    {34, "bomb1"},
    {35, "bomb2"},
    {36, "bomb3"},
    {37, "bomb4"},
    {38, "bomb5"},
    {39, "bomb6"},
    {40, "bomb7"},
    {41, "gun1"},
    {42, "gun2"},
    {43, "gun3"},
    {44, "gun4"},
    {45, "car1"},
    {46, "car2"},
    {47, "car3"},
    {48, "arena1"},
    {49, "arena2"},
    {50, "arena3"},
    {51, "win"},
    {52, "lose"},
    {53, "kills"},
    {54, "obstacles"},
    {55, "distanse"},
    {56, "rubies"},
    {57, "rate"},
    {58, "reward_received"},
    {59, "open"},
    {60, "start"},
}};

template <size_t N>
const char* lookUp(const std::array<std::pair<int, const char*>, N>& names, int value) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return "";  // a value outside the enumeration has no name
}

}  // namespace

const char* nameOf(EventCategory category) {
    return lookUp(kCategories, int(category));
}
const char* nameOf(EventAction action) {
    return lookUp(kActions, int(action));
}

std::string AnalyticsManager::LoadedLevelName() {
    // Gives an empty name when there is no engine or no active scene, so it can be called outside
    // the engine's life.
    if (!zx::Engine::exists()) return {};
    zx::Scene* active = zx::engine().scenes().active();
    return active ? active->name() : std::string();
}

void AnalyticsManager::StartSession() {
    zx::Engine& e = zx::engine();
    const zx::ServiceSettings* settings = e.findSystem<zx::ServiceSettings>();
    // The key decides only the log text and hasKey(); events are sent with or without one.
    hasKey_ = settings && settings->has("analytics.apiKey");
    zx::log::info("analytics: session started ({})", hasKey_ ? "with its key" : "no key set");
    // Each start adds one more hook, as each start of the service does.
    e.scenes().sceneLoaded.add([](zx::Scene&, zx::LoadMode) { TrackNewLevel(); });
    e.atShutdown([] { CurrentLevelName.clear(); });
}

void AnalyticsManager::TrackNewLevel() {
    // Reads the active scene, not the one just loaded, so an additive load that leaves the active
    // scene in place changes nothing.
    const std::string name = LoadedLevelName();
    if (CurrentLevelName != name) CurrentLevelName = name;
}

void AnalyticsManager::LogEvent(EventCategory category, EventAction action,
                                const std::string& label) {
    LogEvent(nameOf(category), nameOf(action), label, -1);
}

void AnalyticsManager::LogEvent(std::string category, std::string action, const std::string& label,
                                int /*val*/) {
    // Both strings are the function's own copies. Category "premium_shop" with action
    // "bomb_generator" goes out as "premium shop" with the key "bomb generator"; the label is left
    // as it is.
    std::replace(category.begin(), category.end(), '_', ' ');
    std::replace(action.begin(), action.end(), '_', ' ');
    send(category, zx::ValueMap{{action, label}});
}

void AnalyticsManager::LogRetention(int dayNum) {
    // Day 30 is still sent, as "day 30"; day 31 is dropped.
    if (dayNum > 30) return;
    send("retention", zx::ValueMap{{"classic retention", "day " + std::to_string(dayNum)}});
}

void AnalyticsManager::LogRollingRetention(int dayNum) {
    if (dayNum > 30) return;
    // Shares the event name with LogRetention; only the parameter key tells the two apart.
    send("retention", zx::ValueMap{{"rolling retention", "day " + std::to_string(dayNum)}});
}

void AnalyticsManager::setSink(Sink sink) {
    sink_ = std::move(sink);
}

void AnalyticsManager::send(const std::string& name, const zx::ValueMap& parameters) {
    if (sink_) {
        sink_(name, parameters);
        return;
    }
    zx::log::info("analytics: {} {}", name, zx::jsonText(parameters));
}

}  // namespace game
