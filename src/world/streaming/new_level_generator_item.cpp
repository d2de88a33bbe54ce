/*
 * Keeps a level's items hidden until the camera's x comes within reach and hides them again once
 * they fall out of it. Init sorts the items and stacks them all ahead; from then on each update
 * runs stream, which moves items between the two stacks and activeItems. The stacks must stay
 * ordered by x, because only their tops are compared with the window. The camera and distances are
 * taken in onEnable when there is a main camera; otherwise releaseAhead looks for the camera
 * later.
 */
#include "world/streaming/new_level_generator_item.h"

#include "core/config/physics_settings.h"
#include "platform/device/log.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

namespace {

struct Distances {
    float ahead, back;
};

/// The streaming distances of a streamer, chosen by the name of its object.
Distances distancesFor(std::string_view streamer) {
    const PhysicsSettings& s = PhysicsSettings::instance();
    if (streamer == "GroundGenerator") return {s.groundGenerator, s.groundGeneratorBack};
    if (streamer == "DecorsGenerator") return {s.decorsGenerator, s.decorsGeneratorBack};
    if (streamer == "BonusesGenerator") return {s.bonusesGenerator, s.bonusesGeneratorBack};
    return {s.objectsGenerator, s.objectsGeneratorBack};
}

}  // namespace

void NewLevelGeneratorItem::fields(zx::Fields& f) {
    f("allItems", allItems)("activeItems", activeItems)("leftStack", leftStack.list)(
        "rightStack", rightStack.list)("distanceToActivate", distanceToActivate)(
        "distanceToActivateBack", distanceToActivateBack)("offAI", offAI);
}

void NewLevelGeneratorItem::onEnable() {
    for (auto& item : allItems)
        if (item) item->setActive(false);
    // These distances replace whatever Init was given, but only when a main camera already exists
    // at this moment.
    if (zx::Camera* main = zx::Camera::main()) {
        cam = main;
        const Distances d = distancesFor(object().name());
        distanceToActivate = d.ahead;
        distanceToActivateBack = d.back;
    }
}

void NewLevelGeneratorItem::update() {
    if (offAI) return;
    try {
        stream();
    } catch (const std::exception& e) {
        zx::log::error("{}: streaming stopped for this frame: {}", object().path(), e.what());
    }
}

float NewLevelGeneratorItem::cameraX() const {
    return cam->object().position().x;
}

// The stack must not be empty and its top must be alive. Dead items are dropped after the pop
// because the callers' loops read the x of the next top straight away.
zx::Object& NewLevelGeneratorItem::release(StackSerializable& stack) {
    zx::Ref<zx::Object> item = stack.Pop();
    activeItems.push_back(item);
    item->setActive(true);
    dropDeadTop(stack);
    released(*item);
    return *item;
}

void NewLevelGeneratorItem::dropDeadTop(StackSerializable& stack) {
    while (stack.Count() > 0 && !stack.Peek()) stack.list.pop_back();
}

bool NewLevelGeneratorItem::releaseAhead() {
    if (!cam) {
        if (zx::Camera* main = zx::Camera::main()) cam = main;
        // Even when a camera has just been found, this frame streams nothing; the next one starts.
        return false;
    }
    dropDeadTop(rightStack);
    dropDeadTop(leftStack);
    while (rightStack.Count() > 0 && xOf(rightStack.Peek()) <= cameraX() + distanceToActivate)
        release(rightStack);
    return true;
}

// With the camera at x 50, 100 ahead and 20 behind, the window runs from 30 to 150. Items exactly
// on 30 or 150 are released and not hidden again, since releasing tests with <= and >= and hiding
// with strict < and >.
void NewLevelGeneratorItem::stream() {
    if (!releaseAhead()) return;
    while (leftStack.Count() > 0 && xOf(leftStack.Peek()) >= cameraX() - distanceToActivateBack)
        release(leftStack);
    for (size_t i = 0; i < activeItems.size();) {
        zx::Ref<zx::Object> item = activeItems[i];
        // An item destroyed by play leaves the streamer for good.
        if (!item) {
            // The index stays put after an erase, because the next item slides into this place.
            activeItems.erase(activeItems.begin() + long(i));
            continue;
        }
        StackSerializable* to = nullptr;
        if (xOf(item) < cameraX() - distanceToActivateBack)
            to = &leftStack;
        else if (xOf(item) > cameraX() + distanceToActivate)
            to = &rightStack;
        if (!to) {
            ++i;
            continue;
        }
        item->setActive(false);
        activeItems.erase(activeItems.begin() + long(i));
        to->Push(*item);
    }
}

void NewLevelGeneratorItem::sortByX() {
    // Empty references must go before the sort, as xOf dereferences each one.
    std::erase_if(allItems, [](const zx::Ref<zx::Object>& o) { return !o; });
    std::stable_sort(allItems.begin(), allItems.end(),
                     [](const auto& a, const auto& b) { return xOf(a) < xOf(b); });
}

void NewLevelGeneratorItem::Init(std::vector<zx::Ref<zx::Object>> list, float distance) {
    activeItems.clear();
    leftStack.Clear();
    rightStack.Clear();
    allItems = std::move(list);
    distanceToActivate = distance;
    sortByX();
    // Pushing from the far end leaves the nearest item on top: x of 10, 20 and 30 are pushed as
    // 30, 20, 10.
    for (auto it = allItems.rbegin(); it != allItems.rend(); ++it) rightStack.Push(**it);
}

// The car goes on top of the stack whatever its x, so it is the next one tested, and it does not
// join allItems.
void NewLevelGeneratorItem::AddItem(zx::Object* car) {
    if (car) rightStack.Push(*car);
}

void NewLevelGeneratorItem::UnloadContent() {
    for (auto& item : allItems)
        if (item) item->setActive(false);
}

void NewLevelGeneratorItem::offAllItem() {
    for (auto& item : allItems)
        if (item) item->destroy();
    rightStack.Clear();
    leftStack.Clear();
    allItems.clear();
}

// Relies on allItems still being in the order that Init gave it.
void NewLevelGeneratorItem::Refresh() {
    rightStack.Clear();
    for (auto it = allItems.rbegin(); it != allItems.rend(); ++it)
        if (*it) rightStack.Push(**it);
}

ZX_COMPONENT(NewLevelGeneratorItem);
ZX_COMPONENT(NewLevelGeneratorSceneLeaveListener);

}  // namespace game
