/*
 * Folds a component's enabled flag, its object's activity and pending destruction into one active
 * state, and runs the callbacks when that state flips. Both setEnabled and the engine's
 * destruction pass go through refreshActive, which enlists the component before it is enabled and
 * delists it before it is disabled. Routines and destruction are handed to the running engine,
 * while messages are looked up by name in a table built on first use.
 */
#include "platform/scene/component.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <cxxabi.h>

namespace zx {

std::string demangle(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer, so it is freed below; on failure the mangled name is
    // returned instead.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

Component::~Component() {
    markDead();
    // The engine lists raw pointers, so the entry must go before the memory does. A component that
    // outlives the engine skips this, as current() would throw inside a destructor.
    if (inUpdateList_ && Engine::exists()) Engine::current().delist(*this);
    if (owner_) owner_->stopListeningToTransform(*this);
}

Engine& Component::engine() const {
    return Engine::current();
}

std::string_view Component::typeName() const {
    return ComponentRegistry::instance().nameOf(typeid(*this));
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && awoken_) refreshActive(owner_->activeInHierarchy());
}

void Component::refreshActive(bool objectActive) {
    const bool now = objectActive && enabled_ && !destroyPending_;
    if (now == active_) return;
    // Set before the callbacks run, so that an onEnable that disables its own component re-enters
    // here, sees a change and takes the other branch at once.
    active_ = now;
    Engine& e = engine();
    if (now) {
        e.enlist(*this);
        if (!started_) e.scheduleStart(*this);
        e.guarded(owner_, [this] { activeChanged(true); });
        e.guarded(owner_, [this] { onEnable(); });
    } else {
        e.delist(*this);
        e.guarded(owner_, [this] { onDisable(); });
        e.guarded(owner_, [this] { activeChanged(false); });
    }
}

RoutineRef Component::start(Routine routine) {
    return engine().routines().start(std::move(routine), *owner_, this);
}

void Component::stopAllRoutines() {
    engine().routines().cancelStartedBy(*this);
}

Handlers& Component::handlerTable() {
    if (!handlers_) {
        handlers_ = std::make_unique<Handlers>();
        handlers(*handlers_);
    }
    return *handlers_;
}

bool Component::handle(std::string_view message, const std::any& arg) {
    const Handlers::Fn* fn = handlerTable().find(message);
    if (!fn) return false;
    (*fn)(arg);
    return true;
}

bool Component::handles(std::string_view message) {
    return handlerTable().find(message);
}

void Component::destroy() {
    if (destroyPending_) return;
    engine().queueDestroy(*this);
}

void Component::onPointerDown(const PointerEvent& e) {
    e.unheard = true;
}
void Component::onPointerUp(const PointerEvent& e) {
    e.unheard = true;
}
void Component::onPointerEnter(const PointerEvent& e) {
    e.unheard = true;
}
void Component::onPointerExit(const PointerEvent& e) {
    e.unheard = true;
}
void Component::onPointerClick(const PointerEvent& e) {
    e.unheard = true;
}
void Component::onBeginDrag(const PointerEvent& e) {
    e.unheard = true;
}
void Component::onDrag(const PointerEvent& e) {
    e.unheard = true;
}
void Component::onEndDrag(const PointerEvent& e) {
    e.unheard = true;
}

}  // namespace zx
