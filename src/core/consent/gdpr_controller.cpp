/*
 * Asks for the advertising consent, stores the answer, and runs the terms panel of the menus. In
 * the first scene an answer leads on to Splash. Elsewhere the window is reopened, or the first
 * scene is loaded on top, where AgeController enables its consent controller. The saved
 * showGDPRads flag tells a first answer from a repeated one, and the active scene decides whether
 * the game moves on.
 */
#include "core/consent/gdpr_controller.h"

#include "core/consent/age_controller.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/device/url_opener.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/service_settings.h"
#include "platform/ui/selectable.h"

ZX_COMPONENT_NAMED(game::GDPR_Controller, "GDPR_Controller", GDPR_Controller);
ZX_COMPONENT_NAMED(game::GDPR, "GDPR", GDPR);

namespace game {

namespace {

/// The age given, from which the show-again button is offered.
constexpr int kShowAgainAge = 12;

bool inFirstScene() {
    const zx::Scene* active = zx::engine().scenes().active();
    return active && active->name() == AgeController::sceneName;
}

// A missing settings system and an empty entry end the same way: one log line and no page.
void openPage(std::string_view setting) {
    const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>();
    const std::string address = s ? s->get(setting) : std::string();
    if (address.empty()) {
        zx::log::info("no address set for {}", setting);
        return;
    }
    zx::openUrl(address);
}

}  // namespace

void GDPR_Controller::fields(zx::Fields& f) {
    f("_GdprWindow", _GdprWindow)("_yesGdprBtn", _yesGdprBtn)("_noGdprBtn", _noGdprBtn)(
        "_showGdprBtn", _showGdprBtn)("_link", _link)("URL", URL)("cahs", cahs)("cam", cam)(
        "NeedCheckRegion", NeedCheckRegion);
}

void GDPR_Controller::handlers(zx::Handlers& h) {
    h("YesGDPR", [this] { YesGDPR(); });
    h("NoGDPR", [this] { NoGDPR(); });
    h("ShowWindow", [this] { ShowWindow(); });
    h("Link", [this] { Link(); });
}

void GDPR_Controller::onEnable() {
    if (_yesGdprBtn) _yesGdprBtn->clicked.add(this, &GDPR_Controller::YesGDPR);
    if (_noGdprBtn) _noGdprBtn->clicked.add(this, &GDPR_Controller::NoGDPR);
    if (_showGdprBtn) _showGdprBtn->clicked.add(this, &GDPR_Controller::ShowWindow);
    if (_link) _link->clicked.add(this, &GDPR_Controller::Link);

    // In the first scene the window waits for the next frame. On the other path it opens at once
    // and this scene's camera goes off, leaving the view to the screen beneath.
    if (NeedCheckRegion && inFirstScene()) {
        start(showNextFrame());
    } else {
        if (_GdprWindow) _GdprWindow->setActive(true);
        switchCameraOff();
    }
    if (_showGdprBtn) {
        const save::Settings& s = Progress::settings();
        // 13 is the first age that gets the button, and only while showGDPRads is up.
        _showGdprBtn->object().setActive(s.yourAge > kShowAgainAge && s.showGDPRads);
    }
}

void GDPR_Controller::onDisable() {
    if (_yesGdprBtn) _yesGdprBtn->clicked.remove(this, &GDPR_Controller::YesGDPR);
    if (_noGdprBtn) _noGdprBtn->clicked.remove(this, &GDPR_Controller::NoGDPR);
    if (_showGdprBtn) _showGdprBtn->clicked.remove(this, &GDPR_Controller::ShowWindow);
    if (_link) _link->clicked.remove(this, &GDPR_Controller::Link);
}

zx::Routine GDPR_Controller::showNextFrame() {
    co_await zx::nextFrame();
    if (_GdprWindow) _GdprWindow->setActive(true);
}

void GDPR_Controller::answer(const char* consent) {
    if (_GdprWindow) _GdprWindow->setActive(false);
    save::Settings& s = Progress::settings();
    s.GDPRads = consent;
    zx::log::info("posle Progress.game.GDPRads ====> {}", s.GDPRads);
    // The flag is down at the first answer, and again after AgeController was enabled over another
    // screen; both cases raise it, but only the first scene loads Splash. With the flag already
    // up, the window is kept so that ShowWindow can reopen it without loading a scene.
    if (s.showGDPRads) {
        cahs = _GdprWindow;
    } else {
        s.showGDPRads = true;
        if (inFirstScene()) engine().scenes().load("Splash", zx::LoadMode::Single);
    }
    switchCameraOff();
}

void GDPR_Controller::switchCameraOff() {
    if (cam) cam->setEnabled(false);
}

void GDPR_Controller::ShowWindow() {
    if (cahs) {
        cahs->setActive(true);
        return;
    }
    // Loaded on top, the other screen stays active, so AgeController skips the age question and
    // goes straight to the consent.
    engine().scenes().load(AgeController::sceneName, zx::LoadMode::Additive);
}

void GDPR_Controller::Link() {
    if (URL.empty()) return openPage("pages.privacy");
    zx::openUrl(URL);
}

void GDPR::fields(zx::Fields& f) {
    f("Go", Go)("Clics", Clics);
}

void GDPR::handlers(zx::Handlers& h) {
    h("Clic", [this] { Clic(); });
    h("Terms_of_use", [] { Terms_of_use(); });
    h("PrivacyPolicy", [] { PrivacyPolicy(); });
}

void GDPR::onEnable() {
    const save::Shop& shop = Progress::shop();
    // A true ShowGDPR means the panel was dismissed: Clic sets it, and later enables keep the
    // panel hidden. The tutorial flag hides it too.
    if (Go) Go->setActive(!shop.ShowGDPR && !shop.tutorial);
    if (Clics) Clics->clicked.add(this, &GDPR::Clic);
}

void GDPR::onDisable() {
    if (Clics) Clics->clicked.remove(this, &GDPR::Clic);
}

void GDPR::Clic() {
    Progress::shop().ShowGDPR = true;
    if (Go) Go->setActive(false);
}

void GDPR::Terms_of_use() {
    openPage("pages.terms");
}

void GDPR::PrivacyPolicy() {
    openPage("pages.privacy");
}

}  // namespace game
