// The older comic player: five panels come in one after another on a real-time timer; once the
// last one is in, a tap on it (or the back key) leaves for the level map and the comic counts as
// seen.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Object;
}

namespace game {

class ComicsController : public zx::Component {
public:
    /// Real seconds before the first panel, and after each panel before the next one.
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kPanelDelays[] = {2.0f, 2.0f, 2.0f, 1.0f};

    /// The five panels, each with its clip player; the last holds the button that leaves.
    std::vector<zx::Ref<zx::Object>> contentList;
    bool isShownToEnd = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onStart() override;
    void update() override;

    void OnBtnClick();

private:
    zx::Routine showPanels();
    void runPanel(size_t index);
};

}  // namespace game
