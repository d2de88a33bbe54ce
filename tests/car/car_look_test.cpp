// The car's visual assembly and look companions: tiers, damage looks, gadgets, turbos and
// engines by level, the health overlay, the wreck, the animator bridge, the flip watcher and the
// wheel dust.
#include "car_fixture.h"

#include "car/car_observer.h"
#include "car/car_race_link.h"
#include "car/look/car2d_animator_skiner.h"
#include "car/look/damage_overlay.h"
#include "car/look/player_car_scrap_picker.h"
#include "car/look/wheel_dust.h"
#include "core/config/shop_manager.h"
#include "platform/anim/animation.h"
#include "platform/render/particle_system.h"

using namespace game;
using game::testing::CarTest;

namespace {

// Lays the ground before it builds the car, so the car has something to stand on. The pointers are
// borrowed from the scene and are never freed here. The car is not enabled, so a test that needs
// it driving calls SetEnabled(true) itself, and hull is read once, so it stays on the first body
// after SetCar.
struct LookTest : CarTest {
    LookTest() {
        ground();
        car = &playerCar();
        holder = car->carHolder.get();
        hull = holder->CurrentHull();
    }
    // Reads the tier root's own flag, whatever its parents are. The index is not checked, so i
    // must lie within Tiers.
    bool tierShown(int i) const { return hull->Tiers[size_t(i)].RootObject->activeSelf(); }
    Car2DController* car;
    CarHolder* holder;
    HullContainer* hull;
};

// Tiers are cumulative: level 2 shows tiers 0, 1 and 2 together, not tier 2 alone.
TEST_F(LookTest, TiersStackUpToTheArmourLevel) {
    struct Case {
        int tier, stored;
        std::vector<bool> shown;
    };
    // The cases share one car, so their order matters: 7 is stored as 3 and shows all four, then
    // -1 has to switch all four off again. Since -1 is stored as 0, TierType alone cannot tell "no
    // armour shown" from tier 0.
    for (const Case& k :
         {Case{0, 0, {true, false, false, false}}, Case{2, 2, {true, true, true, false}},
          Case{7, 3, {true, true, true, true}}, Case{-1, 0, {false, false, false, false}}}) {
        SCOPED_TRACE(k.tier);
        holder->SetHullTier(k.tier);
        EXPECT_EQ(hull->TierType, k.stored);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tierShown(i), k.shown[size_t(i)]) << i;
    }
}

TEST_F(LookTest, DamageLooksSwitchAndAStateWithoutALookHidesThemAll) {
    const auto& damages = hull->Tiers[0].Damages;
    holder->SetDamageState(2);
    EXPECT_TRUE(damages[2]->activeSelf());
    EXPECT_FALSE(damages[0]->activeSelf());
    // A state with no look is not held to the last one, as a tier is: nothing stays on, not even
    // the look of state 2 set just before.
    holder->SetDamageState(5);
    for (const auto& d : damages) EXPECT_FALSE(d->activeSelf());
}

// Both types are zero-based places in Items, so turbo 2 is the third entry, and the others go off,
// unlike the stacking tiers.
TEST_F(LookTest, UpgradeLevelsShowOneTurboAndOneEngine) {
    holder->SetTurboType(2);
    holder->SetEngineType(3);
    const auto& turbos = holder->Turbos[0].Items;
    const auto& engines = holder->Engines[0].Items;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(turbos[size_t(i)]->activeSelf(), i == 2);
        EXPECT_EQ(engines[size_t(i)]->activeSelf(), i == 3);
    }
    // The animator has to move with the choice, or turbo animation would play on a hidden turbo.
    EXPECT_TRUE(holder->CurrentTurboAnimator->object().isChildOf(*turbos[2]));
}

TEST_F(LookTest, GadgetsByNameAndABodyAboveTheLastIsTheLast) {
    holder->SetGadget("RedButton", true);
    EXPECT_TRUE(holder->HasRedButton);
    // An unknown gadget name is ignored quietly: no flag changes here, and an error in the log
    // would fail the fixture's destructor.
    holder->SetGadget("Teleporter", true);
    EXPECT_FALSE(holder->HasMagnet);
    holder->SetCar(9);
    EXPECT_EQ(holder->HullType, 4) << "the fifth body is the last";
    EXPECT_EQ(holder->ChassieType, 4);
    // The body is asked for again because hull still points to the one worn before SetCar.
    EXPECT_TRUE(holder->CurrentHull()->object().activeSelf());
    EXPECT_TRUE(car->IsCoolCar);
}

// Takes each of the five bodies once, with armour levels from 0 to 3 spread among them, rather
// than every pairing.
TEST_F(CarTest, EveryBodyAndArmourTierHasTheLightsItPicksForTunnels) {
    struct Case {
        int car, armour;
    };
    const auto& catalogue = ShopManager::instance().cars;
    for (const Case& k : {Case{0, 0}, Case{1, 3}, Case{2, 2}, Case{3, 0}, Case{4, 1}}) {
        SCOPED_TRACE(::testing::Message() << "car " << k.car << ", armour " << k.armour);
        ASSERT_LT(size_t(k.car), catalogue.size());
        save::Shop::CarData& data = Progress::shop().carData;
        data.CurrentCarName = catalogue[size_t(k.car)].name;
        ASSERT_NE(data.CurrentCar(), nullptr);
        data.CurrentCar()->armorLevel = k.armour;
        // The car name and armour go into the save first, because playerCar dresses the car from
        // it. The cars stand 8 units apart, at 0, 8, 16, 24 and 32, to keep clear of one another.
        CarHolder& holder = *playerCar({8.0f * float(k.car), 1.3f}).carHolder;
        run(0.2);  // the light type is picked a few frames after the car shows
        // Both bounds are asserted, so the test stops before a bad glowtipe can index ligh.
        ASSERT_GE(holder.glowtipe, 0);
        ASSERT_LT(size_t(holder.glowtipe), holder.ligh.size());
        EXPECT_FALSE(holder.ligh[size_t(holder.glowtipe)].obj.empty());
    }
}

// Follows the grips through their clips: switchOn, then online for as long as the car rides, then
// switchOff, and only then is the object hidden. The entry is picked by HullType.
TEST_F(LookTest, RailGripsCloseRideAndFoldAway) {
    ASSERT_LT(size_t(holder->HullType), holder->MonoRailJoints.size());
    CarHolder::MonoRailJoint& joint = holder->MonoRailJoints[size_t(holder->HullType)];
    ASSERT_FALSE(joint.obj.empty());
    ASSERT_FALSE(joint.anim.empty());
    zx::Object& grips = *joint.obj[0];
    zx::Animation& anim = *joint.anim[0];

    holder->SetMonoRailJoints(true);
    EXPECT_TRUE(grips.activeSelf());
    EXPECT_TRUE(anim.isPlaying("joint_switchOn"));
    run(0.5);
    EXPECT_TRUE(anim.isPlaying("joint_online")) << "riding once they have closed";

    holder->SetMonoRailJoints(false);
    EXPECT_TRUE(anim.isPlaying("joint_switchOff"));
    EXPECT_TRUE(grips.activeSelf()) << "they fold up before they go";
    run(0.5);
    EXPECT_FALSE(grips.activeSelf());

    // The joint reference is dead after this, but grips is still good, as it refers to the scene
    // object and not to the list's entry.
    holder->MonoRailJoints.clear();
    holder->SetMonoRailJoints(true);
    EXPECT_FALSE(grips.activeSelf()) << "a body without grips ignores the rail";
}

// The turbo signal goes to the car's animation bridge, and the test reads it back from the
// hamster's own animator.
TEST_F(LookTest, TheHamsterRidesTheBodyAndCrouchesWithTheTurbo) {
    ASSERT_TRUE(holder->Hamster);
    ASSERT_TRUE(holder->HamsterAnimator);
    holder->HasHamster = true;
    holder->SetHamster(true);
    EXPECT_TRUE(holder->Hamster->activeInHierarchy());
    EXPECT_EQ(holder->Hamster->parent(), hull->Hamster.get()) << "on the body's hamster seat";
    car->AnimationSkiner().OnTurbo(true);
    EXPECT_TRUE(holder->HamsterAnimator->getBool("UseTurbo"));
    car->AnimationSkiner().OnTurbo(false);
    EXPECT_FALSE(holder->HamsterAnimator->getBool("UseTurbo"));
}

// The four values sit on both sides of the two borders: 60 percent and up is state 0, 30 to 59 is
// state 1, and below 30 is state 2.
TEST_F(LookTest, SmokeFollowsTheHealthLeft) {
    car->SetEnabled(true);
    auto* overlay = car->object().getInChildren<damageForTurboForBug>();
    ASSERT_NE(overlay, nullptr);
    Barrel& g = car->HealthModule().gauge();
    struct Case {
        float percent;
        int state;
    };
    for (const Case& k : {Case{60, 0}, Case{59, 1}, Case{30, 1}, Case{29, 2}}) {
        SCOPED_TRACE(k.percent);
        g.setValue(g.MaxValue * k.percent / 100.0f);
        // The gauge is set directly, and the overlay catches up during the frame.
        engine.frame();
        EXPECT_EQ(overlay->State0->activeSelf(), k.state == 0);
        EXPECT_EQ(overlay->State1->activeSelf(), k.state == 1);
        EXPECT_EQ(overlay->State2->activeSelf(), k.state == 2);
    }
}

TEST_F(LookTest, TheWreckShowsTheCarsPartsAndFlingsTheirPieces) {
    zx::Object* wreck = engine.system<zx::Resources>().instantiate("pc_scraps");
    ASSERT_NE(wreck, nullptr);
    auto& picker = *wreck->get<PlayerCarScrapPicker>();
    // The wreck is switched off so that switching it on again makes the picker read the car link
    // and the turbo type set in between.
    wreck->setActive(false);
    CarRaceLink::current().playerCar = [this] { return car; };
    // Written straight to the field, past SetTurboType, so it is the picker's own limit on the
    // index that is tested.
    holder->TurboType = 9;
    wreck->setActive(true);
    EXPECT_GT(picker.pieces().size(), 4u);
    EXPECT_TRUE(picker.Turbos.back()->activeSelf()) << "an index past the list shows the last";
    EXPECT_FALSE(picker.Turbos.front()->activeSelf());
}

// The bridge works here on a bare object with no car. Going from 3 to 2 records a pair:
// PreHullChange with the old level 3, then a change with HullBack.
TEST_F(CarTest, HullRequestsAreRecordedAndBackwardsOnlyAfterAFirst) {
    auto& skiner = scene().create("Car").add<Car2DAnimatorSkiner>();
    skiner.ChangeHull(3, false);
    skiner.ChangeHull(2, false);
    ASSERT_GE(skiner.Calls.size(), 2u);
    // These references point into Calls and hold only until it grows, so they are read before more
    // calls are made.
    const auto& pre = skiner.Calls[skiner.Calls.size() - 2];
    const auto& change = skiner.Calls.back();
    EXPECT_EQ(pre.animname, "PreHullChange");
    EXPECT_EQ(pre.progress, 3);
    EXPECT_EQ(change.boolname, std::optional<std::string>("HullBack"));
    EXPECT_EQ(skiner.currHealthProgress, 2);
    const size_t recorded = skiner.Calls.size();
    for (int hit = 0; hit < 50; ++hit) skiner.DamageHull(40);
    EXPECT_EQ(skiner.Calls.size(), recorded) << "damage reports are handled, never recorded";
    EXPECT_EQ(Car2DAnimatorSkiner::GetDegreeDamage(29), 2);
    EXPECT_EQ(Car2DAnimatorSkiner::GetDegreeDamage(30), 1);
    EXPECT_EQ(Car2DAnimatorSkiner::GetDegreeDamage(60), 0);
}

// Dust needs both a spinning wheel and ground contact, so the test takes each away in turn: first
// the spin, then the ground.
TEST_F(LookTest, WheelDustRisesOnlyWhileTheRearWheelSpinsOnTheGround) {
    const std::vector<WheelDust*> shown = car->object().getAllInChildren<WheelDust>();
    ASSERT_EQ(shown.size(), 1u) << "the dust of the chassis fitted";
    zx::ParticleSystem& dust = *shown[0]->object().get<zx::ParticleSystem>();
    run(1.0);
    EXPECT_EQ(dust.particleCount(), 0) << "standing still on the ground";
    car->SetEnabled(true);
    run(1.0);
    EXPECT_GT(dust.particleCount(), 0) << "driving on the ground";
    // Lifted high, as off a ramp: the wheels spin on in the air and throw nothing.
    car->object().setPosition(car->object().position() + zx::Vec2(0.0f, 40.0f));
    run(0.1);
    // Dust thrown on the ground may still be alive, so it is cleared once the wheels have left;
    // whatever is counted later was made in the air.
    dust.clear();
    run(0.5);
    EXPECT_EQ(dust.particleCount(), 0) << "in the air";
}

/// Turns its object by a fixed step every physics step.
struct Spinner : zx::Component {
    // Degrees per physics step; negative turns clockwise.
    float step = 0;
    void fixedUpdate() override { object().setRotation(object().rotation() + step); }
};

// At -10 a step a flip takes 30 steps, and at 12 it takes 25.
TEST_F(CarTest, FlipsAreCountedAtThreeHundredDegreesOneWay) {
    zx::Object& o = scene().create("Car");
    auto& spinner = o.add<Spinner>();
    std::vector<std::pair<bool, int>> flips;
    CarRaceLink::current().flip = [&](bool front, int turbo) { flips.push_back({front, turbo}); };
    auto& observer = o.add<CarObserver>();
    spinner.step = -10;  // clockwise: front flips
    while (flips.size() < 2) engine.frame();
    // The sign gives the direction and the size gives the run: two front flips make 2, and the
    // first back flip starts over at -1 instead of lowering it to 1.
    EXPECT_EQ(observer.FlipCountWithDir(), 2);
    spinner.step = 12;
    while (flips.size() < 3) engine.frame();
    EXPECT_EQ(observer.FlipCountWithDir(), -1);
    // The second number is the turbo earned: 60 for a front flip, 30 for a back one.
    EXPECT_EQ(flips, (std::vector<std::pair<bool, int>>{{true, 60}, {true, 60}, {false, 30}}));
    EXPECT_EQ(observer.rotAccum, 0) << "the sum starts again after a flip";
}

}  // namespace
