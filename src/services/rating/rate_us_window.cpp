/*
 * Runs the rate-us window from request to answer. Show loads the scene if needed and starts
 * initLater, which waits for the window, resets it through Init and only then stores the two
 * answers. From there update turns pointer positions into a star choice, which unlocks the rate
 * button, and a button handler runs the matching answer and calls Close. The answers and IsOpened
 * are static, so there is one current request, shared by Show, onEnable and Close.
 */
#include "services/rating/rate_us_window.h"

#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/device/url_opener.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "services/analytics/analytics_manager.h"
#include "services/rating/rate_us_links.h"

#include <cmath>

namespace game {

ZX_COMPONENT(RateUsWindow);

namespace {

/// Replaces the first occurrence of `what` in `text`.
void replaceFirst(std::string& text, std::string_view what, std::string_view with) {
    // Text without a match is left as it is.
    if (const size_t at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
}

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// Only the value 1 stops the question. A player who pressed close is stored as -1 and is asked
// again on the next call.
void RateUsManager::TryToRate(bool ignoreProgress) {
    if (!ignoreProgress && Progress::settings().ratedGame == 1) return;
    RateUsWindow::Show([] { Progress::settings().ratedGame = 1; },
                       [] { Progress::settings().ratedGame = -1; });
}

void RateUsWindow::fields(zx::Fields& f) {
    f("_root", _root)("_rootRate", _rootRate)("_buttonClose", _buttonClose)(
        "_buttonRate", _buttonRate)("_buttonFeedback", _buttonFeedback)(
        "_objectButtonRateInactive", _objectButtonRateInactive)("stars", stars)(
        "leftMarker", leftMarker)("rightMarker", rightMarker)("topMarker", topMarker)(
        "bottomMarker", bottomMarker)("_animationPanel", _animationPanel);
}

void RateUsWindow::Show(std::function<void()> onYes, std::function<void()> onNo) {
    if (!zx::engine().scenes().find(rootName, true)) Game::LoadLevelAdditive(sceneName);
    // Tells the onEnable of a window that arrives later that a request is already under way, so it
    // does not start one with empty answers.
    IsOpened = true;
    // The routine runs on the game object and not on the window, which may not be loaded yet.
    Game::instance().start(initLater(std::move(onYes), std::move(onNo)));
}

zx::Routine RateUsWindow::initLater(std::function<void()> onYes, std::function<void()> onNo) {
    // A scene asked for outside a frame arrives at the end of the next one, so the window may
    // take one more frame to be there.
    zx::Object* root = nullptr;
    for (int frame = 0; frame < 2 && !root; ++frame) {
        co_await zx::nextFrame();
        root = zx::engine().scenes().find(rootName, true);
    }
    // The search includes inactive children, since Close hides the window's parts.
    RateUsWindow* window = root ? root->getInChildren<RateUsWindow>(true) : nullptr;
    if (!window) co_return;
    window->Init();
    // Replaces the answers of an earlier request that is still open; those are then not called.
    onYesAction = std::move(onYes);
    onNoAction = std::move(onNo);
}

void RateUsWindow::onEnable() {
    // Only a window that came up on its own asks for a show with no answers: one that a request
    // is opening must keep that request's answers.
    if (!IsOpened) Show({}, {});
}

void RateUsWindow::onDisable() {
    // Releases the button listeners, which capture this window. The next Init binds them again.
    unbind();
}

// Puts the window back to its untouched state, so a second request does not show the stars or the
// active rate button of the first.
void RateUsWindow::Init() {
    _isRateActive = false;
    bind();
    show(_root, true);
    show(_rootRate, true);
    // The active and the greyed rate button swap places in followPointer at the first star touch,
    // so rating needs a star.
    if (_buttonRate) _buttonRate->object().setActive(false);
    show(_objectButtonRateInactive, true);
    for (const zx::Ref<zx::Toggle>& star : stars)
        if (star) star->setOnQuietly(false);
    if (_animationPanel) _animationPanel->play(showClip);
}

void RateUsWindow::bind() {
    // Set up again on every request, the window never holds two bindings of a button.
    unbind();
    const auto add = [this](const zx::Ref<zx::Button>& button, void (RateUsWindow::*handler)()) {
        if (!button) return;
        // The id is kept because unbind removes the listener by it.
        const int id = button->clicked.add([this, handler] { (this->*handler)(); }, this);
        bindings_.push_back({button, id});
    };
    add(_buttonClose, &RateUsWindow::OnButtonCloseClick);
    add(_buttonRate, &RateUsWindow::OnButtonRateClick);
    add(_buttonFeedback, &RateUsWindow::OnButtonFeedbackClick);
}

void RateUsWindow::unbind() {
    // A button may be gone by now, so each reference is tested before its listener is removed.
    for (const Binding& b : bindings_)
        if (b.button) b.button->clicked.remove(b.id);
    bindings_.clear();
}

void RateUsWindow::OnButtonRateClick() {
    // The answer has to run before Close, which clears both callbacks.
    if (onYesAction) onYesAction();
    // The logged number counts from zero: the leftmost star is sent as "0" and the fifth as "4".
    AnalyticsManager::LogEvent(EventCategory::rate, EventAction::rate,
                               std::to_string(countOfStars));
    OpenStore();
    Close();
}

void RateUsWindow::OnButtonCloseClick() {
    // Only the close button reports a refusal; Escape closes the window without running either
    // answer.
    if (onNoAction) onNoAction();
    Close();
}

void RateUsWindow::OnButtonFeedbackClick() {
    // The window stays open afterwards, so the player can still rate or close.
    SendMail::EmailUs("Zorbix 2/Suggestion");
}

void RateUsWindow::OpenStore() {
    // A copy, because the replacements below must not alter the shared link. Each changes the
    // first lower-case match of its word to a capitalised one.
    std::string url = RateUsLinks::Instance().url_android;
    // With no store link nothing opens, but OnButtonRateClick still records the answer and closes
    // the window.
    if (url.empty()) return;
    replaceFirst(url, "quorvel", "Quorvel");
    replaceFirst(url, "zorbix", "Zorbix");
    zx::openUrl(url);
}

void RateUsWindow::Close() {
    IsOpened = false;
    show(_root, false);
    show(_rootRate, false);
    onYesAction = {};
    onNoAction = {};
    unbind();
    // Cleared on each way out: rating, the close button and Escape.
    Progress::shop().needRateUs2 = false;
}

void RateUsWindow::handlers(zx::Handlers& h) {
    // The same three methods that bind attaches to the buttons, offered here by name.
    h("OnButtonCloseClick", [this] { OnButtonCloseClick(); })("OnButtonRateClick", [this] {
        OnButtonRateClick();
    })("OnButtonFeedbackClick", [this] { OnButtonFeedbackClick(); });
}

void RateUsWindow::update() {
    // Input is ignored while no request is open or the root is hidden, so Escape does not close a
    // window nobody sees.
    if (!IsOpened || !_root || !_root->activeInHierarchy()) return;
    const zx::Input* input = engine().findSystem<zx::Input>();
    if (!input) return;
    if (input->keyPressed("Escape")) {
        Close();
        return;
    }
    followPointer();
}

int RateUsWindow::starAt(zx::Vec2 screen) const {
    const zx::UiSystem* ui = engine().findSystem<zx::UiSystem>();
    if (!ui || !leftMarker || !rightMarker || !topMarker || !bottomMarker) return -1;
    const auto at = [ui](const zx::Ref<zx::RectTransform>& marker) {
        return ui->screenRect(marker->object()).value_or(zx::Rect{}).center();
    };
    const float left = at(leftMarker).x, right = at(rightMarker).x;
    // Screen rows grow downwards: the top marker has the smaller y.
    const float top = at(topMarker).y, bottom = at(bottomMarker).y;
    // The strict comparison also protects the division below: when left and right coincide, no
    // point lies between them.
    if (!(screen.x > left && screen.x < right && screen.y > top && screen.y < bottom)) return -1;
    // The row is cut into five equal parts. With left 100 and right 600, x = 350 is 0.5 of the
    // way, 0.5 / 0.2 is 2.5, and the result is star 2, the middle one. The minimum keeps rounding
    // at the right edge from giving 5.
    const int fifth = int(std::floor((screen.x - left) / (right - left) / 0.2f));
    return std::min(fifth, starCount - 1);
}

void RateUsWindow::followPointer() {
    const zx::Input& input = engine().system<zx::Input>();
    // The first pressed pointer in the list decides; further fingers are ignored.
    const zx::Pointer* held = nullptr;
    for (const zx::Pointer& p : input.pointers())
        if (p.pressed) {
            held = &p;
            break;
        }
    if (!held) return;
    const int star = starAt(held->position);
    // A finger that slides off the row leaves the last choice standing.
    if (star < 0) return;
    if (!_isRateActive) {
        if (_buttonRate) _buttonRate->object().setActive(true);
        show(_objectButtonRateInactive, false);
        _isRateActive = true;
    }
    countOfStars = star;
    // Lights the chosen star and those left of it: star 2 turns on toggles 0 to 2 and turns off 3
    // and 4.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->setOnQuietly(int(i) <= star);
}

}  // namespace game
