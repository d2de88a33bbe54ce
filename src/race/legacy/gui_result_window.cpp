/*
 * Carries the opening, counting and leaving that the win and lose windows share. open() starts two
 * routines: one writes the caption, the other plays the open clip, pauses the game, shows the fuel
 * and currency panel and then runs the derived window's afterOpen. Buttons go out through
 * startRace or leave; while fuelAnimation runs, isFuelRunning makes both of them do nothing and
 * holds back the per-frame read-outs.
 */
#include "race/legacy/gui_result_window.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game_base.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/anim/tween_components.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "race/legacy/shop_effect.h"
#include "race/windows/fortune_effect.h"
#include "race/windows/window_clips.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
void setActive(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
std::string replaceStar(std::string text, const std::string& with) {
    const size_t star = text.find('*');
    // Only the first star is replaced; a text without one comes back unchanged.
    return star == std::string::npos ? text : text.replace(star, 1, with);
}
}  // namespace

void GUIResultWindow::fields(zx::Fields& f) {
    f("window", window)("openAnim", openAnim)("OPEN_CLIP", OPEN_CLIP)(
        "fortuneEffect", fortuneEffect)("shopEffect", shopEffect)("LevelLabel", LevelLabel)(
        "CollectedLabel", CollectedLabel)("KilledLabel", KilledLabel)("TotalLabel", TotalLabel)(
        "FuelLabel", FuelLabel)("CurrencyLabel", CurrencyLabel)(
        "FuelInfinityIcon", FuelInfinityIcon)("FuelAndCoinsPanel", FuelAndCoinsPanel)(
        "GUITransparent", GUITransparent)("RaceFuelLabel", RaceFuelLabel);
}

void GUIResultWindow::open(int levelnum) {
    if (RaceFuelLabel)
        RaceFuelLabel->text = "-" + std::to_string(PriceConfig::instance().energy.eachStart);
    setActive(window, true);
    setActive(GUITransparent, true);
    setActive(FuelAndCoinsPanel, false);
    // Emptied here so that numbers of an earlier race do not show until countTo reaches each
    // label.
    for (const zx::Ref<zx::Text>& t : {CollectedLabel, KilledLabel, TotalLabel})
        if (t) t->text.clear();
    start(caption(levelnum));
    start(opening());
}

zx::Routine GUIResultWindow::caption(int levelnum) {
    // The caption's own words, as the scene wrote them, are the template of every later level.
    if (!templateRead_ && LevelLabel) {
        levelTemplate_ = LevelLabel->text;
        templateRead_ = true;
    }
    co_await zx::nextFrame();
    if (LevelLabel) LevelLabel->text = replaceStar(levelTemplate_, std::to_string(levelnum));
}

zx::Routine GUIResultWindow::opening() {
    co_await windows::playAndWait(openAnim.get(), OPEN_CLIP);
    GameBase::TogglePause(true);
    setActive(FuelAndCoinsPanel, true);
    showReadOuts();
    co_await afterOpen();
}

zx::Routine GUIResultWindow::countTo(zx::Ref<zx::Text> label, int number) {
    // A zero is counted without the sound but still takes its full second.
    if (number > 0) Audio::PlayAsync("gui_scoring");
    float shown = 0, t = 0;
    while (t < 1) {
        t = std::clamp(t + engine().time().unscaledDeltaTime() / kCountSeconds, 0.0f, 1.0f);
        // Each frame closes the share t of the gap still left, and t ends at 1, which closes all
        // of it. For 100 in four frames of a quarter second the label shows 25, 62, 90 and 100.
        shown += (float(number) - shown) * t;
        if (label) label->text = std::to_string(int(std::floor(shown)));
        co_await zx::nextFrame();
    }
}

void GUIResultWindow::update() {
    // During the fuel animation the label holds a lowered number, which a refresh would overwrite
    // with the stored one on the next frame.
    if (!isFuelRunning) showReadOuts();
}

void GUIResultWindow::showReadOuts() {
    if (CurrencyLabel) CurrencyLabel->text = std::to_string(Progress::shop().currency);
    if (FuelLabel) FuelLabel->text = std::to_string(Progress::gameEnergy().energy);
    const bool infinite = Progress::gameEnergy().isInfinite;
    // The objects are switched only on a change. isInfEnergy starts false, so the scene has to
    // start with the number shown and the infinity icon hidden.
    if (infinite != isInfEnergy) {
        isInfEnergy = infinite;
        if (FuelLabel) FuelLabel->object().setActive(!infinite);
        setActive(FuelInfinityIcon, infinite);
    }
}

void GUIResultWindow::startRace(Action action, bool withFuel) {
    if (isFuelRunning) return;
    if (withFuel && GameEnergyLogic::isEnoughForRace()) {
        start(fuelAnimation(std::move(action)));
        return;
    }
    if (action) action();
}

zx::Routine GUIResultWindow::fuelAnimation(Action action) {
    isFuelRunning = true;
    // Only the label changes here, not the stored energy: 20 fuel at a price of 5 reads 15.
    if (FuelLabel)
        FuelLabel->text = std::to_string(Progress::gameEnergy().energy -
                                         PriceConfig::instance().energy.eachStart);
    Audio::PlayAsync("fuel-1");
    co_await zx::realSeconds(kFuelSeconds);
    // Cleared first, so that the action finds startRace and leave open again.
    isFuelRunning = false;
    if (action) action();
}

void GUIResultWindow::leave(const Action& action) const {
    if (!isFuelRunning && action) action();
}

void GUIResultWindow::Hide() {
    // Only the two objects are switched off; the pause set in opening stays as it is.
    setActive(GUITransparent, false);
    setActive(window, false);
}

void GUIResultWindow::SetShopButton() {
    if (shopEffect) shopEffect->SetButton();
}

void GUIResultWindow::SetFortuneButton() {
    if (fortuneEffect) fortuneEffect->SetButton();
}

}  // namespace game
