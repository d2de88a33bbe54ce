/*
 * Carries a click on a level cell through to the start of the race. OnCellClicked turns away
 * closed levels, OnAvailableClick stores the choice in the save, and TakeFuelAndGo either loads
 * the race or hands control back to the map. Init must run whenever the map opens, since it clears
 * the flag that blocks further starts.
 */
#include "menus/map/map_model.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "menus/map/cell_container.h"
#include "menus/map/map_view.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "services/publisher/gevo.h"

#include <fmt/format.h>

namespace game {

void MapModel::fields(zx::Fields& f) {
    f("view", view)("activePack", activePack)("activeLevel", activeLevel)("exited", exited);
}

void MapModel::handlers(zx::Handlers& h) {
    h("OnFacebookLoginClick", [this] { OnFacebookLoginClick(); });
}

void MapModel::Init(MapView& v) {
    view = v.refAs<MapView>();
    exited = false;
    activePack = Progress::levels().active_pack;
    activeLevel = Progress::levels().active_level;
}

void MapModel::OnCellClicked(CellContainer& cell) {
    // The model's own pack follows the click even when the level is closed; the save does not.
    activePack = cell.Pack;
    if (!Progress::levels().Pack(cell.Pack).Level(cell.Level).isOpen) return;
    OnAvailableClick(cell);
}

void MapModel::OnAvailableClick(CellContainer& cell) {
    if (exited) return;
    // Written before the fuel check, so the choice stays in the save even if the race is refused.
    Progress::levels().active_pack = cell.Pack;
    Progress::levels().active_level = cell.Level;
    TakeFuelAndGo();
}

void MapModel::TakeFuelAndGo() {
    // Cells are locked before the check and unlocked only on refusal; after a start they stay
    // locked.
    if (view) view->SetAllCellsInteractable(false);
    if (GameEnergyLogic::isEnoughForRace()) {
        exited = true;
        LoadRace();
        return;
    }
    if (view) {
        view->SetAllCellsInteractable(true);
        if (view->resourcesPanel) view->resourcesPanel->OnNotEnoughtMoney(false);
    }
}

void MapModel::LoadRace() {
    auto& levels = Progress::levels();
    sdk::Gevo::TrackLevelStartEvent(
        fmt::format("{}", Utilities::LevelNumberGlobal(levels.active_level, levels.active_pack)));
    Game::LoadLevel("Race", false);
    zx::engine().time().setTimeScale(1);
    levels.curPack = levels.active_pack;
    // Race is loaded first and the level is added to it; pack 2, level 5 gives the name 2_5.
    Game::LoadLevelAdditive(fmt::format("{}_{}", levels.active_pack, levels.active_level));
}

void MapModel::OnFacebookLoginClick() {
    Audio::PlayAsync("gui_screen_on");
}

ZX_COMPONENT(MapModel);

}  // namespace game
