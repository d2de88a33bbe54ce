/*
 * Shows the panel by waking its object or loading its scene, and keeps IsActive in step for the
 * windows behind it. The close button, the back key and the "ClosePanel" handler all end in
 * ClosePanel, which deactivates the object but keeps it for the next Show.
 */
#include "services/adverts/no_video_available.h"

#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/selectable.h"

namespace game {

ZX_COMPONENT(NoVideoAvailable);

void NoVideoAvailable::Show() {
    zx::Engine& e = zx::engine();
    // One name serves for both object and scene, so the scene's panel object must bear it to be
    // found again.
    if (zx::Object* panel = e.scenes().find(sceneName, true))
        panel->setActive(true);
    else
        e.scenes().load(sceneName, zx::LoadMode::Additive);
    IsActive = true;
    if (zx::AudioSystem* audio = e.findSystem<zx::AudioSystem>()) {
        audio->resumeAll();
        audio->resumeMusic();
    }
}

void NoVideoAvailable::Hide() {
    if (zx::Object* panel = zx::engine().scenes().find(sceneName)) panel->setActive(false);
    IsActive = false;
}

void NoVideoAvailable::onEnable() {
    IsActive = true;
    // Without an assigned button, one found among the children is used. bound_ remembers which
    // button was subscribed, so that onDisable removes the handler from that same one.
    bound_ = buttonCloseNoVideo ? buttonCloseNoVideo.get() : nullptr;
    if (!bound_) bound_ = object().getInChildren<zx::Button>(true);
    if (bound_) clickId_ = bound_->clicked.add([this] { ClosePanel(); }, this);
}

void NoVideoAvailable::onDisable() {
    IsActive = false;
    if (bound_) bound_->clicked.remove(clickId_);
    bound_ = nullptr;
}

void NoVideoAvailable::update() {
    // The back key closes only this panel; the windows behind it watch IsActive.
    if (const zx::Input* input = engine().findSystem<zx::Input>())
        if (input->keyPressed("Escape")) ClosePanel();
}

void NoVideoAvailable::handlers(zx::Handlers& h) {
    h("ClosePanel", [this] { ClosePanel(); });
}

void NoVideoAvailable::ClosePanel() {
    IsActive = false;
    object().setActive(false);
}

}  // namespace game
