// Runs routines: starts them, parks them on their waits and resumes them at the right point.
#pragma once

#include "platform/scene/routine.h"

#include <memory>
#include <vector>

namespace zx {

class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    /// Starts a routine owned by `owner` (and `component`, which may be null); runs it to its first
    /// wait before returning.
    RoutineRef start(Routine routine, Object& owner, const Component* component);

    /// Parks a suspended routine.
    void park(RoutineState& state, const Wait& wait);
    /// Lets `waiter` resume when `target` is done.
    void waitFor(RoutineState& waiter, RoutineState& target);

    /// Ends every routine owned by the object (deactivation or destruction).
    void cancelOwnedBy(const Object& owner);
    /// Ends every routine started by the component.
    void cancelStartedBy(const Component& component);
    void stop(RoutineState& state);

    // The main loop's resume points.
    void afterPhysicsStep();
    void afterFrame();
    void atEndOfFrame();

    /// Routines alive now, for tests and the driver.
    int count() const;

private:
    void resume(const std::shared_ptr<RoutineState>& state);
    void finish(const std::shared_ptr<RoutineState>& state);
    void kill(RoutineState& state);
    void resumeList(std::vector<std::shared_ptr<RoutineState>>& list, WaitKind kind,
                    bool needNewFrame);
    void compact();

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> all_;
    std::vector<std::shared_ptr<RoutineState>> frame_, endOfFrame_, physics_, timed_;
};

}  // namespace zx
