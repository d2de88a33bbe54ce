// The test driver's way into the reward games: a box ticket taken in the running race as its
// pickup would take it, so that a script can bring the chests up after a win; and the outcome of
// the slot machine's next spin and the next deal of the lucky cards, so that a script can check
// what a prize pays.
#include "platform/device/drive.h"
#include "race/controller/race_logic.h"
#include "rewards/cards/pick_a_card.h"
#include "rewards/slots/slot_machine_camera_controller.h"

#include <charconv>

namespace game {
namespace {

zx::DriveResult takeBoxes(zx::Driver& d, const std::vector<std::string>& args) {
    int count = 0;
    const std::string& n = args[0];
    if (std::from_chars(n.data(), n.data() + n.size(), count).ec != std::errc{} || count < 1)
        return zx::DriveResult::fail("box-tickets COUNT");
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("no race runs");
    RaceLogic& race = RaceLogic::instance();
    for (int i = 0; i < count; ++i) race.CollectTicket(1000 + i, {0, 0});
    d.runFrames(1);
    return {};
}

zx::DriveResult pinSlots(zx::Driver&, const std::vector<std::string>& args) {
    using Present = SlotMachinePresent::Present;
    if (args[0] == "loss") {
        SlotMachineCameraController::pinnedDraw = std::optional<Present>{};
        return {};
    }
    for (const zx::EnumEntry& e : zx::EnumNames<Present>::entries)
        if (args[0] == e.name) {
            SlotMachineCameraController::pinnedDraw = Present(e.value);
            return {};
        }
    return zx::DriveResult::fail("slots-next loss|PRIZE (as BONUS_100_RUBIES)");
}

zx::DriveResult pinCards(zx::Driver&, const std::vector<std::string>& args) {
    std::vector<PickACard::Rewards> deal;
    for (const std::string& name : args)
        for (const zx::EnumEntry& e : zx::EnumNames<PickACard::Rewards>::entries)
            if (name == e.name) deal.push_back(PickACard::Rewards(e.value));
    if (deal.size() != args.size())
        return zx::DriveResult::fail("cards-next PRIZE PRIZE PRIZE (as ruby1, revive, turbox2)");
    PickACard::pinnedDeal = deal;
    return {};
}

const zx::DriveCommand boxTicketsCommand{"box-tickets", "box-tickets COUNT", 1, 1, &takeBoxes};
const zx::DriveCommand slotsCommand{"slots-next", "slots-next loss|PRIZE", 1, 1, &pinSlots};
const zx::DriveCommand cardsCommand{"cards-next", "cards-next PRIZE PRIZE PRIZE", 3, 3, &pinCards};

}  // namespace
}  // namespace game
