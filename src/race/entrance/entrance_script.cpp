/*
 * Builds a race in one long coroutine, started when the component is enabled, and moves the
 * loading bar between its stages. Init puts the car at the generator's start point and holds it
 * still while the race manager, the HUD, the pools, the camera and the background come up around
 * it. It then passes to the virtual handOver, which opens the difficulty window and gives the
 * pieces to RaceLogic. Later stages read the car, gui and camera_ refs that earlier ones filled,
 * so the order matters. The player's choice may come before or after the set-up ends, and two
 * flags settle which side switches the entrance off.
 */
#include "race/entrance/entrance_script.h"

#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "car/revive/car_respawner.h"
#include "core/game/game.h"
#include "core/loading/preloader_canvas.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "objects/effects/effect_selection.h"
#include "platform/device/app.h"
#include "platform/device/log.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/difficulty/level_difficulty_view.h"
#include "race/hud/gui_container.h"
#include "race/hud/hud_pools.h"
#include "race/missions/missions_manager.h"
#include "world/legacy/shadow.h"
#include "world/scene/animator_controller.h"
#include "world/streaming/new_level_generator.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace game {

ZX_COMPONENT(EntranceScript);

namespace {

constexpr float kCameraTargetDrop =
    3.5f;  ///< The first camera target stands this far below the car.
constexpr float kParallaxRootLift = 1.18f;
constexpr float kCarShadowSize = 1.1f;
constexpr int kBonusLabels = 1, kBarThumbs = 20;  ///< The HUD pools' sizes.

// Accepts the text only if the whole of it is one number: "3" passes, while "3a" stops the parse
// before the end and an empty text fails. `out` may already have been written when the answer is
// false, as with "3a", so a caller must not use it then.
bool parseWhole(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

zx::Resources& resources() {
    return zx::engine().system<zx::Resources>();
}

// The player's car, with every part it can be dressed in, is parsed in the background from the
// game's start, so that the first race's set-up finds it ready.
const bool prefetching = [] {
    // Static initialisation only registers this callback, and the bool exists to make that happen.
    // The store is reached through the app passed in, not through zx::engine().
    zx::App::addSetup([](zx::App& app) {
        auto& store = app.engine().system<zx::Resources>();
        std::vector<std::string> car;
        for (std::string& name : store.names("templates"))
            if (name.starts_with("car/")) car.push_back(std::move(name));
        store.prefetchTemplates(car);
    });
    return true;
}();

}  // namespace

// Needs exactly one underscore with a whole number on each side: "3_4" gives {3, 4}, while
// "Arena", "3_4_1" and "3_x" give {1, 1}. The numbers are not checked against the packs and levels
// that exist.
std::pair<int, int> EntranceScript::packAndLevelOf(std::string_view sceneName) {
    const size_t cut = sceneName.find('_');
    if (cut == std::string_view::npos || sceneName.find('_', cut + 1) != std::string_view::npos)
        return {1, 1};
    int pack = 0, level = 0;
    if (!parseWhole(sceneName.substr(0, cut), pack) ||
        !parseWhole(sceneName.substr(cut + 1), level))
        return {1, 1};
    return {pack, level};
}

float EntranceScript::parallaxHeight(int pack, float startGround, float carY) {
    switch (pack) {
        case 1:
            return startGround + 6.73f;
        case 2:
            return startGround + 0.27f;
        case 3:
            return startGround + 3.0f;
        case 4:
        case 5:
            return startGround + 2.27f;
        default:
            return carY + 2.18f;
    }
}

void EntranceScript::onEnable() {
    start(Init());
}

// Keeps a race from starting in a car the player does not own. The list is searched from its back,
// so the last bought car in it is taken; if none is bought, the selection stays and nothing is
// saved.
void EntranceScript::replaceUnboughtCar() {
    save::Shop::CarData& data = Progress::shop().carData;
    const save::Shop::CarShop* current = data.CurrentCar();
    if (current && current->IsBought) return;
    for (auto it = data.Cars.list.rbegin(); it != data.Cars.list.rend(); ++it)
        if (it->IsBought) {
            data.setCurrentCar(*it);
            Progress::Save();
            return;
        }
}

// Callers pass fractions from 0.1 to 0.99, not whole percents. The test_ check comes first, so the
// bar stays still for a level opened on its own even when an override of findOverlay supplies an
// overlay.
zx::Routine EntranceScript::bar(float percent) {
    if (test_ || !preloader_) co_return;
    co_await preloader_->MoveToBy(percent, 0.1f, false);
}

zx::Ref<PreloaderCanvas> EntranceScript::findOverlay(bool test) {
    if (test) return {};
    zx::Object* overlay = zx::engine().scenes().find(PreloaderCanvas::objectName);
    return overlay ? zx::Ref<PreloaderCanvas>(overlay->get<PreloaderCanvas>())
                   : zx::Ref<PreloaderCanvas>();
}

// Numbers the levels in one row, nine to a pack: pack 3, level 4 gives 2 * 9 + 4 = 22. Taking the
// maximum keeps a replay of an early level from lowering the mark. The pack and level come from
// the save, not from a scene name.
void EntranceScript::markLevelPlayed() {
    save::Levels& levels = Progress::levels();
    const int played = (levels.active_pack - 1) * 9 + levels.active_level;
    levels.monstro_max_level_played = std::max(levels.monstro_max_level_played, played);
}

// Reaches handOver only with a generator, both of its end points and a car; otherwise it ends at
// the step that failed. Each co_await may let frames pass, so the scene keeps running between the
// stages.
zx::Routine EntranceScript::Init() {
    co_await zx::nextFrame();
    zx::SceneManager& scenes = zx::engine().scenes();
    replaceUnboughtCar();
    Game::OnStateChange(Game::gameState::Preloader);
    const std::string sceneName = scenes.active() ? scenes.active()->name() : std::string();
    // Any scene but "Race" counts as opened on its own, "Arena" included. The flag must be set
    // before the first call of bar, and it also decides where pack and level come from and whether
    // the label and thumb pools are made.
    test_ = sceneName != "Race";
    arena = sceneName == "Arena";
    preloader_ = findOverlay(test_);
    co_await bar(0.1f);

    save::Levels& levels = Progress::levels();
    auto [pack, level] =
        test_ ? packAndLevelOf(sceneName) : std::pair{levels.active_pack, levels.active_level};
    MissionsManager::Instance().Setup(pack, level);
    co_await bar(0.2f);

    NewLevelGenerator* generator = scenes.findComponent<NewLevelGenerator>(true);
    if (!generator) {
        zx::log::error("The level scene of {}_{} has no level generator", pack, level);
        co_return;
    }
    generator->Setup();
    co_await bar(0.3f);

    zx::Object* startPoint = generator->startPoint();
    zx::Object* finishPoint = generator->finishPoint();
    if (!startPoint || !finishPoint) {
        zx::log::error("The level scene of {}_{} has no start or finish", pack, level);
        co_return;
    }
    zx::Ref<zx::Object> startAt(startPoint), finish(finishPoint);
    SpawnCar(startAt->position());
    // SpawnCar has already logged the reason; the steps below use the car without testing it
    // again.
    if (!car) co_return;
    co_await bar(0.4f);

    zx::Body* body = car->object().get<zx::Body>();
    // A static body neither falls nor gets pushed while the remaining steps wait over several
    // frames. It becomes dynamic again just before the hand-over.
    if (body) body->setType(zx::BodyType::Static);
    race = zx::Ref<RaceManager>(&RaceManager::instance());
    race->Init(car->object(), *startAt, *finish);
    if (!test_) {
        LabelPool::Init(kBonusLabels);
        ThumbsPool::Init(kBarThumbs);
    }
    if (UseHud) co_await SpawnGUI();
    co_await bar(0.5f);

    Pool::instance().Init();
    co_await bar(0.6f);

    AddNewCanera(*startAt);
    // An arena race takes background 5 whatever its pack, and the height follows that number too:
    // the ground plus 2.27. The test reads the save's arena flag, not the member set from the
    // scene name.
    if (UseParallax)
        SpawnParallax(Progress::shop().arena ? 5 : pack, car->object(),
                      generator->DistanceStartoGround);
    co_await bar(0.7f);

    const zx::Vec2 carAt = car->object().position();
    // With the car at (10, 5) the target stands at (10, 1.5). This has to follow AddNewCanera,
    // because AttachFollower does nothing while camera_ is empty.
    zx::Object& target = scenes.active()->create("_camera");
    target.setPosition({carAt.x, carAt.y - kCameraTargetDrop});
    AttachFollower(target);
    co_await bar(0.8f);

    if (body) body->setType(zx::BodyType::Dynamic);
    co_await handOver(pack, level);
}

zx::Routine EntranceScript::handOver(int pack, int level) {
    RaceLogic& logic = RaceLogic::instance();
    // Cleared before the window can open, since the window's callback sets it to true; clearing it
    // later could wipe out a choice already made.
    logic.DifficultChoosen = false;
    // Reads the flag and clears it in one step, so that it counts for a single race.
    const bool paidBefore = std::exchange(FuelPaidBefore, false);
    const bool windowless =
        Progress::shop().MissionPlayedNow || Progress::shop().arena || paidBefore;
    // Started beside this routine and not awaited: the player may choose while the steps below are
    // still running.
    if (!windowless) start(DifficultyShow(pack, level));
    co_await bar(0.9f);

    logic.Init(*race, *car, gui.get(), camera_.get(), level, pack);
    // Without the window no callback fills the HUD's booster slots, so it is done here, after Init
    // has been given the HUD.
    if (paidBefore) {
        if (logic.gui) logic.gui->SetBoosters(RaceLogic::BombIsActive, RaceLogic::HamsterIsActive);
        if (RaceLogic::HamsterIsActive) logic.SetHamster();
    }
    // The switches hold for one race, so they go back to true for the next. UseHud and UseParallax
    // were read earlier in Init and must not be reset before that.
    UseEnemies = UseObjects = UseDecors = UseBonuses = UseParallax = UseHud = true;

    co_await zx::seconds(1);
    // Keeps the overlay up while an interstitial is playing, so the race is not uncovered behind
    // it.
    co_await zx::until([] { return !Progress::settings().interstitionalIsPlaying; });

    co_await bar(0.99f);
    Game::OnStateChange(Game::gameState::PreRace);
    AnimatorController::CullAll();
    if (preloader_) preloader_->Hide();
    markLevelPlayed();
    zx::engine().time().setTimeScale(1);
    // A race without the window counts as chosen only from here, once the overlay has been told to
    // hide and the time scale is back at 1.
    if (windowless) logic.DifficultChoosen = true;
    // If the choice came during the set-up, chosen() left the object on and it is switched off
    // here; if it comes later, chosen() does so itself. A race without the window has no choice to
    // wait for, so this step leaves its entrance on.
    setupDone_ = true;
    if (choiceMade_) object().setActive(false);
}

void EntranceScript::SpawnCar(zx::Vec2 position) {
    zx::Object* made = resources().instantiate("PlayerCar");
    if (!made) {
        zx::log::error("No player car template \"PlayerCar\"");
        return;
    }
    made->setName("PlayerCar");
    made->setPosition(position);
    made->setRotation(0);
    car = zx::Ref<Car2DController>(made->get<Car2DController>());
    if (!car) {
        zx::log::error("The template \"PlayerCar\" has no car controller");
        return;
    }
    if (car->carHolder) car->carHolder->Setup();
    // Its revive placement; the car records its parts' layers when it is built.
    made->getOrAdd<CarRespawner>();
    made->setSiblingIndex(0);
    // The car's blob shadow waits for a shadow pool, which no race starts.
    made->add<Shadow>().Set(kCarShadowSize, Shadow::ShadowType::FixedSize);
    // Runs as a routine of its own, so the set-up does not wait for it.
    if (efekt_selection* selection = made->get<efekt_selection>())
        start(efekt_selection::PrePlay(zx::Ref<efekt_selection>(selection)));
}

// The container is looked up a frame after the load was asked for. If none is found, gui is empty
// and handOver passes a null HUD on to RaceLogic.
zx::Routine EntranceScript::SpawnGUI() {
    Game::LoadLevelAdditive("HUD");
    co_await zx::nextFrame();
    gui = zx::Ref<GuiContainer>(zx::engine().scenes().findComponent<GuiContainer>(true));
}

// Replaces the main camera and raises OnCameraLoad once the new one is in place. When the template
// is missing it returns early and the event is not raised.
void EntranceScript::AddNewCanera(zx::Object& start) {
    if (zx::Camera* old = zx::Camera::main()) old->object().destroy();
    zx::Object* made = resources().instantiate(arena ? "Main Camera arena" : "Main Camera");
    if (!made) {
        zx::log::error("No camera template \"Main Camera\"");
        return;
    }
    if (made->parent()) made->parent()->setSiblingIndex(0);
    made->setName("Main Camera");
    made->setTag("MainCamera");
    zx::FollowCamera* follow = made->getInChildren<zx::FollowCamera>(true);
    camera_ = zx::Ref<zx::FollowCamera>(follow);
    if (follow && follow->parallaxRoot && car) {
        zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
        // Looks for ground up to 60 units straight below the start: ground at y = 2 puts the root
        // at 3.18. With no hit the root's height is left as it was.
        if (auto hit = physics.raycast(start.position(), {0, -1}, 60, physics.mask({"Ground"})))
            follow->setParallaxRootHeight(hit->point.y + kParallaxRootLift);
    }
    OnCameraLoad();
}

void EntranceScript::SpawnParallax(int pack, zx::Object& carObject, float startGround) {
    // Goes through the virtual method, so that the tutorial's entrance can place the same
    // backgrounds at heights of its own.
    const float height = backgroundHeight(pack, startGround, carObject.position().y);
    zx::Object* background = resources().instantiate(fmt::format("parallax_{}", pack));
    // A pack without a background of its own borrows the first one, but keeps the height worked
    // out for its own number.
    if (!background) background = resources().instantiate("parallax_1");
    if (!background) return;
    vec = {0, height};
    background->setPosition(vec);
    background->setRotation(0);
    background->setSiblingIndex(0);
    RaceLogic::instance().parallaxObject = zx::Ref<zx::Object>(background);
    // In this one level the background's first child is raised by one unit. The level is read from
    // the save because only the pack is passed in.
    if (pack == 2 && Progress::levels().active_level == 3 && background->childCount() > 0) {
        zx::Object& first = background->child(0);
        first.setLocalPosition(first.localPosition() + zx::Vec2{0, 1});
    }
}

void EntranceScript::AttachFollower(zx::Object& target) {
    if (camera_) camera_->addTarget(target, 1, 1, 0);
}

zx::Routine EntranceScript::DifficultyShow(int pack, int level) {
    Game::LoadLevelAdditive("levelSelect");
    co_await zx::nextFrame();
    zx::Object* root = zx::engine().scenes().find("LevelDifficultRoot", true);
    LevelDifficultyView* view = nullptr;
    if (root) {
        root->setActive(true);
        view = root->getInChildren<LevelDifficultyView>(true);
    }
    if (view) {
        // The callback runs later, from the window, so it holds a ref that it can test instead of
        // a bare `this`.
        zx::Ref<EntranceScript> self = refAs<EntranceScript>();
        view->Init(
            pack, level,
            [self] {
                RaceLogic& logic = RaceLogic::instance();
                logic.DifficultChoosen = true;
                if (logic.gui)
                    logic.gui->SetBoosters(RaceLogic::BombIsActive, RaceLogic::HamsterIsActive);
                if (self) self->chosen();
            },
            [] {});
    }
    Progress::shop().Gogo = true;
}

void EntranceScript::chosen() {
    // A choice made while the set-up still runs would cut it short: the entrance stands down
    // once it has ended.
    choiceMade_ = true;
    if (setupDone_) object().setActive(false);
}

}  // namespace game
