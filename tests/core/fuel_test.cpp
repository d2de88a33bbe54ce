// The fuel meter: race costs, refills over wall-clock time, packs above the maximum, and the
// full-meter notification.
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "core/util/notifications_wrapper.h"
#include "core_fixture.h"

using namespace game;
using namespace game::testing;

namespace {

// Unless a test changes it, the meter holds 50 units, a race costs 5, and one unit comes back
// every 3 minutes, or 180 s. The numbers in the tests rest on these defaults.
struct Fuel : CoreTest {
    explicit Fuel(double now = kStart) : CoreTest(now) {
        smallCatalogue();
        fuelTuning();
    }
    /// The meter as a later start finds it: `units` stored, the last refill `ago` seconds back.
    GameEnergyLogic& stored(int units, double ago) {
        // The save is written before Reset, because the meter made afterwards takes its units and
        // its refill time from there. In the other order it would start from the earlier values.
        Progress::gameEnergy().energy = units;
        Progress::gameEnergy().lastAddedDate = toFuelText(nowLocal() - ago);
        GameEnergyLogic::Reset();
        return GameEnergyLogic::instance();
    }
    int scheduledFullMeter() const {
        int n = 0;
        // The comparison counts as 0 or 1, so this adds up the entries with this title and passes
        // over other notifications.
        for (const auto& s : NotificationsWrapper::scheduled()) n += s.title == "Zorbix 2";
        return n;
    }
};

}  // namespace

TEST_F(Fuel, FirstStartFillsTheMeter) {
    GameEnergyLogic::Init();
    engine.frame();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 50);
    EXPECT_EQ(Progress::gameEnergy().energy, 50);
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, toFuelText(nowLocal()));
    // A full meter has nothing to wait for, so no notification is scheduled.
    EXPECT_EQ(scheduledFullMeter(), 0);
    EXPECT_EQ(GameEnergyLogic::GetRestoreTime(), 180.0f);
}

TEST_F(Fuel, WholePeriodsRefillAndTheRestIsLost) {
    // 7 min 30 s is 450 s: two periods of 180 s and 90 s over. The meter goes from 40 to 42, and
    // the stored time becomes now, not 90 s ago.
    stored(40, 7 * 60 + 30);
    engine.frame();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 42);
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, toFuelText(nowLocal()));
    ASSERT_EQ(scheduledFullMeter(), 1);
    // 50 - 42 leaves 8 units to come, so the notification is due 8 * 180 = 1440 s from now.
    EXPECT_NEAR(NotificationsWrapper::scheduled().front().fireTime, nowLocal() + 8 * 180.0, 1)
        << "the meter fills eight whole periods from this refill, the lost rest not counted";
    engine.run(60);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 42) << "the 90 s beyond two periods are not carried";

    // Ten whole periods would bring 49 to 59, but the refill stops at 50.
    stored(49, 10 * 180 + 1);
    engine.frame();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 50) << "never past the maximum";
}

TEST_F(Fuel, AStoredMeterBelowEmptyIsReadAsEmptyAndRefills) {
    // The negative amount counts as 0 before the refill is added, so two periods give exactly 2.
    // Added to the raw number, they would leave the meter far below empty.
    stored(-999999999, 2 * 180);
    engine.frame();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 2);
    EXPECT_EQ(Progress::gameEnergy().energy, 2);
}

TEST_F(Fuel, RefillGoesOnOverNewYear) {
    // moveClock takes a distance and not a target time, hence the subtraction.
    engine.moveClock(localSeconds(2027, 1, 1, 0, 4, 0) - nowLocal());
    Progress::gameEnergy().energy = 10;
    // The text has no year. Read as last December it is 6 minutes ago, or two periods, so 10
    // becomes 12; read as the coming December it would lie almost a year ahead.
    Progress::gameEnergy().lastAddedDate = "31.12 23:58:00";
    GameEnergyLogic::Reset();
    engine.frame();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 12);
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, "01.01 00:04:00");

    // A damaged stamp restarts the period from now.
    Progress::gameEnergy().lastAddedDate = "garbage";
    GameEnergyLogic::Reset();
    // 179 s is one second short of a period counted from the reset, and the 2 s after it pass the
    // end at 181 s. The unit must come between the two checks.
    engine.run(179);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 12);
    engine.run(2);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 13);
}

TEST_F(Fuel, AMeterReplacedByResetRefillsNothingInItsLastFrame) {
    stored(10, 60);
    engine.frame();
    // One hour is 20 periods. If the old meter still counted them in the next frame, the stored 30
    // would rise to 50.
    engine.moveClock(3600);
    Progress::gameEnergy().energy = 30;
    Progress::gameEnergy().lastAddedDate = toFuelText(nowLocal());
    GameEnergyLogic::Reset();
    engine.frame();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 30) << "the old meter's hour of refills is not added";
}

TEST_F(Fuel, PacksGoAboveTheMaximum) {
    stored(50, 0);
    GameEnergyLogic::AddFuel(30, "pack");
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 80);
    EXPECT_TRUE(GameEnergyLogic::isEnergyFull());
    EXPECT_EQ(Progress::gameEnergy().energy, 80);
    // The hour holds 20 periods, so the unchanged 80 shows that a meter above its maximum takes no
    // refill and is not cut back to 50 either.
    engine.moveClock(3600);
    engine.frame();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 80) << "no refill above the maximum";
    // A restart keeps the fuel above the maximum.
    GameEnergyLogic::Reset();
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 80);
}

TEST_F(Fuel, RacesCostFuelAndStartTheRefillClock) {
    // The meter is full and its stored time is an hour old. If the race did not restart the clock,
    // that hour would hold 20 periods and give the 5 units back at once.
    GameEnergyLogic& meter = stored(50, 3600);
    engine.frame();
    const double raceStart = nowLocal();
    EXPECT_TRUE(GameEnergyLogic::GetFuelForRace());
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 45);
    EXPECT_EQ(Progress::gameEnergy().energy, 45);
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, toFuelText(raceStart))
        << "the clock starts when the meter first drops below the maximum";
    EXPECT_EQ(scheduledFullMeter(), 1);

    // The barrel holds a fraction, but the race check counts whole units: 4.9 counts as 4, below
    // the cost of 5. The refused race must leave the volume as it is.
    meter.barrel.setVolume(4.9f);
    EXPECT_FALSE(GameEnergyLogic::isEnoughForRace()) << "whole units";
    EXPECT_FALSE(GameEnergyLogic::GetFuelForRace());
    EXPECT_FLOAT_EQ(meter.barrel.Volume(), 4.9f);

    Progress::gameEnergy().isInfinite = true;
    meter.barrel.setVolume(20);
    EXPECT_TRUE(GameEnergyLogic::GetFuelForRace());
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 20) << "unlimited fuel takes nothing";
}

TEST_F(Fuel, UnlimitedFuelStartsFull) {
    // The flag is set before the meter is made, because it decides the starting amount: the 3
    // stored units are ignored and the meter starts at 50.
    Progress::gameEnergy().isInfinite = true;
    stored(3, 0);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 50);
}

TEST_F(Fuel, TheFullMeterNotificationFollowsTheMeter) {
    stored(30, 30);
    GameEnergyLogic::AddFuel(2, "pack");
    ASSERT_EQ(scheduledFullMeter(), 1);
    const auto first = NotificationsWrapper::scheduled().front();
    EXPECT_EQ(first.channel, "channel2");
    // 30 + 2 leaves 18 units to come, and 30 s of the current period have already passed: 18 * 180
    // - 30 = 3210 s from now.
    EXPECT_EQ(first.fireTime, nowLocal() + 180.0 * 18 - 30);
    // The id is kept in the save under a fixed name, so that the pending notification can be found
    // again and cancelled. Once it is cancelled with no successor, the stored id reads -1.
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), first.id);

    GameEnergyLogic::AddFuel(1, "restore");
    ASSERT_EQ(scheduledFullMeter(), 1);
    EXPECT_EQ(NotificationsWrapper::scheduled().front().id, first.id) << "one unit moves nothing";

    Progress::shop().notifi = false;
    GameEnergyLogic::AddFuel(2, "pack");
    EXPECT_EQ(scheduledFullMeter(), 0) << "the old one is cancelled, no new one";
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), -1);
}

TEST_F(Fuel, TimerShowsWhatIsLeftOfThePeriod) {
    GameEnergyLogic& meter = stored(30, 30);
    engine.frame();
    // 180 - 30 = 150 s are left, shown as two minutes and thirty seconds.
    EXPECT_EQ(meter.FuelTimer(), "02:30");
    // 200 s is more than the period of 180 s. The remainder of -20 s is shown as zero, not as a
    // negative time.
    meter.timeSpan = 200;
    EXPECT_EQ(GameEnergyLogic::NextFuelTimer(), "00:00");
    // Three hours are 180 minutes, and 180 modulo 60 is 0. The text has no place for hours, so
    // they drop out.
    meter.restoreTime = 3 * 3600;
    meter.timeSpan = 0;
    EXPECT_EQ(meter.FuelTimer(), "00:00") << "minutes above 59 wrap, as on a clock";
}

TEST_F(Fuel, AdditionsAreAnnounced) {
    stored(10, 0);
    std::vector<int> heard;
    // Listeners get the new total, not the amount added: 10 + 5 gives 15, and 15 - 20 stops at 0.
    const int id = GameEnergyLogic::OnFuelRestored.add([&](int units) { heard.push_back(units); });
    GameEnergyLogic::AddFuel(5, "pack");
    GameEnergyLogic::AddFuel(-20, "cheat");
    // The event is static and outlasts the test, while the listener refers to the local `heard`.
    // It has to be removed before that vector goes away.
    GameEnergyLogic::OnFuelRestored.remove(id);
    EXPECT_EQ(heard, (std::vector<int>{15, 0}));
}

TEST_F(Fuel, AClockMovedByYearsNeitherStallsNorOverfillsTheMeter) {
    constexpr double kYears = 10 * 365.25 * 86400;
    struct Case {
        const char* what;
        double before;  ///< The clock's move before the meter is first read (a later start).
        double during;  ///< Its move while the game runs.
        int units;      ///< What the meter holds just after the move.
    };
    // The 7 days in the last row matter because the stored text has no year. After whole years
    // alone, the clock could stand almost at the same day and time, and hardly any time would seem
    // to have passed.
    const Case cases[] = {
        {"moved back while running", 0, -kYears, 30},
        {"moved on while running", 0, kYears, 50},
        {"moved back since the last refill was stored", -kYears, 0, 30},
        {"moved back a few hours since then", -5 * 3600.0, 0, 30},
        {"moved on since then", kYears + 7 * 86400.0, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock goes back to the common start first, so that a case does not inherit the moves
        // of the one before it.
        engine.moveClock(kStart - engine.clock().now());
        Progress::gameEnergy().energy = 30;
        Progress::gameEnergy().lastAddedDate = toFuelText(nowLocal() - 60);
        engine.moveClock(c.before);
        GameEnergyLogic::Reset();
        // The meter is made after the first move and before the second. `before` therefore tests
        // how a stored time is read, and `during` tests a running meter.
        GameEnergyLogic& meter = GameEnergyLogic::instance();
        engine.frame();
        engine.moveClock(c.during);
        engine.frame();
        EXPECT_EQ(GameEnergyLogic::GetEnergy(), c.units);
        // A full meter has no period running, so the checks on the restarted period apply only to
        // the rows that stay at 30.
        if (c.units == 50) continue;
        // The period starts again from now: one unit after one period, not years later.
        EXPECT_EQ(Progress::gameEnergy().lastAddedDate, toFuelText(nowLocal()));
        EXPECT_EQ(meter.FuelTimer(), "03:00");
        engine.run(181);
        EXPECT_EQ(GameEnergyLogic::GetEnergy(), 31);
    }
}
