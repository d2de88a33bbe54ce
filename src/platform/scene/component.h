// The base of every behaviour placed on a scene object, with its life-cycle callbacks.
#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zx {

class Object;
class Engine;
struct Contact;
struct PointerEvent;

/// The table of named message handlers of one component.
class Handlers {
public:
    using Fn = std::function<void(const std::any& arg)>;
    Handlers& operator()(std::string_view name, Fn fn) {
        entries_.emplace_back(std::string(name), std::move(fn));
        return *this;
    }
    Handlers& operator()(std::string_view name, std::function<void()> fn) {
        return (*this)(name, Fn([fn = std::move(fn)](const std::any&) { fn(); }));
    }
    const Fn* find(std::string_view name) const {
        for (auto& [n, fn] : entries_)
            if (n == name) return &fn;
        return nullptr;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : entries_) out.push_back(e.first);
        return out;
    }

private:
    std::vector<std::pair<std::string, Fn>> entries_;
};

/// A component lives on one object. Callbacks, in order: `awake` (created), `onEnable`, `onStart`
/// (before its first frame), then each frame `update`, each physics step `fixedUpdate`, after all
/// updates `lateUpdate`; `onDisable` when it or its object goes inactive (also at scene unload),
/// `onDestroy` at the end of the frame in which it was destroyed.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    /// Lists the fields that scenes set and copies carry.
    virtual void fields(Fields&) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics notifications, delivered after the step to the collider's object and its body's.
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionStay(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}

    // Pointer notifications of UI elements and colliders under a pointer. The defaults mark the
    // event as unheard, so that the UI passes it on to the element's parent.
    virtual void onPointerDown(const PointerEvent& e);
    virtual void onPointerUp(const PointerEvent& e);
    virtual void onPointerEnter(const PointerEvent& e);
    virtual void onPointerExit(const PointerEvent& e);
    virtual void onPointerClick(const PointerEvent& e);
    virtual void onBeginDrag(const PointerEvent& e);
    virtual void onDrag(const PointerEvent& e);
    virtual void onEndDrag(const PointerEvent& e);

    /// Lists the messages this component answers by name: buttons, clips and "send message up the
    /// hierarchy" reach components only through these.
    virtual void handlers(Handlers&) {}
    /// Runs the handler of that name, if this component has one; true when it did.
    bool handle(std::string_view message, const std::any& arg);
    /// Whether this component answers a message (for the content check).
    bool handles(std::string_view message);

    /// Called when the object's world transform was written (for listeners only, see
    /// Object::listenToTransform), its layer changed, or its place in the hierarchy changed.
    virtual void onTransformChanged() {}
    virtual void onLayerChanged() {}
    virtual void onHierarchyChanged() {}

    Object& object() const { return *owner_; }
    Engine& engine() const;
    /// The registered type name ("Sprite", "CrumblingLedge").
    std::string_view typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return active_; }

    /// Starts a routine owned by this component's object; it runs at once to its first wait.
    RoutineRef start(Routine routine);
    /// Stops every routine this component started.
    void stopAllRoutines();

    /// Destroys this component at the end of the frame.
    void destroy();

    /// Ref to this component with its concrete type.
    template <class T>
    Ref<T> refAs() {
        return Ref<T>(dynamic_cast<T*>(this));
    }

protected:
    /// Runs just before onEnable and just after onDisable, for platform base classes that list
    /// their instances with a system whatever their subclasses do in those callbacks.
    virtual void activeChanged(bool /*active*/) {}

private:
    friend class Object;
    friend class Engine;
    friend class Cloner;

    void refreshActive(bool objectActive);

    Handlers& handlerTable();

    Object* owner_ = nullptr;
    std::unique_ptr<Handlers> handlers_;
    bool enabled_ = true;
    bool active_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool inUpdateList_ = false;
};

}  // namespace zx
