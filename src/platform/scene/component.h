// The base of every behaviour placed on a scene object, with its life-cycle callbacks.
#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <any>
#include <string>
#include <string_view>

namespace zx {

class Object;
class Engine;
struct Contact;
struct PointerEvent;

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

    // Pointer notifications of UI elements and colliders under a pointer.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    /// A message sent by name up or down the hierarchy; returns true when it was handled.
    virtual bool onMessage(std::string_view /*name*/, const std::any& /*arg*/) { return false; }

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

private:
    friend class Object;
    friend class Engine;
    friend class Cloner;

    void refreshActive(bool objectActive);

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool inUpdateList_ = false;
};

}  // namespace zx
