// Two aids for building levels by hand: a spawner that lays copies of an object (or of one of its
// children) while it is held, and a winch that draws one body to the body named "pick" to try a
// rope or a chain. Neither acts in a race on its own.
#pragma once

#include "platform/physics/joint.h"
#include "platform/scene/component.h"

namespace game {

/// Lays a copy of its object, or of a child drawn at random, at its own place every `Delay` real
/// seconds while `Holding` is set and the level maker's tool calls `EditorUpdate`.
class ObjectsSpawner : public zx::Component {
public:
    float Delay = 0.1f;  ///< Real seconds between copies.
    float lastTime = 0;  ///< Real seconds since start-up at the last copy.
    bool Holding = false;
    bool randomChild = false;

    void fields(zx::Fields& f) override {
        f("Delay", Delay)("lastTime", lastTime)("Holding", Holding)("randomChild", randomChild);
    }
    void onEnable() override;

    void Refresh();
    void EditorUpdate();
    /// The copy, made under the spawner's parent; none when there is nothing to copy.
    zx::Object* SpawnObject();
};

/// Holds its body at its distance from "pick" and, once M is held, reels it in over 5.5 seconds.
class pulling : public zx::Component {
public:
    static constexpr float kWinchSeconds = 5.5f;

    zx::Ref<zx::DistanceJoint> dist;
    float distanse = 0;  ///< The joint's distance at the start.
    bool flag = true;    ///< Cleared once the winch has started.

    void fields(zx::Fields& f) override { f("dist", dist)("distanse", distanse)("flag", flag); }
    void onStart() override;
    void update() override;

private:
    zx::Routine winch();
};

}  // namespace game
