/*
 * Turns clicks in the rubies-and-fuel window into changes of the saved wallet and fuel, and tells
 * the view what to show. The two sides call each other: showing the panel makes the view call a
 * tab handler here, which asks the view for that tab's content. A free reward goes from a click
 * through the request gap to the advert, whose result callback pays out and refreshes the
 * read-outs. `create` comes first, then `ShowMainPanel`, which stores the callbacks that purchases
 * and closing use. Closing waits for the view's animation before those callbacks run.
 */
#include "garage/wallet/shop_window_model.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/util/date_time.h"
#include "garage/wallet/free_rewards.h"
#include "garage/wallet/levels_video_new.h"
#include "menus/panel/resources_pane_mv.h"
#include "menus/panel/resources_panel_twins.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/gevo.h"

namespace game {

namespace {

// The sound name is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
zx::Routine playNextFrame(std::string sound) {
    co_await zx::nextFrame();
    Audio::PlayAsync(sound);
}

void raiseBalanceEvents() {
    ResourcesPaneMV::RubyAndFuelAct();
    ResourcesPanelMVForShop::RubyAndFuelAct();
    ResourcesPanelMVForotherPanel::RubyAndFuelAct();
}

void refreshVideoButtons() {
    for (LevelsVideoNew* v : zx::engine().scenes().findComponents<LevelsVideoNew>())
        v->CheckState();
}

/// The rewarded video brings the sound back, and the purchase sound follows a frame later.
void afterVideo(const char* sound) {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
    Game::instance().start(playNextFrame(sound));
}

}  // namespace

// The constructor is private, so the model is made with `new` inside the class. `Init` hands the
// view a shared pointer, so the view keeps the model alive as well as the opener does.
std::shared_ptr<ShopWindowModel> ShopWindowModel::create(ShopWindowView& view) {
    std::shared_ptr<ShopWindowModel> model(new ShopWindowModel());
    model->_gameProgress = &Progress::shop();
    model->view = view.refAs<ShopWindowView>();
    view.Init(model);
    return model;
}

// Keeps the addresses of both progress objects, so they must outlive the model. A second call on
// the same model replaces the callbacks but leaves the tab flags as they were.
void ShopWindowModel::ShowMainPanel(bool isCoinsPanelShow, Progress::Shop& gameProgress,
                                    Progress::GameEnergy& gameEnergy, GameCallback gameCallBack,
                                    EnergyCallback energyCallBack,
                                    std::function<void()> closeCallback) {
    _gameProgress = &gameProgress;
    _gameEnergy = &gameEnergy;
    _gameCallback = std::move(gameCallBack);
    _energyCallback = std::move(energyCallBack);
    _closeCallback = std::move(closeCallback);
    if (!view) return;
    view->ShowMainPanel(CheckFuel(), 0, isCoinsPanelShow);
    // Infinite fuel is applied after the view has chosen its tab, so the hidden buy buttons and
    // the full meter have the last word.
    if (_gameEnergy->isInfinite && view) {
        view->SetInfinityIcon(false);
        view->TurnOffBuyFuelButtons();
    }
    // The inner-state stack gets a weak pointer, so an entry left on it does not keep a closed
    // window's model alive.
    std::weak_ptr<ShopWindowModel> weak = weak_from_this();
    Game::PushInnerState("shop", [weak] {
        if (auto m = weak.lock()) m->HideMainPanel();
    });
}

bool ShopWindowModel::CheckFuel() {
    return GameEnergyLogic::isEnergyFull();
}

// Guards the tab handlers: a switch during a running button animation would start the opposite
// clip halfway. Without a view or its animations nothing counts as playing.
bool ShopWindowModel::tabAnimationPlays() const {
    if (!view) return false;
    return (view->animButtonRuby && view->animButtonRuby->isPlaying()) ||
           (view->animButtonFuel && view->animButtonFuel->isPlaying());
}

void ShopWindowModel::OnCoinsButtonClick() {
    Audio::PlayAsync("gui_button_02_sn");
    // The click sound has already played, even when the click changes nothing. Both tab flags
    // start false, so the first call gets through for either tab; after that the current tab
    // ignores repeated clicks.
    if (isCoins || tabAnimationPlays()) return;
    if (view && view->animButtonRuby) view->animButtonRuby->play(PUSH_ON);
    if (view && view->animButtonFuel) view->animButtonFuel->play(PUSH_OFF);
    isCoins = true;
    isFuel = false;
    ShowCoins();
}

void ShopWindowModel::OnFuelButtonClick() {
    Audio::PlayAsync("gui_button_02_sn");
    if (isFuel || tabAnimationPlays()) return;
    if (view && view->animButtonFuel) view->animButtonFuel->play(PUSH_ON);
    if (view && view->animButtonRuby) view->animButtonRuby->play(PUSH_OFF);
    isFuel = true;
    isCoins = false;
    ShowFuel();
}

void ShopWindowModel::ShowCoins() {
    if (view) view->ShowCoins();
}

void ShopWindowModel::ShowFuel() {
    if (view) view->ShowFuel(CheckFuel());
}

// The gap is measured from the last accepted request, and a refused one does not extend it. After
// a request at 10.0, one at 10.1 is refused and one at 10.25 passes. The initial -1 lets the first
// request through.
bool ShopWindowModel::acceptRequest() {
    const double now = zx::engine().time().unscaledTime();
    if (dt >= 0 && now - dt < requestGap) return false;
    dt = now;
    return true;
}

// The view binds just the first buy button of each list and passes "1", so the index carries no
// choice here.
void ShopWindowModel::OnBuyCoinsClick(const std::string& /*index*/) {
    requestVideo(true);
}

void ShopWindowModel::OnBuyFuelClick(const std::string& /*index*/) {
    requestVideo(false);
}

void ShopWindowModel::requestVideo(bool coins) {
    if (!acceptRequest()) return;
    // The advert callback holds a shared pointer, so the model survives until the result arrives
    // even if the window has closed, and a watched video still pays out.
    std::shared_ptr<ShopWindowModel> self = shared_from_this();
    AdvertWrapper::instance().ShowGevoVideo(
        true, "GetCoinsAndFuel",
        [self, coins](bool watched) {
            if (!watched) return;
            if (coins)
                self->VideoAdsIsWatched();
            else
                self->VideoAdsIsWatchedFuel();
        },
        [] {});
}

void ShopWindowModel::VideoAdsIsWatched() {
    afterVideo("gui_shop_purchase_01_sn");
    // Read once, so that the balance and the wallet report use the same amount.
    const int amount = FreeRewards::rubies();
    Progress::Shop& shop = Progress::shop();
    shop.currency += amount;
    // The wallet mirrors the rubies that were added.
    sdk::Gevo::OnWalletUpdate(amount, "purchase_coins_pack_1", 0);
    // The counter rises before the test, so videos 1 and 2 leave the time stamp alone and video 3
    // writes it. The view counts its cooldown from that stamp.
    if (++shop.freeCoinsAdvertCounter % 3 == 0) shop.freeCoinsAdvertTime = toLocalText(nowLocal());
    if (_gameCallback && _gameProgress) _gameCallback(*_gameProgress);
    AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, "free_coins");
    refreshVideoButtons();
    raiseBalanceEvents();
}

// Unlike the rubies video, this one stamps the time after each view, so the cooldown starts at
// once. The fuel is added before the view is refreshed, because `CheckFuel` must see the new
// level.
void ShopWindowModel::VideoAdsIsWatchedFuel() {
    afterVideo("fuel");
    GameEnergyLogic::AddFuel(1, "video");
    Progress::Shop& shop = Progress::shop();
    ++shop.freeFuelAdvertCounter;
    shop.freeFuelAdvertTime = toLocalText(nowLocal());
    AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, "free_fuel");
    raiseBalanceEvents();
    refreshVideoButtons();
    if (view) view->SetFirstFuelItem(CheckFuel());
}

bool ShopWindowModel::AddFuelForCoins(int current) {
    const std::vector<int>& prices = GameEnergyLogic::Prices();
    const std::vector<int>& values = GameEnergyLogic::Values();
    // The index must fit both lists, since one gives the price and the other the amount of fuel.
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (current < 0 || size_t(current) >= prices.size() || size_t(current) >= values.size())
        return false;
    Progress::Shop& wallet = _gameProgress ? *_gameProgress : Progress::shop();
    const int price = prices[size_t(current)];
    // An exact match is enough: with 50 rubies and a price of 50 the purchase goes through and
    // leaves 0. Nothing has been changed when this returns false.
    if (wallet.currency < price) return false;
    wallet.currency -= price;
    // Pack names count from 1, so index 0 is reported as "fuel_pack_1"; the minus sign marks
    // rubies spent.
    sdk::Gevo::OnWalletUpdate(-price, "fuel_pack_" + std::to_string(current + 1), 0);
    GameEnergyLogic::AddFuel(values[size_t(current)], "");
    if (_gameCallback) _gameCallback(wallet);
    if (_energyCallback && _gameEnergy) _energyCallback(*_gameEnergy);
    ResourcesPaneMV::RubyAndFuelAct();
    return true;
}

void ShopWindowModel::OnCloseButtonClick() {
    Audio::PlayAsync("gui_button_02_sn");
    Audio::PlayAsync("gui_screen_on");
    if (!view) return;
    std::weak_ptr<ShopWindowModel> weak = weak_from_this();
    view->HideMainPanel([weak] {
        if (auto m = weak.lock()) m->closeSteps();
    });
}

void ShopWindowModel::closeSteps() {
    // The opener's close callback lets go of this model, so what runs after it is copied first.
    std::shared_ptr<ShopWindowModel> keep = shared_from_this();
    // The opener's close callback runs before `_pcloseCallback`, so the latter finds the opener
    // already without its model and free to open the window again.
    if (_gameCallback && _gameProgress) _gameCallback(*_gameProgress);
    if (_closeCallback) _closeCallback();
    if (_pcloseCallback) _pcloseCallback();
}

void ShopWindowModel::OnCloseVideoWindowButtonClick() {
    Game::PopInnerState("no_video", false);
}

}  // namespace game
