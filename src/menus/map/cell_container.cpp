/*
 * Shows or hides the pictures of one level cell and passes its clicks on as an event. SetState
 * reads the stars from the save, stores the state and calls SetCarType, which can also change the
 * car name kept in the shop data that the cells share. A click picks its sound by the stored state
 * but raises OnCellClick in either case, so the handler must decide whether the level may start.
 */
#include "menus/map/cell_container.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "menus/map/friends/map_friend_container.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

#include <array>

namespace game {

namespace {

constexpr int kLevelsPerPack = 9;

void show(const zx::Ref<zx::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

// The car chain that an unbought current car steps down, best first.
constexpr std::array<std::string_view, 4> kCarChain = {"BigFoot", "Tank", "Sportcar", "Bettlee"};

}  // namespace

void CellContainer::fields(zx::Fields& f) {
    f("Pack", Pack)("Level", Level)("button", button)("objLocked", objLocked)(
        "objCompleted", objCompleted)("objActive", objActive)("objStars", objStars)(
        "starsNoActive", starsNoActive)("textLvl", textLvl)("objCar", objCar)(
        "starsTopActive", starsTopActive)("starsBottomActive", starsBottomActive)("cars", cars)(
        "FacebookFriendContainer", FacebookFriendContainer)("state", state);
}

void CellContainer::handlers(zx::Handlers& h) {
    h("OnButtonClick", [this] { OnButtonClick(); })("OnButtonChooseLevelClick",
                                                    [this] { OnButtonChooseLevelClick(); });
}

void CellContainer::onEnable() {
    if (button) clickListener_ = button->clicked.add([this] { OnButtonClick(); }, this);
}

// Pairs with onEnable: without the removal, each new enabling would add one more listener and a
// click would be handled several times.
void CellContainer::onDisable() {
    if (button) button->clicked.remove(clickListener_);
    clickListener_ = 0;
}

void CellContainer::OnButtonClick() {
    // Both shop flags are written even when the cell is closed.
    Progress::shop().forward = true;
    Progress::shop().arena = false;
    if (state != State::Closed) {
        Audio::PlayAsync("pi1");
        Audio::PlayAsync("gui_button_02_sn");
    } else {
        Audio::PlayAsync("btn_denied");
    }
    OnCellClick(*this);
}

void CellContainer::SetState(State s, int /*boxesCollected*/, bool isCar, bool isActive) {
    const int stars = Progress::levels().Pack(Pack).Level(Level).stars;
    state = s;
    show(objLocked, s == State::Closed);
    show(objCompleted, s == State::Available);
    show(objActive, s == State::Active);
    show(objStars, s != State::Closed);
    SetCarType();
    show(starsNoActive, stars > 0);
    // Each earned star shows in just one row: with 2 stars and the car here, top places 0 and 1
    // show and the whole bottom row is hidden.
    for (size_t j = 0; j < starsTopActive.size(); ++j) {
        const bool earned = int(j) < stars;
        show(starsTopActive[j], earned && isCar);
        if (j < starsBottomActive.size()) show(starsBottomActive[j], earned && !isCar);
    }
    show(textLvl, s != State::Closed && !isCar);
    show(objCar, isCar);
    // The pictures above follow s; isActive changes only the stored state, which later clicks and
    // the arena cells read.
    if (isActive) state = State::Active;
}

void CellContainer::SetCarType() {
    auto& carData = Progress::shop().carData;
    std::string chosen;
    // Three steps lead from the first name of the chain to the last, and the car is read again on
    // each pass. With BigFoot current and only Tank bought, pass 0 stores Tank and the later
    // passes find it bought and keep it. The last name has no successor, so it stays current even
    // if unbought.
    for (int pass = 0; pass < 4; ++pass) {
        const auto* car = carData.CurrentCar();
        if (!car) break;
        if (car->IsBought) {
            chosen = car->Name;
            continue;
        }
        // An unbought car steps one place down the chain; one outside it stays as it is.
        for (size_t i = 0; i + 1 < kCarChain.size(); ++i)
            if (car->Name == kCarChain[i]) {
                carData.CurrentCarName = std::string(kCarChain[i + 1]);
                if (const auto* next = carData.CurrentCar()) chosen = next->Name;
                break;
            }
    }
    for (const CarInfo& info : cars)
        for (const auto& o : info.obj) show(o, !chosen.empty() && info.name == chosen);
}

// Counts the unbroken run of open levels from level 1: with 1 to 4 open and 5 closed it gives 4,
// whatever follows. A closed first level gives 0.
int CellContainer::GetLastAvailableLevelInPack(int pack) {
    for (int l = 1; l <= kLevelsPerPack; ++l)
        if (!Progress::levels().Pack(pack).Level(l).isOpen) return l - 1;
    return kLevelsPerPack;
}

ZX_COMPONENT(CellContainer);

}  // namespace game
