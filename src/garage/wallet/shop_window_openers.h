// The ways into the rubies-and-fuel window: a lazily made opener for the race flow, and a
// component that the screens with a rubies-and-fuel read-out hold. Both load the scene "Shop"
// once, wrap its view in a model, open the window and unload the scene when it closes; only one
// window exists at a time.
#pragma once

#include "garage/wallet/shop_window_model.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <functional>
#include <memory>

namespace game {

class ShopModel;

/// What the openers share: the model they hold while the window is open, and the opening.
class ShopWindowOpener : public zx::Component {
public:
    static constexpr const char* sceneName = "Shop";
    static constexpr const char* rootName = "ShopCanvasWindows";

    std::shared_ptr<ShopWindowModel> _shopWindowModel;

    /// The window's scene is loaded or on its way.
    static bool sceneBusy();

protected:
    /// Loads the scene when no model is held; then opens the window on the tab, running
    /// `onOpen` first and `onClose` after the window closed (before the scene goes).
    zx::Routine open(bool isCoins, bool fuelTabAtOnce, std::function<void()> onOpen,
                     std::function<void()> onClose, std::function<void()> closeShop);

private:
    static inline bool loading_ = false;
};

/// The race flow's opener, made on first use in the active scene; it also opens and closes the
/// older garage, whose two scenes it loads over the screen once.
class GUI_shop : public ShopWindowOpener {
public:
    static constexpr const char* kLoadScene = "LoadGarage";
    static constexpr const char* kGarageScene = "Garage";

    /// The older garage once found; kept while this opener lives.
    zx::Ref<ShopModel> Model;
    bool isInited = false;
    bool initing = false;

    static GUI_shop& instance();
    static bool HasInstance() { return bool(instance_); }
    /// `closeShop` runs once the window has closed.
    void ShowBuyCanvasWindow(bool isCoins, std::function<void()> closeShop = {});
    void ShopBuyCanvas(bool isCoins) { ShowBuyCanvasWindow(isCoins); }

    /// Opens the older garage, loading it first when needed; `callback` runs when it closes.
    void ShowShop(std::function<void()> callback);
    void HideShop();

private:
    zx::Routine loadGarage(std::function<void()> callback);
    static inline zx::Ref<GUI_shop> instance_;
};

/// The opener a screen holds beside its rubies-and-fuel read-out.
class GetCoinAndFuel : public ShopWindowOpener {
public:
    /// Runs when the window opens and again when it closes.
    std::function<void()> OnBuyAct;

    int Coins() const { return Progress::shop().currency; }
    /// The opening routine, run on the caller's own object.
    zx::Routine LoadBuyCanvasWindow(bool isCoins, std::function<void()> OnBuy);
    void ShowBuyCanvasWindow(bool isCoins);
};

}  // namespace game
