// The click rules of the garage's tab and back buttons; it calls back into the garage view.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class Object;
}

namespace game {

class LabView;

class LabModel : public zx::Component {
public:
    zx::Ref<LabView> view;
    /// The back button was accepted; further back clicks are ignored.
    bool isClosing = false;

    void fields(zx::Fields& f) override { f("view", view)("isClosing", isClosing); }
    void onEnable() override { isClosing = false; }

    void Init(LabView& v);
    void OnButtonUpgradesClick();
    void OnButtonBombsClick();
    void OnButtonGunsClick();
    void OnButtonGadgetsClick();
    void OnButtonBackClick();

private:
    enum class Tab { Upgrades, Bombs, Guns, Gadgets };
    void onTab(Tab tab);
    bool& flag(Tab tab);
    zx::Routine closing();
};

}  // namespace game
