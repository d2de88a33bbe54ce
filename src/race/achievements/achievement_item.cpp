/*
 * Counts towards an achievement and settles it in the same call that reaches the needed count. The
 * status passes from Opened through Completed to Claimed, and CheckForCompletion() acts on Opened
 * records only, so further counting does not pay the reward again.
 */
#include "race/achievements/achievement_item.h"

#include "core/save/progress.h"
#include "race/missions/missions_config.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/publisher/gevo.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {

void AchievementItem::IncreaseCounter(float value, float count) {
    currentCount += value;
    CheckForCompletion(count);
}

void AchievementItem::CheckForCompletion(float counts) {
    // Stored before the early return, so GetProgress() measures against the latest needed count
    // even for a claimed record.
    countNeeded_ = counts;
    if (statusOfAchievement != AchievementStatus::Opened || currentCount < counts) return;
    statusOfAchievement = AchievementStatus::Completed;
    OnRewardClaimed();
    GameCenterWrapper::CheckAchievementForCompletion(*this);
}

// Does not test the status itself; the check in CheckForCompletion() is what limits the payment.
void AchievementItem::OnRewardClaimed() {
    Progress::shop().currency += reward;
    sdk::Gevo::OnWalletUpdate(reward, "achievement_reward_claimed", 0);
    statusOfAchievement = AchievementStatus::Claimed;
}

void AchievementItem::SetCounter(float value) {
    currentCount = value;
    CheckForCompletion(0);
}

int AchievementItem::GetProgress() const {
    if (countNeeded_ <= 0) return currentCount >= countNeeded_ ? 100 : 0;
    // The fraction is cut, not rounded: 3 of 8 gives 37.
    return int(std::clamp(currentCount / countNeeded_, 0.0f, 1.0f) * 100.0f);
}

void AchievementItem::PreSetup() {
    for (const auto& entry : MissionsConfig::instance().achievements.achievementsList) {
        if (entry.name != name) continue;
        realName = entry.fullName;
        reward = entry.reward;
        countNeeded_ = entry.value;
        description = entry.description;
        const std::string needed = fmt::format("{}", countNeeded_);
        for (size_t at = description.find("{X}"); at != std::string::npos;
             at = description.find("{X}", at + needed.size()))
            description.replace(at, 3, needed);
        return;
    }
}

}  // namespace game
