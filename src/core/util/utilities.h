// Helpers for static callers: timed routines on a helper object (real-time waits while the game
// is paused, delayed actions) and the global level number.
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <vector>

namespace zx {
class Animation;
}

namespace game {

class Utilities : public zx::Component {
public:
    /// The helper on "_utilities" in the active scene, made on first use.
    static Utilities& instance();

    /// The global level number 1..36 of level 1..9 of pack 1..4.
    static int LevelNumberGlobal(int level, int pack) { return level + 9 * pack - 9; }

    /// A routine on the helper that ends once `time` seconds of real time have passed; callers
    /// co_await the handle. Real time passes while the game is paused.
    static zx::RoutineRef WaitForRealSeconds(float time);
    /// Runs the action after `time` seconds of game time.
    void RunAfterTime(float time, std::function<void()> action);

    /// Plays an animation player's clip forwards or backwards on real time, so that it runs
    /// during a pause, and runs `callBack` once when it ends. A missing player is skipped.
    static void RunActor(zx::Animation* animation, bool isForward,
                         std::function<void()> callBack = {});
    static void RunActor(const std::vector<zx::Animation*>& animations, bool isForward,
                         std::function<void()> callBack = {});

    void awake() override;
    void onDestroy() override;

private:
    static zx::Routine waitReal(double time);
    static zx::Routine afterTime(double time, std::function<void()> action);
    static inline Utilities* instance_ = nullptr;
};

}  // namespace game
