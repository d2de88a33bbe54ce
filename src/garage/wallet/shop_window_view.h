// The rubies-and-fuel window as it stands in the scene "Shop": its tabs, the free-video cells with
// their cooldowns, the fuel meter's read-out and the open and close animation. Its controller
// (ShopWindowModel) holds the rules.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Button;
class Image;
class Text;
}  // namespace zx

namespace game {

class GetCoinsAndFuelContainer;

/// What the view asks of its controller; the buttons call these.
class IShopWindowController {
public:
    virtual ~IShopWindowController() = default;
    virtual void OnCoinsButtonClick() = 0;
    virtual void OnFuelButtonClick() = 0;
    virtual void OnCloseButtonClick() = 0;
    virtual void OnCloseVideoWindowButtonClick() = 0;
    virtual void OnBuyCoinsClick(const std::string& index) = 0;
    virtual void OnBuyFuelClick(const std::string& index) = 0;
};

/// What the controller asks of the view.
class IShopWindowView {
public:
    virtual ~IShopWindowView() = default;
    virtual void Init(std::shared_ptr<IShopWindowController> controller) = 0;
    virtual void ShowCoins() = 0;
    virtual void ShowFuel(bool isFull) = 0;
    virtual void ShowMainPanel(bool isEnergyFull, int currency, bool isCoinsPanel) = 0;
    virtual void HideMainPanel(std::function<void()> callback) = 0;
    virtual void SetFuelText(int count) = 0;
    virtual void SetCurrencyText(int count) = 0;
    virtual void SetVideoWindow(bool turn) = 0;
    virtual void SetInfinityIcon(bool turn) = 0;
};

class ShopWindowView : public zx::Component, public IShopWindowView {
public:
    /// Open from the end of the open animation to the end of the close animation.
    static inline bool IsOpened = false;

    /// The caption type of the first fuel cell; the rubies cells count from 0.
    static constexpr int firstFuelCaption = 5;
    /// Real seconds of the open and close animation.
    static constexpr double animationTime = 0.5;

    zx::Ref<zx::Animation> animWindow;
    zx::Ref<zx::Object> _mainPanel, _getCoinsContent, _getFuelContent;
    zx::Ref<zx::Button> _showGetCoinsBtn, _showGetFuelBtn, _closeBtn;
    zx::Ref<zx::Animation> animButtonRuby, animButtonFuel;
    std::vector<zx::Ref<zx::Button>> _buyCoinsBtns, _buyFuelBtns, _boughtFuelBtns;
    std::vector<zx::Ref<GetCoinsAndFuelContainer>> rubyContainers, fuelContainers;
    zx::Ref<zx::Button> buttonAdvert, buttonAdvertFuel;
    zx::Ref<zx::Text> textTimerAdvert, textTimerAdvertFuel;
    zx::Ref<zx::Text> CoinsTextForRevardVideo;
    zx::Ref<zx::Image> _fuelIndicator;
    zx::Ref<zx::Text> fuelTimerText, fuelTimerTextFull;
    zx::Ref<zx::Object> _fuelTimerBtn;
    zx::Ref<zx::Text> MaxBought;
    std::vector<zx::Ref<zx::Text>> _fuelPrices;

    /// Set by the controller when it is made for this view.
    std::shared_ptr<IShopWindowController> controller;

    bool _restoreFuel = false;
    bool couldWatchVideo = false;
    bool couldWatchVideoFuel = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // IShopWindowView
    void Init(std::shared_ptr<IShopWindowController> c) override;
    void ShowCoins() override;
    void ShowFuel(bool isFull) override;
    void ShowMainPanel(bool isEnergyFull, int currency, bool isCoinsPanel) override;
    void HideMainPanel(std::function<void()> callback) override;
    void SetFuelText(int) override {}
    void SetCurrencyText(int) override {}
    void SetVideoWindow(bool) override {}
    void SetInfinityIcon(bool turn) override;

    /// The fuel tab's meter, countdown and free cell for a full or refilling meter.
    void SetFirstFuelItem(bool isFull);
    /// With infinite fuel no fuel button can be pressed.
    void TurnOffBuyFuelButtons();
    /// Binds the buttons to the controller; runs once per controller.
    void AttachButtonEvents();

    /// The free rubies cell and the free fuel cell, or none.
    GetCoinsAndFuelContainer* freeRubiesCell() const;
    GetCoinsAndFuelContainer* freeFuelCell() const;

private:
    void setCaptions();
    void OnQuit();
    /// What a free-video cell shows this frame.
    struct VideoState {
        bool available, full;
        double secondsLeft;
    };
    void updateRubiesVideo();
    void updateFuelVideo();
    void updateVideoCell(VideoState now, bool& couldWatch, const zx::Ref<zx::Button>& button,
                         GetCoinsAndFuelContainer* cell, const zx::Ref<zx::Text>& timer);
    float fuelFill() const;
    zx::Routine animate(bool open, std::function<void()> callback);
};

}  // namespace game
