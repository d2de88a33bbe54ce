/*
 * Plays each garage hint by the same routine, play(), and keeps a flag per hint that tells
 * OnClick() which one to close. A Play call starts the routine while the save still asks for that
 * hint, and the routine clears the save flag, waits, plays the clip and then marks the hint open.
 * The full-screen button ties the two halves together: play() shows it and OnClick() hides it.
 */
#include "garage/hints/tutorial_lab.h"

#include "core/save/progress.h"
#include "garage/lab/lab_model.h"
#include "garage/lab/lab_view.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace game {

ZX_COMPONENT(TutorialLab);

namespace {

// The index is the Hint value, so the names must stay in the order of that enum: Upgrades is 0 and
// Bombs is 3. There is no range check.
const char* clipOf(int hint) {
    static const char* const clips[] = {"upgrade_panel_tutorial", "Gadgets_panel_tutorial",
                                        "Guns_panel_tutorial", "Bombs_panel_tutorial"};
    return clips[hint];
}

}  // namespace

void TutorialLab::fields(zx::Fields& f) {
    f("labView", labView)("upgrade", upgrade)("gadgets", gadgets)("guns", guns)("bombs", bombs)(
        "btn", btn)("_upgradeOpen", _upgradeOpen)("_gadgetsOpen", _gadgetsOpen)(
        "_gunsOpen", _gunsOpen)("_bombsOpen", _bombsOpen);
}

void TutorialLab::onEnable() {
    if (btn) binding_ = btn->clicked.add([this] { OnClick(); }, this);
}

void TutorialLab::onDisable() {
    if (btn) btn->clicked.remove(binding_);
    binding_ = 0;
}

// Returns the field itself, not a copy. Bombs leaves the switch and takes the final return, so
// that every path returns a reference.
zx::Ref<zx::Animation>& TutorialLab::player(Hint hint) {
    switch (hint) {
        case Hint::Upgrades:
            return upgrade;
        case Hint::Gadgets:
            return gadgets;
        case Hint::Guns:
            return guns;
        case Hint::Bombs:
            break;
    }
    return bombs;
}

bool& TutorialLab::open(Hint hint) {
    switch (hint) {
        case Hint::Upgrades:
            return _upgradeOpen;
        case Hint::Gadgets:
            return _gadgetsOpen;
        case Hint::Guns:
            return _gunsOpen;
        case Hint::Bombs:
            break;
    }
    return _bombsOpen;
}

void TutorialLab::PlayUpg() {
    if (Progress::shop().tutorialLabUpg) start(play(Hint::Upgrades));
}

void TutorialLab::PlayGadget() {
    if (Progress::shop().tutorialLabGadget) start(play(Hint::Gadgets));
}

void TutorialLab::PlayGuns() {
    if (Progress::shop().tutorialLabGuns) start(play(Hint::Guns));
}

void TutorialLab::PlayBomb() {
    if (Progress::shop().tutorialLabBomb) start(play(Hint::Bombs));
}

zx::Routine TutorialLab::play(Hint hint) {
    save::Shop& shop = Progress::shop();
    // Cleared at once: a hint cut short by leaving the garage is not shown again.
    shop.tutorialLab = false;
    switch (hint) {
        case Hint::Upgrades:
            shop.tutorialLabUpg = false;
            break;
        case Hint::Gadgets:
            shop.tutorialLabGadget = false;
            break;
        case Hint::Guns:
            shop.tutorialLabGuns = false;
            break;
        case Hint::Bombs:
            shop.tutorialLabBomb = false;
            break;
    }
    // Goes through the tab button's own handler, so the click rules of the lab model apply here
    // too.
    if (hint == Hint::Upgrades && labView && labView->model)
        labView->model->OnButtonUpgradesClick();
    const double begin = engine().time().time();
    while (engine().time().time() - begin < kDelay) co_await zx::nextFrame();

    // A copy of the reference, tested again on every frame below because the clip's object may go
    // while the routine waits.
    zx::Ref<zx::Animation> clip = player(hint);
    if (btn) btn->object().setActive(true);
    if (clip) {
        clip->object().setActive(true);
        clip->play(clipOf(int(hint)));
        while (clip && clip->isPlaying()) co_await zx::nextFrame();
    }
    // A tap during the clip hides the button but finds no open flag, so nothing closes. The button
    // is brought back here for the tap that does close the hint.
    if (btn) btn->object().setActive(true);
    open(hint) = true;
}

void TutorialLab::OnClick() {
    if (btn) btn->object().setActive(false);
    for (Hint hint : {Hint::Upgrades, Hint::Gadgets, Hint::Guns, Hint::Bombs}) {
        if (!open(hint)) continue;
        if (zx::Ref<zx::Animation>& clip = player(hint)) clip->object().setActive(false);
        open(hint) = false;
        return;
    }
}

}  // namespace game
