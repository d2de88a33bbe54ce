/*
 * Two overlays share one test and one stored flag, and each switches its object off when the test
 * fails. The canvas overlay stores the flag after its fuel animation, just before the race loads.
 * The widget-kit overlay stores it as soon as the lesson begins, then runs the rest as routines:
 * copies of the widgets pulse together, and once all have finished, the second set is raised and
 * the car is moved.
 */
#include "menus/legacy/tutorial_levels.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "garage/wallet/shop_window_openers.h"
#include "menus/legacy/gallery_race.h"
#include "menus/legacy/level_gallery.h"
#include "platform/anim/tween_components.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {

zx::SettingsStore& store() {
    return zx::engine().system<zx::SettingsStore>();
}

// `part` must already be lower case, as only `name` is lowered. The lambda takes an unsigned char
// because std::tolower is undefined for negative values other than EOF.
bool containsLower(std::string name, std::string_view part) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find(part) != std::string::npos;
}

void switchOnTweens(const zx::Ref<zx::Object>& holder) {
    if (!holder) return;
    for (zx::ColorTween* tween : holder->getAllInChildren<zx::ColorTween>(true))
        tween->object().setActive(true);
}

// Puts the price in place of every star: with a price of 5, "* of *" becomes "5 of 5". The search
// goes on behind the inserted digits.
std::string costText(std::string text) {
    const std::string cost = std::to_string(PriceConfig::instance().energy.eachStart);
    for (size_t at = text.find('*'); at != std::string::npos; at = text.find('*', at + cost.size()))
        text.replace(at, 1, cost);
    return text;
}

}  // namespace

// ---- the canvas gallery's overlay ----

bool LevelGalleryTutorial::needTutorial() {
    // A flag that was never stored reads as 0, so a new player gets the lesson.
    const auto& levels = Progress::levels();
    return levels.active_level == 1 && levels.active_pack == 1 &&
           store().getInt(kTutorialLevelsKey, 0) == 0;
}

void LevelGalleryTutorial::fields(zx::Fields& f) {
    f("energy", energy)("textRaceCosts", textRaceCosts)("Clicked", Clicked);
}

void LevelGalleryTutorial::handlers(zx::Handlers& h) {
    h("AnimateFuelAndGo", [this] { AnimateFuelAndGo(); });
}

void LevelGalleryTutorial::onStart() {
    if (!needTutorial()) {
        object().setActive(false);
        return;
    }
    start(showCosts());
}

// The label's own text is the template and is overwritten by the result, so the stars are there
// for the first run only.
zx::Routine LevelGalleryTutorial::showCosts() {
    if (energy) energy->text = std::to_string(GameEnergyLogic::GetEnergy());
    co_await zx::nextFrame();
    if (textRaceCosts) textRaceCosts->text = costText(textRaceCosts->text);
}

void LevelGalleryTutorial::AnimateFuelAndGo() {
    if (Clicked) return;
    // Without a race's fuel the lesson waits: the fuel window opens and nothing starts.
    if (!GameEnergyLogic::isEnoughForRace()) {
        GUI_shop::instance().ShowBuyCanvasWindow(false);
        return;
    }
    // Set only once the fuel is known to suffice, so a refused tap can be tried again. From here
    // on, taps during the animation cannot pay twice.
    Clicked = true;
    start(fuelAndGo());
}

// The fuel is taken before the label is written, so the label shows what is left. The flag waits
// for the drift to end; if the routine is cut short before that, the lesson is still due.
zx::Routine LevelGalleryTutorial::fuelAndGo() {
    Audio::Play("fuel-1");
    GameEnergyLogic::GetFuelForRace();
    if (energy) energy->text = std::to_string(GameEnergyLogic::GetEnergy());
    co_await driftRaceCost(energy);
    store().setInt(kTutorialLevelsKey, 1);
    loadGalleryRace(GalleryRaceLoad::GameManager, false);
}

// ---- the widget-kit gallery's overlay ----

void TutorialLevels::fields(zx::Fields& f) {
    f("clickHolder", clickHolder)("transperent", transperent)("text", text)("text2", text2)(
        "widgets", widgets)("widgets2", widgets2)("hand", hand)("labelEachStart", labelEachStart)(
        "scaling", scaling);
}

void TutorialLevels::handlers(zx::Handlers& h) {
    h("ShowTutorial", [this] { ShowTutorial(); })("ScaleHand", [this] { ScaleHand(); });
}

// Only prepares the overlay; the lesson itself waits for the "ShowTutorial" handler.
void TutorialLevels::awake() {
    if (!needTutorial()) {
        object().setActive(false);
        return;
    }
    if (labelEachStart)
        labelEachStart->text = std::to_string(PriceConfig::instance().energy.eachStart);
    if (clickHolder) clickHolder->setActive(true);
    if (transperent) transperent->object().setActive(true);
}

// `shown_` keeps a second call from lifting another set of copies and starting the hints again.
void TutorialLevels::ShowTutorial() {
    if (shown_) return;
    shown_ = true;
    store().setInt(kTutorialLevelsKey, 1);
    std::vector<zx::Ref<zx::Graphic>> copies;
    for (const zx::Ref<zx::Object>& holder : widgets) {
        if (!holder) continue;
        for (zx::Graphic* source : holder->getAllInChildren<zx::Graphic>(true)) {
            zx::Object& from = source->object();
            zx::Object& copy = zx::engine().instantiate(from, from.parent());
            copy.setName("Lifted" + from.name());
            // The copy is the widget alone, drawn over the darkening.
            for (int i = 0; i < copy.childCount(); ++i) copy.child(i).destroy();
            // The copy has the same parent as its source, so equal local values place it exactly
            // over the source.
            copy.setLocalPosition(from.localPosition());
            copy.setLocalScale(from.localScale());
            auto* graphic = copy.get<zx::Graphic>();
            if (!graphic) continue;
            graphic->color.a = 0;
            graphic->depth = source->depth + lift;
            // A widget with "anim" in its name is raised itself, for example from depth 5 to 65,
            // and its copy stays at alpha 0. For the others the source keeps its depth and the
            // copy fades in above it.
            if (containsLower(from.name(), "anim")) {
                source->depth += lift;
            } else {
                auto& fade = copy.add<zx::ColorTween>();
                fade.from = graphic->color.withAlpha(0);
                fade.to = graphic->color.withAlpha(1);
                fade.duration = 0.5f;
                fade.play(true);
            }
            copies.emplace_back(graphic);
        }
    }
    start(hints(std::move(copies)));
}

// Takes the list by value because the routine runs on for many frames after ShowTutorial and its
// local list are gone.
zx::Routine TutorialLevels::hints(std::vector<zx::Ref<zx::Graphic>> copies) {
    switchOnTweens(text);
    co_await zx::realSeconds(1.5);
    // One routine for each copy lets them beat side by side; the loop below holds the next step
    // back until the last has ended.
    for (const zx::Ref<zx::Graphic>& copy : copies) start(pulse(copy));
    while (scaling) co_await zx::nextFrame();
    for (const zx::Ref<zx::Object>& holder : widgets2) {
        if (!holder) continue;
        for (zx::Graphic* g : holder->getAllInChildren<zx::Graphic>(true)) {
            if (containsLower(g->object().name(), "label")) g->color.a = 0.01f;
            g->depth += lift;
        }
    }
    // A scene without the gallery view skips the car, and the second text still appears.
    if (auto* view = zx::engine().scenes().findComponent<LevelGalleryView>(true))
        view->TeleportCarFromTo(0, 0, 1, 1, {});
    switchOnTweens(text2);
}

// Each of the two beats grows by 0.015 a frame, 13 steps to 1.195 and a 14th capped at 1.2, then
// shrinks 13 steps to 1.005. Factors apply to the scale read at the start, so they do not pile up.
// `copy` is tested again after each wait, since it may be destroyed meanwhile.
zx::Routine TutorialLevels::pulse(zx::Ref<zx::Graphic> copy) {
    scaling = true;
    ++pulsing_;
    const zx::Vec2 s = copy ? copy->object().localScale() : zx::Vec2(1.0f);
    for (int beat = 0; beat < 2 && copy; ++beat) {
        float f = 1;
        while (f < 1.2f && copy) {
            f = std::min(f + 0.015f, 1.2f);
            copy->object().setLocalScale(s * f);
            co_await zx::nextFrame();
        }
        while (f - 0.015f > 1 && copy) {
            f -= 0.015f;
            copy->object().setLocalScale(s * f);
            co_await zx::nextFrame();
        }
    }
    // A copy that vanishes midway also ends up here, so the count still reaches 0. With three
    // copies, only the third to finish clears `scaling` and lets the hints go on.
    if (--pulsing_ == 0) scaling = false;
}

// Hides the click holder that awake switched on, as the hand takes over.
void TutorialLevels::ScaleHand() {
    if (hand) hand->setActive(true);
    if (clickHolder) clickHolder->setActive(false);
}

ZX_COMPONENT(LevelGalleryTutorial);
ZX_COMPONENT(TutorialLevels);

}  // namespace game
