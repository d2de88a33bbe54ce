/*
 * Asks the player's age at the first start, then leads on to the advertising consent or to Splash.
 * Enabling the controller takes one of three paths: consent shown over another screen, straight to
 * Splash once showAge is set, or the question itself. After that the list is built, and the fixed
 * update reads the centred age, refreshes the buttons from it and pulls the content towards the
 * nearest entry. Stepping and confirming use the age read last. The result reaches the consent
 * controller through the shared save settings.
 */
#include "core/consent/age_controller.h"

#include "core/consent/gdpr_controller.h"
#include "core/save/progress.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/circular_list.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

ZX_COMPONENT_NAMED(game::ItemAgeController, "ItemAgeController", ItemAgeController);
ZX_COMPONENT_NAMED(game::AgeController, "AgeController", AgeController);

namespace game {

namespace {

/// The smooth step 3t² − 2t³ of a share t in 0..1.
float smoothShare(float t) {
    // The share may exceed 1 and then ends exactly on the target: 1.4 gives 1, while 0.2 gives
    // 0.04 * 2.6 = 0.104.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Goes by the active scene, not by the scene this component belongs to, so it is false when the
// age scene is loaded on top of a menu.
bool inFirstScene() {
    const zx::Scene* active = zx::engine().scenes().active();
    return active && active->name() == AgeController::sceneName;
}

}  // namespace

void ItemAgeController::fields(zx::Fields& f) {
    f("id", id)("txtAge", txtAge);
}

void AgeController::fields(zx::Fields& f) {
    f("snapSpeed", snapSpeed)("scrollRect", scrollRect)("contentRect", contentRect)(
        "instPans", instPans)("btnUp", btnUp)("btnDown", btnDown)("btnOk", btnOk)(
        "btnOkInactive", btnOkInactive)("gdprController", gdprController)("obj", obj)(
        "listPosition", listPosition)("backdrop", backdrop);
}

void AgeController::handlers(zx::Handlers& h) {
    h("Click", [this] { Click(); });
    h("Up", [this] { UpDown(true); });
    h("Down", [this] { UpDown(false); });
    h("Scrolling", [this](const std::any& a) {
        Scrolling(a.type() == typeid(bool) ? std::any_cast<bool>(a) : true);
    });
}

void AgeController::onEnable() {
    save::Settings& settings = Progress::settings();
    // Lowered on each enable so that the next consent answer counts as a first one:
    // GDPR_Controller raises it again and, in the first scene, loads Splash.
    settings.showGDPRads = false;
    if (!inFirstScene()) {
        // Loaded over another screen to show the consent window again.
        if (obj) obj->setActive(false);
        if (backdrop) backdrop->setActive(false);
        if (gdprController) gdprController->setEnabled(true);
    } else if (settings.showAge) {
        engine().scenes().load("Splash", zx::LoadMode::Single);
    } else {
        // No consent is on record until the player gives it, also when the game is left here.
        settings.GDPRads = "0";
        if (obj) obj->setActive(true);
    }
    AnalyticsManager::StartSession();
    bindButtons();
    buildList();
}

void AgeController::onDisable() {
    unbindButtons();
}

void AgeController::bindButtons() {
    unbindButtons();
    if (btnUp) btnUp->clicked.add(this, &AgeController::stepUp);
    if (btnDown) btnDown->clicked.add(this, &AgeController::stepDown);
    if (btnOk) btnOk->clicked.add(this, &AgeController::Click);
}

void AgeController::unbindButtons() {
    if (btnUp) btnUp->clicked.remove(this, &AgeController::stepUp);
    if (btnDown) btnDown->clicked.remove(this, &AgeController::stepDown);
    if (btnOk) btnOk->clicked.remove(this, &AgeController::Click);
}

void AgeController::buildList() {
    if (instPans.empty() && contentRect) {
        zx::Object& content = contentRect->object();
        for (int i = 0; i < content.childCount(); ++i)
            instPans.push_back(zx::Ref<zx::Object>(&content.child(i)));
    }
    const int count = std::min<int>(int(instPans.size()), kPanels);
    for (int i = 0; i < count; ++i) {
        zx::Object* panel = instPans[size_t(i)].get();
        if (!panel) continue;
        const zx::RectTransform* rt = panel->get<zx::RectTransform>();
        const zx::Vec2 at = rt ? rt->anchoredPosition : panel->localPosition();
        // The content position that brings the panel to the centre.
        _pansPos[size_t(i)] = zx::Vec2(-at.x, -at.y);
        ItemAgeController* item = panel->getInChildren<ItemAgeController>(true);
        // Ages run downwards: panels 0 to 2 are blank, panel 3 shows 102 - 3 = 99 and panel 101
        // shows 1. panelOf is the inverse and must change along with it.
        const int age = i < kBlankPanels ? 0 : kPanels - i;
        if (item) {
            item->id = age;
            if (item->txtAge) item->txtAge->text = age > 0 ? std::to_string(age) : "";
        }
    }
    _init = true;
}

// The centred index counts the content's children here but the entries of instPans in targetOf.
// Both need the same order, or the list would snap to one entry and report another's age.
int AgeController::centredAge() const {
    if (!listPosition) return 0;
    const int index = listPosition->centredId();
    if (index < 0 || !contentRect || index >= contentRect->object().childCount()) return 0;
    const ItemAgeController* item =
        contentRect->object().child(index).getInChildren<ItemAgeController>(true);
    return item ? item->id : 0;
}

void AgeController::fixedUpdate() {
    if (!_init) return;
    // The buttons follow the age read in the previous step, since the selection is refreshed
    // further down. Age 0 blocks confirming and stepping down, 99 blocks stepping up.
    const int id = _selectedPanID;
    if (btnOk) btnOk->object().setActive(id > 0);
    if (btnOkInactive) btnOkInactive->object().setActive(id <= 0);
    if (btnDown) btnDown->interactable = id > 0;
    if (btnUp) btnUp->interactable = id != kOldest;

    if (scrollRect && contentRect && !_isScrolling) {
        const float y = contentRect->anchoredPosition.y;
        if (y >= _pansPos[0].y || y <= _pansPos[kPanels].y) scrollRect->inertia = false;
    }
    _selectedPanID = centredAge();

    if (!scrollRect || !contentRect || !listPosition) return;
    if (std::abs(scrollRect->velocity().y) > kSnapVelocity || _isScrolling) return;
    const int index = listPosition->centredId();
    if (index < 0 || index >= kPanels) return;
    moveTowards(targetOf(index), snapSpeed * engine().time().fixedDeltaTime());
}

// The index must not be negative, as only its upper end is checked before instPans is read. A
// panel at y -500 needs the content at y 500; without a usable panel the position noted by
// buildList serves.
zx::Vec2 AgeController::targetOf(int index) const {
    // Read where the panel stands now: a looping list moves its panels round.
    const zx::Object* panel =
        index < int(instPans.size()) ? instPans[size_t(index)].get() : nullptr;
    const zx::RectTransform* rt = panel ? panel->get<zx::RectTransform>() : nullptr;
    if (!rt) return _pansPos[size_t(std::clamp(index, 0, kPanels))];
    return -rt->anchoredPosition;
}

void AgeController::moveTowards(zx::Vec2 target, float share) {
    const float s = smoothShare(share);
    _contentVector = zx::Vec2(0.0f, target.y * s + contentRect->anchoredPosition.y * (1.0f - s));
    contentRect->anchoredPosition = _contentVector;
    contentRect->sync();
}

void AgeController::UpDown(bool up) {
    if (!contentRect) return;
    const int age = std::clamp(_selectedPanID + (up ? 1 : -1), 0, kOldest);
    // At the default speed of 10 and a fixed step of 0.02 s the share is 1.4, clamped to 1, so one
    // click lands on the neighbour at once.
    moveTowards(targetOf(panelOf(age)), snapSpeed * 7 * engine().time().fixedDeltaTime());
}

void AgeController::Scrolling(bool scrolling) {
    _isScrolling = scrolling;
    // A new drag may glide again, even if fixedUpdate had switched inertia off.
    if (scrolling && scrollRect) scrollRect->inertia = true;
}

void AgeController::Click() {
    const int id = _selectedPanID;
    AnalyticsManager::LogEvent(EventCategory::age, EventAction::age, std::to_string(id));
    save::Settings& settings = Progress::settings();
    // Stored before the consent controller is enabled, because its onEnable reads yourAge.
    settings.showAge = true;
    settings.yourAge = id;
    // 16 is the first age that sees the consent question; for 15 and below the refusal is recorded
    // without asking.
    if (id > kConsentAge) {
        if (obj) obj->setActive(false);
        if (gdprController) gdprController->setEnabled(true);
        return;
    }
    settings.showGDPRads = true;
    settings.GDPRads = "0";
    engine().scenes().load("Splash", zx::LoadMode::Single);
}

}  // namespace game
