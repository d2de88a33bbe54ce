/*
 * Keeps the shop's working state for two cars (levels, prices, gadgets and coins) between the
 * saved progress and the view. InitShop must run first: it stores the save's address, fills the
 * prices and calls LoadProgress; until then ShowShop and SaveProgress return at once. A click on a
 * line or gadget remembers the choice and tries it on the preview; Buy then pays for it and saves,
 * while closing the panel takes it off again. The isUpg flag, set by ChangePanels, tells these
 * steps whether the choice is an upgrade or a gadget.
 */
#include "garage/legacy/shop_model.h"

#include "car/car2d_controller.h"
#include "car/gadgets/car2d_gadgets_module.h"
#include "car/look/car2d_animator_skiner.h"
#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "garage/legacy/shop_settings.h"
#include "garage/legacy/shop_view.h"
#include "garage/wallet/shop_window_openers.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <algorithm>
#include <array>
#include <memory>

namespace game {

ZX_COMPONENT(ShopModel);

namespace {

/// The 1-based number that names a line's or a gadget's button, as a 0-based index; -1 when the
/// name holds none.
int indexOfName(const std::string& name) {
    // Digits join up wherever they stand in the name, so "a1b2" reads as 12 and gives 11. A name
    // numbered 0 gives -1, just like one without digits, and the click handlers reject both.
    int n = 0;
    bool any = false;
    for (char c : name)
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            any = true;
        }
    return any ? n - 1 : -1;
}

// Returns a reference, so the same mapping serves LoadProgress for reading and SaveProgress for
// writing. The line order here must match SetAnimationSkiner and the word lists at the end;
// anything but 0 to 3 falls to the weapon level.
int& levelOf(Progress::Shop::CarInfo& info, int line) {
    switch (line) {
        case 0:
            return info.healthActLev;
        case 1:
            return info.turboActLev;
        case 2:
            return info.wheelsActLev;
        case 3:
            return info.engineActLev;
        default:
            return info.weaponActLev;
    }
}

}  // namespace

// ---- a car's state ----

ShopModel::CarState::UpgradesLevels& ShopModel::CarState::getUpgrade(int i) {
    // Grows on demand, so asking for an entry past the end creates it with default values. The
    // index must not be negative, and a reference should not be kept across a call with a higher
    // index, which resizes the store.
    if (int(upgrades.size()) <= i) upgrades.resize(size_t(i) + 1);
    return upgrades[size_t(i)];
}

ShopModel::CarState::Gadgets& ShopModel::CarState::getGadget(int i) {
    if (int(gadgets.size()) <= i) gadgets.resize(size_t(i) + 1);
    return gadgets[size_t(i)];
}

ShopModel::CarState& ShopModel::Car(int i) {
    if (int(_car.size()) <= i) _car.resize(size_t(i) + 1);
    return _car[size_t(i)];
}

// ---- the model ----

void ShopModel::fields(zx::Fields& f) {
    f("view", view)("isUpg", isUpg);
}

void ShopModel::handlers(zx::Handlers& h) {
    for (int i = 1; i <= kLines; ++i) {
        const std::string n = std::to_string(i);
        h("OnUpgradeClick" + n, [this, n] { OnUpgradeClick(n); });
        h("OnGadgetClick" + n, [this, n] { OnGadgetClick(n); });
    }
    h("Buy", [this] { Buy(); })("OnClosePanelBtnClick", [this] { OnClosePanelBtnClick(); })(
        "OnSwapBtnClick", [this] { OnSwapBtnClick(); })("HideShop", [this] { HideShop(); });
}

void ShopModel::onStart() {
    if (!GUI_shop::HasInstance() || !GUI_shop::instance().initing)
        GUI_shop::instance().ShowShop({});
}

void ShopModel::setCurrentCar(int car) {
    // A saved value outside the two cars is pulled in: 5 becomes 1, -3 becomes 0.
    _currentCar = std::clamp(car, 0, 1);
    if (!view) return;
    for (int line = 0; line < kLines; ++line)
        view->SetUpgPrices(line, Car(_currentCar).getUpgrade(line).activeLevel, nextPrice(line));
}

int ShopModel::nextPrice(int line) {
    // -1 means there is nothing to sell: the second car is kept at the top level, and a line at
    // kMaxLevel has no next one. Otherwise prices[k] is the cost of reaching level k, so a line at
    // level 2 answers prices[3].
    if (_currentCar == 1) return -1;
    CarState::UpgradesLevels& u = Car(0).getUpgrade(line);
    const int next = u.activeLevel + 1;
    if (next > kMaxLevel || next >= int(u.prices.size())) return -1;
    return u.prices[size_t(next)];
}

void ShopModel::InitShop(Progress::Shop& pShop, int curPack, std::function<void()> cb) {
    progressShop = &pShop;
    currentPack = curPack;
    callback = std::move(cb);
    if (view && view->shopContent) view->shopContent->setActive(true);
    const ShopSettings::ShopData data = ShopSettings::GetShopData();
    for (int line = 0; line < kLines; ++line) {
        std::vector<int>& prices = Car(0).getUpgrade(line).prices;
        prices.clear();
        const std::vector<int>& table = data.line(line);
        // Each list gets exactly kMaxLevel + 1 entries, with 0 for levels the table does not
        // cover, so nextPrice can index any level up to the top.
        for (int i = 0; i <= kMaxLevel; ++i) prices.push_back(i < int(table.size()) ? table[i] : 0);
    }
    // Both cars' gadgets take the catalogue's prices: the second car's would stay free otherwise.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kGadgets; ++i)
            Car(c).getGadget(i).price =
                i < int(data.gadgetsPrices.size()) ? data.gadgetsPrices[size_t(i)] : 0;
    // Runs after the prices are in, because it ends in setCurrentCar, which shows them.
    LoadProgress(pShop);
    cars.resize(2);
    Car2D.resize(2);
    if (!_shopWindowModel)
        _shopWindowModel = object().add<GetCoinAndFuel>().refAs<GetCoinAndFuel>();
    if (view && view->shopContent) view->shopContent->setActive(false);
}

void ShopModel::LoadProgress(Progress::Shop& pShop) {
    if (pShop.Cars.size() < 2) pShop.Cars.resize(2);
    Car(0).bought = true;
    _coins = pShop.currency;
    Car(1).bought = pShop.Cars[1].bought;
    for (int line = 0; line < kLines; ++line) {
        Car(0).getUpgrade(line).activeLevel = levelOf(pShop.Cars[0], line);
        Car(1).getUpgrade(line).activeLevel = kMaxLevel;
        // The second car has no levels of its own to buy: whatever was saved is replaced by the
        // top level, in the working state and in the save alike.
        levelOf(pShop.Cars[1], line) = kMaxLevel;
    }
    for (int i = 0; i < kGadgets; ++i) {
        // Gadgets are shared: both cars take the first car's flags. A saved list shorter than
        // kGadgets reads as not bought.
        const bool b =
            i < int(pShop.Cars[0].boughtGadgets.size()) && pShop.Cars[0].boughtGadgets[i];
        Car(0).getGadget(i).bougth[size_t(i)] = b;
        Car(1).getGadget(i).bougth[size_t(i)] = b;
    }
    setCurrentCar(pShop.activeCar);
}

void ShopModel::SaveProgress() {
    if (!progressShop) return;
    Progress::Shop& s = *progressShop;
    if (s.Cars.size() < 2) s.Cars.resize(2);
    for (int line = 0; line < kLines; ++line) {
        levelOf(s.Cars[0], line) = Car(0).getUpgrade(line).activeLevel;
        Car(1).getUpgrade(line).activeLevel = kMaxLevel;
        levelOf(s.Cars[1], line) = kMaxLevel;
    }
    for (int i = 0; i < kGadgets; ++i)
        for (int c = 0; c < 2; ++c) {
            std::vector<bool>& flags = s.Cars[size_t(c)].boughtGadgets;
            if (int(flags.size()) <= i) flags.resize(size_t(i) + 1);
            // The first car's flag is written for both cars, which is why Buy marks the gadget
            // there too.
            flags[size_t(i)] = Car(0).gadgetBought(i);
        }
    s.activeCar = _currentCar;
    s.Cars[1].bought = Car(1).bought;
    // Overwrites the saved amount, so code that changes currency while the shop is open must bring
    // _coins up to date first, as openRubies does.
    s.currency = _coins;
    Progress::Save();
}

void ShopModel::ShowShop() {
    if (!progressShop) return;
    isShopOpen = true;
    if (view)
        view->Show(currentPack, Car(_currentCar).getUpgrade(4).activeLevel,
                   Car(_currentCar).gadgetBought(4));
    CheckForSpawn(_currentCar);
    _coins = progressShop->currency;
    // The gadgets tab opens only if at least one gadget is both unbought and affordable; otherwise
    // the upgrades tab does. With 200 coins and an unbought gadget at 150, gadgets come first.
    bool gadgetOnOffer = false;
    for (int i = 0; i < kGadgets; ++i)
        if (!Car(_currentCar).gadgetBought(i) &&
            EnoughMoney(_coins, Car(_currentCar).getGadget(i).price))
            gadgetOnOffer = true;
    ChangePanels(!gadgetOnOffer);
    redrawCoins();
    _isEnergyInfinite = Progress::gameEnergy().isInfinite;
    if (view) view->SetFuelInfinite(_isEnergyInfinite);
    // Differs from a fuel count of zero or more, so the next update redraws the number even if it
    // has not changed.
    _energyCounter = -1;
}

void ShopModel::update() {
    if (!view || !view->shopContent || !view->shopContent->activeInHierarchy()) return;
    if (_isEnergyInfinite) return;
    const int fuel = GameEnergyLogic::GetEnergy();
    if (fuel == _energyCounter) return;
    _energyCounter = fuel;
    view->SetFuel(fuel);
}

void ShopModel::CheckForSpawn(int target) {
    for (auto& c : cars)
        if (c) c->setActive(false);
    if (!view || !view->carSpawnParentTransform || !progressShop) return;
    if (int(cars.size()) <= target) {
        cars.resize(size_t(target) + 1);
        Car2D.resize(size_t(target) + 1);
    }
    zx::Ref<zx::Object>& spawned = cars[size_t(target)];
    // Each preview car is made on first need and then only hidden and shown. If the template
    // cannot be instantiated the slot stays empty, so a later call tries again.
    if (!spawned) {
        zx::Object& parent = *view->carSpawnParentTransform;
        zx::Object* car = engine().system<zx::Resources>().instantiate(
            kCarTemplate + std::to_string(target), &parent);
        if (!car) return;
        car->setPosition(parent.position());
        car->setRotation(parent.rotation());
        spawned = *car;
        if (auto* controller = car->get<Car2DController>()) {
            Car2D[size_t(target)] = controller->refAs<Car2DController>();
            // The preview stands still in its place: no wheel of it rolls.
            for (const zx::Ref<zx::Body>& wheel : controller->WheelsRigitbodies())
                if (wheel) wheel->destroy();
        }
        car->setActive(false);
    }
    spawned->setActive(true);
    Car2DController* controller = Car2D[size_t(target)].get();
    if (!controller) return;
    // The controller is initialised once per car, with a separate flag for each, so switching back
    // and forth does not repeat Init.
    const bool first = target == 1 ? !prInited : !Inited;
    if (first) {
        if (progressShop->Cars.size() <= size_t(target))
            progressShop->Cars.resize(size_t(target) + 1);
        controller->Init(progressShop->Cars[size_t(target)]);
        controller->setKinematic(true);
        (target == 1 ? prInited : Inited) = true;
    }
    controller->AnimationSkiner().OnTurbo(true);
}

void ShopModel::ChangePanels(bool upgrades) {
    // Set before the view test, because Buy, SetAnimationSkiner and OnClosePanelBtnClick pick
    // their branch by it even when there is no view.
    isUpg = upgrades;
    if (!view) return;
    view->ChangePanels(upgrades);
    if (upgrades) {
        for (int line = 0; line < kLines; ++line)
            view->SetUpgPrices(line, Car(_currentCar).getUpgrade(line).activeLevel,
                               nextPrice(line));
        return;
    }
    for (int i = 0; i < kGadgets; ++i) {
        if (Car(_currentCar).gadgetBought(i))
            view->SetGadgetBought(i);
        else
            view->SetGadgetPrice(i, Car(_currentCar).getGadget(i).price);
    }
}

void ShopModel::OnUpgradeClick(const std::string& name) {
    const int line = indexOfName(name);
    if (line < 0 || line >= kLines) return;
    // A full line opens no panel; this also covers the second car, whose lines are all at
    // kMaxLevel.
    if (Car(_currentCar).getUpgrade(line).activeLevel >= kMaxLevel) return;
    _currentUpg = line;
    if (view) view->ShowConfirm(true, line, nextPrice(line));
    SetAnimationSkiner(line, true);
    Game::PushInnerState(kPurchaseState, [this] { OnClosePanelBtnClick(); });
}

void ShopModel::OnGadgetClick(const std::string& name) {
    const int gadget = indexOfName(name);
    if (gadget < 0 || gadget >= kGadgets) return;
    _currentGad = gadget;
    if (view) view->ShowConfirm(false, gadget, Car(_currentCar).getGadget(gadget).price);
    SetAnimationSkiner(gadget, true);
    Game::PushInnerState(kPurchaseState, [this] { OnClosePanelBtnClick(); });
}

void ShopModel::SetAnimationSkiner(int index, bool show) {
    Car2DController* preview =
        _currentCar < int(Car2D.size()) ? Car2D[size_t(_currentCar)].get() : nullptr;
    if (isUpg) {
        // Trying on shows one level above the owned one and taking off returns to it: at level 2 a
        // click shows 3, closing shows 2.
        const int level = Car(_currentCar).getUpgrade(index).activeLevel + (show ? 1 : 0);
        if (index == 4) {
            if (view) view->SetBombIcon(level);
            return;
        }
        if (!preview) return;
        Car2DAnimatorSkiner& look = preview->AnimationSkiner();
        switch (index) {
            case 0:
                look.ChangeHull(level, false);
                break;
            case 1:
                look.ChangeTurbo(level, false);
                break;
            case 2:
                look.ChangeWheels(level, false);
                break;
            case 3:
                look.ChangeEngine(level, false);
                break;
            default:
                break;
        }
        return;
    }
    // A gadget already bought stays on when its panel closes; only a tried-on one comes off.
    if (preview) {
        if (show)
            preview->GadgetModule().ActivateGadget(index, true);
        else if (!Car(_currentCar).gadgetBought(index))
            preview->GadgetModule().DisactivateGadget(index);
    }
    if (index == 4 && view) view->SetBombRecharger(show || Car(_currentCar).gadgetBought(4));
}

void ShopModel::OnClosePanelBtnClick() {
    Game::PopInnerState(kPurchaseState, false);
    if (view) view->HideConfirm();
    SetAnimationSkiner(isUpg ? _currentUpg : _currentGad, false);
}

void ShopModel::Buy() {
    if (isUpg) {
        const int price = nextPrice(_currentUpg);
        // The sign is tested first because -1 stands for nothing to sell and would otherwise count
        // as a price below any balance.
        if (price >= 0 && EnoughMoney(_coins, price)) {
            // Must come before the level goes up, as it adds one itself: at level 2 it shows 3,
            // the level being bought. After the increment it would show 4.
            SetAnimationSkiner(_currentUpg, true);
            CarState::UpgradesLevels& u = Car(0).getUpgrade(_currentUpg);
            ++u.activeLevel;
            _coins -= u.prices[size_t(u.activeLevel)];
            redrawCoins();
            if (view) view->SetUpgPrices(_currentUpg, u.activeLevel, nextPrice(_currentUpg));
            Game::PopInnerState(kPurchaseState, false);
            if (view) view->HideConfirm();
            Audio::PlayAsync("gui_shop_purchase_01_sn");
            Audio::PlayAsync("gui_shop_transformcar_01_sn");
            SaveProgress();
            return;
        }
    } else {
        CarState::Gadgets& g = Car(_currentCar).getGadget(_currentGad);
        if (!Car(_currentCar).gadgetBought(_currentGad) && EnoughMoney(_coins, g.price)) {
            _coins -= g.price;
            redrawCoins();
            g.bougth[size_t(_currentGad)] = true;
            // SaveProgress reads gadget flags from the first car alone, so a purchase made on the
            // second car would be lost without this.
            Car(0).getGadget(_currentGad).bougth[size_t(_currentGad)] = true;
            std::array<bool, 5> flags{};
            for (int i = 0; i < kGadgets; ++i) flags[size_t(i)] = Car(_currentCar).gadgetBought(i);
            if (_currentCar < int(Car2D.size()) && Car2D[size_t(_currentCar)])
                Car2D[size_t(_currentCar)]->GadgetModule().ActivateGadget(flags);
            if (view) {
                view->SetGadgetBought(_currentGad);
                view->HideConfirm();
            }
            Audio::PlayAsync("gui_shop_purchase_01_sn");
            Audio::PlayAsync("gui_shop_transformcar_01_sn");
            SaveProgress();
            return;
        }
    }
    Audio::Play("gui_denied");
    openRubies();
}

void ShopModel::openRubies() {
    if (!_shopWindowModel) return;
    if (view) view->SetCanvasTransparent(true);
    zx::Ref<ShopModel> self = refAs<ShopModel>();
    // The window's rubies (a video, a purchase) reach the garage as it opens and as it closes;
    // the overlay goes with the window.
    auto opened = std::make_shared<bool>(false);
    _shopWindowModel->start(_shopWindowModel->LoadBuyCanvasWindow(true, [self, opened] {
        if (!self || !self->progressShop) return;
        self->_coins = self->progressShop->currency;
        self->redrawCoins();
        // The first call finds opened false and leaves the overlay; a later one removes it. The
        // flag is shared because the callback can outlive openRubies.
        if (*opened && self->view) self->view->SetCanvasTransparent(false);
        *opened = true;
    }));
}

void ShopModel::CloseShop(std::function<void()> onHide) {
    onHideCallback = std::move(onHide);
    isShopOpen = false;
    if (view) {
        view->StopRotateCogWheels();
        view->Hide(onHideCallback);
    }
    SaveProgress();
    if (callback) callback();
}

void ShopModel::HideShop() {
    GUI_shop::instance().HideShop();
}

bool ShopModel::AddFuelForCoins(int num) {
    const std::vector<int>& prices = GameEnergyLogic::Prices();
    const std::vector<int>& values = GameEnergyLogic::Values();
    // num picks an entry in both lists, so it must fit the shorter one. A refusal changes nothing.
    // A price equal to the balance is accepted: 100 coins and a price of 100 leave 0. The new
    // amount reaches the save at the next SaveProgress.
    if (num < 0 || num >= int(prices.size()) || num >= int(values.size())) return false;
    if (_coins < prices[size_t(num)]) return false;
    _coins -= prices[size_t(num)];
    redrawCoins();
    GameEnergyLogic::AddFuel(values[size_t(num)], "");
    return true;
}

void ShopModel::AddCoinsCheat(int count) {
    _coins += count;
    redrawCoins();
}

void ShopModel::redrawCoins() {
    if (view) view->SetCoins(_coins);
}

std::string ShopModel::GetNameUpgOrGad(bool upgrades, int i) const {
    // The fixed text covers an index out of range and a missing view or word table, so callers get
    // a label in those cases too.
    if (i < 0 || i >= 5 || !view || !view->localizedWordsShop) return "UPGRADE";
    const LocalizedWords& w = *view->localizedWordsShop;
    const std::array<const std::string*, 5> lines = {&w.armor, &w.turbo, &w.wheels, &w.engine,
                                                     &w.bombs};
    const std::array<const std::string*, 5> gadgets = {&w.magnet, &w.ram, &w.recharger, &w.shield,
                                                       &w.regenerator};
    return w.KetTextValue(*(upgrades ? lines : gadgets)[size_t(i)]);
}

std::string ShopModel::GetDescriptionUpgOrGad(bool upgrades, int i) const {
    if (i < 0 || i >= 5 || !view || !view->localizedWordsShop) return "Increases your parameters";
    const LocalizedWords& w = *view->localizedWordsShop;
    // Same order as the names above; a swap would put one line's description under another's name.
    const std::array<const std::string*, 5> lines = {&w.armorDescription, &w.turboDescription,
                                                     &w.wheelsDescription, &w.engineDescription,
                                                     &w.bombsDescription};
    const std::array<const std::string*, 5> gadgets = {
        &w.magnetDescription, &w.ramDescription, &w.rechargerDescription, &w.shieldDescription,
        &w.regeneratorDescription};
    return w.KetTextValue(*(upgrades ? lines : gadgets)[size_t(i)]);
}

}  // namespace game
