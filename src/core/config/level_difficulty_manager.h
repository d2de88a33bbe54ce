// The chosen race difficulty, kept across scenes and mirrored in the save; and the small
// three-button chooser that sets it.
#pragma once

#include "core/config/level_difficult.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/selectable.h"
#include "rewards/button_bindings.h"

#include <functional>

namespace game {

class LevelDifficultyManager : public zx::Component {
public:
    /// The manager on "_LevelDifficultyManager", made on first use from the saved difficulty.
    static LevelDifficultyManager& instance();

    LevelDifficult currentLevelDifficult() const { return current_; }
    /// Also stores the difficulty in the save.
    void setCurrentLevelDifficult(LevelDifficult d);
    /// Sets the difficulty without touching the save.
    void setDirectly(LevelDifficult d) { current_ = d; }

    void onDestroy() override;

private:
    LevelDifficult current_ = LevelDifficult::Easy;
    static inline LevelDifficultyManager* instance_ = nullptr;
};

/// Three buttons for Easy, Hard and Hightmare; the first choice sticks, later clicks do nothing.
class LevelDifficultyContainer : public zx::Component {
public:
    zx::Ref<zx::Button> BtnEasy, BtnHard, BtnHightmare;
    bool click = false;

    void SetButton(std::function<void()> btnClick) { action_ = std::move(btnClick); }
    /// Stands the chooser 3 units above `parent` as its child, and shows it.
    void Show(zx::Object& parent);
    void Hide() { object().setActive(false); }

    void OnEasy() { choose(LevelDifficult::Easy, true); }
    void OnHard() { choose(LevelDifficult::Hard, false); }
    void OnHightmare() { choose(LevelDifficult::Hightmare, false); }

    void fields(zx::Fields& f) override {
        f("BtnEasy", BtnEasy)("BtnHard", BtnHard)("BtnHightmare", BtnHightmare);
    }
    /// Binds the three buttons to their choices.
    void onEnable() override;
    void onDisable() override { bindings_.clear(); }

private:
    void choose(LevelDifficult d, bool actionFirst);
    std::function<void()> action_;
    rewards::ButtonBindings bindings_;
};

}  // namespace game
