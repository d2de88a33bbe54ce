// Swaps the race results for the garage opened over them, and back when the garage closes.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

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

    void fields(zx::Fields& f) override;
    /// The garage in front: the gate and the results go.
    void OpenShop();
    /// Back from the garage: the gate and the results return.
    void CloseShop();
};

}  // namespace game
