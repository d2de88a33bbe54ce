// One car platform of the garage: the car's preview, its four gadget slots, and the panels
// through which the car and further slots are bought for rubies.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Button;
class Object;
class Text;
}  // namespace zx

namespace game {

class CarHolder;
class SlotContainer;

class LabTransporter : public zx::Component {
public:
    zx::Ref<CarHolder> car;
    std::vector<zx::Ref<SlotContainer>> containers;
    zx::Ref<zx::Object> lightColumn;
    zx::Ref<zx::Object> teleport;
    zx::Ref<zx::Text> textStarsCur, textStarsMax;
    zx::Ref<zx::Object> lockedPane;
    zx::Ref<zx::Object> panelBuy, funcPane;
    zx::Ref<zx::Button> buttonBuySlot, buttonBuyTransporter;
    zx::Ref<zx::Text> textPrice, textPrice2;
    /// The catalogue name of the platform's car.
    std::string carType;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void Init(std::string_view carName);
    void UpdatePanel();
    /// Takes the platform and its panels off the screen: its car has no look yet.
    void Hide();
    void ShowAllSlots(bool enable);
    void OnGadgetEquiped(std::string_view gadgetName, bool enable);
    void ShowClearSlots(std::function<void(const std::string&)> onClear);
    void HideClearSlots();
    bool IsClearSlotActive() const;

    void OnBuyTransporterClick();
    void OnBuySlotClick();

    /// Stars needed before a car at catalogue position N (1-based) can be bought.
    static int StarsNeeded(int n);

private:
    /// 1-based catalogue position of the platform's car; 0 when it is not in the catalogue.
    int position() const;
    bool isCurrent() const;
    void showPrice(std::optional<int> price);

    int buySlotBinding_ = 0, buyCarBinding_ = 0;
};

}  // namespace game
