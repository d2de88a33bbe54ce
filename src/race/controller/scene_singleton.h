// The one component of a kind in the open scenes: found where it stands, or made on a new object
// of the given name in the active scene.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace game {

template <class T>
T& findOrCreate(const char* objectName) {
    zx::SceneManager& scenes = zx::engine().scenes();
    if (T* found = scenes.findComponent<T>(true)) return *found;
    zx::Scene* scene = scenes.active();
    zx::Object& o = scene ? scene->create(objectName) : scenes.persistent().create(objectName);
    return o.add<T>();
}

}  // namespace game
