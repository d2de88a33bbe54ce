// A scene object: a named node with a transform, a tag, a layer, children and components.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zx {

class Scene;
class Engine;

/// Number of physics and culling layers.
constexpr int kLayerCount = 32;

class Object : public Lifetime {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    // ---- identity ----
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer);
    /// Path from the scene root: "Race/HUD/PauseButton".
    std::string path() const;

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs `awake` and `onEnable` of the components at once; deactivation runs
    /// `onDisable` and ends the routines of this object and of every child that goes inactive.
    void setActive(bool active);

    // ---- hierarchy ----
    Object* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    int childCount() const { return int(children_.size()); }
    Object& child(int index) const { return *children_.at(size_t(index)); }
    /// Moves this object under `parent` (nullptr: a root of its scene), at the end of the children
    /// unless an index is given. keepWorld keeps where it stands in the world.
    void setParent(Object* parent, bool keepWorld = true, int index = -1);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Creates an empty child.
    Object& addChild(std::string name);
    /// A descendant by relative path ("Body/Wheel"), active or not; nullptr when missing.
    Object* findChild(std::string_view path) const;
    /// First descendant of that name, depth first in child order.
    Object* findDescendant(std::string_view name, bool includeInactive = true) const;
    bool isChildOf(const Object& ancestor) const;
    /// Calls fn on this object and every descendant, depth first in child order.
    template <class Fn>
    void forEachInTree(Fn&& fn);

    // ---- transform (angles in degrees) ----
    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void setLocalPosition(Vec2 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec2 s);
    void setLocal(Vec2 position, float degrees, Vec2 scale);
    Vec2 position() const { return world().t; }
    float rotation() const;
    /// Scale along the object's own axes in the world, signed for mirroring.
    Vec2 lossyScale() const;
    void setPosition(Vec2 p);
    void setRotation(float degrees);
    /// Moves in the world without telling transform listeners (used by physics when it writes
    /// back the bodies it moved).
    void setWorldQuietly(Vec2 position, float degrees);
    const Affine& world() const;
    Vec2 toWorld(Vec2 local) const { return world().apply(local); }
    Vec2 toLocal(Vec2 worldPoint) const { return world().inverse().apply(worldPoint); }
    Vec2 right() const;
    Vec2 up() const;
    /// Components that override onTransformChanged register here to hear of world moves of this
    /// object or an ancestor.
    void listenToTransform(Component& c);
    void stopListeningToTransform(Component& c);

    // ---- components ----
    template <class T>
    T& add() {
        auto c = std::make_unique<T>();
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// Adds a component by its registered type name; nullptr when the name is unknown.
    Component* add(std::string_view typeName);
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    T& getOrAdd() {
        if (T* t = get<T>()) return *t;
        return add<T>();
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    /// First T on this object or a descendant, depth first.
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    /// First T on this object or an ancestor.
    template <class T>
    T* getInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    int componentCount() const { return int(components_.size()); }
    Component& component(int index) const { return *components_.at(size_t(index)); }

    // ---- messages ----
    /// Runs the handlers of that name on this object's components; true when one handled it.
    bool sendMessage(std::string_view name, const std::any& arg = {});
    /// The same on this object and then each ancestor.
    bool sendMessageUpwards(std::string_view name, const std::any& arg = {});
    /// The same on this object and every active descendant.
    bool broadcastMessage(std::string_view name, const std::any& arg = {});

    // ---- destruction ----
    /// Destroys this object and its children at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

    /// Moves on whenever any object gains or loses a parent, a child or a component, so that what
    /// is worked out from the shape of the tree can be kept while it stays the same.
    static uint64_t structureVersion() { return structureVersion_; }

    Engine& engine() const;

private:
    static void structureChanged() { ++structureVersion_; }
    static inline uint64_t structureVersion_ = 0;

    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Cloner;

    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);
    /// Gives this object and every descendant that follows it the state `now`, telling no one.
    void markActive(bool now);
    /// Tells this object's components and then its children's what state they are in now.
    void notifyActive();
    void invalidateWorld();
    void notifyTransform();
    void notifyHierarchy();
    void setScene(Scene* scene);
    std::unique_ptr<Object> detach();
    void destroyNow();
    void adjustListenerCount(int delta);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;

    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 localPosition_{0.0f};
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f};
    mutable Affine world_;
    mutable bool worldDirty_ = true;
    std::vector<Component*> transformListeners_;
    int subtreeListeners_ = 0;
};

template <class Fn>
void Object::forEachInTree(Fn&& fn) {
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(fn);
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = get<T>()) return t;
    for (auto& c : children_)
        if (T* t = c->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getAll<T>()) out.push_back(t);
    for (auto& c : children_)
        for (T* t : c->getAllInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace zx
