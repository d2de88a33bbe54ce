/*
 * Keeps a tree of named nodes, each owning its children and components, and carries changes of
 * state down to those components. Edits to a local transform mark cached world matrices stale, and
 * the next read rebuilds them through the parents. Activity is first written across a subtree and
 * then announced; adding, moving and destroying objects go through that same step. Callbacks run
 * through the engine's guarded call and may change the tree, so loops that run them over
 * components go by index.
 */
#include "platform/scene/object.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <stdexcept>

namespace zx {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    markDead();
    // Children and components go with their parent; their handles read as none from here on.
    components_.clear();
    children_.clear();
}

Engine& Object::engine() const {
    return Engine::current();
}

std::string Object::path() const {
    std::string p = name_;
    for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

// Changes this object alone; children keep their own layer. Components hear of it after the new
// value is stored.
void Object::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
    if (layer == layer_) return;
    layer_ = layer;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        engine().guarded(this, [c] { c->onLayerChanged(); });
    }
}

// ---- activity ----

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to follow, so its scene's loaded flag stands in: roots of a scene that
    // is not loaded stay inactive whatever activeSelf_ says.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->loaded_);
    refreshActive(parentActive);
}

void Object::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyPending_;
    if (now == activeInHierarchy_) return;
    // The whole tree takes its new state before any component hears of it: a component switched
    // on finds the children that come on with it, and one switched off no longer finds them.
    markActive(now);
    notifyActive();
}

// Descends only into children whose state really changes. A child with activeSelf_ off is already
// inactive when its parent comes on, so its whole subtree is passed over.
void Object::markActive(bool now) {
    activeInHierarchy_ = now;
    if (!now) engine().routines().cancelOwnedBy(*this);
    for (auto& child : children_) {
        const bool follows = now && child->activeSelf_ && !child->destroyPending_;
        if (follows != child->activeInHierarchy_) child->markActive(follows);
    }
}

// Wakes each component once, before its first refresh, then hands it the object's state. If a
// callback switches the object, the nested refreshActive has already told the components the newer
// state, so this outer pass stops rather than repeat a stale one.
void Object::notifyActive() {
    const bool now = activeInHierarchy_;
    Engine& e = engine();
    // Components added by a callback are handled by their own attach.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now && !c->awoken_) {
            // Set before the call, so that a nested activation from inside awake does not run
            // awake a second time.
            c->awoken_ = true;
            e.guarded(this, [c] { c->awake(); });
        }
        if (activeInHierarchy_ != now) return;  // a callback switched this object again
        c->refreshActive(activeInHierarchy_);
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        // A child that a callback switched the other way has already told its own components.
        if (children_[i]->activeInHierarchy_ == now) children_[i]->notifyActive();
    }
}

// ---- hierarchy ----

void Object::setScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setScene(scene);
}

// Hands ownership to the caller, which must store the object again or let the tree die. The object
// keeps its scene_ pointer and its own listener count.
std::unique_ptr<Object> Object::detach() {
    structureChanged();
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& p) { return p.get() == this; });
        std::unique_ptr<Object> self = std::move(*it);
        siblings.erase(it);
        // The old ancestors lose this subtree's listeners while parent_ still leads to them;
        // setParent adds the same number to the new chain.
        parent_->adjustListenerCount(-subtreeListeners_);
        parent_ = nullptr;
        return self;
    }
    if (scene_) return scene_->release(*this);
    throw std::logic_error("object " + name_ + " has no owner");
}

void Object::setParent(Object* parent, bool keepWorld, int index) {
    if (parent == this || (parent && parent->isChildOf(*this)))
        throw std::logic_error("cannot put " + path() + " under itself");
    if (parent == parent_ && index < 0) return;
    // The world pose is read before detaching, because afterwards world() would be worked out
    // against a different parent.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    Scene* targetScene = parent ? parent->scene_ : (scene_ ? scene_ : engine().scenes().active());
    std::unique_ptr<Object> self = detach();
    if (parent) {
        auto& siblings = parent->children_;
        // The index counts siblings without this object, which has already left the list: in A, B,
        // C, moving A to index 2 of the same parent gives B, C, A.
        const size_t at = index < 0 ? siblings.size() : std::min(size_t(index), siblings.size());
        siblings.insert(siblings.begin() + long(at), std::move(self));
        parent_ = parent;
        parent->adjustListenerCount(subtreeListeners_);
        setScene(parent->scene_);
    } else {
        if (!targetScene) throw std::logic_error("no scene for root object " + name_);
        targetScene->adopt(std::move(self), index);
    }
    if (keepWorld) {
        const Affine parentWorld = parent_ ? parent_->world() : Affine{};
        const Affine inv = parentWorld.inverse();
        localPosition_ = inv.apply(worldPos);
        const bool parentMirrored = glm::determinant(parentWorld.m) < 0;
        const float parentRot = parent_ ? parent_->rotation() : 0.0f;
        // A mirrored parent turns its children the opposite way, so the difference changes sign.
        // With the parent at 30 and a world angle of 50, the local angle is 20 normally and -20
        // when mirrored.
        localRotation_ = parentMirrored ? parentRot - worldRot : worldRot - parentRot;
        const Vec2 ps = parent_ ? parent_->lossyScale() : Vec2(1.0f);
        // World scale 3 under a parent scale of 2 becomes 1.5. An axis where the parent's scale is
        // 0 cannot be divided, so it takes the world value as it is.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    }
    // Needed without keepWorld too: the local values stay, but the new parent gives them another
    // world transform. Activity is settled last, so components hear of the move before they are
    // switched on or off.
    invalidateWorld();
    notifyTransform();
    notifyHierarchy();
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->loaded_);
    refreshActive(parentActive);
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

// The index is clamped and names the final place: in A, B, C, D, moving A to 2 erases it first and
// inserts it after C, giving B, C, A, D.
void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (from == index) return;
    auto self = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

Object& Object::addChild(std::string name) {
    auto child = std::make_unique<Object>(std::move(name));
    // Taken before ownership moves into children_; the object itself stays put on the heap, so the
    // reference outlives the move.
    Object& ref = *child;
    structureChanged();
    child->parent_ = this;
    child->setScene(scene_);
    children_.push_back(std::move(child));
    ref.refreshActive(activeInHierarchy_);
    return ref;
}

// Takes one path part per level and commits to the first child of that name, without trying later
// namesakes. "Body/Wheel" looks for "Body", then for "Wheel" below it; an empty path gives this
// object.
Object* Object::findChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part && !c->destroyPending_) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::findDescendant(std::string_view name, bool includeInactive) const {
    for (auto& c : children_) {
        // Skipping a child skips everything below it as well.
        if (c->destroyPending_ || (!includeInactive && !c->activeInHierarchy_)) continue;
        if (c->name_ == name) return c.get();
        if (Object* found = c->findDescendant(name, includeInactive)) return found;
    }
    return nullptr;
}

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// ---- transform ----

const Affine& Object::world() const {
    // Asking the parent for its matrix refreshes any stale ancestors first, so one read cleans the
    // whole chain above this object.
    if (worldDirty_) {
        const Affine local = Affine::trs(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->world() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

float Object::rotation() const {
    // The image of the y axis carries the rotation; a mirror shows as a negative x scale.
    const glm::vec2 yAxis = world().m[1];
    return std::atan2(-yAxis.x, yAxis.y) * kRadToDeg;
}

// The sign of the determinant always goes to x, to agree with rotation(). An unrotated scale of
// (2, -3) therefore reads as (-2, 3) with a half turn.
Vec2 Object::lossyScale() const {
    const glm::mat2& m = world().m;
    const float sign = glm::determinant(m) < 0 ? -1.0f : 1.0f;
    return {sign * glm::length(m[0]), glm::length(m[1])};
}

Vec2 Object::right() const {
    return glm::normalize(world().m[0]);
}
Vec2 Object::up() const {
    return glm::normalize(world().m[1]);
}

void Object::invalidateWorld() {
    // A stale object has only stale descendants, since a child cannot refresh without refreshing
    // its parents. Stopping here is therefore enough, and repeated moves between reads cost
    // little.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->invalidateWorld();
}

void Object::notifyTransform() {
    // The count covers this object and everything below it, so branches where no one listens are
    // not walked.
    if (subtreeListeners_ == 0) return;
    for (size_t i = 0; i < transformListeners_.size(); ++i) {
        Component* c = transformListeners_[i];
        engine().guarded(this, [c] { c->onTransformChanged(); });
    }
    for (auto& c : children_) c->notifyTransform();
}

void Object::notifyHierarchy() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        engine().guarded(this, [c] { c->onHierarchyChanged(); });
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->notifyHierarchy();
}

void Object::adjustListenerCount(int delta) {
    for (Object* o = this; o; o = o->parent_) o->subtreeListeners_ += delta;
}

void Object::listenToTransform(Component& c) {
    // A second registration would call the component twice and raise every ancestor's count with
    // it.
    if (std::find(transformListeners_.begin(), transformListeners_.end(), &c) !=
        transformListeners_.end())
        return;
    transformListeners_.push_back(&c);
    adjustListenerCount(1);
}

void Object::stopListeningToTransform(Component& c) {
    auto it = std::find(transformListeners_.begin(), transformListeners_.end(), &c);
    if (it == transformListeners_.end()) return;
    transformListeners_.erase(it);
    adjustListenerCount(-1);
}

void Object::setLocalPosition(Vec2 p) {
    localPosition_ = p;
    invalidateWorld();
    notifyTransform();
}

void Object::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    invalidateWorld();
    notifyTransform();
}

void Object::setLocalScale(Vec2 s) {
    // An unchanged scale tells no one, whereas the position and rotation setters notify even for
    // an equal value.
    if (s == localScale_) return;
    localScale_ = s;
    invalidateWorld();
    notifyTransform();
}

void Object::setLocal(Vec2 position, float degrees, Vec2 scale) {
    localPosition_ = position;
    localRotation_ = degrees;
    localScale_ = scale;
    invalidateWorld();
    notifyTransform();
}

void Object::setPosition(Vec2 p) {
    setLocalPosition(parent_ ? parent_->world().inverse().apply(p) : p);
}

void Object::setRotation(float degrees) {
    if (!parent_) return setLocalRotation(degrees);
    const bool mirrored = glm::determinant(parent_->world().m) < 0;
    const float parentRot = parent_->rotation();
    // Same sign rule as in setParent: under a mirrored parent the local angle runs backwards.
    setLocalRotation(mirrored ? parentRot - degrees : degrees - parentRot);
}

void Object::setWorldQuietly(Vec2 position, float degrees) {
    if (!parent_) {
        localPosition_ = position;
        localRotation_ = degrees;
    } else {
        localPosition_ = parent_->world().inverse().apply(position);
        const bool mirrored = glm::determinant(parent_->world().m) < 0;
        const float parentRot = parent_->rotation();
        localRotation_ = mirrored ? parentRot - degrees : degrees - parentRot;
    }
    // Only the notification is left out; the cached matrices of the subtree must still be dropped.
    invalidateWorld();
}

// ---- components ----

void Object::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    structureChanged();
    components_.push_back(std::move(c));
    // On an inactive object the component waits un-awoken until notifyActive reaches it.
    if (!activeInHierarchy_) return;
    raw->awoken_ = true;
    engine().guarded(this, [raw] { raw->awake(); });
    // Reads the state afresh, since awake may have switched the object off.
    raw->refreshActive(activeInHierarchy_);
}

Component* Object::add(std::string_view typeName) {
    auto c = ComponentRegistry::instance().create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    attach(std::move(c));
    return raw;
}

// ---- messages ----

bool Object::sendMessage(std::string_view name, const std::any& arg) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyPending_) continue;
        // handle stands on the left of || so that every component gets the message even after one
        // has handled it.
        engine().guarded(this, [&] { handled = c->handle(name, arg) || handled; });
    }
    return handled;
}

bool Object::sendMessageUpwards(std::string_view name, const std::any& arg) {
    bool handled = false;
    // A handle rather than a pointer: if a handler gets this object destroyed, the handle reads as
    // none and the climb ends. The parent is read after the handlers, so a move made by them is
    // followed.
    Ref<Object> at(this);
    while (at) {
        handled = at->sendMessage(name, arg) || handled;
        at = Ref<Object>(at->parent_);
    }
    return handled;
}

bool Object::broadcastMessage(std::string_view name, const std::any& arg) {
    if (!activeInHierarchy_) return false;
    bool handled = sendMessage(name, arg);
    for (size_t i = 0; i < children_.size(); ++i)
        handled = children_[i]->broadcastMessage(name, arg) || handled;
    return handled;
}

// ---- destruction ----

void Object::destroy() {
    // Lookups skip the object from now on, but its callbacks wait for destroyNow; a repeated call
    // is not queued twice.
    if (destroyPending_) return;
    destroyPending_ = true;
    structureChanged();
    engine().queueDestroy(*this);
}

void Object::destroyNow() {
    Engine& e = engine();
    destroyPending_ = true;
    structureChanged();
    // Components are switched off while the tree is still whole, ahead of any onDestroy.
    refreshActive(false);
    forEachInTree([&](Object& o) {
        o.destroyPending_ = true;
        e.routines().cancelOwnedBy(o);
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            c->destroyPending_ = true;
            e.routines().cancelStartedBy(*c);
            // A component that never woke gets no onDestroy.
            if (c->awoken_) e.guarded(&o, [c] { c->onDestroy(); });
        }
    });
    // Handles are cut only after every onDestroy has run, so those callbacks can still reach other
    // objects of the tree through them.
    forEachInTree([](Object& o) { o.markDead(); });
    std::unique_ptr<Object> self = detach();
    // `self` goes out of scope here and takes the tree with it.
}

}  // namespace zx
