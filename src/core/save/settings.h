// The settings section of the save: sound switches, consent and age, the intro and rating flags,
// and the day counters.
#pragma once

#include "core/config/level_difficult.h"
#include "services/social/fb_score.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::save {

struct Settings {
    static constexpr std::string_view typeName = "Settings";

    std::vector<FB_Score> AllFriendsinFB;
    bool interstitionalIsPlaying = false;
    LevelDifficult difficultyLevel = LevelDifficult::Easy;
    bool progressSettingsApplied = false;  ///< The first-run set-up ran.
    bool isMusic = true;
    bool isSound = true;
    bool isLeftHanded = false;
    bool isGhost = true;
    bool showGDPRads = false;  ///< The ad-consent question was answered.
    bool showAge = false;      ///< The age question was answered.
    std::string GDPRads = "1";
    std::optional<std::string> version;
    int yourAge = 0;
    bool SubsYouTube = false, SubsInstagram = false, SubsFaceBook = false;
    bool showFirstCrossPromo = true;
    bool showComics = true;
    int ratedGame = -1;
    int days = 0;                          ///< Races started.
    std::optional<std::string> startDate;  ///< Local text of the first start.
    std::vector<bool> retention = std::vector<bool>(365);
    int lastRetentionDay = 0;
    std::optional<std::string> lastRetentionDate;
    std::vector<std::string> daysInGame;  ///< Day stamps.
    bool fuelAdWatched = false;

    void SetStartDate();
    /// Whole days from the first start to now.
    int GetCurrentDayFromStart();
    /// Days on which this was read, counting today.
    int getTotalDaysInGame();

    void fields(zx::Fields& f) {
        f("AllFriendsinFB", AllFriendsinFB)("interstitionalIsPlaying", interstitionalIsPlaying)(
            "difficultyLevel", difficultyLevel)("progressSettingsApplied", progressSettingsApplied)(
            "isMusic", isMusic)("isSound", isSound)("isLeftHanded", isLeftHanded)(
            "isGhost", isGhost)("showGDPRads", showGDPRads)("showAge", showAge)("GDPRads", GDPRads)(
            "version", version)("yourAge", yourAge)("SubsYouTube", SubsYouTube)(
            "SubsInstagram", SubsInstagram)("SubsFaceBook", SubsFaceBook)(
            "showFirstCrossPromo", showFirstCrossPromo)("showComics", showComics)(
            "ratedGame", ratedGame)("days", days)("startDate", startDate)("retention", retention)(
            "lastRetentionDay", lastRetentionDay)("lastRetentionDate", lastRetentionDate)(
            "daysInGame", daysInGame)("fuelAdWatched", fuelAdWatched);
    }
};

/// Appends today's day stamp to `days` unless it is there; returns the list's length.
int countDaysInGame(std::vector<std::string>& days);

}  // namespace game::save
