// The campaign's steps as a player takes them in the menus: the first start, the garage, the
// encyclopedia, an arena's briefing and the wait for fuel.
#include "race/drive/campaign_steps.h"

#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "garage/shop/lab_price.h"
#include "menus/monstropedia/monstro_rew_info.h"
#include "menus/monstropedia/monstropedia_view.h"
#include "platform/scene/engine.h"
#include "race/arena/arena_briefing_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace game::campaign {

namespace {

constexpr double kFuelStep = 600;  ///< Seconds the clock moves at a time while fuel refills.
// Two days in seconds, 172800, which is 288 moves of kFuelStep.
constexpr double kFuelWaitLimit = 2 * 86400;

}  // namespace

// Runs one driver command from inside the program: the first word finds the registered command and
// the rest become its arguments. The list must hold at least one word, since front() is read
// unchecked. A failure comes back with the command's name in front, so a long script shows which
// kind of step broke.
zx::DriveResult step(zx::Driver& d, std::initializer_list<std::string> words) {
    std::vector<std::string> w(words);
    const zx::DriveCommand* command = zx::DriveCommand::find(w.front());
    if (!command) return zx::DriveResult::fail("no command " + w.front());
    w.erase(w.begin());
    // The name is read from `words`, because `w` has already lost its first word.
    if (auto r = command->run(d, w); !r.ok())
        return zx::DriveResult::fail(fmt::format("{}: {}", *words.begin(), r.error));
    return {};
}

zx::DriveResult steps(zx::Driver& d,
                      std::initializer_list<std::initializer_list<std::string>> list) {
    // Stops at the first failure, so no later tap lands on a screen that an earlier step did not
    // reach.
    for (const auto& words : list)
        if (auto r = step(d, words); !r.ok()) return r;
    return {};
}

zx::DriveResult firstStart(zx::Driver& d) {
    // The age panel must be up before the loop taps, or the first taps would find no button.
    if (auto r = step(d, {"until", "visible", "Age/Panel/OkInactive", "10"}); !r.ok()) return r;
    for (int year = 0; year < 18; ++year)
        if (auto r = step(d, {"tap", "Up"}); !r.ok()) return r;
    // One ordered script: each "until" holds the next tap back until its target is there, and
    // fails when its limit, the last word, runs out. The keys answer the turbo, bomb and tilt
    // hints as each one shows. It ends with the map's first cell visible, the state from which the
    // campaign goes on.
    return steps(d, {{"tap", "Ok"},
                     {"until", "visible", "Dialog/Window/Buttons/Yes", "5"},
                     {"wait", "0.6"},
                     {"tap", "Yes"},
                     {"until", "scene", "Comix", "30"},
                     {"until", "visible", "Intro/Next", "5"},
                     {"tap", "Next"},
                     {"wait", "1.5"},
                     {"tap", "Next"},
                     {"wait", "1.5"},
                     {"tap", "Next"},
                     {"wait", "1.5"},
                     {"tap", "Next"},
                     {"until", "scene", "1_0", "20"},
                     {"until", "visible", "StartTutorial/Go", "20"},
                     {"tap", "Go"},
                     {"until", "visible", "TurboHint/Caption", "60"},
                     {"key", "Up"},
                     {"until", "visible", "BombHint/Caption", "60"},
                     {"key", "Space"},
                     {"until", "visible", "TiltHint/Caption", "60"},
                     {"key", "Right"},
                     {"until", "scene", "BOXes", "90"},
                     {"until", "visible", "BoxesForFinish/Chests/Chest1/Fall/Hit", "10"},
                     {"wait", "2.5"},
                     {"tap", "BoxesForFinish/Chests/Chest1/Fall/Hit"},
                     {"tap", "BoxesForFinish/Chests/Chest1/Fall/Hit"},
                     {"until", "visible", "BoxesForFinish/Collect", "5"},
                     {"tap", "BoxesForFinish/Collect"},
                     {"until", "scene", "Levels", "20"},
                     {"until", "visible", "DailyBonusRoot/Container/Window/Collect", "10"},
                     {"tap", "DailyBonusRoot/Container/Window/Collect"},
                     {"until", "visible", "Cell_1_1", "10"}});
}

// Returns the seconds waited, or nothing when the limit is reached. With enough fuel at once the
// result holds 0, which still counts as success, because callers test whether there is a value and
// not the value itself.
std::optional<double> waitForFuel(zx::Driver& d) {
    double waited = 0;
    while (!GameEnergyLogic::isEnoughForRace()) {
        if (waited >= kFuelWaitLimit) return std::nullopt;
        d.engine().moveClock(kFuelStep);
        waited += kFuelStep;
        // Frames have to run after the clock moves, so that the game can act on the new time
        // before fuel is checked again.
        d.runFrames(2);
    }
    return waited;
}

namespace {

/// The next upgrade of one part of the current car, and its price; none at the top or with no
/// catalogue price.
struct Upgrade {
    const char* part;    ///< "armor", "turbo", "engine": the catalogue's and the lab's words.
    const char* button;  ///< The lab card's upgrade button.
    int level = 0;       ///< The level it buys.
    int price = 0;
};

// Lists at most one upgrade for each part, cheapest first, so front() is the next purchase. The
// list is empty when there is no current car or nothing is left to buy.
std::vector<Upgrade> nextUpgrades() {
    std::vector<Upgrade> out;
    save::Shop::CarData& cars = Progress::shop().carData;
    const save::Shop::CarShop* car = cars.CurrentCar();
    if (!car) return out;
    // The car's place in the list counted from 1, as the price lookup gets it; it stays 0 if no
    // name matches.
    int position = 0;
    for (size_t i = 0; i < cars.Cars.list.size(); ++i)
        if (cars.Cars.list[i].Name == car->Name) position = int(i) + 1;
    const std::pair<Upgrade, int> parts[] = {
        {{"armor", "Upgrades/Cards/Armor/Func/Upgrade/Upgrade"}, car->armorLevel},
        {{"engine", "Upgrades/Cards/Engine/Func/Upgrade/Upgrade"}, car->engineLevel},
        {{"turbo", "Upgrades/Cards/Turbo/Func/Upgrade/Upgrade"}, car->turboLevel}};
    // Taken by copy, since `parts` is const and the level and price are filled in here.
    for (auto [u, level] : parts) {
        if (level >= LabPrice::MaxUpgradeLevel) continue;
        // The price is that of the level to be bought: a part at level 2 asks for the price of
        // level 3.
        const auto price = LabPrice::price(LabPrice::carPart(position, u.part, level + 1));
        if (!price) continue;
        u.level = level + 1;
        u.price = *price;
        out.push_back(u);
    }
    // Stable, so that equal prices keep the order armor, engine, turbo.
    std::stable_sort(out.begin(), out.end(),
                     [](const Upgrade& a, const Upgrade& b) { return a.price < b.price; });
    return out;
}

}  // namespace

// Buys the cheapest upgrade again and again while the wallet keeps at least `reserve`. With 500
// rubies and a reserve of 300, a price of 200 is paid and one of 201 is not. If the cheapest does
// not fit, no other can. Each purchase is appended to `bought`, as in "armor2 engine1", and the
// lab is left open at the end.
zx::DriveResult shop(zx::Driver& d, int reserve, std::string& bought) {
    auto affordable = [reserve] {
        const auto next = nextUpgrades();
        return !next.empty() && Progress::shop().currency - next.front().price >= reserve;
    };
    if (!affordable()) return {};
    // The card to wait for is the first one bought: a part at its top shows no upgrade button.
    if (auto r = steps(d, {{"open", "LAB"},
                           {"until", "visible", "LabRoot/Canvas/TabBar/Upgrades", "20"},
                           {"wait", "5"},
                           {"tap", "LabRoot/Canvas/TabBar/Upgrades"},
                           {"until", "visible", nextUpgrades().front().button, "5"},
                           {"wait", "0.5"}});
        !r.ok())
        return r;
    while (affordable()) {
        // Asked anew each round, because a purchase changes that part's next price and perhaps
        // which part is cheapest. The copy keeps the level and price for the check after the tap.
        const Upgrade u = nextUpgrades().front();
        const int before = Progress::shop().currency;
        if (auto r = step(d, {"tap", u.button}); !r.ok()) return r;
        d.runSeconds(0.5);
        // The wallet must drop by exactly the price; this catches a tap that bought nothing and
        // would otherwise repeat forever.
        if (Progress::shop().currency != before - u.price)
            return zx::DriveResult::fail(
                fmt::format("the lab did not sell {} {} for {}", u.part, u.level, u.price));
        bought += fmt::format("{}{}{}", bought.empty() ? "" : " ", u.part, u.level);
    }
    return {};
}

namespace {

/// Whether the encyclopedia holds a reward for entry `index`: its enemy killed often enough and
/// the reward not yet taken (a taken one reads -1).
bool encyclopediaRewardWaits(int index) {
    // A taken reward is ruled out by its sign alone, whatever number of kills the entry needs.
    const int kills = Progress::shop().GetMonstroCarInfo(index);
    return kills >= 0 && kills >= MonstroRewInfo::instance().killsNeeded(index);
}

/// The encyclopedia's grid as it scrolls: three entries a row, four rows in view.
constexpr int kEntriesPerRow = 3;
constexpr int kRowsInView = 4;
constexpr int kRowHeight = 136;  ///< Pixels of the reference canvas.

}  // namespace

// Gathers the waiting entries first, so the encyclopedia is not opened for nothing.
zx::DriveResult takeEncyclopediaRewards(zx::Driver& d, std::string& took) {
    std::vector<int> waiting;
    for (int i = 0; i < MonstropediaView::kEntries; ++i)
        if (encyclopediaRewardWaits(i)) waiting.push_back(i);
    if (waiting.empty()) return {};
    if (auto r = steps(d, {{"open", "Monstropedia"},
                           {"until", "visible", "MonstropediaRoot/Back", "20"},
                           {"wait", "2"}});
        !r.ok())
        return r;
    const int before = Progress::shop().currency;
    int taken = 0;
    for (int i : waiting) {
        const int row = i / kEntriesPerRow;
        // Scrolls just far enough to make the entry's row the last one in view. Entry 11 is in row
        // 3 and needs no scroll; entry 20 is in row 6, so the drag is -(6 - 4 + 1) * 136 = -408.
        const std::string scroll = std::to_string(-std::max(0, row - kRowsInView + 1) * kRowHeight);
        const std::string entry = i == 0 ? "Content/Entry" : "Content/Entry_" + std::to_string(i);
        // The long drag first returns the grid to its top, since the offset is measured from there
        // and the entry before may have left it scrolled.
        if (auto r = steps(d, {{"drag", "List/Viewport", "0", "2000"},
                               {"wait", "0.5"},
                               {"drag", "List/Viewport", "0", scroll},
                               {"wait", "0.5"},
                               {"tap", entry},
                               {"wait", "2.5"}});
            !r.ok())
            return r;
        // An entry whose card offers no reward is passed over without failing the run.
        if (!zx::DriveCondition::find("visible")->holds(d, "MonstropediaRoot/Card/Take")) continue;
        const int owned = Progress::shop().currency;
        if (auto r = steps(d, {{"tap", "MonstropediaRoot/Card/Take"}, {"wait", "0.5"}}); !r.ok())
            return r;
        if (Progress::shop().currency != owned + MonstroRewInfo::instance().reward(i))
            return zx::DriveResult::fail(
                fmt::format("the encyclopedia did not pay entry {}'s reward", i));
        ++taken;
    }
    // One summary for all the cards: from 300 to 450 rubies adds "cards +150".
    if (taken > 0)
        took +=
            fmt::format("{}cards +{}", took.empty() ? "" : " ", Progress::shop().currency - before);
    return step(d, {"tap", "MonstropediaRoot/Back"});
}

// Writes the levels straight into the save, with no price paid and no range check; the caller
// keeps `level` within 0 to MaxUpgradeLevel. Without a current car it does nothing.
void fitParts(int level) {
    if (save::Shop::CarShop* car = Progress::shop().carData.CurrentCar())
        car->armorLevel = car->turboLevel = car->engineLevel = level;
}

int arenaFee(int arena) {
    return ArenaBriefingWindow::feeFor(arena);
}

// Enters the fight without going through the briefing, so it sets the shop's fields and takes the
// fee itself, all before the scenes load. The fee is not given back if the start then times out.
zx::DriveResult startArena(zx::Driver& d, int arena) {
    save::Shop& shop = Progress::shop();
    const int fee = arenaFee(arena);
    // A wallet equal to the fee is refused too, which is why earnFee races on until it holds more.
    if (shop.currency <= fee)
        return zx::DriveResult::fail(
            fmt::format("{} rubies do not pay arena {}'s fee of {}", shop.currency, arena, fee));
    shop.collBoxes = 0;
    shop.forward = true;  // as the map's arena cell sets it
    shop.arena = true;
    shop.ArenaNumber = arena;
    shop.currency -= fee;
    Game::LoadLevel("Race", false);
    // The arena's own level is added to the race scene, so that one has to be loaded first; arena
    // 2 is "5_2".
    Game::LoadLevelAdditive(fmt::format("5_{}", arena));
    return d.runUntil([] { return Game::currentState() == Game::gameState::Race; }, 30,
                      "the arena's start");
}

}  // namespace game::campaign
