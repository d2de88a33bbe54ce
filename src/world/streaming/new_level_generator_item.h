// One level streamer: shows the items of one kind whose x lies within a window around the
// camera's x and keeps the rest hidden on two stacks sorted by x, so that a frame only ever
// looks at the stack tops and the items shown.
#pragma once

#include "core/util/stack_serializable.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace zx {
class Camera;
}

namespace game {

class NewLevelGeneratorItem : public zx::Component {
public:
    /// Every item of this kind, sorted by x at Init.
    std::vector<zx::Ref<zx::Object>> allItems;
    /// The items shown now, in the order they were shown.
    std::vector<zx::Ref<zx::Object>> activeItems;
    /// Hidden items behind the window (largest x on top) and ahead of it (smallest x on top).
    StackSerializable leftStack;
    StackSerializable rightStack;
    zx::Ref<zx::Camera> cam;
    float distanceToActivate = 100;    ///< World units ahead of the camera.
    float distanceToActivateBack = 0;  ///< World units behind it.
    /// Set in a scene to switch the streamer off; nothing in code sets it.
    bool offAI = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    /// Takes a new list of items: sorts them by x and stacks them all ahead of the window.
    virtual void Init(std::vector<zx::Ref<zx::Object>> list, float distance);
    /// Brings an item in late: it waits ahead of the window and is shown by the normal rule.
    virtual void AddItem(zx::Object* car);
    /// Hides every item, leaving the lists and stacks as they are.
    void UnloadContent();
    /// Destroys every item and empties the stacks and the list of all items.
    void offAllItem();
    /// Stacks all items ahead of the window again.
    void Refresh();

protected:
    /// One frame of streaming; errors are caught by update.
    virtual void stream();
    /// The camera's x now.
    float cameraX() const;
    static float xOf(const zx::Ref<zx::Object>& o) { return o->position().x; }
    void sortByX();
    /// Pops the top of a stack into the items shown, activating it.
    zx::Object& release(StackSerializable& stack);
    /// Told of every item shown.
    virtual void released(zx::Object&) {}
    /// Takes the camera when there is none yet (false then), and shows what has come within
    /// reach ahead.
    bool releaseAhead();
    /// Items that play destroyed leave the stacks as they come to the top.
    static void dropDeadTop(StackSerializable& stack);
};

/// A component with no behaviour of its own that level scenes carry.
class NewLevelGeneratorSceneLeaveListener : public zx::Component {};

}  // namespace game
