/*
 * Opens the level map: its first enabling starts the arrival routine, and each enabling refreshes
 * the cells from the save and connects them to the model. The arrival covers the map with the
 * preloader for a while, then handles the rating request and the extra windows. The stored level
 * decides which cell has the car, and the run of open levels decides which is next to play. The
 * camera components read activeCell, which GetAndSetCells fills in.
 */
#include "menus/map/map_view.h"

#include "core/game/game.h"
#include "core/loading/preloader_canvas.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "menus/map/cell_container.h"
#include "menus/map/map_model.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "services/rating/rate_us_window.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double kPreloaderSeconds = 3;
constexpr double kDaySeconds = 86400;
constexpr int kLoadFrames = 10;
constexpr const char* kPreloader = "Preloader";
constexpr const char* kDailyBonus = "DailyBonus";
constexpr const char* kSubscribe = "Subscribe";

// The setting belongs to the engine's input and not to the map, so onDisable has to turn it on
// again for what comes next.
void setMultiTouch(bool on) {
    zx::engine().system<zx::Input>().multiTouchEnabled = on;
}

}  // namespace

void MapView::fields(zx::Fields& f) {
    f("model", model)("containers", containers)("activeCell", activeCell)(
        "resourcesPanel", resourcesPanel)("CameraPos", CameraPos)("stars", stars)(
        "buttonFacebook", buttonFacebook)("activePack", activePack)("activeLevel", activeLevel);
}

// chekPreloader is false while the overlay is loaded and prepared, and true from then on. The wait
// for the load is limited to ten further frames; if no overlay is found, the rest runs without it.
zx::Routine MapView::arrival() {
    auto& shop = Progress::shop();
    shop.chekPreloader = false;
    Game::LoadLevelAdditive(kPreloader);
    co_await zx::nextFrame();
    // A map built between frames sees the load done one frame later.
    for (int wait = 0; wait < kLoadFrames && !zx::engine().scenes().isLoaded(kPreloader); ++wait)
        co_await zx::nextFrame();
    zx::Object* overlay = zx::engine().scenes().find(kPreloader, true);
    if (overlay) {
        if (resourcesPanel) resourcesPanel->qwe = zx::Ref<zx::Object>(overlay);
        if (auto* canvas = overlay->get<PreloaderCanvas>()) canvas->MakeNotMapPreload();
    }
    shop.chekPreloader = true;
    // Each frame adds its share of three seconds: at 0.03 seconds a frame the overlay stays for
    // about 100 frames.
    for (double t = 0; t < 1;) {
        t += zx::engine().time().deltaTime() / kPreloaderSeconds;
        co_await zx::nextFrame();
    }
    if (overlay) overlay->setActive(false);
    if (RaceLogic::needRateUs && shop.needRateUs2) RateUsManager::TryToRate(false);
    IsSet = true;
    // The follow-us window's button stands on the map; the window decides whether it shows.
    Game::LoadLevelAdditive(kSubscribe);
    if (IsDailyBonusDue(nowLocal())) Game::LoadLevelAdditive(kDailyBonus);
}

bool MapView::IsDailyBonusDue(double now) {
    auto& levels = Progress::levels();
    if (levels.DailyCurrentGetDay == 1) return true;
    // Whole seconds are compared: 86399.9 is cut to 86399 and is not yet due, while 86400 is.
    const double elapsed = std::trunc(secondsSinceStart(levels.DailyTakeDate, now));
    return elapsed > kDaySeconds - 1;
}

void MapView::onEnable() {
    // The arrival runs once for each map, begun by its first enabling.
    if (!arrivalBegun_) {
        arrivalBegun_ = true;
        start(arrival());
    }
    for (const auto& friendScore : Progress::settings().AllFriendsinFB)
        zx::log::info("name ===>{}  id ====> {}    score   ====> {}", friendScore.UserName,
                      friendScore.UserId, friendScore.value);
    // The map hears one finger at a time.
    setMultiTouch(false);
    Game::OnStateChange(Game::gameState::Levels);
    zx::engine().time().setTimeScale(1);
    auto& levels = Progress::levels();
    // Must come before the cells are set: with level 1 of pack 1 closed, NextLevelToPlay would
    // give pack 0.
    levels.Pack(1).Level(1).isOpen = true;
    if (model) model->Init(*this);
    activePack = levels.active_pack;
    activeLevel = levels.active_level;
    if (buttonFacebook && model)
        facebookListener_ =
            buttonFacebook->clicked.add([m = model] { m->OnFacebookLoginClick(); }, this);
    // Needs activePack and activeLevel from the lines above, since it compares each cell with them
    // to place the car.
    GetAndSetCells();
    if (stars) stars->text = std::to_string(levels.GetTotalStars());
    Progress::shop().MissionPlayedNow = false;
}

void MapView::onDisable() {
    setMultiTouch(true);
    if (buttonFacebook) buttonFacebook->clicked.remove(facebookListener_);
    facebookListener_ = 0;
}

// Gives the number of packs that are open throughout, counted from pack 1: if the first closed
// level is in pack 3, the result is 2.
int MapView::GetLastAvailablePack() {
    for (int p = 1; p <= kPacks; ++p)
        for (int l = 1; l <= kLevelsPerPack; ++l)
            if (!Progress::levels().Pack(p).Level(l).isOpen) return p - 1;
    return kPacks;
}

int MapView::GetLastAvailableLevelInPack(int pack) {
    return CellContainer::GetLastAvailableLevelInPack(pack);
}

// With pack 1 fully open and levels 1 to 3 of pack 2 open, the result is pack 2, level 3. If pack
// 2 has no open level yet, it is the last level of pack 1.
std::pair<int, int> MapView::NextLevelToPlay() {
    const int pack = GetLastAvailablePack();
    const int level = GetLastAvailableLevelInPack(pack + 1);
    if (level > 0) return {pack + 1, level};
    return {pack, kLevelsPerPack};
}

void MapView::GetAndSetCells() {
    const auto next = NextLevelToPlay();
    CellContainer* activeCandidate = nullptr;
    bool carFound = false;
    for (const auto& ref : containers) {
        CellContainer* cell = ref.get();
        if (!cell) continue;
        const bool isOpen = Progress::levels().Pack(cell->Pack).Level(cell->Level).isOpen;
        // The next level and the car's level are separate: a player who replays an old level has
        // the car there while another cell is next.
        const bool isActive = isOpen && std::pair(cell->Pack, cell->Level) == next;
        const bool isCar = isOpen && cell->Pack == activePack && cell->Level == activeLevel;
        cell->ShowSaved(isActive, isCar);
        if (isCar) {
            activeCell = ref;
            carFound = true;
        }
        if (isActive) activeCandidate = cell;
        // Cleared first because this runs on every enabling; otherwise one click would reach the
        // model several times.
        cell->OnCellClick.clear();
        if (model) cell->OnCellClick.add(model.get(), &MapModel::OnCellClicked);
    }
    // A stored level that matches no open cell (a closed or out-of-range one) leaves the stored
    // value as it is; the camera then places the next level to play instead.
    if (!carFound && !activeCell && activeCandidate)
        activeCell = activeCandidate->refAs<CellContainer>();
}

// MapModel calls this with false before its fuel check and with true when the fuel is too low.
void MapView::SetAllCellsInteractable(bool interactable) {
    for (const auto& cell : containers)
        if (cell && cell->button) cell->button->interactable = interactable;
}

ZX_COMPONENT(MapView);

}  // namespace game
