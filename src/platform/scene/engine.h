// The engine: one main loop that runs scenes, components, routines and the engine's systems.
#pragma once

#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

namespace zx {

/// A service driven by the main loop (physics, rendering, UI input, sound, the settings store).
/// Systems are created on first use through Engine::system<T>() and live as long as the engine.
class System {
public:
    virtual ~System() = default;
    /// Lower runs first in every phase.
    virtual int order() const { return 0; }
    /// Start of a frame, before physics: input is read and dispatched here.
    virtual void beginFrame() {}
    /// One physics step, after every component's fixedUpdate.
    virtual void fixedStep(float /*dt*/) {}
    /// After update and lateUpdate of every component.
    virtual void lateFrame() {}
    /// Drawing.
    virtual void render() {}
    /// After end-of-frame routines and destruction (commits, clean-up).
    virtual void endFrame() {}
};

/// A random generator: one seed gives one run.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    /// Uniform in [min, max).
    float range(float min, float max);
    /// Uniform in [min, max) for ints.
    int range(int min, int max);
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

/// The wall clock, injected so that the driver and tests can move it.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since 1970 in UTC.
    virtual double now() const = 0;
    /// Offset of local time from UTC, seconds.
    virtual int utcOffset() const = 0;
};

struct EngineOptions {
    uint64_t seed = 1;
    /// A fixed clock: starts at `fixedNow` and moves with the frames (the driver). Unset: system
    /// clock.
    std::optional<double> fixedNow;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;

    /// The engine of this thread; there is one at a time.
    static Engine& current();
    static bool exists();

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& routines() { return scheduler_; }
    /// The generator of play: physics, enemies, pickups, bonuses, whatever changes how a race or
    /// a reward comes out.
    Random& random() { return random_; }
    /// The generator of what is only seen or heard: particles, shakes, debris flights, decor,
    /// words and sound picks. Seeded with the same seed but drawn apart, so that drawing a frame
    /// or not, taking a picture or retuning an effect never changes how the game plays.
    Random& cosmeticRandom() { return cosmeticRandom_; }
    Clock& clock() { return *clock_; }
    void setClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    /// Moves a fixed clock (driver `clock SECONDS`); no effect on the system clock.
    void moveClock(double seconds);

    template <class T>
    T& system() {
        if (T* found = findSystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        addSystem(std::move(owned));
        return ref;
    }
    /// The system that is a T, or nullptr. Systems are looked up on every frame, so each answer is
    /// kept until the list of systems changes.
    template <class T>
    T* findSystem() const {
        const size_t slot = systemSlot<T>();
        if (slot < systemCache_.size() && systemCache_[slot].known)
            return static_cast<T*>(systemCache_[slot].system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (slot >= systemCache_.size()) systemCache_.resize(slot + 1);
        systemCache_[slot] = {found, true};
        return found;
    }
    void addSystem(std::unique_ptr<System> system);

    /// Runs one frame: physics steps due, updates, late updates, drawing, end-of-frame routines,
    /// destruction, then the queued scene loads.
    void frame();
    /// Runs frames for that many seconds of unscaled time.
    void run(double seconds);
    /// Set by a quit request (window close, signal, the game's own quit).
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    /// Deep copy of a live object and its tree; inner references point into the copy. The copy
    /// goes under `parent` (or is a root of the active scene) and is activated as the original.
    Object& instantiate(const Object& original, Object* parent = nullptr);

    /// Runs fn, logging an exception with the object's path instead of letting it out.
    template <class Fn>
    void guarded(const Object* where, Fn&& fn);

    /// Components waiting for their first frame, and those with frame callbacks.
    void scheduleStart(Component& c);
    void enlist(Component& c);
    void delist(Component& c);
    void queueDestroy(Object& o);
    void queueDestroy(Component& c);

    /// Functions run once when this engine goes, so that statics of the game start afresh.
    void atShutdown(std::function<void()> fn) { shutdown_.push_back(std::move(fn)); }

private:
    void runStarts();
    void forEachListed(void (Component::*callback)());
    void forEachSystem(void (System::*phase)());
    void processDestroys();
    void logException(const Object* where, const char* what);

    EngineOptions options_;
    Time time_;
    Scheduler scheduler_;
    SceneManager scenes_;
    Random random_;
    Random cosmeticRandom_;
    std::unique_ptr<Clock> clock_;
    std::vector<std::unique_ptr<System>> systems_;
    struct CachedSystem {
        void* system = nullptr;  ///< The T* found, as void* so that any base layout casts back.
        bool known = false;
    };
    mutable std::vector<CachedSystem> systemCache_;  ///< By systemSlot<T>().
    static size_t nextSystemSlot();
    template <class T>
    static size_t systemSlot() {
        static const size_t slot = nextSystemSlot();
        return slot;
    }
    std::vector<Ref<Component>> starts_;
    std::vector<Component*> listed_;
    bool listDirty_ = false;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::function<void()>> shutdown_;
    bool quit_ = false;
};

inline Engine& engine() {
    return Engine::current();
}

template <class Fn>
void Engine::guarded(const Object* where, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logException(where, e.what());
    } catch (...) {
        logException(where, "unknown exception");
    }
}

}  // namespace zx
