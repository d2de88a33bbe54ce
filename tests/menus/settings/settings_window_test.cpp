// The settings window of the map as the scene "msgBoxes" builds it: the back key through the
// credits and the window, the switches as saved, the credits' headings and the language panel
// across language changes, the developer switch, the consent window and the reset.
#include "../../core/core_fixture.h"
#include "core/game/game.h"
#include "core/game/quit_game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "menus/settings/settings_language_container.h"
#include "menus/settings/settings_window_model.h"
#include "menus/settings/settings_window_view.h"
#include "platform/scene/object.h"
#include "platform/storage/settings_store.h"
#include "platform/text/language_manager.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/devtools/debug_facade.h"
#include "services/devtools/game_cheats.h"

#include <string>

using namespace game;
using namespace game::testing;

namespace {

// Loads the scene "msgBoxes" and drives its settings window by button clicks and the back key,
// then checks what is on show, what the texts say and what was saved. The constructor readies the
// catalogue, the fuel and the device language before the scene loads, and keeps the window's root,
// from which the helpers find everything by path. Tests begin with open(), except the one that
// translates the credits as the scene wrote them. Clicks and key presses run a frame afterwards,
// so their effects can be read at once.
struct SettingsWindow : CoreTest {
    SettingsWindow() {
        smallCatalogue();
        fuelTuning();
        // "C" is the plain locale that names no language; the language tests count on en-US being
        // current at the start.
        engine.system<zx::LanguageManager>().setDeviceLocale("C");
        engine.scenes().load("msgBoxes", zx::LoadMode::Additive);
        engine.frame();
        root = engine.scenes().find("SettinsPanel", true);
    }

    /// As the resources panel opens it: the object on, then "Startseting" a frame later.
    SettingsWindowView& open() {
        root->setActive(true);
        engine.frame();
        root->broadcastMessage("Startseting");
        engine.frame();
        return view();
    }
    SettingsWindowView& view() { return *root->get<SettingsWindowView>(); }
    // Paths start below the root. A wrong one throws with its name, so the test fails there and
    // not on a null pointer.
    zx::Object& at(const std::string& path) {
        zx::Object* o = root->findChild(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    // Counts the parents too: an object switched on inside a hidden window is not shown. Tests
    // that care only about an object's own switch ask activeSelf.
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    // Clicks the button without asking whether it is on show, so a test that cares must check
    // shown() first.
    void tap(const std::string& path) {
        at(path).get<zx::Button>()->click();
        engine.frame();
    }
    // The receiver is asked for anew at each press, which is how the same call closes the credits
    // first, then the window, and at last reaches the map.
    void backKey() {
        QuitGame::instance().press(QuitGame::current());
        engine.frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    std::string credits() { return at("Credits/Viewport/Content/Text").get<zx::Text>()->text; }

    // Found once by the constructor and not owned, so it is good only while that scene's object
    // lives.
    zx::Object* root = nullptr;
};

}  // namespace

TEST_F(SettingsWindow, TheBackKeyClosesTheCreditsThenTheWindowAndAsksNoQuit) {
    // The quit question at the end belongs to the map, so the game has to be in the Levels state.
    Game::setCurrentState(Game::gameState::Levels);
    open();
    ASSERT_TRUE(SettingsWindowView::IsOpened);
    tap("Window/Main/Credits");
    ASSERT_TRUE(shown("Credits"));
    EXPECT_FALSE(shown("Window"));

    backKey();
    EXPECT_FALSE(shown("Credits"));
    EXPECT_TRUE(shown("Window/Main"));
    backKey();
    // Half a second for the closing clip; the body stays on until it has played.
    frames(30);
    EXPECT_FALSE(SettingsWindowView::IsOpened);
    EXPECT_FALSE(shown("Shade"));
    EXPECT_FALSE(shown("Window")) << "the body goes once its clip has played";
    EXPECT_FALSE(QuitGame::instance().isEscape) << "neither press started the quit question";

    backKey();
    EXPECT_TRUE(QuitGame::instance().isEscape) << "with the window closed the map asks to quit";
    // The press only raises the question; the engine must not have been told to quit yet.
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(SettingsWindow, TheCreditsCloseThemselvesAtTheEndOfTheirScroll) {
    SettingsWindowView& v = open();
    v._creditsScrollSpeed = 1.0f;  // one second from top to bottom
    tap("Window/Main/Credits");
    // At one second for the whole scroll, 30 frames are about half way and the credits must still
    // be up; 40 more make 70, past the end.
    frames(30);
    EXPECT_TRUE(shown("Credits"));
    frames(40);
    EXPECT_FALSE(shown("Credits"));
    EXPECT_TRUE(shown("Window"));
    EXPECT_EQ(v.curruntWindow, SettingsWindowView::window::settings);
}

TEST_F(SettingsWindow, TheSwitchesShowWhatIsSavedAtEveryOpening) {
    Progress::shop().notifi = false;
    Progress::settings().isMusic = false;
    open();
    // TurnOn shows while alerts are off and TurnOff while they are on, the reverse of what the
    // names suggest. Music uses Off and Icon instead.
    EXPECT_TRUE(shown("Window/Main/Alerts/TurnOn")) << "struck through: off";
    EXPECT_FALSE(shown("Window/Main/Alerts/TurnOff"));
    EXPECT_TRUE(shown("Window/Main/Music/Off"));
    EXPECT_FALSE(shown("Window/Main/Music/Icon"));

    tap("Window/Main/Alerts");
    tap("Window/Main/Music");
    EXPECT_TRUE(Progress::shop().notifi);
    EXPECT_TRUE(Progress::settings().isMusic);
    EXPECT_TRUE(shown("Window/Main/Alerts/TurnOff"));
    EXPECT_TRUE(shown("Window/Main/Music/Icon"));

    tap("Window/Close");
    frames(30);
    Progress::shop().notifi = false;  // changed elsewhere while the window was closed
    // The root is not switched on again here, so the fresh pictures must come from "Startseting"
    // itself and not from enabling.
    root->broadcastMessage("Startseting");
    engine.frame();
    EXPECT_TRUE(shown("Window/Main/Alerts/TurnOn"));
    EXPECT_FALSE(shown("Window/Main/Alerts/TurnOff"));
}

TEST_F(SettingsWindow, EachLanguageButtonShowsItsOwnAndTheCurrentOneCannotBePicked) {
    SettingsWindowView& v = open();
    // The loop reads both lists with one index, so the test stops here if their sizes differ.
    ASSERT_EQ(v._languageContainers.size(), SettingsWindowModel::languagesOrder.size());
    for (size_t i = 0; i < v._languageContainers.size(); ++i) {
        const SettingsLanguageContainer& c = *v._languageContainers[i];
        EXPECT_EQ(c.currentLanguage, SettingsWindowModel::languagesOrder[i]);
        EXPECT_TRUE(c.object().findChild("Flag")->activeSelf()) << c.currentLanguage;
        // The current language is en-US, and its button is the one switched off, which is what
        // keeps it from being picked.
        EXPECT_EQ(c._buttonChooseLanguage->object().activeSelf(), c.currentLanguage != "en-US");
    }
    int raised = 0;
    // The handler refers to a local counter, so it is removed at the end of the test, before the
    // counter goes.
    const int id = SettingsWindowModel::changeLanguage.add([&raised] { ++raised; });

    tap("Window/Main/Language");
    EXPECT_TRUE(shown("Window/Languages"));
    tap("Window/Languages/Grid/Lang_de-DE/Choose");
    // One pick raises the event twice, so 2 stands for a single answered tap.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(LocalizationManager::instance().currentlyLanguageCode(), "de-DE");
    EXPECT_EQ(engine.system<zx::SettingsStore>().getString("currentlyLanguageCode"), "de-DE");
    EXPECT_FALSE(shown("Window/Languages/Grid/Lang_de-DE/Choose"));
    EXPECT_TRUE(shown("Window/Languages/Grid/Lang_en-US/Choose"));
    EXPECT_TRUE(shown("Window/Languages")) << "the panel stays open after a pick";
    EXPECT_EQ(at("Window/Title/Label").get<zx::Text>()->text, "EINSTELLUNGEN");

    // Closed and opened again, the buttons still answer once per tap.
    root->setActive(false);
    open();
    // Counting starts afresh after the reopening. If the window had hooked up its buttons a second
    // time, one tap would now give 4 and not 2.
    raised = 0;
    tap("Window/Languages/Grid/Lang_ru-RU/Choose");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(LocalizationManager::instance().currentlyLanguageCode(), "ru-RU");
    EXPECT_EQ(at("Window/Main/Language/Label").get<zx::Text>()->text, "Русский");
    // Asks for the flag's own switch, because the main page may be hidden behind the language
    // panel.
    EXPECT_TRUE(at("Window/Main/Language/Flags/ru-RU").activeSelf());
    EXPECT_FALSE(at("Window/Main/Language/Flags/de-DE").activeSelf());
    SettingsWindowModel::changeLanguage.remove(id);
}

TEST_F(SettingsWindow, TheCreditsHeadingsFollowEveryLanguageChange) {
    open();
    EXPECT_NE(credits().find("PRODUCERS"), std::string::npos);
    tap("Window/Main/Language");
    tap("Window/Languages/Grid/Lang_de-DE/Choose");
    EXPECT_NE(credits().find("PRODUZENTEN"), std::string::npos);
    EXPECT_NE(credits().find("ENTWICKELT VON"), std::string::npos);
    // The second change is the telling one: the English headings are already gone from the text on
    // show, so a translation that searched that text for them would leave the German ones
    // standing.
    tap("Window/Languages/Grid/Lang_ja-JP/Choose");
    EXPECT_NE(credits().find("プロデューサー"), std::string::npos);
    EXPECT_EQ(credits().find("PRODUZENTEN"), std::string::npos) << "not stuck in the first one";
    EXPECT_NE(credits().find("Marta Lindqvist"), std::string::npos) << "the names stay";
}

TEST_F(SettingsWindow, EveryLanguageTranslatesEveryCreditsHeading) {
    // Later translations all start from this one text, so no language sees the result of the one
    // before.
    const std::string source = credits();  // as the scene writes it, before any opening
    const SettingsWindowView& v = view();
    zx::LanguageManager& languages = engine.system<zx::LanguageManager>();
    for (const zx::Language& language : languages.supportedLanguages()) {
        ASSERT_TRUE(languages.loadLanguage(language.code));
        const std::string text =
            SettingsWindowView::translateCredits(source, v.makerHeadings, languages.database());
        // Each heading is looked for between two line breaks, so it must stand alone on its line;
        // a bare search for a short one such as "ART" could also match inside a longer word. The
        // expected text comes from the language loaded at the top of the loop.
        for (const char* key : {"credits.rights", "credits.developed_by", "credits.published_by",
                                "PRODUCERS", "CO-PRODUCER", "PROGRAMMING", "ART", "LEVEL DESIGN",
                                "MUSIC & SOUND", "TESTERS", "SPECIAL THANKS"})
            EXPECT_NE(text.find("\n" + languages.text(key) + "\n"), std::string::npos)
                << language.code << " lost the heading " << key;
    }
    // An empty database has no text for any heading: the headings are dropped, while the names
    // under them stay.
    const std::string none = SettingsWindowView::translateCredits(source, v.makerHeadings, {});
    EXPECT_EQ(none.find("PRODUCERS"), std::string::npos) << "a heading without a text goes";
    EXPECT_NE(none.find("Tomasz Wrona"), std::string::npos);
}

TEST_F(SettingsWindow, TenTapsOnTheVersionTurnOnTheDeveloperToolsCountedPerOpening) {
    open();
    // Nine taps stop one short. With the one after the reopening they make ten in all, but spread
    // over two openings, which must not count.
    for (int i = 0; i < 9; ++i) tap("Window/Main/Version");
    tap("Window/Close");
    frames(30);
    root->broadcastMessage("Startseting");
    engine.frame();
    tap("Window/Main/Version");
    EXPECT_FALSE(DebugFacade::CheatsEnabled) << "the count starts again at every opening";
    // Nine more bring this opening alone to ten.
    for (int i = 0; i < 9; ++i) tap("Window/Main/Version");
    EXPECT_TRUE(DebugFacade::CheatsEnabled);
    EXPECT_TRUE(DebugFacade::exists());
    EXPECT_TRUE(engine.scenes().find(GameCheats::objectName)) << "the cheat menu is offered";
    EXPECT_FALSE(SettingsWindowView::IsOpened) << "the tenth tap closes the window";
    // The count is back at zero after the tools come on, so leftover taps do not carry over.
    EXPECT_EQ(view().countCheat, 0);
}

TEST_F(SettingsWindow, TheConsentButtonWaitsAFrameAndTheWindowIsLoadedOnce) {
    // The ages 12 and 13 sit on the two sides of the limit: the button is missing at 12 and
    // offered at 13.
    Progress::settings().yourAge = 12;
    open();
    EXPECT_FALSE(shown("Window/Main/Consent"));
    // Switched off so that the next activation is a fresh enabling, which is when the age is
    // looked at again.
    root->setActive(false);

    Progress::settings().yourAge = 13;
    // Done without open(), whose own frames would hide the wait: the button is still missing right
    // after enabling and appears one frame later.
    root->setActive(true);
    EXPECT_FALSE(shown("Window/Main/Consent"));
    engine.frame();
    EXPECT_TRUE(shown("Window/Main/Consent"));

    tap("Window/Main/Consent");
    // Time for the scene with the consent window to load and for the window to be found in it.
    frames(40);
    ASSERT_TRUE(view().cahs) << "the consent window is kept once found";
    EXPECT_TRUE(view().cahs->activeSelf());
    // Hidden by hand, so the second tap has to bring back the kept object.
    view().cahs->setActive(false);
    tap("Window/Main/Consent");
    EXPECT_TRUE(view().cahs->activeSelf());
    int loaded = 0;
    // Each comparison adds 0 or 1, so the sum is the number of loaded scenes named "PreSplash"; a
    // second load would make it 2.
    for (const zx::Scene* s : engine.scenes().loaded()) loaded += s->name() == "PreSplash";
    EXPECT_EQ(loaded, 1);
}

TEST_F(SettingsWindow, AResetAsksFirstThenErasesEverythingAndStartsAgain) {
    open();
    // A marker for the saved progress: it must survive the answer No and be gone after Yes.
    Progress::shop().currency = 900;
    tap("Window/Main/Language");
    // Picking German writes the language key to the store, so the reset has something to erase
    // there and a language to fall back from.
    tap("Window/Languages/Grid/Lang_de-DE/Choose");
    tap("Window/Languages/Back");

    tap("Window/Main/Reset");
    EXPECT_TRUE(shown("Window/Main/ResetConfirm"));
    EXPECT_FALSE(shown("Window/Main/Reset"));
    tap("Window/Main/ResetConfirm/No");
    EXPECT_FALSE(shown("Window/Main/ResetConfirm"));
    EXPECT_EQ(Progress::shop().currency, 900);

    tap("Window/Main/Reset");
    tap("Window/Main/ResetConfirm/Yes");
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_FALSE(engine.system<zx::SettingsStore>().has("currentlyLanguageCode"));
    // The erasing shows at once, but the start scene needs some frames to load.
    frames(20);
    EXPECT_TRUE(engine.scenes().isLoaded("Start_Preloader"));
    // With the saved choice gone, the language is again the one the game began with under the "C"
    // locale.
    EXPECT_EQ(LocalizationManager::instance().currentlyLanguageCode(), "en-US");
    EXPECT_TRUE(Progress::shop().ShowGDPR);
}
