// Openers that load the scene of a window on demand: the card-pick game ("pickAbonus") and a
// message box ("mesege_box"). The loaded window shows itself.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string_view>

namespace game {

/// What both openers share: a window model that nothing sets, so the scene is always loaded.
class WindowSceneOpener : public zx::Component {
public:
    zx::Ref<zx::Component> _shopWindowModel;

    void fields(zx::Fields& f) override { f("_shopWindowModel", _shopWindowModel); }
    /// Loads the opener's scene on top while no window model is set; `isCoins` is not used.
    zx::Routine LoadMashineCanvasWindow(bool isCoins);

protected:
    virtual std::string_view sceneName() const = 0;

private:
    zx::Routine loadScene();
};

class ActiveSlotMashine : public WindowSceneOpener {
protected:
    std::string_view sceneName() const override { return "pickAbonus"; }
};

class ActiveSettings : public WindowSceneOpener {
public:
    void handlers(zx::Handlers& h) override;

protected:
    std::string_view sceneName() const override { return "mesege_box"; }
};

}  // namespace game
