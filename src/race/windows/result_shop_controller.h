// Swaps the race results for the garage opened over them, and back when the garage closes. On a
// developer's keyboard, G pictures the results into a file and reads the picture back.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace zx {
struct SpriteFrame;
}

namespace game {

class GateWay;
class ResultView;

class ResultShopController : public zx::Component {
public:
    static constexpr const char* objectName = "ResultShopController";

    /// The object showing the race's last picture, when one was set.
    zx::Ref<zx::Object> imageObj;
    zx::Ref<zx::Object> labRoot;
    zx::Ref<ResultView> resultView;
    zx::Ref<GateWay> gateWay;
    /// The picture that G took, read back from its file; none before.
    const zx::SpriteFrame* sprite = nullptr;

    void fields(zx::Fields& f) override;
    void update() override;
    /// The garage in front: the gate and the results go.
    void OpenShop();
    /// Back from the garage: the gate and the results return.
    void CloseShop();
    /// Draws the screen into "SCREEN.png" in the data folder, and after five frames reads it back
    /// into the sprite, logging the seconds each stage took.
    zx::Routine SaveAndUse(int width, int height);
};

}  // namespace game
