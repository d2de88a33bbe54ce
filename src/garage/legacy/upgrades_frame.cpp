/*
 * Switches the upgrades frame between its bombs and guns cards. A button click goes from the view
 * to the model, which closes the open side and tells the view to show the other; the open flags
 * live in the view. Each switch also clears the panels of the bombs, guns and skins pages.
 */
#include "garage/legacy/upgrades_frame.h"

#include "garage/legacy/grid_item_pages.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace game {

ZX_COMPONENT(UpgradesModel);
ZX_COMPONENT(UpgradesView);

namespace {

void show(zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void UpgradesModel::fields(zx::Fields& f) {
    f("view", view)("indexes", indexes);
}

void UpgradesModel::Init(UpgradesView& v) {
    view = v.refAs<UpgradesView>();
}

void UpgradesModel::OnButtonBombsClick() {
    if (!view) return;
    // Closing has to come first: ShowGunsPanel(false) still puts up the guns caption, and
    // ShowBombsPanel(true) then sets captions and buttons for bombs.
    if (view->isGunsOpen) view->ShowGunsPanel(false);
    view->ShowBombsPanel(true);
}

void UpgradesModel::OnButtonGunsClick() {
    if (!view) return;
    if (view->isBombsOpen) view->ShowBombsPanel(false);
    view->ShowGunsPanel(true);
}

void UpgradesView::fields(zx::Fields& f) {
    f("model", model)("buttonBombs", buttonBombs)("buttonGuns", buttonGuns)(
        "bombsContainers", bombsContainers)("gunsContainers", gunsContainers)(
        "isBombsOpen", isBombsOpen)("isGunsOpen", isGunsOpen)("bombsView", bombsView)(
        "gunsView", gunsView)("skinsView", skinsView)("bombCaption", bombCaption)(
        "bombButton", bombButton)("gunCaption", gunCaption)("gunButton", gunButton);
}

void UpgradesView::onEnable() {
    // Must precede the bombsClicked call below, because the model ignores clicks while it has no
    // view.
    if (model) model->view = refAs<UpgradesView>();
    if (buttonBombs) buttonBombs->clicked.add(this, &UpgradesView::bombsClicked);
    if (buttonGuns) buttonGuns->clicked.add(this, &UpgradesView::gunsClicked);
    // Guns' cards left open when the frame was last switched off would stay up beside the
    // bombs' cards that open now, so they close first.
    if (isGunsOpen) ShowGunsPanel(false);
    isBombsOpen = false;
    isGunsOpen = false;
    // What a click on the bombs button does: its button may not be awake yet to take one.
    bombsClicked();
    // The pages keep this callback, so it holds a reference it can test instead of a bare this.
    zx::Ref<UpgradesView> self = refAs<UpgradesView>();
    const auto clear = [self] {
        if (self) self->ClearPanels();
    };
    for (auto* page : {&bombsView, &gunsView, &skinsView})
        if (*page) (*page)->OnClick = clear;
}

// Pairs with onEnable; without it each enabling would add the handlers again.
void UpgradesView::onDisable() {
    if (buttonBombs) buttonBombs->clicked.remove(this, &UpgradesView::bombsClicked);
    if (buttonGuns) buttonGuns->clicked.remove(this, &UpgradesView::gunsClicked);
}

void UpgradesView::bombsClicked() {
    if (model) model->OnButtonBombsClick();
}

void UpgradesView::gunsClicked() {
    if (model) model->OnButtonGunsClick();
}

// Only the cards and the flag follow `on`; the caption and buttons are set for bombs either way.
void UpgradesView::ShowBombsPanel(bool on) {
    ClearPanels();
    for (auto& o : bombsContainers) show(o, on);
    show(bombCaption, true);
    show(bombButton, false);
    show(gunButton, true);
    show(gunCaption, false);
    isBombsOpen = on;
}

void UpgradesView::ShowGunsPanel(bool on) {
    ClearPanels();
    for (auto& o : gunsContainers) show(o, on);
    show(gunCaption, true);
    show(gunButton, false);
    show(bombButton, true);
    show(bombCaption, false);
    isGunsOpen = on;
}

// Unset pages are skipped, so a frame may lack some of the three.
void UpgradesView::ClearPanels() {
    for (auto* page : {&bombsView, &gunsView, &skinsView})
        if (*page) (*page)->ClearAllPanels();
}

}  // namespace game
