/*
 * Runs a comic from the moment it is enabled until the next scene is loading. The saved showComics
 * flag picks the intro or the final comic, and each path adds its own button listener. The intro
 * advances by clicks: the frame that is active decides which one follows, and changeFrame swaps
 * the two while the next button is not interactable. Leaving either comic sets leaving_, loads a
 * scene and hides the comic after a delay.
 */
#include "menus/comics/comix_logic.h"

#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

ZX_COMPONENT_NAMED(game::comixLogic, "comixLogic", comixLogic);

namespace game {

namespace {

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool shown(const zx::Ref<zx::Object>& o) {
    return o && o->activeSelf();
}

/// Waits, a frame at a time, while the player plays a clip.
zx::Routine whilePlaying(zx::Ref<zx::Animation> anim) {
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
}

}  // namespace

void comixLogic::fields(zx::Fields& f) {
    f("StartComixObj", StartComixObj)("Frame1", Frame1)("Frame2", Frame2)("Frame3", Frame3)(
        "Frame1Anim", Frame1Anim)("Frame2Anim", Frame2Anim)("Frame3Anim", Frame3Anim)("next", next)(
        "objBTN", objBTN)("btnAnim", btnAnim)("events", events)("FinComixObj", FinComixObj)(
        "FinComixBut", FinComixBut);
}

void comixLogic::handlers(zx::Handlers& h) {
    h("OnClick", [this] { OnClick(); });
    h("OnClickFin", [this] { OnClickFin(); });
}

void comixLogic::onEnable() {
    show(StartComixObj, false);
    show(FinComixObj, false);
    if (Progress::settings().showComics)
        OpenStart();
    else
        OpenFin();
}

void comixLogic::onDisable() {
    // Both listeners are removed whichever comic was opened, since showComics can't tell which one
    // was added: OnClick clears it on the way out.
    if (next) next->clicked.remove(this, &comixLogic::OnClick);
    if (FinComixBut) FinComixBut->clicked.remove(this, &comixLogic::OnClickFin);
}

void comixLogic::OpenStart() {
    show(StartComixObj, true);
    Game::OnStateChange(Game::gameState::Comics);
    show(Frame1, false);
    show(Frame2, false);
    show(Frame3, false);
    show(objBTN, false);
    start(intro());
    if (next) next->clicked.add(this, &comixLogic::OnClick);
}

zx::Routine comixLogic::intro() {
    show(Frame1, true);
    if (Frame1Anim) Frame1Anim->play("Frame_1");
    co_await whilePlaying(Frame1Anim);
    show(objBTN, true);
    if (btnAnim) btnAnim->play("appearance_btn");
    // The button stays locked while it appears, so a tap can't start changeFrame before the intro
    // is done. With no btnAnim the loop is skipped and the button is unlocked at once.
    while (btnAnim && btnAnim->isPlaying()) {
        setNextInteractable(false);
        co_await zx::nextFrame();
    }
    setNextInteractable(true);
}

void comixLogic::setNextInteractable(bool on) {
    if (next) next->interactable = on;
}

void comixLogic::OnClick() {
    // OnClick is also registered by name in handlers(), so it tests the button's state itself.
    // leaving_ keeps a second click from loading the level twice.
    if (leaving_ || (next && !next->interactable)) return;
    if (shown(Frame1)) {
        start(changeFrame(Frame1, Frame1Anim, "Frame_1_close", Frame2, Frame2Anim, "Frame_2"));
    } else if (shown(Frame2)) {
        start(changeFrame(Frame2, Frame2Anim, "Frame_2_close", Frame3, Frame3Anim, "Frame_3"));
    } else if (shown(Frame3)) {
        leaving_ = true;
        if (events) events->destroy();
        // With the flag cleared, the next onEnable opens the final comic instead.
        Progress::settings().showComics = false;
        Progress::shop().chekPreloader = true;
        Game::LoadLevel(tutorialScene, false);
        start(hideLater(StartComixObj));
    }
}

zx::Routine comixLogic::changeFrame(zx::Ref<zx::Object> from, zx::Ref<zx::Animation> fromAnim,
                                    std::string closeClip, zx::Ref<zx::Object> to,
                                    zx::Ref<zx::Animation> toAnim, std::string openClip) {
    if (fromAnim) fromAnim->play(closeClip);
    setNextInteractable(false);
    // The old frame stays active until its closing clip ends, and the new one appears in the same
    // step, so OnClick finds one frame at a time. A null player means no wait.
    co_await whilePlaying(fromAnim);
    show(from, false);
    show(to, true);
    if (toAnim) toAnim->play(openClip);
    co_await whilePlaying(toAnim);
    setNextInteractable(true);
}

void comixLogic::OpenFin() {
    show(FinComixObj, true);
    Game::OnStateChange(Game::gameState::Comics);
    if (FinComixBut) FinComixBut->clicked.add(this, &comixLogic::OnClickFin);
}

void comixLogic::OnClickFin() {
    if (leaving_) return;
    leaving_ = true;
    Game::LoadLevel("Levels", false);
    start(hideLater(FinComixObj));
}

zx::Routine comixLogic::hideLater(zx::Ref<zx::Object> comic) {
    co_await zx::seconds(kHideDelay);
    show(comic, false);
}

}  // namespace game
