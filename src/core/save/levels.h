// The level section of the save: packs and levels with their stars and tickets, the active level,
// the daily bonus and the days on which the game was started.
#pragma once

#include "platform/scene/fields.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::save {

struct PackInfo {
    static constexpr std::string_view typeName = "PackInfo";

    struct LevelInfo {
        static constexpr std::string_view typeName = "LevelInfo";
        bool isOpen = false;
        bool rewarded = false;        ///< The first-win reward was given.
        bool lgChainDropped = false;  ///< The map's chain in front of the level was dropped.
        std::string tickets;          ///< Box tickets taken here, one entry per box, joined by "|".
        int stars = 0;                ///< 0..3.

        /// The boxes taken here: the entries of `tickets`.
        int ticketCount() const {
            return tickets.empty() ? 0 : 1 + int(std::count(tickets.begin(), tickets.end(), '|'));
        }

        void fields(zx::Fields& f) {
            f("isOpen", isOpen)("rewarded", rewarded)("lgChainDropped", lgChainDropped)(
                "tickets", tickets)("stars", stars);
        }
    };

    bool isOpen = false;
    bool packAnimed = false;
    /// Index = level number 1..9; 0 and 10 are only touched by the star count.
    std::vector<std::optional<LevelInfo>> _level = std::vector<std::optional<LevelInfo>>(11);

    /// Level i of this pack, created on first use.
    LevelInfo& Level(int i);
    /// The active level of this pack.
    LevelInfo& Level();

    void fields(zx::Fields& f) { f("isOpen", isOpen)("packAnimed", packAnimed)("_level", _level); }
};

struct Levels {
    static constexpr std::string_view typeName = "Levels";

    struct Retention {
        static constexpr std::string_view typeName = "Retention";
        std::string day;  ///< Day stamp.

        bool isToday() const;
        void SetToday();
        void fields(zx::Fields& f) { f("day", day); }
    };

    Levels();

    std::string DailyTakeDate;  ///< ISO date-time of the last daily bonus; now when fresh.
    int DailyCurrentGetDay = 1;
    bool ShowedFinComix = false;
    bool MGFirstOpen = false;
    int curPack = 1;
    int active_pack = 1;   ///< 1..4; 5 for the arena.
    int active_level = 1;  ///< 1..9.
    int monstro_max_level_played = 1;
    int monstro_last_level_openned = 0;
    int monstro_last_enemy_openned = 0;
    int total_starts = 0;
    int tickets = 0;  ///< Fortune-wheel tickets.
    int countOfStars = 0;
    /// Index = pack number; 1..4 the packs of nine levels, 5 the arena fights.
    std::vector<std::optional<PackInfo>> _pack = std::vector<std::optional<PackInfo>>(6);
    std::vector<Retention> retention;

    /// Pack p, created on first use.
    PackInfo& Pack(int p);
    PackInfo& Pack() { return Pack(active_pack); }

    int GetTotalStars();
    /// The furthest open level as "pack_level".
    std::string LastAvailableString();
    void LastAvailablePackAndLevel(int& pack, int& level);
    /// Records today's start once per day and reports the retention days.
    void SendRetention();

    void fields(zx::Fields& f) {
        f("DailyTakeDate", DailyTakeDate)("DailyCurrentGetDay", DailyCurrentGetDay)(
            "ShowedFinComix", ShowedFinComix)("MGFirstOpen", MGFirstOpen)("curPack", curPack)(
            "active_pack", active_pack)("active_level", active_level)(
            "monstro_max_level_played", monstro_max_level_played)("monstro_last_level_openned",
                                                                  monstro_last_level_openned)(
            "monstro_last_enemy_openned", monstro_last_enemy_openned)("total_starts", total_starts)(
            "tickets", tickets)("countOfStars", countOfStars)("_pack", _pack)("retention",
                                                                              retention);
    }
};

}  // namespace game::save
