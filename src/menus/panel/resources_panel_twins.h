// The lighter rubies-and-fuel read-outs of the shop screens and of other windows: the counts and
// a plus button that opens the rubies-and-fuel window.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace zx {
class Button;
class Object;
class Text;
}  // namespace zx

namespace game {

class GetCoinAndFuel;

/// What both twins share; each twin keeps its own events.
class ResourcesPanelTwin : public zx::Component {
public:
    zx::Ref<zx::Text> PanelRuby, PanelFuel;
    zx::Ref<zx::Object> icoInfinity;
    zx::Ref<zx::Button> buttonBuyForRealMoney;
    zx::Ref<GetCoinAndFuel> PanelRealMoney;

    void fields(zx::Fields& f) override;
    void RubyAndFuel();
    void OnNotEnoughtMoney(bool money);
    void OnButtonBuyForRealMoneyClick();

protected:
    void bindButton();
    void unbindButton();

private:
    int clickListener_ = 0;
};

class ResourcesPanelMVForShop : public ResourcesPanelTwin {
public:
    static inline zx::Event<> RubyAndFuelAct;
    static inline zx::Event<bool> NotEnoughMoney;
    void onEnable() override;
    void onDisable() override;
};

class ResourcesPanelMVForotherPanel : public ResourcesPanelTwin {
public:
    static inline zx::Event<> RubyAndFuelAct;
    static inline zx::Event<bool> NotEnoughMoney;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
