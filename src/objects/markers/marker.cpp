/*
 * Runs one-shot markers: a contact calls ActivateMarker, which starts a routine that waits out the
 * delay and calls MakeAction, and that hands each target to the subclass's act. The base class
 * holds the trigger flag, delay and target choice, so a new kind of marker needs only its own act
 * and fields.
 */
#include "objects/markers/marker.h"

#include "platform/physics/body.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(Marker);
ZX_COMPONENT(ChangeTransformMarker);

namespace {

/// A target without a body of its own is left as it is.
void setBodyType(zx::Object& o, zx::BodyType type) {
    if (zx::Body* body = o.get<zx::Body>()) body->setType(type);
}

}  // namespace

void OneShotMarker::listCommonFields(zx::Fields& f) {
    f("targetType", targetType)("hasDelay", hasDelay)("delayTime", delayTime)("target", target)(
        "targets", targets)("wasTriggered", wasTriggered);
}

void OneShotMarker::ActivateMarker() {
    if (wasTriggered) return;
    // Set before the delay starts, not after it, so further contacts during the wait cannot queue
    // the action again.
    wasTriggered = true;
    start(DelayedActivation());
}

zx::Routine OneShotMarker::DelayedActivation() {
    co_await zx::seconds(hasDelay ? delayTime : 0.0f);
    MakeAction();
}

// Acts at once and does not look at wasTriggered or the delay; those belong to ActivateMarker.
void OneShotMarker::MakeAction() {
    if (targetType != TargetType::MultipleTargets) {
        // Self and Target are turned into a list of one, overwriting whatever targets held, so one
        // loop serves all three choices. An empty target is skipped there.
        targets.clear();
        targets.push_back(targetType == TargetType::Self ? zx::Ref<zx::Object>(&object()) : target);
    }
    // A copy: an action may switch a target off, which must not disturb the walk.
    const std::vector<zx::Ref<zx::Object>> list = targets;
    for (const zx::Ref<zx::Object>& t : list)
        if (t) act(*t);
}

void Marker::fields(zx::Fields& f) {
    f("markerType", markerType);
    listCommonFields(f);
}

void Marker::act(zx::Object& t) {
    switch (markerType) {
        case Type::MakeKinematic:
            // Held in place: static, not kinematic.
            setBodyType(t, zx::BodyType::Static);
            break;
        case Type::MakeDynamic:
            setBodyType(t, zx::BodyType::Dynamic);
            break;
        case Type::Activate:
            t.setActive(true);
            break;
        case Type::Deactivate:
            t.setActive(false);
            break;
        case Type::None:
        case Type::Destroy:
            break;
    }
}

void ChangeTransformMarker::fields(zx::Fields& f) {
    f("markerType", markerType);
    listCommonFields(f);
    f("TransformOffset", TransformOffset)("Angle", Angle);
}

void ChangeTransformMarker::act(zx::Object& t) {
    // Position freezes the target's body and Angle frees it; None matches neither test and changes
    // nothing.
    if (markerType == Type::Position) setBodyType(t, zx::BodyType::Static);
    if (markerType == Type::Angle) setBodyType(t, zx::BodyType::Dynamic);
}

}  // namespace game
