/*
 * Drives the game frame by frame and owns what a frame needs: clock, random generators, systems,
 * and the queues of components to start, call and destroy. Each frame runs starts, the physics
 * steps due, updates, drawing, destruction and scene loads in a fixed order, with callbacks
 * guarded so that one exception does not stop the rest. Those callbacks may add or remove
 * components and systems, so the loops work on snapshots, moved-out batches or a list whose
 * removed slots are nulled. Copying an object tree is done here too, in two passes.
 */
#include "platform/scene/engine.h"

#include "platform/device/log.h"
#include "platform/scene/registry.h"
#include "platform/scene/value.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <stdexcept>

namespace zx {
namespace {

Engine* gCurrent = nullptr;

/// Sets the seed of the cosmetic generator apart from that of play.
constexpr uint64_t kCosmeticSeedSalt = 0x9e3779b97f4a7c15ull;

class SystemClock : public Clock {
public:
    double now() const override {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }
    int utcOffset() const override {
        // Read afresh on each call, so the offset follows daylight saving; one hour east of UTC
        // gives 3600.
        std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return int(local.tm_gmtoff);
    }
};

/// Starts at a given moment and moves with the frames, so that runs repeat exactly.
class FrameClock : public Clock {
public:
    // Keeps a reference to the engine's Time, which is declared before the clock and so outlives
    // it.
    FrameClock(double start, const Time& time) : start_(start), time_(time) {}
    double now() const override { return start_ + time_.unscaledTime(); }
    int utcOffset() const override { return 0; }
    void move(double seconds) { start_ += seconds; }

private:
    double start_;
    const Time& time_;
};

}  // namespace

float Random::range(float min, float max) {
    // An empty or reversed range gives min without drawing, so the generator's sequence does not
    // advance.
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen_);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper bound, hence the minus one: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(gen_);
}

Engine::Engine(EngineOptions options)
    : options_(options),
      scheduler_(time_),
      random_(options.seed),
      cosmeticRandom_(options.seed ^ kCosmeticSeedSalt) {
    // Thrown before gCurrent is written, so the engine already running stays current.
    if (gCurrent) throw std::logic_error("only one engine can run at a time");
    gCurrent = this;
    if (options.fixedNow)
        clock_ = std::make_unique<FrameClock>(*options.fixedNow, time_);
    else
        clock_ = std::make_unique<SystemClock>();
}

Engine::~Engine() {
    // Scenes go while gCurrent is still set and the systems still exist, so onDisable and
    // onDestroy can use both.
    guarded(nullptr, [this] { scenes_.unloadAll(); });
    processDestroys();
    // Systems go in reverse order of creation: later ones may use earlier ones.
    while (!systems_.empty()) {
        // Taken off the list and out of the cache before it is destroyed, so a lookup made from
        // its destructor cannot return the dying system.
        std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
        systemCache_.clear();
        last.reset();
    }
    for (auto& fn : shutdown_) fn();
    gCurrent = nullptr;
}

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::exists() {
    return gCurrent != nullptr;
}

void Engine::moveClock(double seconds) {
    if (auto* c = dynamic_cast<FrameClock*>(clock_.get())) c->move(seconds);
}

size_t Engine::nextSystemSlot() {
    // Numbers are shared by all engines of the process, one per system type asked for; the cache
    // they index belongs to each engine.
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::addSystem(std::unique_ptr<System> system) {
    // Cached misses must go as well: system<T>() has just stored "not found" for T, which would
    // otherwise hide the new system.
    systemCache_.clear();
    systems_.push_back(std::move(system));
    // Stable, so systems of equal order keep the sequence in which they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void Engine::logException(const Object* where, const char* what) {
    if (where)
        log::error("{}: {}", where->path(), what);
    else
        log::error("{}", what);
}

void Engine::scheduleStart(Component& c) {
    starts_.emplace_back(&c);
}

void Engine::enlist(Component& c) {
    if (c.inUpdateList_) return;
    c.inUpdateList_ = true;
    listed_.push_back(&c);
}

void Engine::delist(Component& c) {
    if (!c.inUpdateList_) return;
    c.inUpdateList_ = false;
    auto it = std::find(listed_.rbegin(), listed_.rend(), &c);
    // Nulled, not erased, because forEachListed may be walking the list by index and erasing would
    // shift the entries it has yet to visit.
    if (it != listed_.rend()) *it = nullptr;
    listDirty_ = true;
}

void Engine::queueDestroy(Object& o) {
    destroyObjects_.emplace_back(&o);
}

void Engine::queueDestroy(Component& c) {
    // Takes effect at the next refreshActive, and copies skip the component from now on. Until
    // then an active component still gets its frame callbacks.
    c.destroyPending_ = true;
    Object::structureChanged();
    destroyComponents_.emplace_back(&c);
}

void Engine::runStarts() {
    // An onStart may create components that need starting too, so passes repeat until none are
    // left. After 100 passes the remainder waits for the next call.
    for (int pass = 0; pass < 100 && !starts_.empty(); ++pass) {
        auto batch = std::move(starts_);
        starts_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            // One not active now starts when it is next enabled.
            if (!c || c->started_ || !c->active_) continue;
            // Set before the call: a component switched off and on before its start is queued
            // twice, and the second entry is then skipped. An onStart that throws is not retried.
            c->started_ = true;
            guarded(c->owner_, [c] { c->onStart(); });
        }
    }
}

void Engine::forEachListed(void (Component::*callback)()) {
    // The count is fixed up front, so components enlisted by a callback wait for the next walk.
    // Indexing also survives the vector growing meanwhile.
    const size_t n = listed_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = listed_[i];
        if (!c || !c->active_ || !c->started_) continue;
        guarded(c->owner_, [c, callback] { (c->*callback)(); });
    }
    if (listDirty_) {
        std::erase(listed_, nullptr);
        listDirty_ = false;
    }
}

void Engine::forEachSystem(void (System::*phase)()) {
    // A system may create another one inside its phase: walk a snapshot.
    std::vector<System*> snapshot;
    for (auto& s : systems_) snapshot.push_back(s.get());
    for (System* s : snapshot) guarded(nullptr, [&] { (s->*phase)(); });
}

void Engine::frame() {
    // May be zero, in which case the frame has no physics step.
    const int steps = time_.beginFrame();
    forEachSystem(&System::beginFrame);
    runStarts();
    for (int i = 0; i < steps; ++i) {
        time_.beginFixedStep();
        forEachListed(&Component::fixedUpdate);
        std::vector<System*> snapshot;
        for (auto& s : systems_) snapshot.push_back(s.get());
        for (System* s : snapshot) guarded(nullptr, [&] { s->fixedStep(time_.fixedDeltaTime()); });
        scheduler_.afterPhysicsStep();
        time_.endFixedStep();
    }
    // Starts what was created during the steps. With three steps due, a component made in the
    // first gets no fixedUpdate in the other two, but has its onStart before this update.
    runStarts();
    forEachListed(&Component::update);
    scheduler_.afterFrame();
    forEachListed(&Component::lateUpdate);
    forEachSystem(&System::lateFrame);
    forEachSystem(&System::render);
    scheduler_.atEndOfFrame();
    processDestroys();
    guarded(nullptr, [this] { scenes_.processQueue(); });
    forEachSystem(&System::endFrame);
}

void Engine::run(double seconds) {
    // Rounds to the nearest whole frame: time worth 2.6 frames runs 3. A quit request lets the
    // current frame finish and stops the next.
    const long long frames = std::llround(seconds / Time::kFrame);
    for (long long i = 0; i < frames && !quit_; ++i) frame();
}

void Engine::processDestroys() {
    // Callbacks may queue further destruction, which the next pass picks up; whatever is left
    // after ten passes stays queued for the next call.
    for (int pass = 0; pass < 10 && (!destroyObjects_.empty() || !destroyComponents_.empty());
         ++pass) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            Object& owner = *c->owner_;
            // Gives an active component its onDisable before onDestroy, and takes it off the
            // update list.
            c->refreshActive(false);
            scheduler_.cancelStartedBy(*c);
            if (c->awoken_) guarded(&owner, [c] { c->onDestroy(); });
            auto& list = owner.components_;
            // Drops the owning pointer, which deletes the component; c must not be used after
            // this.
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (Object* o = ref.get()) o->destroyNow();
    }
}

// ---- deep copy ----

/// Copies an object tree with its components; references into the tree follow the copy.
class Cloner {
public:
    std::unique_ptr<Object> copy(const Object& original) {
        auto root = copyTree(original);
        // Fields are copied only once the whole tree exists, since a field may refer to an object
        // or component that comes later in it.
        for (auto& [src, dst] : components_) copyFields(*src, *dst);
        return root;
    }

private:
    std::unique_ptr<Object> copyTree(const Object& src) {
        auto dst = std::make_unique<Object>(src.name_);
        remap_[&src] = dst.get();
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        dst->activeSelf_ = src.activeSelf_;
        dst->localPosition_ = src.localPosition_;
        dst->localRotation_ = src.localRotation_;
        dst->localScale_ = src.localScale_;
        for (auto& c : src.components_) {
            if (c->destroyPending_) continue;
            const Component& original = *c;
            const std::string_view type = ComponentRegistry::instance().nameOf(typeid(original));
            auto made = ComponentRegistry::instance().create(type);
            if (!made) {
                log::error("{}: component {} cannot be copied (not registered)", src.path(),
                           demangle(typeid(original)));
                continue;
            }
            made->enabled_ = c->enabled_;
            made->owner_ = dst.get();
            remap_[c.get()] = made.get();
            components_.emplace_back(c.get(), made.get());
            dst->components_.push_back(std::move(made));
        }
        for (auto& child : src.children_) {
            if (child->destroyPending_) continue;
            auto copied = copyTree(*child);
            copied->parent_ = dst.get();
            dst->children_.push_back(std::move(copied));
        }
        return dst;
    }

    // Passes the values through the component's own fields() list, so members not listed there
    // keep what the new component was created with. A reference found in the remap table goes to
    // its copy; any other keeps its original target and is shared.
    void copyFields(Component& src, Component& dst) {
        ValueWriter writer;
        src.fields(writer);
        ValueReader reader(writer.result, [this](const RefValue& r, bool) -> Lifetime* {
            auto it = remap_.find(r.target);
            return it != remap_.end() ? it->second : r.target;
        });
        dst.fields(reader);
    }

    std::map<const Lifetime*, Lifetime*> remap_;
    std::vector<std::pair<Component*, Component*>> components_;
};

Object& Engine::instantiate(const Object& original, Object* parent) {
    Cloner cloner;
    std::unique_ptr<Object> copy = cloner.copy(original);
    Object& ref = *copy;
    // Only the root is renamed: "Coin" becomes "Coin(Clone)", and a copy of that copy gets the
    // suffix twice.
    ref.name_ += "(Clone)";
    // Listener counts are rebuilt as components register again.
    if (parent) {
        Object::structureChanged();
        copy->parent_ = parent;
        copy->setScene(parent->scene_);
        parent->children_.push_back(std::move(copy));
        // Activated last, when parent, scene and child list are set, so that callbacks find the
        // copy in its place. The reference stays valid because moving the unique_ptr does not move
        // the object.
        ref.refreshActive(parent->activeInHierarchy_);
    } else {
        // With no active scene the copy becomes a root of the persistent one.
        Scene* scene = scenes_.active() ? scenes_.active() : &scenes_.persistent();
        scene->adopt(std::move(copy));
    }
    return ref;
}

}  // namespace zx
