// Keeps every animation player of the scene switched on only while its object is active,
// looking at a quarter of them each frame.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <array>
#include <vector>

namespace game {

class AnimatorController : public zx::Component {
public:
    /// One animation player and its object.
    struct template_ {
        zx::Ref<zx::Object> g;
        zx::Ref<zx::Component> b;
    };
    static constexpr int kBuckets = 4;

    std::array<std::vector<template_>, kBuckets> allBehaviours;
    int step = 0;

    void awake() override;
    void update() override;

    /// Makes the culling object "_animatorCulling" over the active scene.
    static AnimatorController& CullAll();
};

}  // namespace game
