// The window that shows where a crafting material is found, opened from the ingredient pictures
// of the gadgets tab.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animator;
class Button;
class Object;
}  // namespace zx

namespace game {

class LabItemLocator_controller : public zx::Component {
public:
    /// Game seconds from a close to the window's going.
    static constexpr double kCloseSeconds = 0.5;

    zx::Ref<zx::Button> CloseBtn;
    zx::Ref<zx::Object> Obj;
    /// Shows the window while its bool "is_ON" is true.
    zx::Ref<zx::Animator> ShowAnimator;
    /// The pictures of where each material is found (see pictureOf).
    std::vector<zx::Ref<zx::Object>> Items;
    bool pressedClose = false;
    int is_ON = 0;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void Show(CraftSystemSettings::ItemType type);
    void ClosePress();
    /// The index in Items of a material's picture; -1 for the kinds that have none.
    static int pictureOf(CraftSystemSettings::ItemType type);

private:
    zx::Routine close();
    int binding_ = 0;
};

}  // namespace game
