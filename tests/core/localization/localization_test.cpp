// The game's language: the choice at a first start, stepping through the languages, a stored
// choice, and a screen's labels filled by key.
#include "core/core_fixture.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localization_object_references.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_store.h"
#include "platform/text/language_manager.h"
#include "platform/ui/text.h"

using namespace game;
using namespace game::testing;

namespace {

// Runs the game's localization on the tests' own content folder, so the language list and the
// texts expected here come from there. The manager picks its language when it is made: a stored
// choice first, then the device's locale, then English. A test therefore writes the store and the
// locale before it calls startOn or instance. Later changes to the store count only once
// SetDefaultLanguage reads it again.
struct Languages : CoreTest {
    Languages() {
        engine.system<zx::Resources>().setRoot(std::string(ZORBIX_TESTS_DIR) +
                                               "/core/localization/content");
    }
    /// The manager as a start on a device with that locale makes it.
    LocalizationManager& startOn(const char* locale) {
        // The locale has to be in place before instance() makes the manager, because the first
        // choice is made at that moment.
        engine.system<zx::LanguageManager>().setDeviceLocale(locale);
        return LocalizationManager::instance();
    }
    zx::SettingsStore& store() { return engine.system<zx::SettingsStore>(); }
};

}  // namespace

TEST_F(Languages, AFirstStartTakesTheDeviceLanguageWhenItIsSpoken) {
    // The cases cover a code that matches exactly, one that matches by language name, and two that
    // end in English. "pt_PT" has no entry of its own, but its name "Portuguese" leads to
    // "Portuguese (Brazil)".
    const struct {
        const char* locale;
        const char* chosen;
    } cases[] = {
        {"de_DE.UTF-8", "de-DE"},  // supported as it stands
        {"pt_PT.UTF-8", "pt-BR"},  // by its English name, "Portuguese"
        {"fr_FR.UTF-8", "en-US"},  // not spoken
        {"C", "en-US"},
    };
    for (const auto& c : cases) {
        LocalizationManager& m = startOn(c.locale);
        EXPECT_EQ(m.currentlyLanguageCode(), c.chosen) << c.locale;
        EXPECT_FALSE(store().has("currentlyLanguageCode")) << "a first start stores no choice";
        // The manager has to be gone before the next case, or startOn would return the old one
        // with its language already chosen.
        m.object().destroy();
        engine.frame();
    }
}

TEST_F(Languages, TheStoredChoiceWinsAndABadOneFallsBackToEnglish) {
    store().setString("currentlyLanguageCode", "ru-RU");
    LocalizationManager& m = startOn("de_DE.UTF-8");
    EXPECT_EQ(m.currentlyLanguageCode(), "ru-RU");
    EXPECT_EQ(m.currentlyLanguageDatabase().at("menu.garage"), "Гараж");
    EXPECT_EQ(StringExtensions::Localize("menu.play"), "Играть");

    // A stored code that is not in the list leads to English, although the device speaks German.
    // With no stored code at all, as further down, the device's language counts again.
    store().setString("currentlyLanguageCode", "xx-XX");
    m.SetDefaultLanguage();
    EXPECT_EQ(m.currentlyLanguageCode(), "en-US");

    store().remove("currentlyLanguageCode");  // a progress reset
    m.SetDefaultLanguage();
    EXPECT_EQ(m.currentlyLanguageCode(), "de-DE");
    // Falling back from an unknown code is a normal path and logs no error.
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(Languages, NumbersFillTheirMarksInOrder) {
    startOn("C");
    // The mark {0} stands in the text twice and takes 3 both times. Two values reach only {0} and
    // {1}, so {2} is left as it is.
    EXPECT_EQ(StringExtensions::Localize("menu.progress", {3, 10}), "3 of 10, again 3; {2} stays");
    EXPECT_EQ(StringExtensions::Localize("menu.progress", {10, -1}),
              "10 of -1, again 10; {2} stays")
        << "a number with more digits than its mark";
    EXPECT_EQ(StringExtensions::Localize("menu.play", {7}), "Play") << "a text without marks";
}

TEST_F(Languages, TheNextLanguageFollowsTheListAndWrapsFromTheLast) {
    LocalizationManager& m = startOn("en_US.UTF-8");
    // With false the next code is stored while the language in use stays the same; with true it is
    // applied as well.
    m.SaveNextAvailableLanguage(false);
    EXPECT_EQ(store().getString("currentlyLanguageCode"), "de-DE");
    EXPECT_EQ(m.currentlyLanguageCode(), "en-US") << "stored, not applied";
    // The step counts from the language in use, en-US, and not from the stored de-DE, so it
    // arrives at de-DE again and not at the entry after it.
    m.SaveNextAvailableLanguage(true);
    EXPECT_EQ(m.currentlyLanguageCode(), "de-DE");

    m.SaveNextAvailableLanguage("ru-RU");
    EXPECT_EQ(m.currentlyLanguageCode(), "ru-RU");
    // The search for the current entry has to end at the last ru-RU; starting from an earlier one
    // would step to its neighbour and not wrap to en-US.
    m.SaveNextAvailableLanguage(true);  // ru-RU is listed twice; the last entry wraps
    EXPECT_EQ(store().getString("currentlyLanguageCode"), "en-US");
    EXPECT_EQ(m.currentlyLanguageCode(), "en-US");

    m.SaveNextAvailableLanguage("fr-FR");
    EXPECT_EQ(m.currentlyLanguageCode(), "en-US") << "an unsupported code changes nothing";
    EXPECT_EQ(store().getString("currentlyLanguageCode"), "en-US");
}

TEST_F(Languages, LabelsTakeTheirKeysTextAndKeepTheirOwnWithoutOne) {
    store().setString("currentlyLanguageCode", "de-DE");
    zx::Scene& scene = *engine.scenes().active();
    zx::Object& screen = scene.create("Screen");
    auto& play = screen.addChild("Play").add<zx::Text>();
    auto& garage = screen.addChild("Garage").add<zx::Text>();
    play.text = "Play";
    garage.text = "Garage";
    auto& labels = screen.add<LocalizationObjectReferences>();
    // The three pairs are a key with a German text, a key without one, and a key with neither a
    // text nor a label.
    labels.Pairs = {{"menu.play", play.refAs<zx::Text>()},
                    {"menu.garage", garage.refAs<zx::Text>()},
                    {"menu.nothing", {}}};
    engine.frame();
    EXPECT_EQ(play.text, "Spielen");
    EXPECT_EQ(garage.text, "Garage") << "German has no text for it";
    // Neither the missing German text nor the pair without a label is reported in these two
    // fields.
    EXPECT_TRUE(labels.UnsupportedKeys.empty());
    EXPECT_EQ(labels.nullTextCount, 0);

    LocalizationManager::instance().SaveNextAvailableLanguage("ru-RU");
    // The labels are refreshed after the switch. "Garage" had kept its own word under German and
    // now takes the Russian text, so a label once skipped is still filled later.
    labels.RefreshLanguageLables();
    EXPECT_EQ(garage.text, "Гараж");
}

TEST_F(Languages, TheListAndTheDatabasesReportTheirFaults) {
    zx::LanguageManager& languages = engine.system<zx::LanguageManager>();
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(languages.supportedLanguages().size(), 6u);
    EXPECT_EQ(languages.supportedLanguages()[2].englishName, "Portuguese (Brazil)");
    EXPECT_TRUE(languages.loadLanguage("de-DE"));
    EXPECT_FALSE(languages.loadLanguage("broken")) << "not in the list";
    EXPECT_FALSE(languages.loadLanguage("it-IT")) << "listed without a database";
    // Two loads failed after de-DE had succeeded, and neither replaced its database.
    EXPECT_EQ(languages.loadedCode(), "de-DE") << "a failed load keeps the language";
    // At this level a missing key comes back as the key itself, whereas a label on a screen keeps
    // its own word.
    EXPECT_EQ(languages.text("menu.garage"), "menu.garage");

    // The encoding after the dot and the modifier after the @ are dropped, and the underscore
    // becomes a hyphen. "POSIX" names no language and gives an empty code.
    EXPECT_EQ(zx::languageCodeOfLocale("pt_BR.UTF-8@euro"), "pt-BR");
    EXPECT_EQ(zx::languageCodeOfLocale("POSIX"), "");
    EXPECT_EQ(zx::englishLanguageName("zh"), "Chinese");
}
