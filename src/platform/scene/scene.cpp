/*
 * Holds root objects in named scenes and carries out queued loads and unloads. Requests are only
 * appended at first; processQueue takes them in order, and for a load finds a builder, clears the
 * old scenes if the mode is single, builds the new one and refreshes its roots. Roots adopted
 * during the build are refreshed with loaded_ still false and switched on afterwards. Kept objects
 * live in a separate scene outside scenes_, which a single load does not touch.
 */
#include "platform/scene/scene.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zx {

Object& Scene::create(std::string name) {
    auto o = std::make_unique<Object>(std::move(name));
    Object& ref = *o;
    adopt(std::move(o));
    return ref;
}

void Scene::adopt(std::unique_ptr<Object> root, int index) {
    Object& ref = *root;
    // A negative index appends and one past the end is clamped: with 3 roots, -1 and 9 both give
    // 3.
    const size_t at = index < 0 ? roots_.size() : std::min(size_t(index), roots_.size());
    roots_.insert(roots_.begin() + long(at), std::move(root));
    ref.setScene(this);
    Object::structureChanged();
    ref.parent_ = nullptr;
    ref.refreshActive(loaded_);
}

std::unique_ptr<Object> Scene::release(Object& root) {
    // Expects root to be one of this scene's roots. Ownership passes to the caller, who also has
    // to update the object's scene pointer.
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &root; });
    std::unique_ptr<Object> out = std::move(*it);
    roots_.erase(it);
    return out;
}

Object* Scene::findRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->destroyPending()) return r.get();
    return nullptr;
}

Object* Scene::find(std::string_view nameOrPath, bool includeInactive) const {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // "HUD/Pause/Title" picks the root "HUD" and hands "Pause/Title" to findChild. Only the
        // first root of that name is tried.
        Object* root = findRoot(nameOrPath.substr(0, slash));
        Object* found = root ? root->findChild(nameOrPath.substr(slash + 1)) : nullptr;
        if (found && (includeInactive || found->activeInHierarchy())) return found;
        return nullptr;
    }
    for (auto& r : roots_) {
        // Skipping an inactive root skips its whole tree.
        if (r->destroyPending() || (!includeInactive && !r->activeInHierarchy())) continue;
        if (r->name() == nameOrPath) return r.get();
        if (Object* found = r->findDescendant(nameOrPath, includeInactive)) return found;
    }
    return nullptr;
}

// ---- SceneManager ----

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // This scene never goes through doLoad, so it is marked loaded here for objects adopted into
    // it later.
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::addBuiltIn(std::string name, SceneBuilder builder) {
    builtIns_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::exists(std::string_view name) const {
    for (auto& [n, b] : builtIns_)
        if (n == name) return true;
    return source_ && bool(source_(name));
}

void SceneManager::load(std::string_view name, LoadMode mode) {
    queue_.push_back({std::string(name), mode, false});
}

void SceneManager::unload(std::string_view name) {
    queue_.push_back({std::string(name), LoadMode::Additive, true});
}

std::vector<Scene*> SceneManager::loaded() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

std::vector<Scene*> SceneManager::allScenes() const {
    std::vector<Scene*> out = loaded();
    // Comes last, so that find prefers an object in a loaded scene to a kept one of the same name.
    out.push_back(persistent_.get());
    return out;
}

Scene* SceneManager::sceneNamed(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void SceneManager::keepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == persistent_.get()) return;
    auto owned = root->scene()->release(*root);
    // Pushed directly rather than through adopt, which would also refresh the active state of a
    // tree that only changes scene.
    persistent_->roots_.push_back(std::move(owned));
    root->setScene(persistent_.get());
}

Object* SceneManager::find(std::string_view nameOrPath, bool includeInactive) const {
    for (Scene* s : allScenes())
        if (Object* o = s->find(nameOrPath, includeInactive)) return o;
    return nullptr;
}

void SceneManager::processQueue() {
    bool replaced = false;
    // Loads queued by scenes that load now run in this pass too, in order.
    while (!queue_.empty()) {
        Request r = std::move(queue_.front());
        // Taken out before it runs, since a builder or an event handler may append to the queue
        // and move its storage.
        queue_.erase(queue_.begin());
        if (r.unload) {
            while (Scene* s = sceneNamed(r.name)) doUnload(*s);
            continue;
        }
        replaced = replaced || r.mode == LoadMode::Single;
        doLoad(r);
    }
#ifdef __GLIBC__
    // A screen that went leaves freed memory in holes of the heap and in the pools of the threads
    // that parsed ahead, which the main loop never allocates from: hand those pages back.
    if (replaced) malloc_trim(0);
#endif
}

void SceneManager::doLoad(const Request& r) {
    SceneBuilder builder;
    // The loop does not break, so the last built-in added under a name wins.
    for (auto& [n, b] : builtIns_)
        if (n == r.name) builder = b;
    if (!builder && source_) builder = source_(r.name);
    // Checked before anything is unloaded: an unknown name leaves the current scenes in place.
    if (!builder) {
        log::error("scene \"{}\" does not exist", r.name);
        return;
    }
    if (r.mode == LoadMode::Single) {
        while (!scenes_.empty()) doUnload(*scenes_.back());
    }
    auto scene = std::make_unique<Scene>(r.name);
    Scene& ref = *scene;
    // Listed before the build, so that code run by the builder can already find the scene by name.
    scenes_.push_back(std::move(scene));
    if (r.mode == LoadMode::Single || !active_) active_ = &ref;
    bool built = false;
    Engine::current().guarded(nullptr, [&] { built = builder(ref); });
    // A failed build is only logged: the scene stays loaded with the roots it got, and sceneLoaded
    // is still raised.
    if (!built) log::error("scene \"{}\" could not be built", r.name);
    ref.loaded_ = true;
    // Walks by index and reads the size each time, in case activation adds roots and the vector
    // reallocates.
    for (size_t i = 0; i < ref.roots_.size(); ++i) ref.roots_[i]->refreshActive(true);
    sceneLoaded(ref, r.mode);
}

void SceneManager::doUnload(Scene& scene) {
    // Handlers still see the objects here. The loop that follows relies on destroyNow taking each
    // root out of roots_.
    sceneUnloading(scene);
    while (!scene.roots_.empty()) scene.roots_.front()->destroyNow();
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& p) { return p.get() == &scene; });
    // Owns the scene until the function returns, so the reference stays valid after the erase.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::unloadAll() {
    // Drops pending requests first. The persistent scene is emptied too, but the scene itself
    // remains.
    queue_.clear();
    while (!scenes_.empty()) doUnload(*scenes_.back());
    while (!persistent_->roots_.empty()) persistent_->roots_.back()->destroyNow();
}

}  // namespace zx
