// The generic markers of a level: trigger areas that, when anything reaches them, change the body
// type of level objects or show and hide them, once until their object is enabled again.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

/// What a one-shot marker acts on.
enum class MarkerTargetType { Self = 0, Target = 1, MultipleTargets = 2 };

/// The rules both one-shot markers share: any body fires it once, the action follows after the
/// delay (never inside the contact callback), on itself, its target or its list.
class OneShotMarker : public zx::Component {
public:
    using TargetType = MarkerTargetType;

    TargetType targetType = TargetType::Self;
    bool hasDelay = false;
    float delayTime = 0;  ///< Seconds of game time.
    zx::Ref<zx::Object> target;
    std::vector<zx::Ref<zx::Object>> targets;
    bool wasTriggered = false;

    void onEnable() override { wasTriggered = false; }
    void onTriggerEnter(const zx::Contact&) override { ActivateMarker(); }
    void onCollisionEnter(const zx::Contact&) override { ActivateMarker(); }

    void ActivateMarker();
    void MakeAction();

protected:
    void listCommonFields(zx::Fields& f);
    /// Applies the marker's kind to one target.
    virtual void act(zx::Object& target) = 0;

private:
    zx::Routine DelayedActivation();
};

class Marker : public OneShotMarker {
public:
    enum class Type {
        None = 0,
        MakeKinematic = 1,
        MakeDynamic = 2,
        Activate = 3,
        Deactivate = 4,
        Destroy = 5
    };
    Type markerType = Type::None;

    void fields(zx::Fields& f) override;

protected:
    void act(zx::Object& target) override;
};

class ChangeTransformMarker : public OneShotMarker {
public:
    enum class Type { None = 0, Position = 1, Angle = 2 };
    Type markerType = Type::None;
    /// Carried for the level designer; the kinds act on the body type only.
    zx::Vec2 TransformOffset{0.0f};
    float Angle = 0;

    void fields(zx::Fields& f) override;

protected:
    void act(zx::Object& target) override;
};

}  // namespace game

ZX_ENUM_NAMES(game::MarkerTargetType, {"Self", 0}, {"Target", 1}, {"MultipleTargets", 2});
ZX_ENUM_NAMES(game::Marker::Type, {"None", 0}, {"MakeKinematic", 1}, {"MakeDynamic", 2},
              {"Activate", 3}, {"Deactivate", 4}, {"Destroy", 5});
ZX_ENUM_NAMES(game::ChangeTransformMarker::Type, {"None", 0}, {"Position", 1}, {"Angle", 2});
