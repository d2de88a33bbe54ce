/*
 * Keeps one shared reward table, found in a loaded scene or made on first use, and answers lookups
 * outside its lists with 0.
 */
#include "menus/monstropedia/monstro_rew_info.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"

namespace game {

MonstroRewInfo& MonstroRewInfo::instance() {
    if (instance_) return *instance_;
    zx::Engine& engine = zx::engine();
    if (MonstroRewInfo* found = engine.scenes().findComponent<MonstroRewInfo>(true))
        return *(instance_ = found);
    // The keeper hangs under the persistent objects, so a table made here is not tied to the
    // current scene.
    zx::Object& keeper = engine.scenes().persistent().create(kTemplate);
    auto& resources = engine.system<zx::Resources>();
    zx::Object* made =
        resources.hasTemplate(kTemplate) ? resources.instantiate(kTemplate, &keeper) : nullptr;
    MonstroRewInfo* info = made ? made->get<MonstroRewInfo>() : nullptr;
    // A bare component has both lists empty, so each lookup gives 0.
    if (!info) info = &keeper.add<MonstroRewInfo>();
    return *(instance_ = info);
}

void MonstroRewInfo::onDestroy() {
    // Only the cached table clears the pointer; another copy's end leaves it alone.
    if (instance_ == this) instance_ = nullptr;
}

int MonstroRewInfo::reward(int index) const {
    return index >= 0 && index < int(Revards.size()) ? Revards[size_t(index)] : 0;
}

int MonstroRewInfo::killsNeeded(int index) const {
    return index >= 0 && index < int(KilledMaxs.size()) ? KilledMaxs[size_t(index)] : 0;
}

ZX_COMPONENT(MonstroRewInfo);

}  // namespace game
