// The test driver's checks of a race's pickups and props: `pickups` holds the race's counts
// against what its car took, `paid` the wallet against what the race paid, and `fall` drops the
// player's car into the nearest pit.
#include "car/car2d_controller.h"
#include "core/save/progress.h"
#include "objects/markers/marker_death.h"
#include "objects/pickups/collectible_item.h"
#include "objects/props/object_actor.h"
#include "platform/device/drive.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

constexpr float kAbovePit = 5;  ///< Units above a pit's floor marker that the car is dropped.

struct Taken {
    int rubies = 0, rubyItems = 0, props = 0;
    std::vector<int> ticketPlaces;
};

Taken takenInScene(zx::Engine& engine) {
    Taken t;
    for (CollectibleItem* item : engine.scenes().findComponents<CollectibleItem>(true)) {
        if (!item->collected) continue;
        if (item->itemType == RaceLogic::enItem::Rubin) {
            t.rubies += item->amount;
            ++t.rubyItems;
        }
        if (item->itemType == RaceLogic::enItem::Ticket)
            t.ticketPlaces.push_back(CollectibleItem::ticketPlace(item->object().position().x));
    }
    for (ObjectActor* prop : engine.scenes().findComponents<ObjectActor>(true))
        t.props += prop->broken() ? 1 : 0;
    return t;
}

/// `pickups [RUBIES [TICKETS [PROPS]]]`: the race counts exactly the rubies its car took, and the
/// level's record names every box taken; each count is at least the number given.
zx::DriveResult pickups(zx::Driver& d, const std::vector<std::string>& args) {
    if (!RaceLogic::HasInstance() || !RaceManager::exists())
        return zx::DriveResult::fail("no race runs");
    const Taken t = takenInScene(d.engine());
    const RaceManager& race = RaceManager::instance();
    const std::string& record =
        Progress::levels().Pack(Progress::levels().active_pack).Level().tickets;
    int inRecord = 0;
    for (int place : t.ticketPlaces)
        inRecord += ("|" + record + "|").find(fmt::format("|{}|", place)) != std::string::npos;
    d.out() << fmt::format("rubies {} ({} taken), tickets {} (record \"{}\"), props broken {}\n",
                           race.rubins, t.rubyItems, t.ticketPlaces.size(), record, t.props);
    if (race.rubins != t.rubies)
        return zx::DriveResult::fail(
            fmt::format("the race counts {} rubies, its car took {}", race.rubins, t.rubies));
    if (inRecord != int(t.ticketPlaces.size()))
        return zx::DriveResult::fail("a box taken is missing from the level's record");
    const int counts[] = {t.rubyItems, int(t.ticketPlaces.size()), t.props};
    const char* what[] = {"rubies taken", "tickets taken", "props broken"};
    for (size_t i = 0; i < args.size(); ++i) {
        const auto least = zx::driveNumber(args[i]);
        if (!least) return zx::DriveResult::fail("pickups [RUBIES [TICKETS [PROPS]]]");
        if (counts[i] < *least)
            return zx::DriveResult::fail(
                fmt::format("{} {}, fewer than {}", what[i], counts[i], *least));
    }
    return {};
}

/// `paid`: the wallet holds what the race paid at its end, on a data folder whose wallet was
/// empty: the win's total with its bonus, or a loss's rubies from pickups and kills.
zx::DriveResult paid(zx::Driver&, const std::vector<std::string>&) {
    if (!RaceLogic::HasInstance() || !RaceManager::exists())
        return zx::DriveResult::fail("no race runs");
    const RaceLogic& logic = RaceLogic::instance();
    const RaceManager& race = RaceManager::instance();
    if (!logic.RaceIsFinished && !logic.gameIsOver) return zx::DriveResult::fail("the race runs");
    const int due = logic.RaceIsFinished ? logic.total : race.rubins + race.rubinsAI;
    if (Progress::shop().currency != due)
        return zx::DriveResult::fail(
            fmt::format("the wallet holds {}, the race paid {}", Progress::shop().currency, due));
    return {};
}

/// `fall`: puts the player's car above the nearest pit, standing still, to drop in.
zx::DriveResult fall(zx::Driver& d, const std::vector<std::string>&) {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("no race runs");
    Car2DController& car = *RaceLogic::instance().car;
    const float x = car.object().position().x;
    MarkerDeath* nearest = nullptr;
    for (MarkerDeath* pit : d.engine().scenes().findComponents<MarkerDeath>(true))
        if (!nearest ||
            std::abs(pit->object().position().x - x) < std::abs(nearest->object().position().x - x))
            nearest = pit;
    if (!nearest) return zx::DriveResult::fail("the level has no pit");
    car.object().setPosition(nearest->object().position() + zx::Vec2{0, kAbovePit});
    for (const zx::Ref<zx::Body>& body : car.BodyRegitBodyes())
        if (body) body->setVelocity({0, 0});
    d.runFrames(1);
    return {};
}

const zx::DriveCommand pickupsCommand{"pickups", "pickups [RUBIES [TICKETS [PROPS]]]", 0, 3,
                                      &pickups};
const zx::DriveCommand paidCommand{"paid", "paid", 0, 0, &paid};
const zx::DriveCommand fallCommand{"fall", "fall", 0, 0, &fall};

}  // namespace
}  // namespace game
