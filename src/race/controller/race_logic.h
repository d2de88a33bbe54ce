// The race controller: one per race scene, the object every other part of a race talks to. It
// wires the HUD to the player's car, starts the race once the difficulty is chosen, takes the
// pickups, kills and damage, ends the race on the finish or the car's death with its rewards and
// the one revive, and owns the pause, the restart and the result screen's actions.
#pragma once

#include "core/save/shop.h"
#include "objects/effects/effect_selection.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "race/hud/gui_interface_message.h"
#include "race/hud/hud_box.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class FollowCamera;
}

namespace game {

class Car2DAIController;
class Car2DController;
class GuiContainer;
class NewLevelGenerator;
class GateWay;
class PauseView;
class RaceManager;
class ResultShopController;
class ResultView;
class UIBoostTimer;

class RaceLogic : public zx::Component {
public:
    static constexpr const char* objectName = "_raceLogic";
    /// The tutorial race's level scene, which is opened on its own.
    static constexpr const char* tutorialScene = "1_0";

    /// Pickup kinds.
    enum class enItem {
        Rubin = 0,
        Health = 1,
        Nitro = 2,
        Rocket = 3,
        Flip = 4,
        Cloud = 5,
        Metor = 6,
        Freeze = 7,
        Enigma = 8,
        Ticket = 9,
        Slowdown = 10
    };
    /// How this race has ended so far; every outcome is reached once.
    enum class Outcome { Racing, ReviveOffered, Won, Lost };

    using RubinsCollect = zx::Event<int, bool>;  ///< (rubinsCount, saveShopProgress)

    // ---- per race ----
    int MissionCurrentLevCount = 0;
    bool InMarkerDeath = false;
    bool activeRedButton = false;
    bool MGplay = false;
    bool eatomnomnom = false;  ///< The race boss has swallowed the player's car.
    float THealthVal = 0;
    zx::Ref<zx::Object> CamMG;
    zx::Ref<NewLevelGenerator> newLevelGenerator;
    std::vector<zx::Ref<Car2DAIController>> car2DAIController;
    double LevelStartTime = 0;  ///< Wall-clock seconds of the race start.
    int total = 0;
    std::function<void()> OnPlayClickAct;
    int level = 1, pack = 1;
    zx::Ref<RaceManager> race;
    zx::Ref<Car2DController> car;
    zx::Ref<GuiContainer> gui;
    zx::Ref<zx::FollowCamera> follow;
    int EnemiesKilledPerDT = 0;
    zx::Ref<PauseView> pauseView;
    zx::Ref<ResultView> resultView;
    zx::Ref<ResultShopController> resultShopController;
    zx::Ref<GateWay> gateWay;
    bool isRestoreBoostWasShowed = false;
    bool gameStarted = false;
    bool DifficultChoosen = false;
    /// The start portal releases the car only on the play button (the tutorial race).
    bool startByPlayButton = false;
    bool chekSparkl = true;
    bool GoMarkerDeath = false;
    long long GoMarkerDeathFrame = 0;  ///< The frame on which the revive raised GoMarkerDeath.
    bool reviveUSE = false;
    bool gameIsOver = false;
    bool RaceIsFinished = false;
    int ticketz = 0;
    std::vector<HudBox::BoxType> boxes;  ///< One Silver entry per box ticket.
    int CountBuritoCar = 0;
    std::vector<zx::Ref<zx::Object>> forRedButton;
    std::vector<std::function<void()>> NonInitedAI;
    int aiId = 1;
    zx::Ref<zx::Object> parallaxObject;

    RubinsCollect OnRubinsCollect, OnRubinsAICollect, OnRubinsBonusCollect;

    // ---- kept across races ----
    static inline bool gameIsInited = false;
    static inline bool GameIsFinished = false;
    static inline bool BombIsActive = false;
    static inline bool HamsterIsActive = false;
    static inline bool DontBlockMusic = false;
    static inline bool needRateUs = false;
    /// Game overs counted on the level `lossLevel`; the fifth opens the consolation window and
    /// starts the count again. A loss on another level starts it at one.
    static constexpr int lossesForConsolation = 5;
    static inline int lossesOnLevel = 0;
    static inline std::string lossLevel;

    /// The controller of the race scene, made on first use.
    static RaceLogic& instance();
    static bool HasInstance() { return instance_ != nullptr; }

    // ---- set-up and start ----
    void Init(RaceManager& race, Car2DController& car, GuiContainer* gui, zx::FollowCamera* follow,
              int level, int pack);
    std::vector<zx::Ref<Car2DAIController>> Ais() const;
    void PlayForTutorial();
    Outcome outcome() const { return outcome_; }

    // ---- pickups, kills and damage ----
    void Collect(enItem item, int amount);
    void CollectTicket(int posX, zx::Vec2 realPos);
    void SetRubins(int rubinsCount, bool saveShopProgress);
    void SetRubinsAI(int rubinsCount, bool saveShopProgress);
    void SetRubinsBonus(int rubinsCount, bool saveShopProgress);
    int Rubins() const;
    /// An enemy registers when it is released: numbered, prepared against the player's car, held
    /// until the start, sped up while the debuff meter says so.
    void InitAI(Car2DAIController& controller, bool isCar);
    /// An enemy died with reward.
    void onAIKilled(int type, bool isCar, int Reward, Car2DAIController* controller);
    /// An enemy left the race.
    void onAIKilled(Car2DAIController* controller);
    void HitMainCar(float damage);
    /// Every active enemy but the bosses ("BOS" in the name) takes 1000 damage.
    void KillAllCars();
    /// Makes the race boss, kept off until the encounter begins.
    void InitOmNomNom();
    /// The encounter: the burritos stop and die, and the boss drops 5 units ahead of the car.
    void OnOmNomNom();
    zx::Ref<Car2DAIController> OnnomnomCont;
    void EatMainCar(float damage);
    void OnBulletReachCar(int bulletType);
    void accelerationAI(float percent);
    void SetHamster();
    /// The bomb recharger of the older gadget switcher: the HUD is told, with a way to add a bomb.
    void SetRegarger(bool active);
    void WinRace();
    /// Developer command: the last live enemy takes the largest damage there is.
    void KillEnemy();
    /// Developer command: one of five regular enemies drops in just ahead of the car.
    void SpawnSomeCar();

    // ---- super bonuses ----
    /// The popup word of a super bonus by its pickup code: thunder (Cloud), meteor (Metor),
    /// iceage (Freeze), enigma (Enigma), Slowdown (Slowdown); nothing for other codes.
    void textSB(int item);
    /// Shows the HUD red button; `callback` runs once, when the player pushes it.
    void MakeRedButton(std::function<void()> callback);
    /// The HUD timer of the running super bonus; none without a HUD.
    UIBoostTimer* GetBoostersForCloud() const;

    // ---- finish, death and revive ----
    void OnFinish1() { OnFinish(); }
    /// The tutorial's own finish has ended the race: a later death or portal changes nothing.
    void MarkTutorialWon() {
        outcome_ = Outcome::Won;
        RaceIsFinished = true;
    }
    void OnFinish();
    void OnDie();
    void EndRace(bool instaEnd);
    void ShowRestoreBoost();
    /// The revive was taken; only while the offer is open.
    void GameContinue();
    /// The revive was declined, ran out or failed; only while the offer is open.
    void GameOver();
    void Result();
    /// The result backdrop: the gate comes down over the race...
    void MakeScreenshot();
    /// ...and the level behind it is put away.
    void SetScreenShot();

    // ---- pause, restart and the result screen ----
    void PauseRace();
    void ResumeRace();
    void Restart();
    void LoadLevel(int level, bool);
    /// The result screen's buttons.
    void NextFromResult();
    void RestartFromResult();
    void LevelsFromResult();
    /// Leaves the race for the level map.
    void LeaveForMap();
    /// The pause window's switches, after it has changed the saved one.
    void SoundSwitched();
    void MusicSwitched();

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    /// The percent bonus of a won race for the difficulty: whole rubies of total / 100 x percent.
    static int difficultyBonus(int total, float percent);

private:
    void Start1();
    void InitGUI();
    void linkCar();
    /// Fills in what the enemies need of this race.
    void linkEnemies();
    /// The enemies the level's streamer holds, for muting them at the loss.
    void findLevelEnemies();
    /// Before the start an enemy stands under physics with its drive off and its wheels locked.
    static void holdEnemy(Car2DAIController& enemy);
    static void releaseEnemy(Car2DAIController& enemy);
    /// At the win every enemy still racing goes, without reward.
    void killLiveEnemies();
    void muteEnemies();
    void showTicketSlots();
    void ShowPreRaceBoosts();
    void queueBonusIcon(enItem item);
    /// Plays the pickup's column over the car.
    void showColumn(efekt_selection::change column);
    /// The HUD's eat bar, 0..1, and whether its panel shows.
    void setEatBar(float fill, bool shown);
    void emptyEatBar();
    void hideRedButton();
    void unloadExtraScenes();
    void showPause();
    void hidePause();
    /// The result window for a win or a loss.
    void showResult(bool won, bool noBoxes);
    /// The result of a mission race: the missions window of the result scene, a frame later.
    zx::Routine showMissionsWindow();
    /// The result of an arena fight: the briefing again, and the fight's outcome reported.
    void openArenaBriefing(bool logOutcome, const std::string& outcome);
    zx::Routine StartRace();
    zx::Routine WaitForStart();
    zx::Routine LoadPause();
    zx::Routine CheckEnemiesKilledPerTime(float time);
    zx::Routine FunctionAfterFinish(float delay, bool withBoxes);
    zx::Routine WaitSomeTime();
    zx::Routine loss();
    void countLoss();
    zx::Routine GateWayCycle();
    static bool missionRace();
    /// Hides the gauges, the controls and the position bar; at the race's end the words too.
    void hideRaceHud(bool blockWords = false);
    void showPopup(GUIInterfaceMessage::Words word);
    void refreshRubies();
    void onAppPause(bool paused);
    /// Opens the rubies-and-fuel window when one race's fuel is missing; true when there is fuel.
    static bool fuelForRace();
    void loadRace(int pack, int level);
    std::string levelSceneName() const;

    Outcome outcome_ = Outcome::Racing;
    bool streakRunning_ = false;
    int appPauseHandler_ = 0;
    static inline RaceLogic* instance_ = nullptr;
};

}  // namespace game

ZX_ENUM_NAMES(game::RaceLogic::enItem, {"Rubin", 0}, {"Health", 1}, {"Nitro", 2}, {"Rocket", 3},
              {"Flip", 4}, {"Cloud", 5}, {"Metor", 6}, {"Freeze", 7}, {"Enigma", 8}, {"Ticket", 9},
              {"Slowdown", 10});
