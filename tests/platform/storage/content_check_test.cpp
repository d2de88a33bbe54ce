// The content check over a small tree with planted faults.
#include "content_fixture.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/registry.h"
#include "platform/storage/content_check.h"

using namespace zx;
using zx::testing::ContentTest;

namespace {

/// Names a handler on a target, as buttons do.
struct Call {
    Ref<Object> target;
    std::string handler;
    // The names given here also make up the path in a problem text: a bad target in the first call
    // of a Clicker is reported as Clicker.onClick[0].target.
    void fields(Fields& f) { f("target", target)("handler", handler); }
};

struct Clicker : Component {
    std::vector<Call> onClick;
    void fields(Fields& f) override { f("onClick", onClick); }
};

// Open is the one handler this type offers, so in the scene below a call to Open on Menu passes
// while Close and the clip's Slam are reported.
struct Listener : Component {
    std::string sprite;
    void fields(Fields& f) override { f("sprite", sprite); }
    void handlers(Handlers& h) override {
        h("Open", [] {});
    }
};

}  // namespace

// The macros stand outside the unnamed namespace, which is closed for them and opened again below.
// The YAML in the tests finds both types by these names.
ZX_COMPONENT(Clicker);
ZX_COMPONENT(Listener);

namespace {

TEST_F(ContentTest, CheckFindsEveryPlantedFaultWithItsPlace) {
    // Only door and door_open count as sprites during this run, so the clip's key door passes and
    // door_ajar is reported. The call hands back the lookup it replaces, which is kept to be
    // restored.
    const auto previous = ContentCheck::addNamespace(
        "sprite", [](std::string_view name) { return name == "door" || name == "door_open"; });
    write("scenes/Menu.yaml", R"(objects:
  - name: Menu
    components:
      - {type: Listener, sprite: door, colour: red}
      - type: Clicker
        onClick:
          - {target: ., handler: Open}
          - {target: ., handler: Close}
      - {type: Animation, clips: [door_swing, door_slam]}
)");
    // One wrong target gives two problems: the path Knob leads nowhere, and the call is then left
    // with a handler but no target.
    write("templates/Door.yaml", R"(components:
  - {type: Listener, sprite: pane}
  - {type: Clicker, onClick: [{target: Knob, handler: Open}]}
)");
    write("clips/door_swing.yaml", R"(curves:
  - {property: sprite, keys: [[0, door], [0.2, door_ajar]]}
  - {path: Hinge, property: rotation, keys: [[0, 0], [0.2, 90]]}
events:
  - {time: 0.2, handler: Slam}
)");
    // No component names this clip; its fault is found because clip files are also checked by
    // themselves.
    write("clips/broken.yaml", "curves:\n  - {property: wobble, keys: [[0, 1]]}\n");

    LoadProblems found = ContentCheck(resources()).run();
    // The lookup is static state that outlives this fixture, so the earlier one goes back as soon
    // as the run is over.
    ContentCheck::addNamespace("sprite", previous);

    std::vector<std::string> texts;
    for (const auto& p : found) texts.push_back(p.text());
    const std::vector<std::string> expected = {
        "clips/broken.yaml:2: unknown property wobble",
        "scenes/Menu.yaml:4: unknown field colour of Listener",
        "scenes/Menu.yaml:5: Menu (Clicker): nothing on Menu handles Close",
        "scenes/Menu.yaml:9: Menu (Animation): no clip \"door_slam\"",
        "scenes/Menu.yaml:9: Menu (Animation): no sprite \"door_ajar\"",
        "scenes/Menu.yaml:9: Menu (Animation): clip door_swing moves Hinge, which is not there",
        "scenes/Menu.yaml:9: Menu (Animation): nothing on Menu handles Slam",
        "templates/Door.yaml:3: Clicker.onClick[0].target: dangling reference Knob",
        "templates/Door.yaml:3: Door (Clicker): handler Open has no target",
    };
    // Each text is searched for separately, so the order of the problems does not matter here. The
    // size comparison after the loop catches extra ones.
    for (const auto& e : expected)
        EXPECT_NE(std::find(texts.begin(), texts.end(), e), texts.end()) << "missing: " << e;
    EXPECT_EQ(texts.size(), expected.size()) << fmt::format("{}", fmt::join(texts, "\n"));
    // A component's own sprite is for its owner's checker to judge (next test), so "pane" passes.
    EXPECT_TRUE(errors.empty()) << "the check reports; it logs nothing";
}

TEST_F(ContentTest, RegisteredCheckersSeeEveryComponent) {
    // The checker is handed components of other types too, hence the cast. Nothing here takes it
    // out again, so it must stay quiet on other content, which the narrow sprite test ensures.
    ContentCheck::addChecker([](Component& c, ContentCheck& check) {
        if (auto* l = dynamic_cast<Listener*>(&c); l && l->sprite == "window")
            check.report(c, "no window sprite");
    });
    write("templates/Door.yaml", "components:\n  - {type: Listener, sprite: window}\n");
    LoadProblems found = ContentCheck(resources()).run();
    ASSERT_EQ(found.size(), 1u);
    // The checker passes just the component and a reason; file, line, object and type are added by
    // report().
    EXPECT_EQ(found[0].text(), "templates/Door.yaml:2: Door (Listener): no window sprite");
}

TEST_F(ContentTest, TwoFilesOfOneNameInDifferentFoldersAreReported) {
    write("templates/harbour/lamp.yaml", "name: lamp\n");
    write("templates/factory/lamp.yaml", "name: lamp\n");
    // This name merely ends in "lamp". Whole names are compared, so it must not be reported.
    write("templates/factory/factory_lamp.yaml", "name: factory_lamp\n");
    write("clips/menus/push.yaml", "length: 1\n");
    write("clips/shop/push.yaml", "length: 1\n");
    write("scenes/push.yaml", "objects: []\n");
    std::vector<std::string> texts;
    for (const auto& p : ContentCheck(resources()).run()) texts.push_back(p.text());
    // The file that comes first by path keeps the name, whatever the order of writing:
    // factory/lamp.yaml wins although harbour/lamp.yaml was written before it. The whole lists are
    // compared, so clips must also come before templates.
    const std::vector<std::string> expected = {
        "clips/shop/push.yaml: the name \"push\" is taken by clips/menus/push.yaml",
        "templates/harbour/lamp.yaml: the name \"lamp\" is taken by templates/factory/lamp.yaml",
    };
    EXPECT_EQ(texts, expected) << "a scene and a clip may share a name; kinds are apart";
}

}  // namespace

// This test runs on the real assets folder with an engine of its own, so a fault in any content
// file found there fails it and the message lists every problem.
TEST(ShippedContent, PassesTheContentCheck) {
    Engine engine;
    Resources& resources = engine.system<Resources>();
    resources.setRoot(ZORBIX_ASSETS_DIR);
    engine.system<PhysicsWorld>();  // names the layers that objects stand on
    std::vector<std::string> texts;
    for (const auto& p : ContentCheck(resources).run()) texts.push_back(p.text());
    EXPECT_TRUE(texts.empty()) << fmt::format("{}", fmt::join(texts, "\n"));
}
