// The rules of the rubies-and-fuel window: which tab shows, the free rubies and fuel for a
// rewarded video, fuel packs for rubies, and closing with the opener's callbacks.
#pragma once

#include "core/save/progress.h"
#include "garage/wallet/shop_window_view.h"
#include "platform/scene/ref.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class ShopWindowModel : public IShopWindowController,
                        public std::enable_shared_from_this<ShopWindowModel> {
public:
    static constexpr const char* PUSH_ON = "button_push";
    static constexpr const char* PUSH_OFF = "button_pushOff";
    /// Real seconds within which a second video request is ignored.
    static constexpr double requestGap = 0.2;

    using GameCallback = std::function<void(Progress::Shop&)>;
    using EnergyCallback = std::function<void(Progress::GameEnergy&)>;

    /// Makes the controller of a view and binds the view's buttons to it.
    static std::shared_ptr<ShopWindowModel> create(ShopWindowView& view);

    /// Opens the window on the rubies tab (true) or the fuel tab.
    void ShowMainPanel(bool isCoinsPanelShow, Progress::Shop& gameProgress,
                       Progress::GameEnergy& gameEnergy, GameCallback gameCallBack,
                       EnergyCallback energyCallBack, std::function<void()> closeCallback);
    /// Buys fuel pack `current` (0 to 3) for rubies; false when they do not suffice.
    bool AddFuelForCoins(int current);
    void ShowCoins();
    void ShowFuel();
    /// The fuel meter is full.
    static bool CheckFuel();
    /// The close action left with the inner-state stack; the window closes by its own button.
    void HideMainPanel() {}
    void VideoClosed(const std::string&, const std::string&) {}

    // IShopWindowController
    void OnCoinsButtonClick() override;
    void OnFuelButtonClick() override;
    void OnCloseButtonClick() override;
    void OnCloseVideoWindowButtonClick() override;
    void OnBuyCoinsClick(const std::string& index) override;
    void OnBuyFuelClick(const std::string& index) override;

    /// Run after the close, after the opener's own close callback.
    std::function<void()> _pcloseCallback;

    bool isFuel = false;
    bool isCoins = false;
    double dt = -1;  ///< Real time of the last accepted video request.
    zx::Ref<ShopWindowView> view;

private:
    ShopWindowModel() = default;

    bool tabAnimationPlays() const;
    bool acceptRequest();
    void requestVideo(bool coins);
    void VideoAdsIsWatched();
    void VideoAdsIsWatchedFuel();
    void closeSteps();

    Progress::Shop* _gameProgress = nullptr;
    Progress::GameEnergy* _gameEnergy = nullptr;
    GameCallback _gameCallback;
    EnergyCallback _energyCallback;
    std::function<void()> _closeCallback;
};

}  // namespace game
