// The star locks of the bomb and gun cards and the material locator window.
#include "garage/lab/config_for_loc_bomb_gun.h"
#include "garage/lab/controller_locs_bomb_guns.h"
#include "garage/lab/lab_item_locator_controller.h"
#include "lab_fixture.h"
#include "platform/anim/animator.h"

using namespace game;
using namespace game::testing;

namespace {

// Checks the covers that keep bomb and gun cards shut until enough stars are won, and the window
// that shows where a material is found. A card is built inactive and reads the stars as it is
// activated, so each test sets the stars first and switches the card on afterwards. The last test
// loads the two real panes and checks that their cards carry the right kind and number, which ties
// the locks tried here to the screens that use them.
struct Locks : LabTest {
    ControllerLocsBombGuns& card(ControllerLocsBombGuns::OPTIONS type, int number) {
        zx::Object& o = engine.scenes().active()->create("Card");
        // Handed back inactive, so that the caller can still set the stars before the lock reads
        // them.
        o.setActive(false);
        auto& lock = o.add<ControllerLocsBombGuns>();
        lock.Type = type;
        lock.number = number;
        zx::Object& loc = o.addChild("Lock");
        // Starts hidden; a visible cover was therefore put up by the lock itself.
        loc.setActive(false);
        lock.Loc = zx::Ref<zx::Object>(&loc);
        lock.Need = o.addChild("Need").add<zx::Text>().refAs<zx::Text>();
        // A marker text: if it is still there after activation, the lock wrote nothing.
        lock.Need->text = "scene";
        lock.Have = o.addChild("Have").add<zx::Text>().refAs<zx::Text>();
        return lock;
    }
};

}  // namespace

TEST_F(Locks, ACardIsCoveredUntilTheStarsAreThereAndReadOnlyAsItComesUp) {
    // The table is a shared instance, so the test sets the one number that it relies on.
    ConfigForLocBombGun::instance().Conf.Bomb3 = 30;
    Progress::levels().Pack(1).Level(1).stars = 29;
    auto& lock = card(ControllerLocsBombGuns::OPTIONS::BOMBS, 3);
    lock.object().setActive(true);
    EXPECT_EQ(lock.Have->text, "29");
    EXPECT_EQ(lock.Need->text, "/30");
    EXPECT_TRUE(lock.Loc->activeSelf());

    // Thirty of thirty is enough, but a frame alone does not read the stars again. The cover goes
    // when the card is switched off and on.
    Progress::levels().Pack(1).Level(1).stars = 30;
    engine.frame();
    EXPECT_TRUE(lock.Loc->activeSelf()) << "an open card keeps its lock";
    lock.object().setActive(false);
    lock.object().setActive(true);
    EXPECT_FALSE(lock.Loc->activeSelf());
}

TEST_F(Locks, ACardBeyondTheTableWritesOnlyTheStarsHad) {
    Progress::levels().Pack(1).Level(1).stars = 7;
    // There is no fifth gun in the table, so the card shows no need and gets no cover, however few
    // the stars.
    auto& lock = card(ControllerLocsBombGuns::OPTIONS::GUNS, 5);
    lock.object().setActive(true);
    EXPECT_EQ(lock.Have->text, "7");
    EXPECT_EQ(lock.Need->text, "scene");
    EXPECT_FALSE(lock.Loc->activeSelf());
}

TEST_F(LabTest, TheLocatorShowsOneMaterialsPictureAndClosesOnce) {
    zx::Object& root = engine.scenes().active()->create("Locator");
    // Activation binds the close button and hides the window, so the fields have to be set before
    // it.
    root.setActive(false);
    auto& locator = root.add<LabItemLocator_controller>();
    zx::Object& window = root.addChild("Window");
    locator.Obj = zx::Ref<zx::Object>(&window);
    auto& anim = window.add<zx::Animator>();
    anim.parameters.push_back({"is_ON", zx::AnimatorParameterType::Bool});
    locator.ShowAnimator = anim.refAs<zx::Animator>();
    for (int i = 0; i < 12; ++i) locator.Items.emplace_back(&window.addChild("Item"));
    locator.CloseBtn = root.addChild("Close").add<zx::Button>().refAs<zx::Button>();
    root.setActive(true);
    EXPECT_FALSE(window.activeSelf());

    using T = CraftSystemSettings::ItemType;
    locator.Show(T::Battery);
    EXPECT_TRUE(window.activeSelf());
    EXPECT_TRUE(anim.getBool("is_ON"));
    // Battery belongs to the picture at index 6. Fuel has none among the twelve, so showing it
    // must also hide the one left from Battery.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(locator.Items[size_t(i)]->activeSelf(), i == 6) << i;
    locator.Show(T::Fuel);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(locator.Items[size_t(i)]->activeSelf()) << i;

    locator.CloseBtn->click();
    EXPECT_FALSE(anim.getBool("is_ON"));
    // Twenty frames do not finish a close. The later click comes at frame 20 and the check at
    // frame 40: had that click started the close afresh, the window would still be up.
    for (int i = 0; i < 20; ++i) engine.frame();
    locator.Show(T::Mazut);     // shown again while the first close runs
    locator.CloseBtn->click();  // ignored: a close is in progress
    for (int i = 0; i < 20; ++i) engine.frame();
    EXPECT_FALSE(window.activeSelf()) << "the running close still hides the window at its end";
    // The flag has to drop with the end of the close, or the next click would be ignored too.
    EXPECT_FALSE(locator.pressedClose);
}

TEST_F(Locks, TheLabsLaterBombAndGunCardsCarryTheirLocks) {
    using O = ControllerLocsBombGuns::OPTIONS;
    zx::Resources& resources = engine.system<zx::Resources>();
    zx::Object* bombs = resources.instantiate("garage/shop/BombsPane");
    zx::Object* guns = resources.instantiate("garage/shop/GunsPane");
    // Stops here if a pane fails to load, since the loop below dereferences both.
    ASSERT_TRUE(bombs && guns);
    struct Case {
        zx::Object* pane;
        std::string card;
        O type;
        int number;
    };
    std::vector<Case> cases;
    // Numbering starts at 2 because the first bomb is open from the start; the last check makes
    // sure that it has no lock.
    for (int n = 2; n <= 7; ++n)
        cases.push_back({bombs, "Cards/Content/Bomb" + std::to_string(n), O::BOMBS, n});
    for (int n = 2; n <= 4; ++n)
        cases.push_back({guns, "Cards/Gun" + std::to_string(n), O::GUNS, n});
    for (const Case& c : cases) {
        zx::Object* card = c.pane->findChild(c.card);
        ASSERT_NE(card, nullptr) << c.card;
        auto* lock = card->getInChildren<ControllerLocsBombGuns>(true);
        ASSERT_NE(lock, nullptr) << c.card;
        EXPECT_EQ(lock->Type, c.type) << c.card;
        EXPECT_EQ(lock->number, c.number) << c.card;
        // No stars were set, and the covers are up straight from loading the pane.
        EXPECT_TRUE(lock->Loc->activeSelf()) << c.card << ": covered with no stars";
    }
    EXPECT_EQ(bombs->findChild("Cards/Content/Bomb1")->getInChildren<ControllerLocsBombGuns>(true),
              nullptr);
}
