/*
 * Switches the follow camera's speed zoom off while a zoom zone is at work and back on after it
 * completes. The zones are kept inactive until the entrance script reports its camera; only then
 * do they get the camera and their handlers.
 */
#include "world/camera/on_camera_triggers.h"

#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/render/zoom_zone.h"
#include "platform/scene/registry.h"
#include "race/entrance/entrance_script.h"

namespace game {

void OnCameraTriggers::fields(zx::Fields& f) {
    f("Triggers", Triggers);
}

void OnCameraTriggers::onEnable() {
    // A zone must not run before OnCameraTrigger has given it a camera.
    for (auto& zone : Triggers)
        if (zone) zone->object().setActive(false);
    EntranceScript::OnCameraLoad.add(this, &OnCameraTriggers::OnCameraTrigger);
}

void OnCameraTriggers::onDisable() {
    EntranceScript::OnCameraLoad.remove(this, &OnCameraTriggers::OnCameraTrigger);
    for (auto& zone : Triggers) {
        if (!zone) continue;
        zone->entered.remove(this, &OnCameraTriggers::offZoomOnSpped);
        zone->completed.remove(this, &OnCameraTriggers::onZoomOnSpped);
    }
}

void OnCameraTriggers::OnCameraTrigger() {
    zx::Camera* main = zx::Camera::main();
    // Without a main camera or its follow component this is null, and the handlers below then do
    // nothing to the zoom.
    zoom = main ? main->object().get<zx::FollowCamera>() : nullptr;
    for (auto& zone : Triggers) {
        if (!zone) continue;
        zone->object().setActive(true);
        zone->setCamera(zoom.get());
        zone->entered.add(this, &OnCameraTriggers::offZoomOnSpped);
        zone->completed.add(this, &OnCameraTriggers::onZoomOnSpped);
    }
}

void OnCameraTriggers::offZoomOnSpped() {
    if (zoom) zoom->setSpeedZoom(false);
}

void OnCameraTriggers::onZoomOnSpped() {
    // A zone may complete while this component is disabled, when no routine should be started.
    if (isActiveAndEnabled()) start(speedZoomBack());
}

zx::Routine OnCameraTriggers::speedZoomBack() {
    co_await zx::nextFrame();
    // The camera is tested again because it may have gone during the frame waited.
    if (zoom) zoom->setSpeedZoom(true);
}

ZX_COMPONENT(OnCameraTriggers);

}  // namespace game
