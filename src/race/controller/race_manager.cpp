/*
 * Keeps the running order of a race by sorting the player's car, its rivals and the finish point
 * by x on each update while the race is started. Init() fills the list, StartRace() lets update()
 * run, and a change of the car's index reaches subclasses through OnPositionChanged() or OnLose().
 * RaceManager adds the ruby counters and a shared pointer, which awake() sets and onDestroy()
 * clears.
 */
#include "race/controller/race_manager.h"
#include "race/controller/scene_singleton.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(RaceManager);

// The finish is sorted along with the cars but not counted as one: two rivals give four list
// entries and p_totalCars 3.
void RaceManagerBase::Init(zx::Object& car, zx::Object& start, zx::Object& finish,
                           const std::vector<zx::Object*>& cars) {
    p_car = zx::Ref<zx::Object>(&car);
    p_start = zx::Ref<zx::Object>(&start);
    p_finish = zx::Ref<zx::Object>(&finish);
    for (zx::Object* other : cars) {
        p_carTransforms.emplace_back(other);
        ++p_totalCars;
    }
    p_carTransforms.emplace_back(&finish);
    p_carTransforms.emplace_back(&car);
    ++p_totalCars;
}

void RaceManagerBase::OnFinish() {
    // Cleared before the event is raised, so listeners already see isStarted() as false and the
    // clock has stopped.
    p_isStarted = false;
    onFinish();
}

void RaceManagerBase::update() {
    if (!p_isStarted) return;
    p_timeElapsed += engine().time().deltaTime();
    checkPosition();
}

void RaceManagerBase::checkPosition() {
    const size_t before = p_carTransforms.size();
    // Destroyed objects must leave the list before the sort, whose comparison dereferences both
    // entries.
    std::erase_if(p_carTransforms, [](const zx::Ref<zx::Object>& t) { return !t; });
    if (p_carTransforms.size() != before && !p_car) p_position = 0;
    // Descending x puts whoever is furthest along at index 0. The stable sort keeps the order of
    // equal x, so ties do not swap places from frame to frame.
    std::stable_sort(p_carTransforms.begin(), p_carTransforms.end(),
                     [](const zx::Ref<zx::Object>& a, const zx::Ref<zx::Object>& b) {
                         return a->position().x > b->position().x;
                     });
    auto indexOf = [this](const zx::Ref<zx::Object>& wanted) {
        if (!wanted) return -1;
        auto it = std::find_if(p_carTransforms.begin(), p_carTransforms.end(),
                               [&](const zx::Ref<zx::Object>& t) { return t == wanted; });
        return it == p_carTransforms.end() ? -1 : int(it - p_carTransforms.begin());
    };
    const int i = indexOf(p_car);
    if (i == p_position) return;
    // Index -1 means that the player's car is no longer in the list, which counts as a loss.
    if (i < 0) {
        OnLose();
    } else if (i >= indexOf(p_finish)) {
        p_position = i;
        OnPositionChanged();
    }
}

RaceManager& RaceManager::instance() {
    return instance_ ? *instance_ : findOrCreate<RaceManager>(objectName);
}

void RaceManager::Reset() {
    activeAIs.clear();
    rubins = 0;
    rubinsAI = 0;
}

void RaceManager::awake() {
    // The first manager to wake keeps the pointer, and a later one does not replace it.
    // onDestroy() therefore clears it only for the manager that holds it.
    if (!instance_) instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void RaceManager::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace game
