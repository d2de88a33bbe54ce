// Scenes and templates from YAML: instances with overrides, repeated nodes, references, faults.
#include "content_fixture.h"

#include "platform/scene/registry.h"

#include <chrono>

using namespace zx;
using zx::testing::ContentTest;
using zx::testing::Probe;

// The YAML below can name Probe as a type because of this line; an unregistered name is reported
// as an unknown component.
ZX_COMPONENT(Probe);

namespace {

// Never fails hard: when the object or its Probe is missing, the test is marked as failed and a
// shared empty Probe is returned, so the caller's next comparisons have something to read.
Probe& probe(Object* o) {
    EXPECT_NE(o, nullptr);
    Probe* p = o ? o->get<Probe>() : nullptr;
    EXPECT_NE(p, nullptr);
    static Probe none;
    return p ? *p : none;
}

struct LoaderTest : ContentTest {
    // The fixture's constructor has already made the empty folder, so the template can be written
    // here and is in place for every test body. It sits in a subfolder so that both "Cell" and
    // "map/Cell" can be tried as names.
    void SetUp() override {
        write("templates/map/Cell.yaml", R"(
tag: Cell
components:
  - {type: Probe, speed: 1, label: base}
children:
  - name: Label
    components:
      - {type: Probe, label: text}
  - name: Icon
    components:
      - {type: Probe, target: ../Label, buddy: ../Label}
)");
    }
};

TEST_F(LoaderTest, TemplatesRepeatOverATableWithOverridesAndReferencesResolve) {
    // Each row makes one Cell, with the columns filling the placeholders. Row [2, 120] gives
    // Cell_2 at (120, 10) with speed 2, and its child Label reads "Level 2".
    write("scenes/Map.yaml", R"(
objects:
  - name: Map
    layer: 5
    children:
      - template: Cell
        repeat:
          columns: [n, x]
          rows: [[1, 0], [2, 120], [3, 240]]
        name: "Cell_${n}"
        position: ["${x}", 10]
        components:
          - {type: Probe, speed: "${n}"}
        overrides:
          Label:
            active: false
            components:
              - {type: Probe, label: "Level ${n}"}
  - name: Hud
    rotation: 90
    scale: 2
    components:
      - {type: Probe, target: /Map/Cell_2/Icon, buddy: "/Map/Cell_3:Probe", numbers: [4, 5]}
  - name: Keyed
    components:
      - {Probe: {speed: 7}, enabled: false}
)");
    Scene& scene = open("Map");
    // The streamed message is evaluated only if the assertion fails, when the list has at least
    // one entry, so front() is valid.
    ASSERT_TRUE(errors.empty()) << errors.front();

    Object* map = scene.findRoot("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->layer(), 5);
    // The loop below asks for children 0 to 2, so a wrong count has to end the test here.
    ASSERT_EQ(map->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Object& cell = map->child(i);
        EXPECT_EQ(cell.name(), fmt::format("Cell_{}", i + 1));
        EXPECT_EQ(cell.tag(), "Cell") << "the template's own values stay";
        // The loop index matches the rows: i = 2 is row [3, 240], and 120 * 2 = 240.
        EXPECT_EQ(cell.localPosition(), Vec2(120.0f * float(i), 10.0f));
        EXPECT_EQ(probe(&cell).speed, float(i + 1)) << "the instance's fields win";
        EXPECT_EQ(probe(&cell).label, "base") << "fields it does not name stay";
        EXPECT_EQ(cell.componentCount(), 1) << "an entry of a type the template has overrides it";
        Object* label = cell.findChild("Label");
        EXPECT_FALSE(label->activeSelf());
        EXPECT_EQ(probe(label).label, fmt::format("Level {}", i + 1));
        Probe& icon = probe(cell.findChild("Icon"));
        EXPECT_EQ(icon.target.get(), label) << "a template's paths stay inside its instance";
        EXPECT_EQ(icon.buddy.get(), label->get<Probe>()) << "an object stands for its component";
    }
    Object* hud = scene.findRoot("Hud");
    EXPECT_EQ(hud->localRotation(), 90.0f);
    EXPECT_EQ(hud->localScale(), Vec2(2.0f));
    Probe& p = probe(hud);
    // A path with a leading slash starts at the scene's roots, and it can name objects that came
    // out of a repeat.
    EXPECT_EQ(p.target.get(), map->findChild("Cell_2/Icon"));
    // The path ends in ":Probe", which names the component itself; without that ending the
    // object's Probe is looked up from the field's type.
    EXPECT_EQ(p.buddy.get(), map->findChild("Cell_3")->get<Probe>());
    EXPECT_EQ(p.numbers, (std::vector<int>{4, 5}));
    Probe& keyed = probe(scene.findRoot("Keyed"));
    EXPECT_EQ(keyed.speed, 7.0f) << "the type can be the key of the fields";
    // In the keyed form, enabled stands beside the type's key and not among its fields.
    EXPECT_FALSE(keyed.enabled());
}

TEST_F(LoaderTest, FaultsNameTheFileTheLineAndTheReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"objects:\n  - name: A\n    components:\n      - {type: Probe, sped: 1}\n", 4,
         "unknown field sped of Probe"},
        {"objects:\n  - name: A\n    components:\n      - {type: Prob}\n", 4,
         "unknown component Prob"},
        {"objects:\n  - name: A\n    components:\n      - {type: Probe, target: ../B}\n", 4,
         "dangling reference ../B"},
        {"objects:\n  - name: A\n    components:\n      - {type: Probe, speed: fast}\n", 4,
         "Probe.speed: expected a number"},
        {"objects:\n  - name: A\n\n    colour: red\n", 4, "unknown key colour"},
        {"objects:\n  - name: A\n    layer: Nowhere\n", 3, "unknown layer Nowhere"},
        {"objects:\n  - template: Missing\n", 2, "unknown template Missing"},
        {"objects:\n  - template: Cell\n    overrides: {Lable: {active: false}}\n", 3,
         "no child Lable to override"},
        {"objects:\n  - name: A\n   children: []\n", 3, ""},  // malformed: bad indentation
        {"objects:\n  - {name: A, repeat: {columns: [a], rows: [[1, 2]]}}\n", 2,
         "a row needs 1 values"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case. write() also sets the root again, so what
        // was scanned for the case before is forgotten.
        write("scenes/Bad.yaml", c.text);
        LoadProblems problems;
        Scene scene("Bad");
        // The problems are gathered in the list passed in. A scene opened through the scene
        // manager has them logged instead, as the next test shows.
        resources().buildScene(scene, "Bad", &problems);
        // One mistake must yield exactly one problem, with no further ones following from it. The
        // first element is read next, so a failure here also ends the test.
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].file, "scenes/Bad.yaml");
        EXPECT_EQ(problems[0].line, c.line) << c.text << problems[0].text();
        EXPECT_NE(problems[0].message.find(c.reason), std::string::npos) << problems[0].text();
    }
}

TEST_F(LoaderTest, ProblemsOfAGameLoadAreLoggedAsErrorsAndTheRestLoads) {
    // B comes after the object with the fault, so finding it later shows that building went on
    // past the bad component.
    write("scenes/Half.yaml",
          "objects:\n  - name: A\n    components: [{type: Nope}]\n  - name: B\n");
    Scene& scene = open("Half");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "scenes/Half.yaml:3: unknown component Nope");
    EXPECT_NE(scene.findRoot("B"), nullptr);
}

TEST_F(LoaderTest, TemplateThatContainsItselfIsRefused) {
    // Expanding this child would need the same template again without end, so the build has to
    // notice the repetition and stop with a single error.
    write("templates/Loop.yaml", "children:\n  - template: Loop\n");
    auto built = resources().buildTemplate("Loop", nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("contains itself"), std::string::npos);
}

TEST_F(LoaderTest, ResourcesReadTextsAndMakeTemplatesByName) {
    // Texts are asked for by their path below config, without the extension.
    write("config/GameData/Level_1_2.xml", "<Level/>");
    write("config/audio.xml", "<audio/>");
    EXPECT_EQ(resources().text("GameData/Level_1_2"), "<Level/>");
    EXPECT_EQ(resources().text("audio"), "<audio/>");
    EXPECT_FALSE(resources().text("nothing"));

    const Object* proto = resources().loadTemplate("Cell");
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(proto->name(), "Cell");
    EXPECT_FALSE(proto->activeInHierarchy()) << "prototypes stand outside every scene";
    EXPECT_EQ(resources().loadTemplate("map/Cell"), proto) << "a path finds the same template";

    // The copy needs an active scene to stand in. A built-in scene made by a function supplies one
    // without a file.
    engine.scenes().addBuiltIn("Empty", [](Scene&) { return true; });
    open("Empty");
    Object* copy = resources().instantiate("Cell");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Cell(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    // The copy's references point into the copy: Icon finds the Label beside it, not the one in
    // the prototype.
    EXPECT_EQ(probe(copy->findChild("Icon")).target.get(), copy->findChild("Label"));
    EXPECT_EQ(resources().instantiate("Nope"), nullptr);
    // Two things were missing in this test, the text "nothing" and the template "Nope", yet a
    // single error is logged. A text that is not there is reported through the empty result alone.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LoaderTest, BackgroundLoadCompletesOnALaterFrame) {
    auto load = resources().loadTemplateAsync("Cell");
    // A valid name is not finished at the time of the call; completion is delivered by the frames
    // that run below.
    EXPECT_FALSE(load->done());
    // The parse runs off the main loop; give it up to five seconds of frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!load->done() && std::chrono::steady_clock::now() < until) engine.frame();
    ASSERT_TRUE(load->done());
    ASSERT_NE(load->result(), nullptr);
    // Background and direct loading end in one shared prototype, so the pointers are equal.
    EXPECT_EQ(load->result(), resources().loadTemplate("Cell"));

    auto missing = resources().loadTemplateAsync("Nope");
    // An unknown name is finished at once with a null result, so a caller waiting on done() does
    // not hang.
    EXPECT_TRUE(missing->done());
    EXPECT_EQ(missing->result(), nullptr);
}

TEST_F(LoaderTest, TemplatesParsedAheadAreTakenOnceByWhicheverLoadComesFirst) {
    // Cell is listed under both of its names, and an unknown name is mixed in, to show that
    // neither disturbs the loads that follow.
    resources().prefetchTemplates({"Cell", "map/Cell", "Nope", ""});
    // This load is started first but cannot finish before a frame runs. The direct load on the
    // next line therefore overtakes it, and the pending one must later return that same prototype
    // and not build a second.
    auto load = resources().loadTemplateAsync("Cell");
    const Object* proto = resources().loadTemplate("Cell");
    ASSERT_NE(proto, nullptr);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!load->done() && std::chrono::steady_clock::now() < until) engine.frame();
    // If the five seconds ran out, the test fails here instead of looping on.
    ASSERT_TRUE(load->done());
    EXPECT_EQ(load->result(), proto);
    resources().prefetchTemplates({"Cell"});  // parsed already: nothing more to do
    EXPECT_EQ(resources().loadTemplate("map/Cell"), proto);
    EXPECT_TRUE(errors.empty()) << "unknown names are passed over";
}

TEST_F(LoaderTest, TemplatesWithPrototypesStillBuildWhereASceneOrAnotherTemplatePlacesThem) {
    // Row nests Cell under another name, so the scene below reaches Cell in two ways: directly,
    // and through a second template.
    write("templates/Row.yaml", "children:\n  - template: Cell\n    name: First\n");
    write("scenes/Board.yaml", R"(
objects:
  - template: Row
    name: Top
  - template: Cell
    name: Single
    components: [{type: Probe, label: placed}]
)");
    // Both prototypes are made before the scene opens, so the scene has to build from templates
    // that were already used once.
    const Object* row = resources().loadTemplate("Row");
    const Object* cell = resources().loadTemplate("Cell");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(cell, nullptr);
    // The second round shows that the first did not use up anything the next build needs.
    for (int load = 1; load <= 2; ++load) {
        Scene& scene = open("Board");
        Object* single = scene.findRoot("Single");
        ASSERT_NE(single, nullptr) << "load " << load;
        EXPECT_EQ(probe(single).label, "placed");
        EXPECT_EQ(probe(single->findChild("Icon")).target.get(), single->findChild("Label"));
        Object* top = scene.findRoot("Top");
        ASSERT_NE(top, nullptr);
        // The label "placed" belongs to Single alone; the Cell inside Row still has the template's
        // own value.
        EXPECT_EQ(probe(top->findChild("First")).label, "base");
    }
    // The scene loads neither replaced nor rebuilt the prototypes, so pointers taken before them
    // still compare equal.
    EXPECT_EQ(resources().loadTemplate("Row"), row);
    EXPECT_EQ(resources().loadTemplate("map/Cell"), cell);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
