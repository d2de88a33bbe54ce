// Fades a UI image in, holds it and fades it out, then raises its callback.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/ui/selectable.h"

#include <vector>

namespace zx {
class Image;
}

namespace game {

class AlphaActor : public zx::Component {
public:
    zx::Ref<zx::Image> target;
    bool startAutomaticaly = true;
    zx::Color startColor{1, 1, 1, 0};
    zx::Color finishColor{1, 1, 1, 1};
    float startDelay = 0;                         ///< Seconds before the fade-in.
    float inTime = 1, stayTime = 1, outTime = 1;  ///< Seconds; a negative outTime never fades out.
    std::vector<zx::PersistentCall> callback;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onStart() override;

    /// Starts the fade (and sets the time scale to 1).
    void Run();

private:
    zx::Routine fade();
    void paint(const zx::Color& from, const zx::Color& to, float share);
};

}  // namespace game
