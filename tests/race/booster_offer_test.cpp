// The video offers on the pre-race window's booster toggles: a video badge while none is owned,
// one booster won and switched on by a watched video, nothing for a video that was not watched.
#include "answering_video.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "race/difficulty/booster_button.h"
#include "race/difficulty/booster_video_offer.h"
#include "race/difficulty/level_difficulty_view.h"
#include "race_ui_fixture.h"
#include "services/adverts/advert_wrapper.h"
#include "services/promotion/plugin_andoid_cross_promo.h"

#include <memory>
#include <string>

using namespace game;
using namespace game::testing;

namespace {

struct BoosterOffer : RaceUiTest {
    void open(int bombs, int hamsters) {
        Progress::setShop({});
        Progress::shop().bombs = bombs;
        // Counts go in after the shop is replaced and before Init() builds the window.
        Progress::shop().hamsters = hamsters;
        PluginAndoidCrossPromo::plugin = {};
        auto net = std::make_unique<AnsweringVideo>();
        // The raw pointer is taken before the move hands ownership to AdvertWrapper. It is null
        // until open() has run, and stays usable while that network is installed.
        video = net.get();
        AdvertWrapper::instance().useNetwork(std::move(net));
        engine.scenes().addBuiltIn("Levels", [](zx::Scene&) { return true; });
        PriceConfig::instance().energy.eachStart = 5;
        GameEnergyLogic::Init();
        // The base class's open(name) is hidden by this two-argument open(), so it has to be
        // called by its qualified name.
        RaceUiTest::open("levelSelect");
        zx::Object& root = at("LevelDifficultRoot");
        root.setActive(true);
        root.get<LevelDifficultyView>()->Init(
            1, 2, [] {}, [] {});
        frames(40);
    }
    std::string toggle(const char* name) {
        return std::string("LevelDifficultRoot/Window/Boosters/") + name;
    }
    // Looks at the whole parent chain, so a badge also counts as hidden when its toggle or the
    // window is off.
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    AnsweringVideo* video = nullptr;
};

}  // namespace

TEST_F(BoosterOffer, WithNoneOwnedAWatchedVideoWinsOneAndSwitchesItOn) {
    open(0, 2);
    EXPECT_TRUE(shown(toggle("Bomb") + "/Video"));
    EXPECT_FALSE(shown(toggle("Bomb") + "/Count"));
    tap(at(toggle("Bomb")));
    engine.run(1.2);
    EXPECT_EQ(Progress::shop().bombs, 1);
    EXPECT_TRUE(get<BoosterButton>(toggle("Bomb")).isActivated);
    EXPECT_FALSE(shown(toggle("Bomb") + "/Video"));
    // A second tap must neither play another video nor switch the won booster off: the count stays
    // 1 and the button stays activated.
    tap(at(toggle("Bomb")));
    engine.run(1.2);
    EXPECT_EQ(Progress::shop().bombs, 1) << "the button no longer reacts";
    EXPECT_TRUE(get<BoosterButton>(toggle("Bomb")).isActivated);
}

TEST_F(BoosterOffer, OwnedBoostersShowTheirCountAndNoVideo) {
    open(0, 2);
    EXPECT_FALSE(shown(toggle("Hamster") + "/Video"));
    EXPECT_TRUE(shown(toggle("Hamster") + "/Count"));
    // Calls the offer directly instead of tapping, since an owned booster's tap toggles it. With
    // two owned, nothing may be added.
    get<TurboBoosterConfig>(toggle("Hamster")).StartRewive();
    EXPECT_EQ(Progress::shop().hamsters, 2);
}

TEST_F(BoosterOffer, AVideoNotWatchedLeavesTheToggleOff) {
    open(0, 0);
    // Has to follow open(), which creates the network that this pointer refers to.
    video->pays = false;
    tap(at(toggle("Hamster")));
    engine.run(1.2);
    EXPECT_EQ(Progress::shop().hamsters, 0);
    EXPECT_FALSE(get<BoosterButton>(toggle("Hamster")).isActivated);
    EXPECT_TRUE(shown(toggle("Hamster") + "/Video"));
}
