// The older garage: five upgrade lines (armour, turbo, wheels, engine, bombs) of five levels and
// five gadgets for rubies, shown on a preview of the player's car and kept in the older garage's
// car records. The model holds the two cars' state and the balance; its view draws them.
#pragma once

#include "core/save/progress.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Car2DController;
class GetCoinAndFuel;
class ShopView;

class ShopModel : public zx::Component {
public:
    static constexpr int kLines = 5;
    static constexpr int kGadgets = 5;
    static constexpr int kMaxLevel = 5;
    static constexpr const char* kPurchaseState = "shop_purchase";
    static constexpr const char* kCarTemplate = "Car_Player_";

    struct CarState {
        struct UpgradesLevels {
            int activeLevel = 0;
            /// The price of reaching level i is entry i; entry 0 is not used.
            std::vector<int> prices;
        };
        struct Gadgets {
            int price = 0;
            /// Gadget i keeps its own bought flag in item i.
            std::vector<bool> bougth = std::vector<bool>(kGadgets);
        };
        int _price = 0;
        bool bought = false;
        std::vector<UpgradesLevels> upgrades;
        std::vector<Gadgets> gadgets;

        UpgradesLevels& getUpgrade(int i);
        Gadgets& getGadget(int i);
        bool gadgetBought(int i) { return getGadget(i).bougth[size_t(i)]; }
    };

    zx::Ref<ShopView> view;
    /// The preview cars by car index, and their controllers.
    std::vector<zx::Ref<zx::Object>> cars;
    std::vector<zx::Ref<Car2DController>> Car2D;
    bool isUpg = true;
    bool isShopOpen = false;
    int currentPack = 1;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    /// Opened on its own (not over the gallery), the garage opens itself.
    void onStart() override;
    void update() override;

    CarState& Car(int i);
    int CurrentCar() const { return _currentCar; }
    void setCurrentCar(int car);
    int Coins() const { return _coins; }

    // ---- life cycle, driven by the garage's opener ----
    void InitShop(Progress::Shop& pShop, int curPack, std::function<void()> callback);
    void ShowShop();
    void CloseShop(std::function<void()> onHide);
    /// The close button.
    void HideShop();

    // ---- the scene's buttons ----
    /// `name` is the 1-based number of the line or gadget, as the button objects are named.
    void OnUpgradeClick(const std::string& name);
    void OnGadgetClick(const std::string& name);
    void Buy();
    void OnClosePanelBtnClick();
    void OnSwapBtnClick() { ChangePanels(!isUpg); }
    void ChangePanels(bool upgrades);

    bool AddFuelForCoins(int num);
    static bool EnoughMoney(int coins, int price) { return coins - price >= 0; }
    void AddCoinsCheat(int count);

    /// The price of the next level of a line on car 0; -1 past the maximum.
    int nextPrice(int line);
    /// The line's or gadget's name and description in the current language, by the scene's keys.
    std::string GetNameUpgOrGad(bool upgrades, int i) const;
    std::string GetDescriptionUpgOrGad(bool upgrades, int i) const;

private:
    void LoadProgress(Progress::Shop& pShop);
    void SaveProgress();
    void CheckForSpawn(int target);
    void SetAnimationSkiner(int index, bool show);
    void redrawCoins();
    /// Opens the rubies-and-fuel window on the rubies tab over the garage.
    void openRubies();

    std::vector<CarState> _car;
    int _currentCar = 0;
    int _coins = 0;
    int _currentUpg = 0, _currentGad = 0;
    int _energyCounter = -1;
    /// Each preview car has been set up from its record.
    bool Inited = false, prInited = false;
    bool _isEnergyInfinite = false;
    Progress::Shop* progressShop = nullptr;
    std::function<void()> callback, onHideCallback;
    zx::Ref<GetCoinAndFuel> _shopWindowModel;
};

}  // namespace game
