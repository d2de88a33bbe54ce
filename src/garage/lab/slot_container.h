// One gadget slot of a garage platform: shows the gadget it holds, slides in and out, and offers
// a clear button when the gadgets tab needs room.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Animation;
class Button;
class Object;
}  // namespace zx

namespace game {

class SlotContainer : public zx::Component {
public:
    static constexpr const char* SLOT_SHOW = "slot_show";
    static constexpr const char* SLOT_HIDE = "slot_hide";
    static constexpr const char* BTN_SHOW = "btn_show";
    static constexpr const char* BTN_HIDE = "btn_hide";
    static constexpr const char* BTN_PRESS = "btn_pressed";

    /// The objects that show one gadget.
    struct ItemType {
        static constexpr std::string_view typeName = "ItemType";
        std::string name;
        std::vector<zx::Ref<zx::Object>> objects;
        void fields(zx::Fields& f) { f("name", name)("objects", objects); }
    };

    zx::Ref<zx::Button> buttonClear;
    zx::Ref<zx::Animation> anim, animClear, animButtonPush;
    /// Run with the slot's gadget when its clear button is used; empty while none is offered.
    std::function<void(const std::string&)> callback;
    std::vector<ItemType> types;
    std::string currentItemType;
    bool isBought = false;
    bool IsClearActive = false;
    bool isWaiting = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void SetType(std::string_view type);
    void Hide() { SetType({}); }
    void Show();
    void HideAnim();
    void Init(bool isAvailable, bool isBought);
    bool IsEmpty() const { return currentItemType.empty(); }
    void ShowClearSlotButton(bool enable, std::function<void(const std::string&)> onClear);
    void ClearSlotAnim(bool enable);
    void StartGadgetWaiting() { isWaiting = true; }
    void StopGadgetWaiting() { isWaiting = false; }
    void SetChoosenState(bool) {}

private:
    void OnClearClick();
    zx::Routine clear();
    int clearBinding_ = 0;
};

}  // namespace game
