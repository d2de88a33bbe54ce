// A second frame-rate read-out, kept across scene loads: frames per real second and their average
// on a button that starts the count again.
#pragma once

#include "platform/scene/component.h"

namespace game {

class FPSMetter : public zx::Component {
public:
    static constexpr const char* objectName = "_fps metter instance";
    /// Game seconds between two updates of the numbers.
    static constexpr double kPeriod = 0.5;

    int FramesPerSec = 0;
    int FramesPerLev = 0;

    static FPSMetter& instance();
    void Show(bool active);
    /// Starts the count again with both numbers at 0.
    void FPS();
    void Destroy();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    zx::Routine measuring();
    void draw();
    static inline FPSMetter* instance_ = nullptr;
    int pass_ = 0;
    int updates_ = 0;
    long long total_ = 0;
};

}  // namespace game
