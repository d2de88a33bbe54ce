/*
 * Shows timed offers of turbo, health or a health restore, with a label for each entry and a Spot
 * that empties as the time runs out. ShowPreRaceBoosts and ShowRestoreBoost store the click
 * actions, refresh the labels and start countDown, which plays the panel in, counts t down, plays
 * it out and then runs the hide callback. Both offers use the same clock t. The Refresh methods
 * redraw the labels without touching that clock. The saved tutorial_boosters and tutorial_revive
 * values decide when a lesson changes this course.
 */
#include "race/legacy/gui_boosters.h"

#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/windows/window_clips.h"

#include <cmath>

namespace game {

ZX_COMPONENT(GUIBoostersWords);
ZX_COMPONENT(GUIBoosters);

namespace {
constexpr zx::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1};

void run(const GUIBoosters::Action& a) {
    if (a) a();
}
void setActive(zx::Object* o, bool on) {
    if (o) o->setActive(on);
}
zx::SettingsStore& store() {
    return zx::engine().system<zx::SettingsStore>();
}
}  // namespace

std::string GUIBoostersWords::GetTextValue(const std::string& key) {
    if (key.empty()) return "No Rubies";
    return StringExtensions::Localize(key);
}

void GUIBoosters::fields(zx::Fields& f) {
    f("ShowAnim", ShowAnim)("SHOW_CLIP", SHOW_CLIP)("tr", tr)("RubiesLabel", RubiesLabel)(
        "TurboLable", TurboLable)("TurboRubieSprite", TurboRubieSprite)("HealthLabel", HealthLabel)(
        "HealthRubieSprite", HealthRubieSprite)("HealthRestoreLabel", HealthRestoreLabel)(
        "HealthRestoreRubieSprite", HealthRestoreRubieSprite)("Spot", Spot)("reviveTutorialTarget",
                                                                            reviveTutorialTarget);
}

void GUIBoosters::handlers(zx::Handlers& h) {
    h("OnTurboClick", [this] { OnTurboClick(); })("OnHealthClick", [this] { OnHealthClick(); })(
        "OnHealthRestoreClick", [this] { OnHealthRestoreClick(); });
}

// The cases are tried in order: bought, not offered, owned boosts, price. A bought entry therefore
// shows as active even with boosts left. Only a bought entry turns its button off; one marked with
// the norubies word stays clickable. Activating the label's parent undoes the hiding done by the
// Show methods.
void GUIBoosters::SetBooster(int count, bool activate, zx::Text* label, bool purchased, int price,
                             zx::Object* rubyIcon) {
    if (!label) return;
    if (zx::Object* panel = label->object().parent()) panel->setActive(true);
    const GUIBoostersWords* words = tr.get();
    auto say = [&](const std::string& key, zx::TextAlign align, float size, zx::Color colour) {
        label->text = GUIBoostersWords::GetTextValue(key);
        label->align = align;
        label->fontSize = size;
        label->color = colour;
    };
    bool clickable = true;
    if (purchased) {
        say(words ? words->active : "", zx::TextAlign::Center, kLabelSize, kYellow);
        clickable = false;
        setActive(rubyIcon, false);
    } else if (!activate) {
        say(words ? words->norubies : "", zx::TextAlign::Center, kLabelSize, kRed);
        setActive(rubyIcon, false);
    } else if (count > 0) {
        say(words ? words->free : "", zx::TextAlign::Center, kLabelSize, kWhite);
        setActive(rubyIcon, false);
    } else {
        label->text = std::to_string(price);
        label->align = zx::TextAlign::Left;
        // A price of 999 keeps size 75, while 1000 drops to 45.
        label->fontSize = price >= 1000 ? kLongPriceSize : kLabelSize;
        label->color = kWhite;
        setActive(rubyIcon, true);
    }
    if (auto* button = label->object().getInParent<zx::Button>()) button->interactable = clickable;
}

void GUIBoosters::setRubies(int rubies) {
    if (RubiesLabel) RubiesLabel->text = std::to_string(rubies);
}

void GUIBoosters::ShowPreRaceBoosts(int rubies, int turboCount, int turboPrice, bool turboShown,
                                    Action turboAction, int healthCount, int healthPrice,
                                    float time, bool healthShown, Action healthAction,
                                    Action hideCallback) {
    // With neither entry offered nothing opens, and hideCallback is not run.
    if (!turboShown && !healthShown) return;
    onTurboAction = std::move(turboAction);
    onHealthAction = std::move(healthAction);
    if (HealthRestoreLabel && HealthRestoreLabel->object().parent())
        HealthRestoreLabel->object().parent()->setActive(false);
    RefreshPreRaceBoosts(rubies, turboCount, turboPrice, turboShown, false, healthCount,
                         healthPrice, healthShown, false);
    // The first panel of a player who has been told about boosters stays over a stopped game
    // until it has opened.
    const bool tutorial = store().getInt("tutorial_boosters") == 1;
    // The value moves on to 2 before the panel opens, so the game is stopped for one panel only,
    // and ShowRestoreBoost can tell that this lesson is past.
    if (tutorial) store().setInt("tutorial_boosters", 2);
    // Stopping an earlier count drops its hide callback too, as that runs at the routine's end.
    timerBoosts.stop();
    timerBoosts = start(countDown(time, std::move(hideCallback), tutorial));
}

void GUIBoosters::ShowRestoreBoost(int rubies, int restoreCount, int price, float time,
                                   Action clickAction, Action hideCallback) {
    onHealthRestoreAction = std::move(clickAction);
    for (zx::Text* label : {TurboLable.get(), HealthLabel.get()})
        if (label && label->object().parent()) label->object().parent()->setActive(false);
    RefreshRestoreBoost(rubies, restoreCount, price, false);
    timerRestore.stop();
    if (store().getInt("tutorial_boosters") == 2 && store().getInt("tutorial_revive") == 1) {
        // The lesson's first restore offer closes at once.
        store().setInt("tutorial_revive", 2);
        // With a time of 0 the counting loop is skipped, so t / time is not worked out; the panel
        // still plays in and out and the callback still runs.
        timerRestore = start(countDown(0, std::move(hideCallback), false));
        return;
    }
    timerRestore = start(countDown(time, std::move(hideCallback), false));
}

void GUIBoosters::RefreshPreRaceBoosts(int rubies, int turboCount, int turboPrice, bool turboShown,
                                       bool turboBought, int healthCount, int healthPrice,
                                       bool healthShown, bool healthBought) {
    setRubies(rubies);
    SetBooster(turboCount, turboShown, TurboLable.get(), turboBought, turboPrice,
               TurboRubieSprite.get());
    SetBooster(healthCount, healthShown, HealthLabel.get(), healthBought, healthPrice,
               HealthRubieSprite.get());
}

void GUIBoosters::RefreshRestoreBoost(int rubies, int restoreCount, int price, bool bought) {
    setRubies(rubies);
    SetBooster(restoreCount, true, HealthRestoreLabel.get(), bought, price,
               HealthRestoreRubieSprite.get());
}

zx::Routine GUIBoosters::countDown(float time, Action hideCallback, bool tutorial) {
    if (tutorial) SetBoostersTutorial(true);
    co_await windows::playAndWait(ShowAnim.get(), SHOW_CLIP);
    if (tutorial) SetBoostersTutorial(false);
    // t is set after the opening clip, so the clip's length is not taken from the offer's time.
    // With 3 of 12 seconds left the Spot is a quarter full.
    t = time;
    while (t > 0) {
        if (Spot) Spot->fillAmount = t / time;
        co_await zx::nextFrame();
        t -= engine().time().deltaTime();
    }
    t = 0;
    if (Spot) Spot->fillAmount = 0;
    if (ShowAnim && ShowAnim->has(SHOW_CLIP)) {
        ShowAnim->play(SHOW_CLIP, zx::PlayDirection::Backward);
        // The reference is checked again on each test, as the animation may go away during the
        // wait.
        co_await zx::until([this] { return !ShowAnim || !ShowAnim->isPlaying(); });
    }
    run(hideCallback);
}

// The flag is set before the action, so code the action runs already sees the tap. t is left alone
// here, so this tap does not itself end the offer.
void GUIBoosters::OnTurboClick() {
    tutorialTurboTapped = true;
    run(onTurboAction);
}

void GUIBoosters::OnHealthClick() {
    tutorialHealthTapped = true;
    run(onHealthAction);
}

void GUIBoosters::OnHealthRestoreClick() {
    tutorialReviveTapped = true;
    run(onHealthRestoreAction);
    // The counting loop ends on its next pass, and hideCallback then runs just as when the time
    // runs out.
    t = 0;  // the offer closes
}

void GUIBoosters::SetBoostersTutorial(bool show) {
    engine().time().setTimeScale(show ? 0.0f : 1.0f);
    Game::setCurrentState(Game::gameState::Race);
}

// Leaving the lesson sets the time scale to 1, whatever it was before. An earlier pulse is stopped
// first, so that two do not scale the target at once.
void GUIBoosters::SetReviveTutorial(bool show) {
    engine().time().setTimeScale(show ? 0.0f : 1.0f);
    Game::setCurrentState(show ? Game::gameState::Tutorial : Game::gameState::Race);
    pulsing_.stop();
    if (show) pulsing_ = start(pulse());
}

zx::Routine GUIBoosters::pulse() {
    if (!reviveTutorialTarget) co_return;
    const zx::Vec2 size = reviveTutorialTarget->localScale();
    // Unscaled time keeps the pulse moving while the lesson holds the time scale at 0. At 6
    // radians a second one swell takes about 1.05 seconds, and the added scale runs between 0 and
    // 0.05, starting from 0.025.
    for (float phase = 0;; phase += engine().time().unscaledDeltaTime() * 6.0f) {
        const float grow = 0.05f * (0.5f + 0.5f * std::sin(phase));
        if (reviveTutorialTarget) reviveTutorialTarget->setLocalScale(size + zx::Vec2(grow));
        co_await zx::nextFrame();
    }
}

}  // namespace game
