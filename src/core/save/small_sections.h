// The small sections of the save: missions, fuel, sharing flags and scheduled notifications.
#pragma once

#include "platform/scene/fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::save {

struct Missions {
    static constexpr std::string_view typeName = "Missions";

    /// The mission grade reached on one level pack.
    struct MissionLevel {
        static constexpr std::string_view typeName = "MissionLevel";
        std::optional<std::string> LevelName;
        int CurrentGrade = 1;
        void fields(zx::Fields& f) { f("LevelName", LevelName)("CurrentGrade", CurrentGrade); }
    };

    std::vector<MissionLevel> levels;
    void fields(zx::Fields& f) { f("levels", levels); }
};

/// The fuel meter's stored state.
struct GameEnergy {
    static constexpr std::string_view typeName = "GameEnergy";
    int energy = 0;             ///< Whole units.
    std::string lastAddedDate;  ///< Fuel text ("dd.MM HH:mm:ss") of the last refill.
    bool isInfinite = false;
    void fields(zx::Fields& f) {
        f("energy", energy)("lastAddedDate", lastAddedDate)("isInfinite", isInfinite);
    }
};

/// Sharing flags that nothing reads.
struct Review {
    static constexpr std::string_view typeName = "Review";
    bool isWatchingFacebook = false, isWatchingTwitter = false, isShareReplay = false;
    void fields(zx::Fields& f) {
        f("isWatchingFacebook", isWatchingFacebook)("isWatchingTwitter", isWatchingTwitter)(
            "isShareReplay", isShareReplay);
    }
};

/// One scheduled local notification.
struct Notification {
    static constexpr std::string_view typeName = "Notification";
    std::string name;
    int id = 0;
    void fields(zx::Fields& f) { f("name", name)("id", id); }
};

struct Notifications {
    static constexpr std::string_view typeName = "Notifications";
    std::vector<Notification> notifications;

    /// Appends a record (a second one of the same name too).
    void Add(int id, std::string name);
    /// Removes every record with that id, or with that name.
    void Remove(int id);
    void Remove(std::string_view name);
    /// The id of the first record of that name, or -1.
    int GetNotificationId(std::string_view name) const;

    void fields(zx::Fields& f) { f("notifications", notifications); }
};

}  // namespace game::save
