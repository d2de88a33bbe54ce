/*
 * Opens the rubies-and-fuel window, and the older garage, from routines that load scenes and wait
 * across frames. `open` does the shared work: it requests the scene, waits, wraps the view in a
 * model and shows it with a closure that undoes those steps on closing. A static loading flag is
 * shared by both kinds of opener, so two requests cannot load the scene twice. The garage path has
 * flags of its own and ends by calling `ShowShop` again once its model is found.
 */
#include "garage/wallet/shop_window_openers.h"

#include "core/game/game.h"
#include "core/loading/loading.h"
#include "core/util/utilities.h"
#include "garage/legacy/shop_model.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

// The flag covers the frames between the request and the loaded scene, when `isLoaded` still says
// no.
bool ShopWindowOpener::sceneBusy() {
    return loading_ || zx::engine().scenes().isLoaded(sceneName);
}

// When another opener has the window, or a load is still running, no model is made: `onOpen` still
// runs and the routine ends there. An opener that already holds a model skips the load and shows
// it again.
zx::Routine ShopWindowOpener::open(bool isCoins, bool fuelTabAtOnce, std::function<void()> onOpen,
                                   std::function<void()> onClose, std::function<void()> closeShop) {
    if (!_shopWindowModel && !sceneBusy()) {
        loading_ = true;
        Game::LoadLevelAdditive(sceneName);
        // Loads run at the end of a frame: a request made between frames waits one more.
        do co_await zx::nextFrame();
        while (!zx::engine().scenes().isLoaded(sceneName) && zx::engine().scenes().loadPending());
        // The wait also ends when no load is pending any more, so a failed load does not hang. The
        // flag is cleared either way, which lets a later call try again.
        loading_ = false;
        if (auto* view = zx::engine().scenes().findComponent<ShopWindowView>()) {
            _shopWindowModel = ShopWindowModel::create(*view);
            // Selects the fuel tab ahead of `ShowMainPanel`, whose own tab call then returns early
            // because `isFuel` is set.
            if (fuelTabAtOnce && !isCoins) _shopWindowModel->OnFuelButtonClick();
        }
    }
    if (onOpen) onOpen();
    if (!_shopWindowModel) co_return;

    zx::Ref<ShopWindowOpener> self = refAs<ShopWindowOpener>();
    auto close = [self, onClose] {
        if (onClose) onClose();
        if (zx::engine().scenes().find(rootName, true)) zx::engine().scenes().unload(sceneName);
        // This closure is stored inside the model as `_closeCallback`. The extra pointer held by
        // `closeSteps` stops this reset from destroying the closure while it runs.
        if (self) self->_shopWindowModel.reset();
    };
    _shopWindowModel->ShowMainPanel(
        isCoins, Progress::shop(), Progress::gameEnergy(), [](Progress::Shop&) {},
        [](Progress::GameEnergy&) {}, close);
    // Replaced only when given, so showing a held model again without one keeps the earlier
    // callback.
    if (closeShop) _shopWindowModel->_pcloseCallback = std::move(closeShop);
}

GUI_shop& GUI_shop::instance() {
    if (!instance_) {
        zx::Object& o = zx::engine().scenes().active()->create("GUI_shop");
        instance_ = o.add<GUI_shop>().refAs<GUI_shop>();
    }
    return *instance_;
}

void GUI_shop::ShowBuyCanvasWindow(bool isCoins, std::function<void()> closeShop) {
    start(open(isCoins, false, {}, {}, std::move(closeShop)));
}

void GUI_shop::ShowShop(std::function<void()> callback) {
    if (Game::currentState() != Game::gameState::Shop) Game::OnStateChange(Game::gameState::Shop);
    if (Model) {
        Model->ShowShop();
        return;
    }
    // Tested before the push: `loadGarage` pops one entry, so a second request during a load must
    // not add another.
    if (initing) return;
    Game::PushInnerState(Game::kShopLoad, [] {});
    start(loadGarage(std::move(callback)));
}

zx::Routine GUI_shop::loadGarage(std::function<void()> callback) {
    initing = true;
    zx::SceneManager& scenes = zx::engine().scenes();
    if (ShopModel* found = scenes.findComponent<ShopModel>(true)) {
        Model = found->refAs<ShopModel>();
    } else {
        Game::LoadLevelAdditive(kLoadScene);
        Game::LoadLevelAdditive(kGarageScene);
        while (!scenes.findComponent<OnGarageLoaded>(true))
            co_await Utilities::WaitForRealSeconds(1);
        ShopModel* model = nullptr;
        while (!(model = scenes.findComponent<ShopModel>(true)))
            co_await Utilities::WaitForRealSeconds(1);
        Model = model->refAs<ShopModel>();
    }
    // `InitShop` runs once per opener. `callback` is passed without a move because it is needed
    // again below.
    if (!isInited && Model) {
        isInited = true;
        Model->InitShop(Progress::shop(), Progress::levels().active_pack, callback);
    }
    co_await zx::nextFrame();
    Game::PopInnerState(Game::kShopLoad, false);
    initing = false;
    // With `Model` set, this call takes the short path that shows the garage, so it does not start
    // a second load.
    if (Model) ShowShop(callback);
    // The overlay may have gone with its scene meanwhile.
    if (OnGarageLoaded* still = scenes.findComponent<OnGarageLoaded>(true)) still->EndLoad();
}

void GUI_shop::HideShop() {
    if (Model) Model->CloseShop([] {});
    Game::OnStateChange(Game::gameState::PrevState);
}

// `run` serves for both the opening and the close. It reads `OnBuyAct` when it runs, so an action
// replaced while the window is open is the one used at the close.
zx::Routine GetCoinAndFuel::LoadBuyCanvasWindow(bool isCoins, std::function<void()> OnBuy) {
    OnBuyAct = std::move(OnBuy);
    zx::Ref<GetCoinAndFuel> self = refAs<GetCoinAndFuel>();
    auto run = [self] {
        if (self && self->OnBuyAct) self->OnBuyAct();
    };
    co_await open(isCoins, true, run, run, {});
}

void GetCoinAndFuel::ShowBuyCanvasWindow(bool isCoins) {
    start(LoadBuyCanvasWindow(isCoins, {}));
}

ZX_COMPONENT(GUI_shop);
ZX_COMPONENT(GetCoinAndFuel);

}  // namespace game
