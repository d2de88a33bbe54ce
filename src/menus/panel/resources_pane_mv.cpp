/*
 * Shows rubies and fuel and turns the panel's buttons into windows or scene changes. onEnable
 * connects the buttons and joins the shared events, and onDisable undoes both; raising
 * RubyAndFuelAct redraws the amounts, and NotEnoughMoney opens the purchase window. The settings
 * and slot machine windows are loaded by coroutines that keep a reference, so later presses only
 * show them again. The shop and encyclopedia buttons both end in leave, with leaving_ allowing one
 * departure at a time.
 */
#include "menus/panel/resources_pane_mv.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/loading/preloader_canvas.h"
#include "core/save/progress.h"
#include "garage/crafting/inventory_panel.h"
#include "garage/lab/lab_view.h"
#include "garage/wallet/shop_window_openers.h"
#include "menus/monstropedia/monstro_rew_info.h"
#include "menus/panel/window_openers.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "rewards/cards/pick_a_card.h"
#include "services/gameservices/game_center_wrapper.h"

#include <string>

namespace game {

namespace {

// Seconds between the end of the button's push animation and the loading picture.
constexpr double kLeaveDelay = 0.3;

void setText(const zx::Ref<zx::Text>& t, int value) {
    if (t) t->text = std::to_string(value);
}

}  // namespace

void ResourcesPaneMV::fields(zx::Fields& f) {
    f("PanelRuby", PanelRuby)("PanelFuel", PanelFuel)("icoInfinity", icoInfinity)(
        "buttonBuyForRealMoney", buttonBuyForRealMoney)("buttonSlotMashine", buttonSlotMashine)(
        "buttonSettings", buttonSettings)("buttonInventory", buttonInventory)(
        "buttonStatistic", buttonStatistic)("buttonAchivement", buttonAchivement)(
        "buttonShop", buttonShop)("buttonMonstro", buttonMonstro)("animButtonShop", animButtonShop)(
        "animButtonMonstro", animButtonMonstro)("NewMonstro", NewMonstro)("qwe", qwe)(
        "settings", settings)("SlotMachine", SlotMachine)("PanelRealMoney", PanelRealMoney)(
        "PanelSlotMashine", PanelSlotMashine)("inventoryPanel", inventoryPanel)("labView", labView);
}

void ResourcesPaneMV::handlers(zx::Handlers& h) {
    h("RubyAndFuel", [this] { RubyAndFuel(); });
}

// Remembers each listener's id so that onDisable can remove exactly that one. Otherwise every new
// onEnable would add another, and one press would act twice. An unset button is skipped, so a
// screen may leave some out.
void ResourcesPaneMV::bind(const zx::Ref<zx::Button>& button, void (ResourcesPaneMV::*handler)()) {
    if (!button) return;
    const int id = button->clicked.add([this, handler] { (this->*handler)(); }, this);
    bindings_.push_back({button, id});
}

void ResourcesPaneMV::onEnable() {
    bind(buttonStatistic, &ResourcesPaneMV::OnButtonStaticClick);
    bind(buttonAchivement, &ResourcesPaneMV::OnButtonAchivementClick);
    bind(buttonBuyForRealMoney, &ResourcesPaneMV::OnButtonBuyForRealMoneyClick);
    bind(buttonSlotMashine, &ResourcesPaneMV::OnButtonSlotMachineClick);
    bind(buttonSettings, &ResourcesPaneMV::OnButtonSettingsClick);
    bind(buttonInventory, &ResourcesPaneMV::OnButtonInventoryClick);
    bind(buttonShop, &ResourcesPaneMV::OnButtonShopClick);
    bind(buttonMonstro, &ResourcesPaneMV::OnButtonMonstroClick);
    RubyAndFuelAct.add(this, &ResourcesPaneMV::RubyAndFuel);
    NotEnoughMoney.add(this, &ResourcesPaneMV::OnNotEnoughtMoney);
    RubyAndFuel();
    OpenShopAct.add(this, &ResourcesPaneMV::OpenShopAction);
    GameEnergyLogic::OnFuelRestored.add(this, &ResourcesPaneMV::SetEnergy);
    // The settings window is loaded ahead and kept hidden until its button asks for it.
    if (!settings) start(settingsRoutine());
    if (inventoryPanel) {
        // The object itself stays active; Hide keeps the panel out of sight until the inventory
        // button calls Show.
        inventoryPanel->object().setActive(true);
        inventoryPanel->Hide();
    }
    if (NewMonstro && IsMonstroRewardWaiting()) NewMonstro->setActive(true);
    leaving_ = false;
}

// One finished entry is enough. A paid entry holds -1, which is below any positive requirement, so
// it no longer counts: with 10 needed, 10 gives true and -1 gives false.
bool ResourcesPaneMV::IsMonstroRewardWaiting() {
    const std::vector<int>& needed = MonstroRewInfo::instance().KilledMaxs;
    for (size_t i = 0; i < needed.size(); ++i)
        if (Progress::shop().GetMonstroCarInfo(int(i)) >= needed[i]) return true;
    return false;
}

void ResourcesPaneMV::onDisable() {
    // A button may be gone before this panel is disabled, so its reference is tested first.
    for (const Binding& b : bindings_)
        if (b.button) b.button->clicked.remove(b.id);
    bindings_.clear();
    RubyAndFuelAct.remove(this, &ResourcesPaneMV::RubyAndFuel);
    NotEnoughMoney.remove(this, &ResourcesPaneMV::OnNotEnoughtMoney);
    OpenShopAct.remove(this, &ResourcesPaneMV::OpenShopAction);
    GameEnergyLogic::OnFuelRestored.remove(this, &ResourcesPaneMV::SetEnergy);
}

void ResourcesPaneMV::update() {
    drawFuel();
}

// Called every frame from update, so the number follows the energy without waiting for an event.
// Switching between number and infinity icon is left to RubyAndFuel.
void ResourcesPaneMV::drawFuel() {
    setText(PanelFuel, Progress::gameEnergy().energy);
}

void ResourcesPaneMV::RubyAndFuel() {
    setText(PanelRuby, Progress::shop().currency);
    setText(PanelFuel, Progress::gameEnergy().energy);
    const bool infinite = Progress::gameEnergy().isInfinite;
    // The number and the infinity icon exclude each other, so exactly one of them is switched on
    // when both are set.
    if (PanelFuel) PanelFuel->object().setActive(!infinite);
    if (icoInfinity) icoInfinity->setActive(infinite);
}

void ResourcesPaneMV::SetEnergy(int energy) {
    setText(PanelFuel, energy);
}

void ResourcesPaneMV::buttonSound() {
    // The garage hears of every press (it takes back its clear-slot offers).
    LabView::OnClickAct();
    Audio::PlayAsync("gui_button_02_sn");
}

void ResourcesPaneMV::OpenBuyWindow(bool coins) {
    GUI_shop::instance().ShowBuyCanvasWindow(coins);
}

// With an opener, the window loads in a coroutine run by the caller, and redraw is handed on to
// it. Without one, the shared shop window opens directly and redraw is not used.
void ResourcesPaneMV::OpenBuyWindow(zx::Component& caller, const zx::Ref<GetCoinAndFuel>& opener,
                                    bool coins, std::function<void()> redraw) {
    if (opener)
        caller.start(opener->LoadBuyCanvasWindow(coins, std::move(redraw)));
    else
        OpenBuyWindow(coins);
}

// Does nothing where labView is empty. The hiding routine is started on the garage view itself,
// not on this panel.
void ResourcesPaneMV::closeGaragePanes() {
    if (labView.empty() || !labView.front()) return;
    LabView& lab = *labView.front();
    lab.start(lab.HideAllPanelsBeforeClose());
}

void ResourcesPaneMV::OnNotEnoughtMoney(bool money) {
    closeGaragePanes();
    // The window may call back after this panel has been destroyed; the reference then tests false
    // and the redraw is skipped.
    zx::Ref<ResourcesPaneMV> self = refAs<ResourcesPaneMV>();
    OpenBuyWindow(*this, PanelRealMoney, money, [self] {
        if (self) self->RubyAndFuel();
    });
    RubyAndFuel();
}

void ResourcesPaneMV::OnButtonBuyForRealMoneyClick() {
    buttonSound();
    Audio::PlayAsync("gui_screen_on");
    OnNotEnoughtMoney(true);
}

void ResourcesPaneMV::OnButtonSlotMachineClick() {
    buttonSound();
    OnStartSlotMashine();
}

void ResourcesPaneMV::OnStartSlotMashine() {
    start(slotMachine());
    RubyAndFuelAct();
}

// The first use loads the window and looks for "pickAbonus" a frame later. Once found, it is kept
// in SlotMachine and later presses take the short branch above; if it is not found, the next press
// loads again.
zx::Routine ResourcesPaneMV::slotMachine() {
    closeGaragePanes();
    if (SlotMachine) {
        SlotMachine->setActive(true);
        if (auto* cards = zx::engine().scenes().findComponent<PickACard>(true)) cards->Show();
        RubyAndFuelAct();
        co_return;
    }
    if (PanelSlotMashine) PanelSlotMashine->start(PanelSlotMashine->LoadMashineCanvasWindow(false));
    co_await zx::nextFrame();
    if (zx::Object* found = zx::engine().scenes().find("pickAbonus", true))
        SlotMachine = zx::Ref<zx::Object>(found);
    RubyAndFuelAct();
}

void ResourcesPaneMV::OnButtonSettingsClick() {
    buttonSound();
    Audio::PlayAsync("gui_screen_on");
    if (settings) settings->setActive(true);
    start(settingsRoutine());
}

// Does one of two jobs, depending on settings. While it is empty, the window's scene is added and
// the panel is stored switched off; once it is set, the panel is shown and told to start through
// "Startseting". onEnable uses the first job to prepare the second.
zx::Routine ResourcesPaneMV::settingsRoutine() {
    co_await zx::nextFrame();
    if (!settings) {
        Game::LoadLevelAdditive("msgBoxes");
        // The panel is looked up a frame after the load call, not in the same one.
        co_await zx::nextFrame();
        if (zx::Object* found = zx::engine().scenes().find("SettinsPanel", true)) {
            settings = zx::Ref<zx::Object>(found);
            found->setActive(false);
        }
    } else {
        settings->setActive(true);
        settings->broadcastMessage("Startseting");
    }
    RubyAndFuelAct();
}

void ResourcesPaneMV::OnButtonInventoryClick() {
    buttonSound();
    Audio::PlayAsync("gui_screen_on");
    if (inventoryPanel) inventoryPanel->Show();
}

void ResourcesPaneMV::OnButtonStaticClick() {
    buttonSound();
    GameCenterWrapper::LeaderboardUIShow();
}

void ResourcesPaneMV::OnButtonAchivementClick() {
    buttonSound();
    GameCenterWrapper::AchievementsShow();
}

void ResourcesPaneMV::OnButtonShopClick() {
    if (leaving_) return;
    if (buttonShop) buttonShop->interactable = false;
    Progress::shop().chekPreloader = false;
    Progress::shop().GoToShop = true;
    buttonSound();
    // The flag is shared with the encyclopedia button, so pressing either one during the other's
    // animation is ignored. onEnable clears it.
    leaving_ = true;
    start(leave(animButtonShop, "LAB"));
}

void ResourcesPaneMV::OnButtonMonstroClick() {
    if (leaving_) return;
    RaceLogic::DontBlockMusic = true;
    buttonSound();
    leaving_ = true;
    start(leave(animButtonMonstro, "Monstropedia"));
}

// Plays the push animation, pauses, puts up the loading picture and only then loads the scene, so
// the picture already covers the screen during the load.
zx::Routine ResourcesPaneMV::leave(zx::Ref<zx::Animation> anim, std::string_view sceneName) {
    // Copied before the first wait: a string_view does not own its characters, and this routine
    // goes on after its caller has returned.
    const std::string scene(sceneName);
    if (anim) {
        anim->play(BUTTON_PUSH);
        while (anim && anim->isPlaying()) co_await zx::nextFrame();
    }
    co_await zx::seconds(kLeaveDelay);
    if (qwe) {
        if (auto* canvas = qwe->get<PreloaderCanvas>()) {
            // The kind of picture is chosen before qwe is switched on: one for the garage, the
            // other for the encyclopedia.
            if (scene == "LAB")
                canvas->MakeNotLevelPreload();
            else
                canvas->PreloaderForMostroPedia();
        }
        qwe->setActive(true);
    }
    LabView::FromGame = false;
    Game::LoadLevel(scene, false);
    // Set directly: the garage reports its own state change once it has loaded.
    if (scene == "LAB") Game::setCurrentState(Game::gameState::Shop);
}

ZX_COMPONENT(ResourcesPaneMV);

}  // namespace game
