// Bases of lazily created singleton components: the instance is found or made on first use.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <string>
#include <typeinfo>

namespace game {

namespace detail {
/// The registered name of a component type, for the object made for it.
template <class T>
std::string singletonName() {
    const std::string_view name = zx::ComponentRegistry::instance().nameOf(typeid(T));
    return name.empty() ? std::string(typeid(T).name()) : std::string(name);
}
}  // namespace detail

/// A per-scene singleton: made in the active scene on first use, gone with that scene.
template <class T>
class QuorvelSingletone : public zx::Component {
public:
    static T& Instance() {
        if (!instance_) {
            zx::Scene* scene = zx::engine().scenes().active();
            zx::Object& o =
                scene ? scene->create(detail::singletonName<T>())
                      : zx::engine().scenes().persistent().create(detail::singletonName<T>());
            o.add<T>();
        }
        return *instance_;
    }
    static bool exists() { return instance_ != nullptr; }
    static bool IsDestroyed() { return destroyed_; }
    static void setIsDestroyed(bool d) { destroyed_ = d; }

    void awake() override {
        instance_ = static_cast<T*>(this);
        zx::engine().atShutdown([] {
            instance_ = nullptr;
            destroyed_ = false;
        });
    }
    void onDestroy() override {
        if (instance_ == this) instance_ = nullptr;
        destroyed_ = true;
    }

private:
    static inline T* instance_ = nullptr;
    static inline bool destroyed_ = false;
};

namespace Analytics {

/// A singleton kept across scene loads; once destroyed it stays gone for the run.
template <class T>
class MonoSingleton : public zx::Component {
public:
    static T* Instance() {
        if (s_IsDestroyed) return nullptr;
        if (!s_Instance) s_Instance = zx::engine().scenes().findComponent<T>(true);
        if (!s_Instance) {
            zx::Object& o = zx::engine().scenes().persistent().create(detail::singletonName<T>());
            s_Instance = &o.add<T>();
        }
        return s_Instance;
    }
    void awake() override {
        zx::engine().atShutdown([] {
            s_Instance = nullptr;
            s_IsDestroyed = false;
        });
    }
    void onDestroy() override {
        if (s_Instance == this) s_Instance = nullptr;
        s_IsDestroyed = true;
    }

private:
    static inline T* s_Instance = nullptr;
    static inline bool s_IsDestroyed = false;
};

}  // namespace Analytics
}  // namespace game
