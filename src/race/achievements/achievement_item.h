// One achievement of the save: its name, the count reached and whether it was completed or claimed.
#pragma once

#include "platform/scene/fields.h"

#include <string>

namespace game {

struct AchievementItem {
    static constexpr std::string_view typeName = "AchievementItem";
    enum class AchievementStatus { Opened = 0, Completed = 1, Claimed = 2 };

    AchievementItem() = default;
    explicit AchievementItem(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string realName;
    std::string description;
    float currentCount = 0;
    int reward = 0;  ///< Rubies paid at completion.
    AchievementStatus statusOfAchievement = AchievementStatus::Opened;

    void fields(zx::Fields& f) {
        f("name", name)("realName", realName)("description", description)(
            "currentCount", currentCount)("reward", reward)("statusOfAchievement",
                                                            statusOfAchievement);
    }
};

}  // namespace game

ZX_ENUM_NAMES(game::AchievementItem::AchievementStatus, {"Opened", 0}, {"Completed", 1},
              {"Claimed", 2});
