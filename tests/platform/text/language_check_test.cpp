// The content check of the languages: a database that is missing, a key without its text, a text
// that lost a number mark, and letters that neither font draws, in a database or in a scene.
#include "platform/storage/content_fixture.h"

#include "platform/storage/content_check.h"

#include <algorithm>

using namespace zx;
using zx::testing::ContentTest;

namespace {

std::vector<std::string> texts(const LoadProblems& problems) {
    std::vector<std::string> out;
    for (const LoadProblem& p : problems) out.push_back(p.text());
    return out;
}

}  // namespace

TEST_F(ContentTest, TheLanguagesAreCheckedKeyByKeyAndGlyphByGlyph) {
    write("text/languages.yaml", R"(languages:
  - {code: en-US, name: English}
  - {code: de-DE, name: German}
  - {code: ko-KR, name: Korean}
  - {code: fr-FR, name: French}
)");
    write("text/en-US.yaml", R"(menu.play: "Play"
menu.count: "{0} of {1}"
"DAY *": "DAY *"
)");
    write("text/de-DE.yaml", R"(menu.play: "Spielen"
menu.count: "{0} von"
)");
    write("text/ko-KR.yaml", R"(menu.play: "플레이 👾"
menu.count: "{0} / {1}"
"DAY *": "* 일째"
)");
    write("scenes/Menu.yaml", R"(objects:
  - name: Menu
    components:
      - {type: Text, text: "Go ☃"}
)");
    const std::vector<std::string> found = texts(ContentCheck(resources()).run());
    const std::vector<std::string> expected = {
        "scenes/Menu.yaml:4: Menu (Text): no glyph for \"☃\" (U+2603)",
        "text/de-DE.yaml: no text for DAY *",
        "text/de-DE.yaml:2: the text of menu.count does not keep the marks of the English one",
        "text/ko-KR.yaml:1: no glyph for \"👾\" (U+1F47E) in menu.play",
        "text/languages.yaml:5: no database text/fr-FR.yaml",
    };
    for (const std::string& e : expected)
        EXPECT_NE(std::find(found.begin(), found.end(), e), found.end()) << "missing: " << e;
    EXPECT_EQ(found.size(), expected.size()) << fmt::format("{}", fmt::join(found, "\n"));
}
