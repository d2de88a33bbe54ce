// The autopilot's switch, as a driver script throws it.
#include "race/autopilot/race_autopilot.h"
#include "core/core_fixture.h"

using namespace game;
using namespace game::testing;

namespace {

struct RaceAutopilotTest : CoreTest {
    ~RaceAutopilotTest() override {
        RaceAutopilot::setOn(false);
        engine.frame();
    }
};

}  // namespace

TEST_F(RaceAutopilotTest, SwitchedOffAndOnInOneFrameItStaysOn) {
    RaceAutopilot::setOn(true);
    engine.frame();
    ASSERT_TRUE(RaceAutopilot::isOn());

    // The pilot switched off is only removed at the end of the frame; switching on again in
    // the same frame must not take that one for the pilot on duty.
    RaceAutopilot::setOn(false);
    EXPECT_FALSE(RaceAutopilot::isOn());
    RaceAutopilot::setOn(true);
    EXPECT_TRUE(RaceAutopilot::isOn());
    RaceAutopilot::setOn(true);
    engine.frame();
    EXPECT_TRUE(RaceAutopilot::isOn()) << "a pilot is still on duty after the frame";
    EXPECT_EQ(engine.scenes().findComponents<RaceAutopilot>(true).size(), 1u)
        << "switching on twice makes one pilot";

    RaceAutopilot::setOn(false);
    engine.frame();
    EXPECT_FALSE(RaceAutopilot::isOn());
}
