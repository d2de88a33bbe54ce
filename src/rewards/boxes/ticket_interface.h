// The view of the post-race reward window: it shows the collect button once a chest has been
// opened, opens and collects everything at once on that button, and closes the window when no
// reward is left, handing back to the race through its continuation.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "race/hud/hud_box.h"
#include "rewards/button_bindings.h"

#include <functional>
#include <vector>

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class ChestClickItems;
class ChestContainer;
class ResaultTicket;

class TicketInterface : public zx::Component {
public:
    static constexpr const char* sceneName = "BOXes";
    static constexpr const char* objectName = "BoxesForFinish";
    static constexpr const char* collectClip = "Btn_collect";

    std::vector<zx::Ref<ChestContainer>> Chests;
    zx::Ref<ResaultTicket> res;
    zx::Ref<zx::Animation> btn;
    zx::Ref<zx::Object> Button;
    zx::Ref<zx::Button> collAll;
    /// Every reward icon of the window; gathered from the chests when the scene lists none.
    std::vector<zx::Ref<ChestClickItems>> itemsList;
    std::function<void()> MyAction;  ///< Run once the window has closed.
    bool chek = true;
    bool finals = true;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Change(int index, CraftSystemSettings::ItemType itemz, HudBox::BoxType typez);
    void Fin(std::function<void()> action) { MyAction = std::move(action); }
    void fins() {
        if (MyAction) MyAction();
    }
    void OnCollectAll();

private:
    zx::Routine collectAllLater();
    zx::Routine closing();
    int filledChests() const;

    rewards::ButtonBindings bindings_;
};

}  // namespace game
