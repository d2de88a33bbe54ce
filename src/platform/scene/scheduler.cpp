/*
 * Runs coroutines in stretches, from one wait to the next. Starting one takes over its frame and
 * runs the body to its first suspension, where the awaitable files it in a list for its kind of
 * wait or with the routine it waits for. The passes after a physics step, after the frame
 * callbacks and at the end of the frame go through those lists and resume what is due. A routine
 * that ends or is stopped loses its frame at once, while its state stays in all_, marked done,
 * until compact removes it.
 */
#include "platform/scene/scheduler.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace zx {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineRef::running() const {
    auto s = state_.lock();
    return s && !s->done;
}

void RoutineRef::stop() {
    if (auto s = state_.lock(); s && !s->done) Engine::current().routines().stop(*s);
}

void RoutineRef::await_suspend(Routine::Handle h) const {
    // await_ready has just found the target running, so the lock yields a state; ChildRoutine
    // makes the same check before it calls this.
    auto target = state_.lock();
    Engine::current().routines().waitFor(*h.promise().state, *target);
}

void Wait::await_suspend(Routine::Handle h) const {
    Engine::current().routines().park(*h.promise().state, *this);
}

bool ChildRoutine::await_suspend(Routine::Handle h) {
    RoutineState& parent = *h.promise().state;
    Scheduler& s = Engine::current().routines();
    started = s.start(std::move(routine), *parent.owner, parent.component);
    // The child has already run up to its first wait. One that never waited has ended by now, and
    // the parent goes on without suspending.
    if (!started.running()) return false;
    started.await_suspend(h);
    return true;
}

Scheduler::~Scheduler() {
    for (auto& s : all_)
        if (s->handle) s->handle.destroy();
}

RoutineRef Scheduler::start(Routine routine, Object& owner, const Component* component) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.release();
    // Must be set before the first resume, because the awaitables find the routine's state through
    // its promise.
    state->handle.promise().state = state.get();
    state->owner = &owner;
    // Points at the alive flag but shares ownership of the whole token, so the flag can still be
    // read once the owner is gone.
    state->ownerAlive = std::shared_ptr<bool>(owner.lifeToken(), &owner.lifeToken()->alive);
    state->component = component;
    // Listed before it runs, because park and waitFor look the state up in all_.
    all_.push_back(state);
    RoutineRef ref(state);
    if (!owner.activeInHierarchy()) {
        // As with a routine started on an inactive object: it never runs.
        log::warn("routine not started: {} is inactive", owner.path());
        kill(*state);
        return ref;
    }
    resume(state);
    return ref;
}

void Scheduler::park(RoutineState& state, const Wait& wait) {
    state.wait = wait.kind;
    state.scheduledFrame = time_.frameCount();
    state.condition = wait.condition;
    auto shared =
        std::find_if(all_.begin(), all_.end(), [&](const auto& p) { return p.get() == &state; });
    switch (wait.kind) {
        case WaitKind::Frame:
            frame_.push_back(*shared);
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(*shared);
            break;
        case WaitKind::PhysicsStep:
            physics_.push_back(*shared);
            break;
        case WaitKind::GameTime:
            // With seconds(0.5) at game time 10, wakeAt is 10.5.
            state.wakeAt = time_.time() + wait.amount;
            timed_.push_back(*shared);
            break;
        case WaitKind::RealTime:
            state.wakeAt = time_.unscaledTime() + wait.amount;
            timed_.push_back(*shared);
            break;
        case WaitKind::Condition:
            // Conditions share the frame list; resumeList tells them apart by the wait kind.
            frame_.push_back(*shared);
            break;
        default:
            break;
    }
}

void Scheduler::waitFor(RoutineState& waiter, RoutineState& target) {
    waiter.wait = WaitKind::Routine;
    auto shared =
        std::find_if(all_.begin(), all_.end(), [&](const auto& p) { return p.get() == &waiter; });
    target.waiters.push_back(*shared);
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || !state->handle) return;
    state->wait = WaitKind::None;
    state->running = true;
    Engine::current().guarded(*state->ownerAlive ? state->owner : nullptr,
                              [&] { state->handle.resume(); });
    state->running = false;
    auto& promise = state->handle.promise();
    // The exception is stored in the promise, which lives in the frame, so it is taken out and
    // rethrown under guarded before finish destroys that frame.
    if (promise.error) {
        auto error = std::exchange(promise.error, nullptr);
        Engine::current().guarded(*state->ownerAlive ? state->owner : nullptr,
                                  [&] { std::rethrow_exception(error); });
        finish(state);
        return;
    }
    // A stop requested during the stretch takes effect here, once the body has suspended.
    if (state->handle.done() || state->cancelled) finish(state);
}

void Scheduler::finish(const std::shared_ptr<RoutineState>& state) {
    kill(*state);
    // The state must not be used after this line: stop passes a reference into all_, and a resumed
    // waiter may start routines that reallocate it. Waiters also go on when the routine was
    // stopped rather than completed.
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters)
        if (auto waiter = w.lock(); waiter && !waiter->done && waiter->wait == WaitKind::Routine)
            resume(waiter);
}

void Scheduler::kill(RoutineState& state) {
    // Marked done before the frame goes, so that a destructor in the frame that calls stop on this
    // routine returns at once.
    state.done = true;
    state.wait = WaitKind::None;
    state.condition = nullptr;
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
}

void Scheduler::stop(RoutineState& state) {
    if (state.done) return;
    // A frame cannot be destroyed while it executes, so the request is only noted and resume
    // finishes the routine afterwards.
    if (state.running) {
        state.cancelled = true;
        return;
    }
    auto shared =
        std::find_if(all_.begin(), all_.end(), [&](const auto& p) { return p.get() == &state; });
    if (shared != all_.end()) finish(*shared);
}

void Scheduler::cancelOwnedBy(const Object& owner) {
    // Walks by index because stopping may resume waiters that append to all_. A parent stands
    // before a child it started with co_await, so it is already done when the child ends and is
    // not resumed.
    for (size_t i = 0; i < all_.size(); ++i)
        if (all_[i]->owner == &owner && !all_[i]->done) stop(*all_[i]);
}

void Scheduler::cancelStartedBy(const Component& component) {
    for (size_t i = 0; i < all_.size(); ++i)
        if (all_[i]->component == &component && !all_[i]->done) stop(*all_[i]);
}

void Scheduler::resumeList(std::vector<std::shared_ptr<RoutineState>>& list, WaitKind kind,
                           bool needNewFrame) {
    // Routines parked during this pass wait for the next one.
    auto batch = std::move(list);
    list.clear();
    for (auto& s : batch) {
        if (s->done) continue;
        if (s->wait != kind && !(kind == WaitKind::Frame && s->wait == WaitKind::Condition)) {
            continue;
        }
        // A routine parked in frame 7 is put back by a pass in frame 7 and can resume in frame 8.
        if (needNewFrame && s->scheduledFrame >= time_.frameCount()) {
            list.push_back(s);
            continue;
        }
        if (s->wait == WaitKind::Condition) {
            // Stays false when the condition does not get to return a value, so the routine is
            // asked again in the next pass.
            bool ready = false;
            Engine::current().guarded(s->owner, [&] { ready = s->condition(); });
            if (!ready) {
                list.push_back(s);
                continue;
            }
        }
        resume(s);
    }
}

void Scheduler::afterPhysicsStep() {
    // The frame number is not checked, so a wait begun earlier in the same frame can end here.
    resumeList(physics_, WaitKind::PhysicsStep, false);
}

void Scheduler::afterFrame() {
    resumeList(frame_, WaitKind::Frame, true);
    auto batch = std::move(timed_);
    timed_.clear();
    for (auto& s : batch) {
        if (s->done) continue;
        const double now = s->wait == WaitKind::RealTime ? time_.unscaledTime() : time_.time();
        // The frame check makes seconds(0) wait for the next frame. The small margin absorbs
        // rounding: a clock at 10.4999999999 already wakes a routine due at 10.5.
        if (s->scheduledFrame >= time_.frameCount() || now + 1e-9 < s->wakeAt) {
            timed_.push_back(s);
            continue;
        }
        resume(s);
    }
    // Done states are erased only after both passes, so entries of all_ do not shift under a walk
    // by index that a resumed routine sets off.
    compact();
}

void Scheduler::atEndOfFrame() {
    resumeList(endOfFrame_, WaitKind::EndOfFrame, false);
}

void Scheduler::compact() {
    std::erase_if(all_, [](const auto& s) { return s->done; });
}

int Scheduler::count() const {
    // Ended routines can linger in the list until the next compact, so they are left out.
    return int(std::count_if(all_.begin(), all_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace zx
