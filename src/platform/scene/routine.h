// Routines: C++20 coroutines that wait and resume across frames on the main loop.
//
//     Routine fall() {
//         co_await seconds(delay);      // game time; also realSeconds, nextFrame, endOfFrame,
//         body->setType(...);           // nextPhysicsStep, until(condition), another routine
//     }
//     start(fall());
//
// A routine belongs to the object of the component that started it and ends when that object is
// deactivated or destroyed; the stretch that is running then finishes first. Take parameters by
// value, and never capture in a coroutine lambda: the frame outlives the caller.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zx {

class Object;
class Component;
struct RoutineState;

/// The return type of a routine body.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// A handle to a started routine: ask whether it runs, stop it, or co_await it.
class RoutineRef {
public:
    RoutineRef() = default;
    explicit RoutineRef(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool running() const;
    /// Ends the routine at its current wait (or at the end of the running stretch). Routines it
    /// started go on.
    void stop();

    bool await_ready() const { return !running(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> state_;
};

enum class WaitKind {
    None,
    Frame,
    EndOfFrame,
    PhysicsStep,
    GameTime,
    RealTime,
    Condition,
    Routine
};

/// What the scheduler keeps of one routine.
struct RoutineState {
    Routine::Handle handle;
    Object* owner = nullptr;
    std::shared_ptr<bool> ownerAlive;
    const Component* component = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    long long scheduledFrame = 0;
    std::function<bool()> condition;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool cancelled = false;
    bool done = false;
};

/// Awaitable that parks the routine on the scheduler.
struct Wait {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

inline Wait nextFrame() {
    return {WaitKind::Frame, 0, {}};
}
inline Wait endOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
inline Wait nextPhysicsStep() {
    return {WaitKind::PhysicsStep, 0, {}};
}
/// Scaled game seconds; a zero or negative wait still takes a frame.
inline Wait seconds(double s) {
    return {WaitKind::GameTime, s, {}};
}
/// Unscaled seconds: they pass during a pause.
inline Wait realSeconds(double s) {
    return {WaitKind::RealTime, s, {}};
}
/// Checked once a frame, after the frame callbacks.
inline Wait until(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}

/// `co_await child()` inside a routine starts the child on the same owner and waits for it.
struct ChildRoutine {
    Routine routine;
    RoutineRef started;
    bool await_ready() const { return false; }
    /// Starts the child; false (no suspension) when it finished at once.
    bool await_suspend(Routine::Handle h);
    void await_resume() const {}
};
inline ChildRoutine operator co_await(Routine&& r) {
    return ChildRoutine{std::move(r), {}};
}

}  // namespace zx
