// Lets a sprite float free of its object's turning: the sprite moves up beside its object's parent
// and keeps one fixed rotation.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class FloaterScript : public zx::Component {
public:
    float Angle = 0;  ///< Degrees about the screen axis.

    void fields(zx::Fields& f) override { f("Angle", Angle); }
    void onEnable() override;
    void onDisable() override;

    /// The first sprite among the children, found once.
    zx::Object* Sprite();

private:
    zx::Ref<zx::Object> sprite_;
    bool looked_ = false;
};

/// Opens the level map as soon as it runs.
class PreLevels : public zx::Component {
public:
    void onStart() override;
};

}  // namespace game
