// The race controller's creation, hand-over, wiring and the two start routines.
#include "race/controller/race_logic.h"

#include "car/car2d_controller.h"
#include "car/car_race_link.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/game/game.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/enemy_race_link.h"
#include "objects/bonuses/super_bonuses_manager.h"
#include "objects/critters/space_trash.h"
#include "platform/device/app_state.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "race/controller/race_manager.h"
#include "race/controller/scene_singleton.h"
#include "race/hud/gui_container.h"
#include "race/hud/gui_interface_message.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_control_messenger.h"
#include "race/hud/ui_position_bar.h"
#include "race/missions/missions_config.h"
#include "race/missions/missions_manager.h"
#include "world/scene/boxes_for_level.h"
#include "world/streaming/new_level_generator.h"

namespace game {

// Carries a race from hand-over to the moment the cars are let go. Init stores the race's parts
// and calls Start1, which links the car and the enemies to this controller, wires the HUD and
// subscribes to the car's death and the finish. Two routines then run in turn: StartRace holds the
// car still until DifficultChoosen is raised, and WaitForStart waits for the PreRace state before
// it releases enemies and player. The single controller is shared through instance_, while the
// link objects let cars and enemies ask about the race without holding a pointer to it.
ZX_COMPONENT(RaceLogic);

// Makes a controller when none is registered, so code that may run outside a race asks
// HasInstance() first, which creates nothing.
RaceLogic& RaceLogic::instance() {
    return instance_ ? *instance_ : findOrCreate<RaceLogic>(objectName);
}

void RaceLogic::fields(zx::Fields& f) {
    f("level", level)("pack", pack)("DifficultChoosen", DifficultChoosen)(
        "gameStarted", gameStarted)("RaceIsFinished", RaceIsFinished)("gameIsOver", gameIsOver)(
        "reviveUSE", reviveUSE)("isRestoreBoostWasShowed", isRestoreBoostWasShowed)(
        "ticketz", ticketz)("parallaxObject", parallaxObject);
}

// Handlers are found by these strings, so renaming a method here does not change the name its
// callers use.
void RaceLogic::handlers(zx::Handlers& h) {
    h("PauseRace", [this] { PauseRace(); })("ResumeRace", [this] { ResumeRace(); })(
        "PlayForTutorial", [this] { PlayForTutorial(); })(
        "GameContinue", [this] { GameContinue(); })("GameOver", [this] { GameOver(); });
}

void RaceLogic::awake() {
    // The first controller to awake keeps the slot; a second one neither replaces it nor, in
    // onDestroy, clears it.
    if (!instance_) instance_ = this;
    // These are statics and would otherwise outlive the engine, leaving a dangling instance_ and
    // stale flags for an engine started later in the same process.
    zx::engine().atShutdown([] {
        instance_ = nullptr;
        gameIsInited = false;
        GameIsFinished = false;
        BombIsActive = false;
        HamsterIsActive = false;
        DontBlockMusic = false;
        needRateUs = false;
    });
}

void RaceLogic::onEnable() {
    gameIsInited = false;
    InMarkerDeath = false;
    // The returned id is kept because onDisable needs it to remove this handler; the lambda holds
    // `this` and must not stay subscribed after that.
    appPauseHandler_ = zx::engine().system<zx::AppState>().pauseChanged.add(
        [this](bool paused) { onAppPause(paused); }, this);
}

void RaceLogic::onDisable() {
    zx::engine().system<zx::AppState>().pauseChanged.remove(appPauseHandler_);
    // DontBlockMusic spares the music for one hand-over only: it is read here and cleared a few
    // lines below, so it has to be raised again for the next one.
    if (Game::currentState() != Game::gameState::Shop && !DontBlockMusic)
        Audio::StopBackgroundMusic();
    GameIsFinished = true;
    DontBlockMusic = false;
    // Empty links replace the callbacks set by linkCar and linkEnemies, so nothing reaches this
    // race through them once it is disabled.
    CarRaceLink::current() = {};
    EnemyRaceLink::current() = {};
}

void RaceLogic::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void RaceLogic::update() {
    // A developer key stands for the app coming back from the background.
    if (zx::engine().system<zx::Input>().keyPressed("M")) onAppPause(false);
}

// Returns a copy, so a loop over it survives enemies joining or leaving activeAIs meanwhile. The
// references in it may be empty, which is why callers test them; before Init the list is empty.
std::vector<zx::Ref<Car2DAIController>> RaceLogic::Ais() const {
    if (!race) return {};
    return race->activeAIs;
}

// Runs the play action that StartRace holds back in the tutorial or when startByPlayButton is set.
void RaceLogic::PlayForTutorial() {
    if (OnPlayClickAct) OnPlayClickAct();
    if (gui && gui->StartTutorial) gui->StartTutorial->setActive(false);
}

void RaceLogic::Init(RaceManager& raceManager, Car2DController& playerCar, GuiContainer* hud,
                     zx::FollowCamera* cameraFollow, int raceLevel, int racePack) {
    MissionCurrentLevCount = 0;
    gameIsInited = true;
    GameIsFinished = false;
    newLevelGenerator =
        zx::Ref<NewLevelGenerator>(zx::engine().scenes().findComponent<NewLevelGenerator>(true));
    // This call and InitOmNomNom run before gui, race and car are assigned below, so neither can
    // count on the parts passed to this Init.
    findLevelEnemies();
    InitOmNomNom();
    gui = zx::Ref<GuiContainer>(hud);
    follow = zx::Ref<zx::FollowCamera>(cameraFollow);
    race = zx::Ref<RaceManager>(&raceManager);
    car = zx::Ref<Car2DController>(&playerCar);
    level = raceLevel;
    pack = racePack;
    aiId = 1;
    // A provisional value: WaitForStart sets it again at the real start, so time spent choosing a
    // difficulty is not counted.
    LevelStartTime = zx::engine().clock().now();
    // Must stay last, since Start1 uses car and race without checking them.
    Start1();
}

// The order matters: the links are filled before car->Init, so whatever the car asks of the race
// during its set-up gets an answer, and InitGUI follows because it reads the car's bomb gauge.
void RaceLogic::Start1() {
    GoMarkerDeath = false;
    // The enemy speed-up of a full debuff meter belongs to the race that filled it.
    LevelDifficultySettings::instance().debuff.OnDebuff = false;
    // An arena fight has a fixed difficulty, which replaces whatever was chosen for an earlier
    // race.
    if (Progress::shop().arena)
        LevelDifficultyManager::instance().setDirectly(LevelDifficult::Easy);
    linkCar();
    linkEnemies();
    if (save::Shop::CarInfo* info = Progress::shop().Car()) car->Init(*info);
    InitGUI();
    hideRaceHud();
    car->OnDie.add(this, &RaceLogic::OnDie);
    race->onFinish.add(this, &RaceLogic::OnFinish);
    OnRubinsCollect.add(this, &RaceLogic::SetRubins);
    OnRubinsAICollect.add(this, &RaceLogic::SetRubinsAI);
    OnRubinsBonusCollect.add(this, &RaceLogic::SetRubinsBonus);
    // The super bonuses hover around the race camera and see the race's live enemy list.
    zx::Camera* camera = zx::Camera::main();
    zx::Object* view = follow ? &follow->object() : camera ? &camera->object() : nullptr;
    // Passes the address of the race's own list, unlike Ais(), so enemies added later are seen;
    // the race manager must outlive that use.
    SuperBonusesManager::instance().Init(view, &race->activeAIs);
    if (save::Shop::CarInfo* info = Progress::shop().Car()) info->id = Progress::shop().activeCar;
    start(StartRace());
}

void RaceLogic::InitGUI() {
    start(LoadPause());
    // Set before the HUD check below, and gui is tested at call time, so the car has working
    // callbacks with or without a HUD.
    car->SetCallbackControll(
        [this](bool on) {
            if (gui && gui->uIControlMessenger) gui->uIControlMessenger->SetTurboButtonState(on);
        },
        [this](bool on) {
            if (gui && gui->uIControlMessenger) gui->uIControlMessenger->SetBombButtonState(on);
        });
    if (!gui) return;
    UICarInfoFields* bars = gui->interface_CarInfoBars.get();
    if (bars) {
        // The events below report changes only, so the starting bomb count is shown by hand.
        bars->ChangeRocketCount(car->BombModule().gauge().Value());
        car->OnHeathChanged.add(bars, &UICarInfoFields::ChangeHealthBar);
        car->OnTurboChanged.add(bars, &UICarInfoFields::ChangeTurboBar);
        car->OnWeaponChanged.add(bars, &UICarInfoFields::ChangeRocketCount);
        car->OnBoostHealthChanged.add(bars, &UICarInfoFields::ChangeBoostHealthBar);
        car->OnBoostTurboChanged.add(bars, &UICarInfoFields::ChangeBoostTurboBar);
    }
    if (UIControlMessenger* controls = gui->uIControlMessenger.get()) {
        zx::Ref<Car2DController> c = car;
        // Steering and turbo are held states: rotationUse stays at -1 or 1 until another action
        // sets it to 0, and turboUse stays true until it is cleared. Firing and pausing act once
        // per call.
        controls->InitControlls([c] { c->rotationUse = -1; }, [c] { c->rotationUse = 1; },
                                [c] { c->rotationUse = 0; }, [c] { c->turboUse = true; },
                                [c] { c->turboUse = false; }, [c] { c->Fire(); },
                                [this] { PauseRace(); });
    }
}

void RaceLogic::hideRaceHud(bool blockWords) {
    if (!gui) return;
    // This only ever blocks the words; StartRace lifts the block after the difficulty is chosen.
    if (blockWords && gui->interface_messanger) gui->interface_messanger->Block = true;
    if (gui->interface_CarInfoBars) gui->interface_CarInfoBars->Hide(true);
    if (gui->uIControlMessenger) gui->uIControlMessenger->Hide(false);
    if (gui->interface_PositionBar) gui->interface_PositionBar->Hide(false);
}

zx::Routine RaceLogic::StartRace() {
    reviveUSE = false;
    gameStarted = false;
    if (Pool::exists()) Pool::instance().Stop();
    if (SuperBonusesManager::HasInstance()) SuperBonusesManager::instance().Stop();
    if (gui && gui->uIControlMessenger) {
        gui->uIControlMessenger->SetTurboButtonState(false);
        gui->uIControlMessenger->SetBombButtonState(false);
    }
    // The car stays under physics, so it can settle on the ground, but is braked and takes no
    // control until WaitForStart undoes both.
    car->setKinematic(false);
    car->EngineModule().Break(true);
    car->SetEnabled(false);

    // What follows depends on the choice, such as the car's health and the number of ticket slots,
    // so it must not move above this wait.
    co_await zx::until([this] { return DifficultChoosen; });

    // Counts race starts, not calendar days; a race left before the difficulty is chosen adds
    // nothing.
    ++Progress::settings().days;
    // The car's health counts the chosen difficulty once, whatever the previous race chose.
    car->ApplyDifficultyHealth();
    showTicketSlots();
    // With startByPlayButton or in the tutorial the action is left to PlayForTutorial; running it
    // here too would fire it twice.
    if (OnPlayClickAct && !startByPlayButton && Game::currentState() != Game::gameState::Tutorial)
        OnPlayClickAct();
    if (gui) {
        if (gui->interface_messanger) gui->interface_messanger->Block = false;
        if (gui->interface_CarInfoBars) gui->interface_CarInfoBars->Show();
        if (gui->uIControlMessenger) gui->uIControlMessenger->Show(false);
        if (gui->interface_PositionBar) gui->interface_PositionBar->Show(false);
    }
    // The list is emptied before the loop, so a registration that adds another one cannot disturb
    // the iteration, and none runs twice.
    for (auto& registration : std::exchange(NonInitedAI, {})) registration();
    ShowPreRaceBoosts();
    // A level with a band of critters gathers it about the car at every start.
    if (SpaceTrashGenerator* trash = SpaceTrashGenerator::existing()) {
        trash->SetTarget(&car->object());
        trash->RefreshTrash();
    }
    Audio::Play("gfx_gamestart_02_sn");
    if (gui && gui->interface_CarInfoBars) {
        if (save::Shop::CarInfo* info = Progress::shop().Car())
            gui->interface_CarInfoBars->SetBombIcon(info->weaponActLev);
        gui->interface_CarInfoBars->CheckTickets(0);
    }
    // Comes after the registrations above, so that enemies they add to the race are held as well.
    for (const zx::Ref<Car2DAIController>& enemy : Ais())
        if (enemy) holdEnemy(*enemy);
    start(WaitForStart());
}

// Later rules win. With three slots, Easy shows 1, Hard shows 2 and other difficulties show 3; an
// arena shows all of them, and a mission shows none, even in an arena.
void RaceLogic::showTicketSlots() {
    if (!gui || !gui->interface_CarInfoBars) return;
    std::vector<zx::Ref<zx::Object>>& slots = gui->interface_CarInfoBars->tickets;
    int shown = int(slots.size());
    switch (LevelDifficultyManager::instance().currentLevelDifficult()) {
        case LevelDifficult::Easy:
            shown = 1;
            break;
        case LevelDifficult::Hard:
            shown = 2;
            break;
        default:
            break;
    }
    if (Progress::shop().arena) shown = int(slots.size());
    if (Progress::shop().MissionPlayedNow) shown = 0;
    for (int i = 0; i < int(slots.size()); ++i)
        if (slots[size_t(i)]) slots[size_t(i)]->setActive(i < shown);
}

void RaceLogic::ShowPreRaceBoosts() {
    zx::SettingsStore& store = zx::engine().system<zx::SettingsStore>();
    // Only the value 2 stops the writes below, so a stored 1 is simply written again at the next
    // start.
    if (store.getInt("tutorial_boosters") == 2 || Progress::levels().active_level < 2) return;
    store.setInt("tutorial_boosters", 1);
    store.setInt("tutorial_revive", 1);
}

zx::Routine RaceLogic::WaitForStart() {
    // There is no further wait after this one, so the state change and the release of enemies and
    // player happen in one step and nobody gets a head start.
    co_await zx::until([] { return Game::currentState() == Game::gameState::PreRace; });
    gameStarted = true;
    LevelStartTime = zx::engine().clock().now();
    race->StartRace();
    if (auto* boxes = zx::engine().scenes().findComponent<BoxesForLevel>(true)) boxes->setBoxes();
    Game::OnStateChange(Game::gameState::Race);
    for (const zx::Ref<Car2DAIController>& enemy : Ais())
        if (enemy) releaseEnemy(*enemy);
    car->SetEnabled(true);
    car->EngineModule().Break(false);
    // Clears any slowed or stopped time left from before the start.
    zx::engine().time().setTimeScale(1);
    Audio::Play("gfx_gamestart_01_sn");
    // The bar measures progress between the x positions of start and finish, so it is set only
    // when both exist.
    if (gui && gui->interface_PositionBar && race->start() && race->finish())
        gui->interface_PositionBar->SetProgressBar(car->object(), race->start()->position().x,
                                                   race->finish()->position().x);
    Progress::shop().forFireWork = true;
}

// The link is shared and can be called when no race exists, so the callbacks capture nothing and
// those that need the controller test HasInstance() first. Calling instance() alone would create a
// controller outside a race.
void RaceLogic::linkCar() {
    CarRaceLink& link = CarRaceLink::current();
    link.raceIsFinished = [] { return HasInstance() && instance().RaceIsFinished; };
    link.miniGamePlaying = [] { return HasInstance() && instance().MGplay; };
    link.inMarkerDeath = [] { return HasInstance() && instance().InMarkerDeath; };
    link.packAndLevel = [] {
        return HasInstance() ? std::pair{instance().pack, instance().level} : std::pair{1, 1};
    };
    link.accelerationAI = [](float percent) {
        if (HasInstance()) instance().accelerationAI(percent);
    };
    link.miniGameTriggered = [](float health) {
        if (!HasInstance()) return;
        instance().MGplay = true;
        // Keeps the health from the moment of the trigger for miniGameCancelled: triggered at 40,
        // a cancelled mini game sets the gauge back to 40.
        instance().THealthVal = health;
    };
    link.miniGameOpens = [] {
        if (!HasInstance()) return;
        // The scene is added on top of the race, which stays loaded, so the enemies are braked to
        // keep them from driving on behind it.
        Game::LoadLevelAdditive("PRELOADER_VS");
        for (const auto& ai : instance().Ais())
            if (ai) ai->EngineModule().Break(true);
    };
    link.miniGameCancelled = [] {
        if (!HasInstance()) return;
        instance().MGplay = false;
        if (instance().car) instance().car->HealthModule().gauge().setValue(instance().THealthVal);
    };
    link.eatBar = [](float fill, bool shown) {
        if (HasInstance()) instance().setEatBar(fill, shown);
    };
    link.flip = [](bool front, int turbo) {
        if (!HasInstance()) return;
        // One flip counts twice: for the missions by its direction, and as a Flip pickup whose
        // amount is the turbo earned.
        MissionsManager::Instance().OnFlip(front);
        instance().Collect(enItem::Flip, turbo);
    };
    link.airTime = [](float seconds) { MissionsManager::Instance().AirTime(seconds); };
    link.playerCar = []() -> Car2DController* {
        return HasInstance() ? instance().car.get() : nullptr;
    };
}

}  // namespace game
