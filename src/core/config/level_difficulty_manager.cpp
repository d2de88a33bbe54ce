/*
 * Keeps the chosen race difficulty in one manager object and in the saved settings, and lets a
 * panel of three buttons set it. The manager takes its first value from the settings when it is
 * made, and later choices are written to both.
 */
#include "core/config/level_difficulty_manager.h"

#include "core/save/progress.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

ZX_COMPONENT_NAMED(game::LevelDifficultyManager, "LevelDifficultyManager", LevelDifficultyManager);
ZX_COMPONENT_NAMED(game::LevelDifficultyContainer, "LevelDifficultyContainer",
                   LevelDifficultyContainer);

namespace game {

LevelDifficultyManager& LevelDifficultyManager::instance() {
    if (!instance_) {
        zx::Object& o = zx::engine().scenes().persistent().create("_LevelDifficultyManager");
        instance_ = &o.add<LevelDifficultyManager>();
        instance_->current_ = Progress::settings().difficultyLevel;
        zx::engine().atShutdown([] { instance_ = nullptr; });
    }
    return *instance_;
}

void LevelDifficultyManager::setCurrentLevelDifficult(LevelDifficult d) {
    current_ = d;
    Progress::settings().difficultyLevel = d;
}

void LevelDifficultyManager::onDestroy() {
    // The next instance() call then makes a new manager, which takes its value from the saved
    // settings again.
    if (instance_ == this) instance_ = nullptr;
}

void LevelDifficultyContainer::onEnable() {
    // Clearing first keeps a panel that is enabled again from binding its buttons twice.
    bindings_.clear();
    bindings_.add(
        BtnEasy, [this] { OnEasy(); }, this);
    bindings_.add(
        BtnHard, [this] { OnHard(); }, this);
    bindings_.add(
        BtnHightmare, [this] { OnHightmare(); }, this);
}

void LevelDifficultyContainer::Show(zx::Object& parent) {
    object().setParent(&parent);
    object().setPosition(parent.position() + zx::Vec2(0, 3));
    object().setActive(true);
}

// The first choice wins: once click is set, later presses return at once. The difficulty is stored
// before action_ runs, so action_ can read the new value. `actionFirst` decides only whether
// action_ still sees click unset.
void LevelDifficultyContainer::choose(LevelDifficult d, bool actionFirst) {
    if (click) return;
    LevelDifficultyManager::instance().setDirectly(d);
    Progress::settings().difficultyLevel = d;
    if (actionFirst && action_) action_();
    click = true;
    if (!actionFirst && action_) action_();
}

}  // namespace game
