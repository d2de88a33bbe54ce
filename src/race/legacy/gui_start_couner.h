// The older start countdown: the level's caption once, then 3, 2, 1 and "GO!", each with the
// clip "timer_3_2_1", before the race's start action runs.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>

namespace zx {
class Animation;
class Text;
}  // namespace zx

namespace game {

class GUIStartCouner : public zx::Component {
public:
    static constexpr const char* kClip = "timer_3_2_1";

    zx::Ref<zx::Text> Label;
    zx::Ref<zx::Animation> anim;
    /// The level whose caption was last shown.
    int currentlevel = -1;

    void fields(zx::Fields& f) override { f("Label", Label)("anim", anim); }

    void StartCounting(int level, int from, std::function<void()> callback);
    bool counting() const { return counting_.running(); }

private:
    zx::Routine count(int level, int from, std::function<void()> callback);
    zx::Wait step(const std::string& text);
    zx::RoutineRef counting_;
};

}  // namespace game
