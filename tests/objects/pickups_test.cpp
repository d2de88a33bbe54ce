// Pickups: which ones a race shows, that the player's car takes each one once however many of its
// colliders touch it, and that the race pays exactly what was taken.
#include "core/config/level_difficulty_manager.h"
#include "core/game/game.h"
#include "objects/objects_fixture.h"
#include "objects/pickups/collectible_item.h"
#include "world/scene/boxes_for_level.h"

using namespace game;
using namespace game::testing;

namespace {

// Drives CollectibleItem with a real fall through a row of rubies and with contacts made by hand,
// then compares the item's own collected flag with the race totals and the saved progress. raceCar
// builds the car and hands it to the race logic, so it comes before the contacts. Other tests wake
// an item, or ask BoxesForLevel to choose its boxes, after setting the shared mode, mission or
// difficulty. That state is global and outlives a loop pass, so the tables set it afresh for each
// row.
struct Pickups : ObjectsTest {};

// The search includes inactive children, because a taken item is switched off and would otherwise
// drop out of the count.
int taken(zx::Object& holder) {
    int n = 0;
    for (CollectibleItem* item : holder.getAllInChildren<CollectibleItem>(true))
        n += item->collected ? 1 : 0;
    return n;
}

}  // namespace

TEST(TicketPlaces, AreTheNearestWholeXWithHalvesToTheEvenOne) {
    // The halves tell this rule from ordinary rounding: 12.5 goes down to 12 while 13.5 goes up to
    // 14, and -2.5 goes to -2. Rounding halves upwards would give 13 for the first.
    const std::pair<float, int> cases[] = {
        {12.5f, 12}, {13.5f, 14}, {13.49f, 13}, {-2.5f, -2}, {412.0f, 412}};
    for (auto [x, place] : cases) EXPECT_EQ(CollectibleItem::ticketPlace(x), place) << x;
}

TEST_F(Pickups, TheCarTakesEachRubyOnceAndTheRaceCountsExactlyThose) {
    // The car drops through a row of rubies: several of its colliders pass each ruby it meets.
    zx::Object& row = make("ruby_line", {0, 1.0f});
    // The car starts at height 4, above the row at height 1, so the contacts come from the physics
    // as it falls.
    Car2DController& car = raceCar({0, 4});
    run(1.5);
    // How many rubies the car meets depends on its shape, so the count is bounded between 1 and 4
    // and then used as the reference for the race's total.
    const int n = taken(row);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 5) << "the rubies beyond the car's length stay";
    // Paying per collider would make this total larger than the number of items marked as
    // collected.
    EXPECT_EQ(race.rubins, n);
    for (CollectibleItem* item : row.getAllInChildren<CollectibleItem>(true))
        EXPECT_EQ(item->object().activeSelf(), !item->collected);

    // Touching a taken ruby again pays nothing.
    for (CollectibleItem* item : row.getAllInChildren<CollectibleItem>(true))
        if (item->collected) item->onTriggerEnter(touchBy(car.object()));
    EXPECT_EQ(race.rubins, n);
}

TEST_F(Pickups, ATicketAppendsItsPlaceToTheLevelAndFillsTheNextSlot) {
    Car2DController& car = raceCar({0, 1.3f});
    save::Levels& levels = Progress::levels();
    levels.active_pack = 1;
    levels.active_level = 2;
    // Saved tickets may already be there, so the later check compares the gain and not the total.
    const int wheelTickets = levels.tickets;
    for (float x : {412.3f, 1337.5f}) {
        zx::Object& box = make("ticket_box_3", {x, 5});
        auto& item = *box.getInChildren<CollectibleItem>(true);
        EXPECT_FALSE(item.object().activeSelf()) << "no difficulty has shown it";
        // The flag has to be set before the item is woken: a ticket woken in a plain race with the
        // flag false switches itself off again.
        item.TicketVisible = true;
        item.object().setActive(true);
        item.onTriggerEnter(touchBy(car.object()));
        // The repeated touch must change nothing, or the place would be listed twice and the
        // counters below would run ahead.
        item.onTriggerEnter(touchBy(car.object()));
    }
    // Places are joined by a bar in the order taken. 412.3 becomes 412, and 1337.5 is a half, so
    // it goes to the even 1338.
    EXPECT_EQ(levels.Pack(1).Level(2).tickets, "412|1338");
    EXPECT_EQ(levels.tickets, wheelTickets + 2);
    EXPECT_EQ(logic.ticketz, 2);
    EXPECT_EQ(logic.boxes.size(), 2u);
}

TEST_F(Pickups, APlayModeLeavesOutWhatItDoesNotWant) {
    using Item = RaceLogic::enItem;
    using Mission = MissionConfigNew::MissionType;
    // The rows work in pairs. A ticket with its flag false is hidden in a race but shown in the
    // tutorial, and one with its flag true is still hidden during a mission. A KillEnemy mission
    // drops the ruby but keeps the nitro.
    struct Case {
        Item item;
        bool ticketVisible, mission;
        Mission kind;
        Game::gameState state;
        bool shown;
    } cases[] = {
        {Item::Ticket, false, false, Mission::none, Game::gameState::Race, false},
        {Item::Ticket, true, false, Mission::none, Game::gameState::Race, true},
        {Item::Ticket, false, false, Mission::none, Game::gameState::Tutorial, true},
        {Item::Ticket, true, true, Mission::CollectRuby, Game::gameState::Race, false},
        {Item::Rubin, false, true, Mission::CollectRuby, Game::gameState::Race, true},
        {Item::Rubin, false, true, Mission::KillEnemy, Game::gameState::Race, false},
        {Item::Nitro, false, true, Mission::KillEnemy, Game::gameState::Race, true},
    };
    for (const Case& c : cases) {
        Game::OnStateChange(c.state);
        Progress::shop().MissionPlayedNow = c.mission;
        Progress::shop().MissionTupe = c.kind;
        zx::Object& o = scene().create("item");
        // The item makes its choice as it wakes, so the object sleeps until the type and flag are
        // in place.
        o.setActive(false);
        auto& item = o.add<CollectibleItem>();
        item.itemType = c.item;
        item.TicketVisible = c.ticketVisible;
        o.setActive(true);
        // The test has just switched the object on, so false here means the item switched itself
        // off while waking.
        EXPECT_EQ(o.activeSelf(), c.shown)
            << int(c.item) << " mission " << c.mission << " kind " << int(c.kind);
    }
}

TEST_F(Pickups, OnlyTheArenaOffersATakenItemAgain) {
    Car2DController& car = raceCar();
    for (bool arena : {false, true}) {
        Progress::shop().arena = arena;
        zx::Object& o = scene().create("nitro");
        auto& item = o.add<CollectibleItem>();
        item.itemType = RaceLogic::enItem::Nitro;
        item.onTriggerEnter(touchBy(car.object()));
        EXPECT_FALSE(o.activeSelf());
        // Waking the item again is what clears the collected flag, and that happens in the arena
        // alone; elsewhere the item stays taken.
        o.setActive(true);
        EXPECT_EQ(item.collected, !arena);
    }
}

TEST_F(Pickups, TheDifficultyShowsTheLevelsTicketBoxes) {
    // The columns are box 1, box 2 and box 3. Easy shows the third, Hard adds the second,
    // Hightmare adds the first, and none hides them all.
    struct Case {
        LevelDifficult difficulty;
        bool shown[3];
    } cases[] = {{LevelDifficult::Easy, {false, false, true}},
                 {LevelDifficult::Hard, {false, true, true}},
                 {LevelDifficult::Hightmare, {true, true, true}},
                 {LevelDifficult::none, {false, false, false}}};
    for (const Case& c : cases) {
        BoxesForLevel& boxes = scene().create("Bonuses").add<BoxesForLevel>();
        zx::Ref<CollectibleItem>* items[] = {&boxes.box1It, &boxes.box2It, &boxes.box3It};
        for (auto* item : items) {
            *item = zx::Ref<CollectibleItem>(&scene().create("box").add<CollectibleItem>());
            (*item)->TicketVisible = true;
        }
        // setBoxes takes no argument and works from the current difficulty, so the difficulty must
        // be set first.
        LevelDifficultyManager::instance().setDirectly(c.difficulty);
        boxes.setBoxes();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((*items[i])->TicketVisible, c.shown[i])
                << "box " << i + 1 << " on " << int(c.difficulty);
    }
}

TEST_F(Pickups, ARaceThatHasEndedTakesNothingMore) {
    Car2DController& car = raceCar();
    logic.gameIsOver = true;
    // The ruby lies 40 units away and no frame is run, so the contact made by hand is the one
    // thing that could take it.
    zx::Object& o = make("ruby", {40, 2});
    o.get<CollectibleItem>()->onTriggerEnter(touchBy(car.object()));
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(race.rubins, 0);
}
