// The timer icon of the running super bonus: one fill empties and the other fills over the
// bonus's seconds, after a flash in the bonus's colour.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

#include <string>
#include <vector>

namespace game {

class UIBoostTimer : public zx::Component {
public:
    struct TimerSettings {
        static constexpr std::string_view typeName = "TimerSettings";
        /// "Cloud", "Meteors", "Frozen" or "Slowdown".
        std::string Name;
        zx::Ref<zx::Object> obj;
        zx::Ref<zx::Image> ImgUP, ImgDOWN;
        zx::Color EffectColor;
        void fields(zx::Fields& f) {
            f("Name", Name)("obj", obj)("ImgUP", ImgUP)("ImgDOWN", ImgDOWN)("EffectColor",
                                                                            EffectColor);
        }
    };

    std::vector<TimerSettings> Icons;
    /// A one-frame flash in the bonus colour.
    zx::Ref<zx::Image> Shadows;
    bool init = false;
    /// Seconds left and in all.
    float t = 0.0f, time = 0.0f;
    int number = 0;
    zx::Color effectstart;

    void fields(zx::Fields& f) override;
    /// Runs the icon of that name (the first icon for an unknown name) for `_time` seconds.
    void StartTimer(float _time, const std::string& name);
    /// The icon goes at the next frame.
    void Stop() { t = 0.0f; }

private:
    zx::Routine timer();
    zx::Routine fillUp();
    zx::Routine fillDown();
};

}  // namespace game
