/*
 * Drives the pre-race window: it fills in the level's stars and boosters, plays the show and hide
 * clips, and applies the player's choices on closing. Button clicks go to the model, which calls
 * back into EnableTogglesExcept() and CloseWindow(). Enabling binds the buttons and disabling
 * removes the listeners. The chosen difficulty lives in LevelDifficultyManager, and the boosters
 * reach the race through RaceLogic's static flags.
 */
#include "race/difficulty/level_difficulty_view.h"

#include "core/config/level_difficulty_manager.h"
#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "race/achievements/achievement_item.h"
#include "race/controller/race_logic.h"
#include "race/difficulty/booster_button.h"
#include "race/difficulty/level_difficulty_model.h"
#include "race/difficulty/level_difficulty_star.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

namespace game {

namespace {

// Positions in boosterButtons. The list filled through fields() must keep this order, or the bomb
// and the hamster would swap their counts and effects.
constexpr size_t kHamster = 0;
constexpr size_t kBomb = 1;
constexpr float kPrudentNeeded = 30;

EventAction worldOf(int pack) {
    switch (pack) {
        case 2:
            return EventAction::world2;
        case 3:
            return EventAction::world3;
        case 4:
            return EventAction::world4;
        // Pack 1 and any number outside 2 to 4 are logged as world1.
        default:
            return EventAction::world1;
    }
}

// The logged labels do not follow the enum's names: Hard is sent as "medium" and Hightmare as
// "hard". Everything else, none included, is sent as "easy".
const char* difficultyLabel(LevelDifficult d) {
    switch (d) {
        case LevelDifficult::Hard:
            return "medium";
        case LevelDifficult::Hightmare:
            return "hard";
        default:
            return "easy";
    }
}

bool playing(const zx::Ref<zx::Animation>& a) {
    return a && a->isPlaying();
}

void play(const zx::Ref<zx::Animation>& a, const char* clip) {
    if (a) a->play(clip);
}

// Puts a clip at its first frame, so that nothing shows its resting pose before it plays.
void pose(const zx::Ref<zx::Animation>& a, const char* clip) {
    if (!a) return;
    a->play(clip);
    a->setTime(clip, 0);
    // Sampling applies the clip's values at time 0 to the objects, so they hold the first frame
    // after the stop.
    a->sample();
    a->stop();
}

}  // namespace

void LevelDifficultyView::fields(zx::Fields& f) {
    f("model", model)("animShowWindow", animShowWindow)("window", window)(
        "buttonsDifficultyToggle", buttonsDifficultyToggle)("togglesDifficulty", togglesDifficulty)(
        "textsDifficultyReward", textsDifficultyReward)("animShowTopPanel", animShowTopPanel)(
        "textLevel", textLevel)("stars", stars)("missionStar", missionStar)(
        "missionUncomplete", missionUncomplete)("missionComplete", missionComplete)(
        "btnSkipMission", btnSkipMission)("textBriefingTop", textBriefingTop)(
        "textBriefingBottom", textBriefingBottom)("btnPlay", btnPlay)("btnLevels", btnLevels)(
        "animButtons", animButtons)("animBoosters", animBoosters)("fuelAnim", fuelAnim)(
        "textFuel", textFuel)("boosterButtons", boosterButtons);
}

void LevelDifficultyView::bind(const zx::Ref<zx::Button>& button, std::function<void()> fn) {
    if (!button) return;
    // The listener's id is kept beside its button, as onDisable() needs both to remove it.
    bindings_.push_back({button, button->clicked.add(std::move(fn), this)});
}

void LevelDifficultyView::onEnable() {
    if (!model) return;
    // Must come before Setup(): Init() gives the model its reference to this view, and without it
    // the toggle choice raised in Setup() would have nowhere to go. It also clears the clicked
    // flags for the new opening.
    model->Init(*this);
    LevelDifficultyModel* m = model.get();
    for (const auto& b : buttonsDifficultyToggle) {
        const zx::Button* button = b.get();
        bind(b, [m, button] { m->OnToggleClicked(button); });
    }
    bind(btnSkipMission, [m] { m->OnButtonSkipMissionClick(); });
    bind(btnPlay, [m] { m->OnButtonPlayClick(); });
    bind(btnLevels, [m] { m->OnButtonCloseClick(); });
    Setup();
    playShow();
}

void LevelDifficultyView::onDisable() {
    for (const Binding& b : bindings_)
        if (b.button) b.button->clicked.remove(b.id);
    // Emptied so that the next enabling starts a fresh list and no listener is removed twice.
    bindings_.clear();
}

void LevelDifficultyView::playShow() {
    // All four parts are put at their first frame before any of them starts. The buttons and the
    // boosters use the same clip name on separate animations.
    pose(animShowWindow, DIFFICULTY_SHOW);
    pose(animShowTopPanel, TOP_PANEL_SHOW);
    pose(animButtons, BUTTONS_SHOW);
    pose(animBoosters, BUTTONS_SHOW);
    play(animShowWindow, DIFFICULTY_SHOW);
    play(animShowTopPanel, TOP_PANEL_SHOW);
    play(animButtons, BUTTONS_SHOW);
    play(animBoosters, BUTTONS_SHOW);
}

void LevelDifficultyView::Setup() {
    const LevelDifficult d = LevelDifficultyManager::instance().currentLevelDifficult();
    // The difficulty's numeric value serves as the button index, so the order of
    // buttonsDifficultyToggle has to match the enum. A stored none, or a value beyond the list,
    // leaves the toggles as they are.
    const size_t index = size_t(d);
    if (d == LevelDifficult::none || index >= buttonsDifficultyToggle.size()) return;
    // The buttons are not yet active while the window itself is being enabled, so a click on them
    // would be refused: raise the choice that the click stands for.
    if (model && buttonsDifficultyToggle[index])
        model->OnToggleClicked(buttonsDifficultyToggle[index].get());
}

// Fills the window for one level and stores the two callbacks for hide(). The booster counts are
// read from the save at this moment.
void LevelDifficultyView::Init(int pack, int level, std::function<void()> onButtonChooseLevelClick,
                               std::function<void()> onButtonCloseClick) {
    const int earned = Progress::levels().Pack(pack).Level(level).stars;
    // Stars light from the left: with 2 earned, places 0 and 1 are completed and place 2 is not.
    // Entries past the third are left alone.
    for (size_t i = 0; i < stars.size() && i < 3; ++i)
        if (stars[i]) stars[i]->SetState(int(i), int(i) < earned);
    if (model) model->levelName = fmt::format("{}_{}", pack, level);
    if (textLevel) textLevel->text = std::to_string(Utilities::LevelNumberGlobal(level, pack));
    callbackOnPlayClick = std::move(onButtonChooseLevelClick);
    callbackOnCloseClick = std::move(onButtonCloseClick);
    IsOpened = true;
    // The size test must exceed kBomb, so a list that holds only the hamster is accepted and the
    // bomb is skipped.
    if (boosterButtons.size() > kBomb && boosterButtons[kBomb])
        boosterButtons[kBomb]->Init(Progress::shop().bombs);
    if (!boosterButtons.empty() && boosterButtons[kHamster])
        boosterButtons[kHamster]->Init(Progress::shop().hamsters);
}

// Turns the clicked button into an index, sets the toggle at that index and clears the others,
// then stores the difficulty. Button 1 leaves only toggle 1 on and stores Hard.
void LevelDifficultyView::EnableTogglesExcept(const zx::Button* button) {
    int k = -1;
    for (size_t i = 0; i < buttonsDifficultyToggle.size(); ++i)
        if (buttonsDifficultyToggle[i].get() == button) k = int(i);
    for (size_t i = 0; i < togglesDifficulty.size(); ++i)
        if (togglesDifficulty[i]) togglesDifficulty[i]->setOnQuietly(int(i) == k);
    // A button that is not in the list has by now cleared all toggles, but the stored difficulty
    // and the reward text stay as they were.
    if (k < 0) return;
    static constexpr LevelDifficult kChoices[] = {LevelDifficult::Easy, LevelDifficult::Hard,
                                                  LevelDifficult::Hightmare};
    if (k > 2) return;
    LevelDifficultyManager::instance().setCurrentLevelDifficult(kChoices[k]);
    // Only the first reward text is written: index 0 shows 10%, and indexes 1 and 2 both show 50%.
    if (!textsDifficultyReward.empty() && textsDifficultyReward[0])
        textsDifficultyReward[0]->text = k == 0 ? " + 10%" : " + 50%";
}

// A short list or an empty entry counts as a booster that is off, so CloseWindow() neither charges
// for it nor activates it.
bool LevelDifficultyView::boosterOn(size_t index) const {
    return index < boosterButtons.size() && boosterButtons[index] &&
           boosterButtons[index]->isActivated;
}

// Commits the choices: logs the difficulty, passes the boosters to the race, takes them from the
// save and starts the hide clips. The callback runs at the end of hide(), not here.
void LevelDifficultyView::CloseWindow(std::function<void()> callback) {
    auto& levels = Progress::levels();
    AnalyticsManager::LogEvent(
        EventCategory::level_difficulty, worldOf(levels.active_pack),
        difficultyLabel(LevelDifficultyManager::instance().currentLevelDifficult()));
    auto& shop = Progress::shop();
    const bool bomb = boosterOn(kBomb);
    const bool hamster = boosterOn(kHamster);
    // Both flags are written on every close, so a booster used in the last race does not carry
    // over into this one.
    RaceLogic::BombIsActive = bomb;
    RaceLogic::HamsterIsActive = hamster;
    if (hamster && RaceLogic::HasInstance()) RaceLogic::instance().SetHamster();
    // The booster is spent here and not when it is toggled. One won by video raised the count from
    // 0 to 1, and this takes it back to 0.
    if (bomb) --shop.bombs;
    if (hamster) --shop.hamsters;
    // One step of the achievement per booster used: bomb and hamster together give two, none gives
    // none.
    for (int i = 0; i < int(bomb) + int(hamster); ++i)
        Progress::achievements().Prudent.IncreaseCounter(1, kPrudentNeeded);
    start(hide(std::move(callback)));
    // Set without waiting for the clips, so IsOpened is already false while the window is still
    // sliding out.
    IsOpened = false;
}

zx::Routine LevelDifficultyView::hide(std::function<void()> callback) {
    play(animBoosters, BUTTONS_HIDE);
    play(animButtons, BUTTONS_HIDE);
    play(animShowTopPanel, TOP_PANEL_HIDE);
    play(animShowWindow, DIFFICULTY_HIDE);
    // The window waits for the longest of the four clips. A missing animation counts as not
    // playing, so it cannot hold the loop.
    while (playing(animBoosters) || playing(animButtons) || playing(animShowTopPanel) ||
           playing(animShowWindow))
        co_await zx::nextFrame();
    // The stored close callback runs first on every close, including one started by play, and the
    // callback passed in follows it. The window object is switched off only after both.
    if (callbackOnCloseClick) callbackOnCloseClick();
    if (callback) callback();
    if (window) window->setActive(false);
}

void LevelDifficultyView::SetupMissionStatus(int index, bool completed) {
    if (missionStar) missionStar->SetState(index, false);
    if (missionComplete) missionComplete->setActive(completed);
    if (missionUncomplete) missionUncomplete->setActive(!completed);
}

// Picks what the mission area shows from the two flags. Available and skippable shows the star and
// the skip button; available but not skippable shows only the uncompleted mark. With neither flag
// only the completed mark is shown, and skippable alone leaves just the star.
void LevelDifficultyView::SetupMissionsView(int index, bool missionIsAvailable,
                                            bool canSkipMission) {
    if (missionStar) {
        missionStar->object().setActive(canSkipMission);
        // The icon is set only when the star is visible; a hidden star keeps its last icon.
        if (canSkipMission) missionStar->SetState(index, false);
    }
    if (missionComplete) missionComplete->setActive(!missionIsAvailable && !canSkipMission);
    if (missionUncomplete) missionUncomplete->setActive(missionIsAvailable && !canSkipMission);
    if (btnSkipMission) btnSkipMission->object().setActive(missionIsAvailable && canSkipMission);
}

void LevelDifficultyView::SetupMissionInfo(const std::string& topInfo,
                                           const std::string& bottomInfo) {
    if (textBriefingTop) textBriefingTop->text = topInfo;
    if (textBriefingBottom) textBriefingBottom->text = bottomInfo;
}

ZX_COMPONENT(LevelDifficultyView);

}  // namespace game
