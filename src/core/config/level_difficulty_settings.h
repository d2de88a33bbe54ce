// The difficulty percents: ruby bonuses, enemy raises and the debuff meter.
#pragma once

#include "core/config/level_difficult.h"
#include "platform/scene/fields.h"

#include <optional>
#include <string_view>

namespace game {

/// The one of three values that belongs to a difficulty; none for `LevelDifficult::none`.
template <class T>
std::optional<T> forDifficulty(LevelDifficult difficulty, T easy, T hard, T hightmare) {
    switch (difficulty) {
        case LevelDifficult::Easy:
            return easy;
        case LevelDifficult::Hard:
            return hard;
        case LevelDifficult::Hightmare:
            return hightmare;
        case LevelDifficult::none:
            break;
    }
    return std::nullopt;
}

struct LevelDifficultySettings {
    static constexpr std::string_view assetName = "levelDifficultySettings";
    static constexpr std::string_view typeName = "LevelDifficultySettings";

    struct HP {
        float hard = 0, hightmare = 0;
        void fields(zx::Fields& f) { f("hard", hard)("hightmare", hightmare); }
    };
    /// Ruby bonus of a won race, percent of its rubies, by difficulty.
    struct Rubies {
        float easy = 0, hard = 0, hightmare = 0;
        void fields(zx::Fields& f) { f("easy", easy)("hard", hard)("hightmare", hightmare); }
        std::optional<float> of(LevelDifficult d) const {
            return forDifficulty(d, easy, hard, hightmare);
        }
    };
    struct Ranks {
        int hard = 0, hightmare = 0;
        void fields(zx::Fields& f) { f("hard", hard)("hightmare", hightmare); }
    };
    /// Enemy-kind raises of the level builder on Hard and Hightmare.
    struct CountAI {
        int hard = 0, hightmare = 0;
        void fields(zx::Fields& f) { f("hard", hard)("hightmare", hightmare); }
    };
    struct Debuff {
        bool OnDebuff = false;              ///< The enemy speed-up is on.
        float percentDamageBullet = 0.01f;  ///< Debuff added per enemy debuff bullet.
        float percentOnDebuff = 0.01f;      ///< Debuff at which enemies speed up.
        float percentSpeedingAiEasy = 0.01f, percentSpeedingAiHard = 0.01f,
              percentSpeedingAiHightmare = 0.01f;
        float percentOnOmnomnom = 0.01f;  ///< Debuff that opens the boss mini game.
        /// The enemies' speed-up of the difficulty, percent.
        std::optional<float> speedingAi(LevelDifficult d) const {
            return forDifficulty(d, percentSpeedingAiEasy, percentSpeedingAiHard,
                                 percentSpeedingAiHightmare);
        }
        void fields(zx::Fields& f) {
            f("OnDebuff", OnDebuff)("percentDamageBullet", percentDamageBullet)(
                "percentOnDebuff", percentOnDebuff)("percentSpeedingAiEasy", percentSpeedingAiEasy)(
                "percentSpeedingAiHard", percentSpeedingAiHard)(
                "percentSpeedingAiHightmare", percentSpeedingAiHightmare)("percentOnOmnomnom",
                                                                          percentOnOmnomnom);
        }
    };

    HP hp;
    Rubies rubies;
    Ranks ranks;
    CountAI countAI;
    Debuff debuff;

    static LevelDifficultySettings& instance();
    void fields(zx::Fields& f) {
        f("hp", hp)("rubies", rubies)("ranks", ranks)("countAI", countAI)("debuff", debuff);
    }
};

}  // namespace game
