// Scenes: named sets of root objects, loaded single or additive through a queue.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class LoadMode { Single, Additive };

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    int rootCount() const { return int(roots_.size()); }
    Object& root(int index) const { return *roots_.at(size_t(index)); }
    /// Creates an empty root object, active.
    Object& create(std::string name);
    /// First root of that name, or nullptr.
    Object* findRoot(std::string_view name) const;
    /// An object by path from the roots ("HUD/Pause"), or by name anywhere, depth first.
    Object* find(std::string_view nameOrPath, bool includeInactive) const;
    bool loaded() const { return loaded_; }

private:
    friend class SceneManager;
    friend class Object;
    friend class Engine;

    void adopt(std::unique_ptr<Object> root, int index = -1);
    std::unique_ptr<Object> release(Object& root);

    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    bool loaded_ = false;
};

/// Builds a scene's objects from its source; returns false with a logged reason when it cannot.
using SceneBuilder = std::function<bool(Scene& scene)>;
/// Finds the builder of a scene by name; an empty function when there is no such scene.
using SceneSource = std::function<SceneBuilder(std::string_view name)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// Where scenes come from (the content loader installs itself here).
    void setSource(SceneSource source) { source_ = std::move(source); }
    /// Registers a scene built in code (tests, tools); it takes precedence over the source.
    void addBuiltIn(std::string name, SceneBuilder builder);
    bool exists(std::string_view name) const;

    /// Queues a load; loads run in order before the next frame.
    void load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Queues the unload of every loaded scene of that name.
    void unload(std::string_view name);
    bool loadPending() const { return !queue_.empty(); }

    /// The scene new objects go to; the last single load, or the one set active.
    Scene* active() const { return active_; }
    void setActive(Scene& scene) { active_ = &scene; }
    /// Loaded scenes, in load order; the scene of kept objects is not among them.
    std::vector<Scene*> loaded() const;
    Scene* sceneNamed(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return sceneNamed(name) != nullptr; }
    /// The scene that holds objects kept across loads.
    Scene& persistent() { return *persistent_; }
    /// Keeps a root object (and its tree) alive across single loads.
    void keepAcrossLoads(Object& object);

    /// First object of that name or path among active objects of every scene; the second form
    /// sees inactive ones as well. Depth first in child order, scenes in load order.
    Object* find(std::string_view nameOrPath, bool includeInactive = false) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const;

    /// Raised after a scene has been built and activated.
    Event<Scene&, LoadMode> sceneLoaded;
    /// Raised before a scene's objects are destroyed.
    Event<Scene&> sceneUnloading;

    /// Runs the queued loads and unloads (the engine calls this between frames).
    void processQueue();
    /// Unloads everything, kept objects too (engine shutdown).
    void unloadAll();

private:
    struct Request {
        std::string name;
        LoadMode mode;
        bool unload = false;
    };
    void doLoad(const Request& r);
    void doUnload(Scene& scene);
    std::vector<Scene*> allScenes() const;

    SceneSource source_;
    std::vector<std::pair<std::string, SceneBuilder>> builtIns_;
    std::vector<Request> queue_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
};

template <class T>
T* SceneManager::findComponent(bool includeInactive) const {
    for (Scene* s : allScenes())
        for (int i = 0; i < s->rootCount(); ++i)
            if (T* t = s->root(i).getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::findComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* s : allScenes())
        for (int i = 0; i < s->rootCount(); ++i)
            for (T* t : s->root(i).getAllInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace zx
