// The steel gate that closes over a finished race; the results stand over it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>

namespace zx {
class Animation;
}

namespace game {

class GateWay : public zx::Component {
public:
    static constexpr const char* rootName = "GateWayRoot";

    zx::Ref<zx::Animation> anim;
    std::string SHOW = "gateway_show";
    std::string HIDE = "gateway_hide";

    void fields(zx::Fields& f) override;
    /// Closes the gate; `callback` runs when its clip has stopped.
    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);

private:
    zx::Routine run(std::string clip, std::function<void()> callback);
};

}  // namespace game
