// The race controller's endings: the win with its rewards, the death with its one revive offer,
// the loss, and the result screen that follows either.
#include "car/car2d_controller.h"
#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/game/game.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "platform/scene/engine.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/hud/gui_container.h"
#include "race/hud/gui_interface_message.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_control_messenger.h"
#include "race/hud/ui_position_bar.h"
#include "race/missions/missions_manager.h"
#include "race/windows/rewive_controler.h"
#include "rewards/boxes/ticket_interface.h"
#include "rewards/fortune/never_giveup_window.h"
#include "services/analytics/analytics_manager.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/publisher/gevo.h"
#include "services/social/fb_leaderboard.h"
#include "services/social/zbx3_score.h"
#include "world/streaming/new_level_generator.h"

#include <fmt/format.h>

#include <charconv>

namespace game {
namespace {

// An empty percent means that the difficulty adds no ruby bonus, and OnFinish then leaves the
// total as collected.
struct DifficultyReward {
    int stars = 0;
    std::optional<float> percent;
};

DifficultyReward rewardFor(LevelDifficult difficulty) {
    return {forDifficulty(difficulty, 1, 2, 3).value_or(0),
            LevelDifficultySettings::instance().rubies.of(difficulty)};
}

/// Adds the race's rubies to the furthest of the player and sends both records to the boards.
void countHighscores(int rubies) {
    // The ruby record is a running sum over races, not the best single race. The kills were
    // already counted one by one in onAIKilled, so here they are only sent.
    save::Achievements& records = Progress::achievements();
    records.rubiesHighscore += rubies;
    GameCenterWrapper::LeaderboardHighscoreSubmit(records.rubiesHighscore);
    GameCenterWrapper::LeaderboardKillsSubmit(records.killsHighscore);
}

/// Posts the level now reached to the friends' scores, under the signed-in player's id.
void postFriendScore() {
    if (!FBLeaderboard::IsUserLoggedIn()) return;
    const std::string id = FBLeaderboard::UserId();
    int64_t number = 0;
    // The whole id must be a number that fits 64 bits: an empty id, "12a" or one too long ends the
    // call without a post.
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (ec != std::errc() || end != id.data() + id.size()) return;
    const save::Levels& levels = Progress::levels();
    // Packs hold nine levels and count from 1, so pack 2, level 3 gives 2 * 9 + 3 - 9 = 12.
    ZBX3Score::instance().PostScore(number, levels.active_pack * 9 + levels.active_level - 9);
}

}  // namespace

// The fraction is cut off, not rounded: 33 rubies at 10 percent give 3.
int RaceLogic::difficultyBonus(int total, float percent) {
    return int(float(total) / 100.0f * percent);
}

// Built from the controller's own pack and level, such as "2_5", not from the saved active level,
// which a win moves on while this race is still being closed.
std::string RaceLogic::levelSceneName() const {
    return fmt::format("{}_{}", pack, level);
}

void RaceLogic::setEatBar(float fill, bool shown) {
    UICarInfoFields* bars = gui ? gui->interface_CarInfoBars.get() : nullptr;
    if (!bars) return;
    bars->ChangeEatBar(fill);
    if (bars->eatPanel) bars->eatPanel->setActive(shown);
}

void RaceLogic::emptyEatBar() {
    setEatBar(0, false);
}

void RaceLogic::hideRedButton() {
    if (gui && gui->redButton) gui->redButton->setActive(false);
}

void RaceLogic::OnFinish() {
    emptyEatBar();
    const Game::gameState state = Game::currentState();
    if (state != Game::gameState::Race && state != Game::gameState::Tutorial) return;
    // A wreck that rolls into the portal while the revive is offered, or after the loss, wins
    // nothing: each race has one outcome.
    if (outcome_ != Outcome::Racing) return;
    // Set before the rest, so that a death during the steps below is ignored by OnDie and a second
    // touch of the portal pays nothing.
    outcome_ = Outcome::Won;
    hideRedButton();
    Audio::Stop(std::nullopt);
    Audio::Play("portal-finish");
    Game::OnStateChange(Game::gameState::Finish);
    MissionsManager::Instance().CheckFullLevelMissions();
    // Started after the change to Finish, because Result gives up in any other state. Without
    // boxes the routine waits 1 second and goes to the result; with boxes it begins at once and
    // has its own waits.
    start(FunctionAfterFinish(boxes.empty() ? 1.0f : 0.0f, !boxes.empty()));
    RaceIsFinished = true;
    const int global = Utilities::LevelNumberGlobal(level, pack);
    if (global % 9 == 0) sdk::Gevo::TrackMilestoneAchievedEvent(std::to_string(global));
    save::Shop& shop = Progress::shop();
    save::Levels& levels = Progress::levels();
    if (!shop.tutorial && !shop.arena) {
        // The first win of a level opens the next one and, outside missions, pays a one-time
        // bonus: level 3 of pack 2 gives 3 * 20 + 2 * 200 = 460. Later wins skip this and only
        // move on to the next level.
        if (!levels.Pack(pack).Level(level).rewarded) {
            levels.Pack(levels.active_pack).Level(levels.active_level).rewarded = true;
            Progress::OpenNextLevel();
            if (!missionRace()) OnRubinsBonusCollect(level * 20 + pack * 200, false);
        }
        Progress::SetNextLevel();
    }
    // Comes after SetNextLevel, so an ordinary win posts the level the player has moved on to, not
    // the one just won.
    postFriendScore();
    const int collected = race ? race->rubins + race->rubinsAI : 0;
    // The total takes the difficulty bonus while the collected sum stays bare for the records: 200
    // rubies at 50 percent pay 300, but add 200 to the highscore.
    total = collected;
    const DifficultyReward reward =
        rewardFor(LevelDifficultyManager::instance().currentLevelDifficult());
    if (reward.percent) total += difficultyBonus(total, *reward.percent);
    if (!shop.tutorial && !shop.arena) {
        if (!missionRace()) {
            shop.currency += total;
            sdk::Gevo::OnWalletUpdate(total, "level_reward_win", 0);
        }
        // Looked up by this race's pack and level, since the active level has already moved on.
        // Taking the larger value keeps a replay on an easier difficulty from lowering the stars.
        int& stars = levels.Pack(pack).Level(level).stars;
        stars = std::max(stars, reward.stars);
    }
    // The rubies were added up above and these deaths carry no reward, so clearing the track does
    // not change the payout.
    killLiveEnemies();
    if (Pool::exists())
        for (zx::Object* harpoon : Pool::instance().allObjectsWithName("harpoon"))
            harpoon->setActive(false);
    if (!shop.tutorial) {
        if (level % 8 == 0) shop.needRateUs2 = true;
        // Set anew by each win outside the tutorial, and true for level 7 of a pack, while the
        // saved needRateUs2 is only ever raised here, at level 8.
        needRateUs = level % 7 == 0;
    }
    countHighscores(collected);
    AnalyticsManager::LogEvent(EventCategory::result_level, EventAction::win, levelSceneName());
}

// Leads from the win to Result, either directly or through the box scene, whose closing action
// then calls Result.
zx::Routine RaceLogic::FunctionAfterFinish(float delay, bool withBoxes) {
    co_await zx::seconds(delay);
    if (!withBoxes) {
        Result();
        co_return;
    }
    co_await zx::seconds(2.5);
    // The HUD goes before the screenshot, so that it is not in the picture shown afterwards.
    hideRaceHud(true);
    MakeScreenshot();
    Audio::Play("doors_finish");
    co_await zx::seconds(0.75);
    SetScreenShot();
    // The boxes are opened behind the closed doors; the result screen follows once they close.
    Game::LoadLevelAdditive(TicketInterface::sceneName);
    // The added scene's objects may not be there at once, so two frames are allowed. If the view
    // is still missing, the result is shown without it, or the player would be stuck behind the
    // doors.
    TicketInterface* boxView = nullptr;
    for (int frame = 0; frame < 2 && !boxView; ++frame) {
        co_await zx::nextFrame();
        if (zx::Object* root = zx::engine().scenes().find(TicketInterface::objectName, true))
            boxView = root->getInChildren<TicketInterface>(true);
    }
    if (!boxView) {
        Result();
        co_return;
    }
    zx::Ref<zx::Object> window(boxView->object().parent());
    // Runs long after this routine has ended, so both the controller and the window are held as
    // references and tested.
    boxView->MyAction = [self = zx::Ref<RaceLogic>(this), window] {
        if (self) self->Result();
        if (window) window->setActive(false);
    };
}

void RaceLogic::Result() {
    if (Game::currentState() != Game::gameState::Finish) return;
    start(WaitSomeTime());
}

zx::Routine RaceLogic::WaitSomeTime() {
    hideRedButton();
    // The count is zeroed once it is handed over, so another pass adds nothing.
    if (missionRace()) Progress::shop().MissionCurrentProgress += MissionCurrentLevCount;
    MissionCurrentLevCount = 0;
    if (car) {
        zx::Object& mock = zx::engine().scenes().active()->create("_cameraMockObject");
        mock.setPosition(car->object().position());
        car->SetEnabled(false);
    }
    // A win in the tutorial goes straight to the map, with no result screen.
    if (Game::previousState() == Game::gameState::Tutorial) {
        LevelsFromResult();
        co_return;
    }
    // With boxes, FunctionAfterFinish has already hidden the HUD, taken the screenshot and closed
    // the doors, so only a short wait is left.
    const bool hadBoxes = !boxes.empty();
    if (hadBoxes) {
        co_await zx::seconds(0.75);
    } else {
        co_await zx::seconds(1.5);
        hideRaceHud(true);
        MakeScreenshot();
        Audio::Play("doors_finish");
        co_await zx::seconds(0.75);
        SetScreenShot();
    }
    if (Progress::shop().arena) {
        openArenaBriefing(!hadBoxes, "win");
    } else {
        showResult(true, !hadBoxes);
    }
    co_await zx::seconds(5);
    unloadExtraScenes();
}

// Drops the race's scenes once the result screen has been up for a while. The arena keeps them
// all, and "levelSelect" is dropped only after an ordinary race.
void RaceLogic::unloadExtraScenes() {
    if (Progress::shop().arena) return;
    zx::SceneManager& scenes = zx::engine().scenes();
    const bool plain = !missionRace() && !Progress::shop().tutorial;
    if (plain) scenes.unload("levelSelect");
    scenes.unload("pause");
    scenes.unload(levelSceneName());
}

void RaceLogic::OnDie() {
    chekSparkl = false;
    // One open offer and one outcome per race: a death while the offer is open, after the win or
    // after the loss changes nothing.
    if (outcome_ != Outcome::Racing) return;
    // Set by GameContinue when the offer is accepted, not when it opens. The first death therefore
    // offers a revive, and a death after that revive is the loss.
    if (isRestoreBoostWasShowed) {
        outcome_ = Outcome::Lost;
        start(loss());
        return;
    }
    ShowRestoreBoost();
}

void RaceLogic::EndRace(bool) {
    OnDie();
}

void RaceLogic::ShowRestoreBoost() {
    // Must come before either way out: GameContinue and GameOver both ignore calls in any other
    // outcome, and showPopup stays silent while it holds.
    outcome_ = Outcome::ReviveOffered;
    if (gui && gui->interface_rewive) {
        if (gui->interface_messanger) gui->interface_messanger->Hide();
        gui->interface_rewive->Started();
        return;
    }
    // Without a HUD no offer can be shown: the race is lost at once.
    GameOver();
}

void RaceLogic::GameContinue() {
    if (outcome_ != Outcome::ReviveOffered) return;
    // Racing again from here on, so the portal and a new death count once more.
    outcome_ = Outcome::Racing;
    isRestoreBoostWasShowed = true;
    GoMarkerDeath = true;
    GoMarkerDeathFrame = zx::engine().time().frameCount();
    reviveUSE = true;
    if (!car) return;
    // The bomb count is read before the respawn and put back after it, so a revive neither refills
    // nor takes bombs: a car that died with 3 goes on with 3.
    const float bombs = car->BombModule().gauge().Value();
    Game::OnStateChange(Game::gameState::Race);
    if (save::Shop::CarInfo* info = Progress::shop().Car()) car->Respawn(*info);
    car->object().setRotation(0);
    car->BombModule().gauge().setValue(bombs);
}

// The offer turned down. The outcome check lets only the first answer count, so the loss cannot be
// started twice.
void RaceLogic::GameOver() {
    if (outcome_ != Outcome::ReviveOffered) return;
    outcome_ = Outcome::Lost;
    start(loss());
}

// Counts losses on the same level scene and starts again when the scene changes. If
// lossesForConsolation were 3, the third loss on "2_5" would open the window and set the count
// back to 0.
void RaceLogic::countLoss() {
    const std::string here = levelSceneName();
    if (here != lossLevel) {
        lossLevel = here;
        lossesOnLevel = 0;
    }
    if (++lossesOnLevel < lossesForConsolation) return;
    lossesOnLevel = 0;
    Never_giveup_window::Init({});
}

zx::Routine RaceLogic::loss() {
    emptyEatBar();
    hideRedButton();
    gameIsOver = true;
    const int global = Utilities::LevelNumberGlobal(level, pack);
    sdk::Gevo::TrackLevelFailedEvent(std::to_string(global));
    Game::OnStateChange(Game::gameState::Finish);
    if (race) race->OnLose();
    const int collected = race ? race->rubins + race->rubinsAI : 0;
    // A lost race still pays what was collected, but without the difficulty bonus; a mission race
    // pays nothing here.
    if (!missionRace()) {
        Progress::shop().currency += collected;
        sdk::Gevo::OnWalletUpdate(collected, "level_reward_failed", 0);
        if (gui && gui->interface_CarInfoBars) gui->interface_CarInfoBars->SetRubins(collected);
    }
    // Saved before the first wait, so the rubies are kept even if the game is closed while the
    // loss screen is on its way.
    Progress::Save(Progress::SaveType::Shop);
    GameCenterWrapper::SaveGameSave();
    muteEnemies();
    hideRaceHud(true);
    co_await zx::seconds(1);
    MakeScreenshot();
    co_await zx::seconds(0.75);
    SetScreenShot();
    Audio::Stop(std::nullopt);
    Audio::Play("gui_lose_screen");
    if (Progress::shop().arena) {
        openArenaBriefing(true, "lose");
    } else {
        showResult(false, true);
        // Follows showResult, so the consolation window is opened after the result screen. Arena
        // losses are not counted.
        countLoss();
    }
    countHighscores(collected);
    AnalyticsManager::LogEvent(EventCategory::result_level, EventAction::lose, levelSceneName());
}

}  // namespace game
