/*
 * Builds the briefing from the saved shop state and starts or leaves a fight. onEnable() sets the
 * fee, draws the reward board, starts a chest sequence for each finished arena not yet shown, and
 * picks the buttons by shop.arena. The sequences run as routines over several frames, while
 * update() keeps the fee display in step with the start button. GoPress() resets the pass count
 * and sets the arena flag, which the next opening reads to offer the way back to the levels.
 */
#include "race/arena/arena_briefing_window.h"

#include "core/audio/audio.h"
#include "core/config/shop_manager.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/ui/shown.h"
#include "garage/wallet/shop_window_openers.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/arena/arena_progress.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kSlots = 4;
constexpr int kFullUpgrade = 3;

using arena::finished;
using arena::kArenas;
using arena::rewardShown;
constexpr auto validArena = arena::valid;

}  // namespace

ZX_COMPONENT(ArenaBriefingWindow);

void ArenaBriefingWindow::fields(zx::Fields& f) {
    f("boxes", boxes)("carsParts", carsParts)("carsPartsArena1", carsPartsArena1)(
        "carsPartsArena2", carsPartsArena2)("carsPartsArena3", carsPartsArena3)("go", go)(
        "goLevels", goLevels)("Exit", Exit)("TextMoney", TextMoney)("first", first)("box1", box1)(
        "box2", box2)("box3", box3)("forLevelsBtn", forLevelsBtn)("showHide", showHide)(
        "timeDelayForFirst", timeDelayForFirst)("timeDelayForShowOpenBox", timeDelayForShowOpenBox)(
        "arena1", arena1)("arena2", arena2)("arena3", arena3)(
        "objForChangeCollor", objForChangeCollor)("MoneyForStart", MoneyForStart);
}

void ArenaBriefingWindow::handlers(zx::Handlers& h) {
    h("GoPress", [this] { GoPress(); })("GoLevelsPress", [this] { GoLevelsPress(); })(
        "ExitPress", [this] { ExitPress(); });
}

// Numbers other than 1 and 2 fall through to the third arena, so callers pass 1 to 3.
std::vector<zx::Ref<zx::Object>>& ArenaBriefingWindow::partsOf(int arena) {
    return arena == 1 ? carsPartsArena1 : arena == 2 ? carsPartsArena2 : carsPartsArena3;
}

zx::Ref<zx::Animator>& ArenaBriefingWindow::chest(int k) {
    return k == 1 ? box1 : k == 2 ? box2 : box3;
}

// The fee is shown and hidden through the parent of its text, so whatever else sits under that
// parent goes with it.
zx::Object* ArenaBriefingWindow::feeHolder() const {
    return TextMoney ? TextMoney->object().parent() : nullptr;
}

void ArenaBriefingWindow::onEnable() {
    save::Shop& shop = Progress::shop();
    const int number = shop.ArenaNumber;
    // Arena 2 costs 2 * 250 + 250 = 750. With no valid arena chosen, the amount set on the
    // component stays.
    if (validArena(number)) MoneyForStart = feeFor(number);
    if (TextMoney) TextMoney->text = std::to_string(MoneyForStart);
    opener_ = zx::Ref<GetCoinAndFuel>(zx::engine().scenes().findComponent<GetCoinAndFuel>());

    if (shop.arenaFirsShow) {
        if (first) first->setEnabled(false);
        for (const auto& part : carsParts) setShown(part, false);
    } else {
        start(introduction());
    }

    // This pass has to come before showReward(), which sets the rewardShown flag. A newly finished
    // arena is therefore still hidden here, and its pictures appear only as its chests open.
    for (int n = 1; n <= kArenas; ++n) {
        const bool won = finished(n) && rewardShown(n);
        for (size_t k = 0; k < 3; ++k)
            if (const size_t box = 3 * size_t(n - 1) + k; box < boxes.size())
                setShown(boxes[box], won);
        for (const auto& part : partsOf(n)) setShown(part, won);
    }
    bool rewardedNow = false;
    for (int n = 1; n <= kArenas; ++n)
        if (finished(n) && !rewardShown(n)) {
            showReward(n);
            rewardedNow = true;
        }
    // The fifth car comes with the opening that shows the last arena's reward, and only then: a
    // later opening must not undo what the player has since done with the car.
    if (rewardedNow && shop.arena1fin && shop.arena2fin && shop.arena3fin) BuyCar5();

    // GoPress() sets this flag, so an opening after a fight offers only the way to the levels;
    // otherwise the player can exit, or start an arena that is not finished yet.
    if (shop.arena) {
        setShown(goLevels, true);
        if (forLevelsBtn && forLevelsBtn->hasParameter("is_ON"))
            forLevelsBtn->setBool("is_ON", true);
        setShown(go, false);
        setShown(Exit, false);
    } else {
        setShown(goLevels, false);
        setShown(Exit, true);
        if (validArena(number)) setShown(go, !finished(number));
    }
    // Done after the button's state is settled, so that the fee does not show for a frame without
    // its button.
    if (zx::Object* holder = feeHolder()) holder->setActive(go && go->object().activeSelf());

    // The buttons are bound on each enable and released in onDisable(), so that reopening the
    // window does not stack a second set of presses.
    const zx::Lifetime* owner = this;
    bindings_.add(
        go, [this] { GoPress(); }, owner);
    bindings_.add(
        goLevels, [this] { GoLevelsPress(); }, owner);
    bindings_.add(
        Exit, [this] { ExitPress(); }, owner);
    Audio::PlayAsync("gui_screen_on");
    if (showHide) showHide->play("show");
}

void ArenaBriefingWindow::onDisable() {
    bindings_.clear();
}

void ArenaBriefingWindow::update() {
    if (zx::Object* holder = feeHolder()) {
        const bool shown = go && go->object().activeSelf();
        // setActive() is called only when the state differs, not on every frame.
        if (holder->activeSelf() != shown) holder->setActive(shown);
    }
}

zx::Routine ArenaBriefingWindow::introduction() {
    // Marks the introduction as seen before the wait, so closing the window during the delay does
    // not bring it back.
    Progress::shop().arenaFirsShow = true;
    co_await zx::seconds(timeDelayForFirst);
    if (first && first->hasParameter("is_ON")) first->setBool("is_ON", false);
}

void ArenaBriefingWindow::showReward(int arena) {
    const zx::Color tint = arena == 1 ? arena1 : arena == 2 ? arena2 : arena3;
    for (const auto& image : objForChangeCollor)
        if (image) image->color = tint;
    // Set before the chests start: if the window closes midway, the next opening draws the reward
    // on the board instead of running the chests again.
    rewardShown(arena) = true;
    start(openChests(arena));
}

zx::Routine ArenaBriefingWindow::openChests(int arena) {
    // The chests' animators take their parameters when they are switched on, after this window.
    co_await zx::nextFrame();
    const std::string kind = fmt::format("is_arena{}", arena);
    for (int k = 1; k <= 3; ++k)
        if (chest(k) && chest(k)->hasParameter(kind)) chest(k)->setBool(kind, true);
    // The chests open one after another. With a delay of 1 second they switch on at about 0, 1 and
    // 2 seconds, and each is handed to its own watchChest() routine while the next one opens.
    for (int k = 1; k <= 3; ++k) {
        if (chest(k)) chest(k)->setBool("is_ON", true);
        Audio::PlayAsync("chest_opens");
        co_await zx::seconds(timeDelayForShowOpenBox);
        if (chest(k)) chest(k)->setBool("is_ON", false);
        start(watchChest(arena, k));
    }
}

zx::Routine ArenaBriefingWindow::watchChest(int arena, int k) {
    std::vector<zx::Ref<zx::Object>>& parts = partsOf(arena);
    // Board index of this chest's picture: arena 2, chest 3 gives 3 * 1 + 3 - 1 = 5.
    const size_t board = size_t(3 * (arena - 1) + k - 1);
    while (true) {
        const zx::Animator* animator = chest(k).get();
        // The reveal follows the animator's states instead of a timer: the car part appears while
        // the chest is in "box_close", the board picture once it has reached its OFF state.
        if (animator && animator->isInState("box_close")) {
            Audio::Play("bns_health");
            if (size_t(k - 1) < parts.size()) setShown(parts[size_t(k - 1)], true);
            // The third chest of the second arena holds two parts.
            if (arena == 2 && k == 3 && parts.size() > 3) setShown(parts[3], true);
        } else if (animator && animator->isInState("arena_brifing_box_OFF")) {
            if (board < boxes.size()) setShown(boxes[board], true);
            if (k == 3) co_return;
        }
        co_await zx::nextFrame();
    }
}

void ArenaBriefingWindow::BuyCar5() {
    AnalyticsManager::LogEvent(EventCategory::premium_shop, EventAction::grader,
                               Progress::levels().LastAvailableString());
    save::Shop& shop = Progress::shop();
    const auto& catalogue = ShopManager::instance().cars;
    save::Shop::CarsList& cars = shop.carData.Cars;
    // The fifth car is index 4 of the catalogue, and the first saved car is read below, so both
    // lists are checked before anything is changed.
    if (catalogue.size() < 5 || cars.list.empty()) return;
    save::Shop::CarShop* car = cars[catalogue[4].name];
    if (!car) return;
    car->IsBought = true;
    car->maximumSlots = kSlots;
    car->armorLevel = car->turboLevel = car->engineLevel = kFullUpgrade;
    // A car without a slot list gets one, and the resize then guarantees kSlots entries for the
    // indexing below.
    if (!car->Slots) car->Slots.emplace();
    car->Slots->resize(kSlots);
    for (auto& slot : *car->Slots) slot.IsBought = true;
    const save::Shop::CarShop& firstCar = cars.list.front();
    // Gadgets are copied slot by slot, and only where the first car has one, so an empty slot
    // there does not erase a gadget already on the fifth car. Nothing is copied when both are the
    // same record.
    if (firstCar.Slots && &firstCar != car)
        for (size_t i = 0; i < kSlots && i < firstCar.Slots->size(); ++i)
            if ((*firstCar.Slots)[i].GadgetName)
                (*car->Slots)[i].GadgetName = (*firstCar.Slots)[i].GadgetName;
    // onEnable() calls this with all three arenas already finished; the loop brings the flags to
    // the same state for any other caller.
    for (int n = 1; n <= kArenas; ++n) finished(n) = rewardShown(n) = true;
}

void ArenaBriefingWindow::GoPress() {
    save::Shop& shop = Progress::shop();
    if (MoneyForStart >= shop.currency) {
        // The opener found in onEnable() is preferred; without one the shop singleton shows the
        // window.
        if (opener_)
            opener_->ShowBuyCanvasWindow(true);
        else
            GUI_shop::instance().ShowBuyCanvasWindow(true);
        return;
    }
    // ArenaPassSegment counts passes from zero, so a count left from an earlier fight must not
    // carry over.
    shop.collBoxes = 0;
    shop.arena = true;
    zx::engine().scenes().load("Race", zx::LoadMode::Single);
    shop.currency -= MoneyForStart;
    // The arena's own scene is added to "Race", so it is requested second: pack 5 and arena 2 give
    // "5_2".
    if (validArena(shop.ArenaNumber))
        Game::LoadLevelAdditive(fmt::format("{}_{}", arenaPack, shop.ArenaNumber));
}

void ArenaBriefingWindow::GoLevelsPress() {
    Progress::shop().arena = false;
    Game::LoadLevel("Levels", true);
}

void ArenaBriefingWindow::ExitPress() {
    Progress::shop().arena = false;
    start(closing());
}

zx::Routine ArenaBriefingWindow::closing() {
    Audio::PlayAsync("gui_screen_on");
    if (showHide) showHide->play("hide");
    // Leaves the hide clip half a second on screen before the window is destroyed.
    co_await zx::seconds(0.5);
    object().destroy();
}

}  // namespace game
