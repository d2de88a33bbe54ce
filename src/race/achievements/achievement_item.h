// One achievement of the save: a counter that completes the first time it reaches the count its
// caller needs, and then pays its ruby reward at once.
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

    /// Adds to the count, then checks it against `count` needed.
    void IncreaseCounter(float value, float count);
    /// Completes an open record whose count has reached `counts`: pays the reward and marks it
    /// claimed.
    void CheckForCompletion(float counts);
    /// Credits the reward to the wallet and marks the record claimed.
    void OnRewardClaimed();
    void SetCounter(float value);
    bool IsCompleted() const { return statusOfAchievement != AchievementStatus::Opened; }
    bool IsClaimed() const { return statusOfAchievement == AchievementStatus::Claimed; }
    void Refresh() { currentCount = 0; }
    /// Whole percent 0..100 of the count needed at the last check.
    int GetProgress() const;
    /// Takes the display name, reward, needed count and description from the configuration.
    void PreSetup();

    /// The needed count of the last check; not saved.
    float countNeeded() const { return countNeeded_; }

    void fields(zx::Fields& f) {
        f("name", name)("realName", realName)("description", description)(
            "currentCount", currentCount)("reward", reward)("statusOfAchievement",
                                                            statusOfAchievement);
    }

private:
    float countNeeded_ = -1;
};

}  // namespace game

ZX_ENUM_NAMES(game::AchievementItem::AchievementStatus, {"Opened", 0}, {"Completed", 1},
              {"Claimed", 2});
