/*
 * Runs an arena cell, whose opening depends on a level in the save. Enabling restores the car
 * pictures if this arena is the stored one, then, if the arena is open, either starts the timed
 * unlock or shows the open look at once. A click moves the car marker from the level cells and the
 * other arenas to this one, stores the arena number and creates the briefing. The shop data holds
 * the chosen arena, the car and the flags of unlocks already played.
 */
#include "menus/map/cell_container_arena.h"

#include "core/save/progress.h"
#include "menus/map/cell_container.h"
#include "platform/anim/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "platform/ui/selectable.h"

namespace game {

namespace {

constexpr double kLockSeconds = 2;
constexpr double kGateSeconds = 9;

void show(const zx::Ref<zx::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

void CellContainerArena::fields(zx::Fields& f) {
    f("numberArena", numberArena)("openAfterlocation", openAfterlocation)(
        "openAfterlevel", openAfterlevel)("go", go)("cars", cars)("allCell", allCell)(
        "allCellA", allCellA)("anim1", anim1)("anim2", anim2)("close", close)("open", open)("num",
                                                                                            num);
}

void CellContainerArena::handlers(zx::Handlers& h) {
    h("clic", [this] { clic(); });
}

// With the defaults 1 and 0 this asks for pack 1, level 1.
bool CellContainerArena::isOpen() const {
    return Progress::levels().Pack(openAfterlocation).Level(openAfterlevel + 1).isOpen;
}

// Returns a pointer into the shop data, so that Cheak can both test the flag and set it through
// the same result.
bool* CellContainerArena::shownFlag() const {
    auto& shop = Progress::shop();
    switch (numberArena) {
        case 1:
            return &shop.arenaAnim1Show;
        case 2:
            return &shop.arenaAnim2Show;
        case 3:
            return &shop.arenaAnim3Show;
        default:
            return nullptr;
    }
}

zx::Object* CellContainerArena::activeCarPicture() const {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    const int index = Progress::shop().activeCar;
    if (index < 0 || size_t(index) >= cars.size()) return nullptr;
    return cars[size_t(index)].get();
}

void CellContainerArena::onEnable() {
    if (go) clickListener_ = go->clicked.add([this] { clic(); }, this);
    const auto& shop = Progress::shop();
    if (shop.arena && shop.ArenaNumber == numberArena) afterCheak();
    if (isOpen()) Cheak();
}

void CellContainerArena::onDisable() {
    if (go) go->clicked.remove(clickListener_);
    clickListener_ = 0;
}

// Cheak and unlock both show the number, even after afterCheak has hidden it for the car. Testing
// each frame keeps the number hidden while the car picture is on.
void CellContainerArena::update() {
    const zx::Object* car = activeCarPicture();
    if (car && car->activeSelf() && num) num->setActive(false);
}

void CellContainerArena::Cheak() {
    if (!isOpen()) {
        show(open, false);
        show(num, false);
        show(close, true);
        return;
    }
    bool* shown = shownFlag();
    // The flag is set before the routine starts, so a later call goes straight to the open look
    // below. An arena number with no flag goes there too and never plays the unlock.
    if (shown && !*shown) {
        *shown = true;
        start(unlock());
        return;
    }
    if (anim1) anim1->object().setActive(false);
    if (anim2) anim2->setBool("is_looked", false);
    show(open, true);
    show(num, true);
    show(close, false);
}

// The waits add up: the lock is released after 2 seconds, the gate and the open pictures follow 9
// seconds later, 11 in all.
zx::Routine CellContainerArena::unlock() {
    co_await zx::seconds(kLockSeconds);
    if (anim1) anim1->setBool("is_locked", false);
    co_await zx::seconds(kGateSeconds);
    if (anim2) anim2->setBool("is_looked", false);
    show(open, true);
    show(num, true);
    show(close, false);
}

// Clears the cars of all listed arenas first, then shows this arena's own, so the order matters
// when allCellA includes this arena.
void CellContainerArena::afterCheak() {
    for (const auto& arena : allCellA) {
        if (!arena) continue;
        for (const auto& car : arena->cars) show(car, false);
        show(arena->num, true);
    }
    const auto& carData = Progress::shop().carData;
    const std::string name = carData.CurrentCarName.value_or("");
    // A picture is found by its place in kCarNames: Tank is at 3 and shows cars[3]. The second
    // bound covers a picture list shorter than the names.
    for (size_t i = 0; i < std::size(kCarNames) && i < cars.size(); ++i)
        if (name == kCarNames[i]) show(cars[i], true);
    if (zx::Object* car = activeCarPicture()) car->setActive(true);
    // Level cells give up the car, and an Active one becomes Available, so its number shows again.
    // Closed cells keep their number as it was.
    for (const auto& cell : allCell) {
        if (!cell) continue;
        if (cell->state == CellContainer::State::Active)
            cell->state = CellContainer::State::Available;
        if (cell->state == CellContainer::State::Available) show(cell->textLvl, true);
        show(cell->objCar, false);
    }
    show(num, false);
}

// The number is stored before the briefing is created, so code that runs on its creation can
// already read it.
void CellContainerArena::clic() {
    if (!isOpen()) return;
    afterCheak();
    Progress::shop().ArenaNumber = numberArena;
    Progress::shop().forward = true;
    zx::engine().system<zx::Resources>().instantiate("arena_briefing");
}

ZX_COMPONENT(CellContainerArena);

}  // namespace game
