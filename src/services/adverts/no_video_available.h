// The small panel that says no video is ready; the back key closes only the panel.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/selectable.h"

namespace game {

class NoVideoAvailable : public zx::Component {
public:
    static constexpr const char* sceneName = "NoVideoPanel";

    zx::Ref<zx::Button> buttonCloseNoVideo;
    /// The panel is up: the back key and the windows behind it leave it to the panel.
    static inline bool IsActive = false;

    static void Show();
    static void Hide();

    void fields(zx::Fields& f) override { f("buttonCloseNoVideo", buttonCloseNoVideo); }
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void handlers(zx::Handlers& h) override;
    void ClosePanel();

private:
    zx::Button* bound_ = nullptr;
    int clickId_ = 0;
};

}  // namespace game
