// The sound facade over the game's catalogue: exclusive and overlapping plays, names with folders,
// stopping by id, pause and resume a frame later, the music switch, and the boss mini game's gate.
#include "core/audio/audio.h"
#include "core/core_fixture.h"
#include "race/controller/race_logic.h"

#include <cstdlib>

using namespace game;
using namespace game::testing;

namespace {

// The timed tests lean on this length: 0.4 s outlasts the clip, two steps of 0.1 s end a play
// begun before them but not one begun between them, and 0.05 s leaves most of it to go. A clip of
// another length would need new step times.
constexpr const char* kClick = "gui_button_02_sn";  // 0.16 s
constexpr const char* kTune = "music_interface";

struct AudioFacade : CoreTest {
    // The dummy driver lets SDL run with no sound device. The last argument, 1, overwrites a value
    // already set in the environment.
    AudioFacade() : CoreTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    zx::AudioSystem& system() { return engine.system<zx::AudioSystem>(); }
    QVLK::AudioManager& manager() { return QVLK::AudioManager::instance(); }
    // Counts the manager's entries, not audible voices. A stopped sound keeps its entry until the
    // next frame's clean-up, so this can be higher than activeCount().
    size_t alive() { return manager().allClips.size(); }
};

}  // namespace

TEST_F(AudioFacade, AnExclusiveSoundStartsOnceAndOverlappingOnesShareTheirId) {
    EXPECT_EQ(Audio::Play(kClick), SoundId(kClick));
    // A refused play returns nullopt, unlike an unknown name, which returns the empty text.
    EXPECT_EQ(Audio::Play(kClick), std::nullopt) << "already sounding";
    EXPECT_EQ(Audio::PlayAsync(kClick), SoundId(kClick));
    EXPECT_EQ(Audio::PlayAsync(kClick), SoundId(kClick));
    // One exclusive play plus two overlapping ones; the refused play added no entry.
    EXPECT_EQ(alive(), 3u);
    EXPECT_EQ(system().activeCount(), 3);

    engine.run(0.4);
    EXPECT_EQ(alive(), 0u) << "finished sounds are cleared away";
    EXPECT_FALSE(Audio::IsSoundPlaying(kClick));
    EXPECT_EQ(Audio::Play(kClick), SoundId(kClick));
}

// The exclusive play runs from 0 to 0.16 s, the overlapping one from 0.1 to 0.26 s. At 0.2 s one
// entry is left, yet the name is free for an exclusive play again. Exclusivity therefore does not
// mean that no other play of the clip is sounding.
TEST_F(AudioFacade, TheFirstFinishedPlayOfANameFreesItForTheNextExclusivePlay) {
    Audio::Play(kClick);
    engine.run(0.1);
    Audio::PlayAsync(kClick);
    engine.run(0.1);  // the exclusive one has ended, the overlapping one still sounds
    ASSERT_EQ(alive(), 1u);
    EXPECT_EQ(Audio::Play(kClick), SoundId(kClick));
    EXPECT_EQ(alive(), 2u);
}

TEST_F(AudioFacade, NamesAreReducedToTheirFileAndUnknownOnesWarn) {
    // Folder and extension are both dropped before the look-up, so the id returned is the bare
    // name, which also serves for later queries.
    EXPECT_EQ(Audio::Play("sfx/gui_button_02_sn.ogg"), SoundId(kClick));
    EXPECT_TRUE(Audio::IsSoundPlaying(kClick));
    EXPECT_EQ(Audio::Play("no_such_sound"), SoundId(""));
    EXPECT_EQ(alive(), 1u);
    EXPECT_EQ(zx::log::errorCount(), 0) << "a missing name is a warning";

    Audio::setSoundEnabled(false);
    // No frame has run since the switch, so the entry is still listed although its voice has
    // stopped.
    EXPECT_EQ(alive(), 1u);
    EXPECT_EQ(system().activeCount(), 0) << "switching sound off stops every effect";
    EXPECT_EQ(Audio::PlayAsync(kClick), std::nullopt);
}

// The empty text and nullopt are opposites here: the first matches nothing, the second stops
// everything. Play answers an unknown name with the empty text, so handing that result on to Stop
// leaves other sounds alone.
TEST_F(AudioFacade, StopTakesAnIdTheEmptyTextOrNothing) {
    Audio::PlayAsync(kClick);
    Audio::PlayAsync(kClick);
    Audio::Stop(SoundId(""));
    EXPECT_EQ(system().activeCount(), 2) << "the empty text stops nothing";
    Audio::Stop(SoundId(kClick));
    EXPECT_EQ(system().activeCount(), 0) << "an id stops every play of its clip";
    EXPECT_TRUE(Audio::IsSoundPlaying(kClick)) << "until the next clean-up";
    engine.frame();
    EXPECT_FALSE(Audio::IsSoundPlaying(kClick));

    Audio::Play(kClick);
    Audio::Play(kClick, 0.5f, true, true);
    Audio::Stop(std::nullopt);
    EXPECT_EQ(system().activeCount(), 0) << "no id stops everything";
}

TEST_F(AudioFacade, PauseHoldsSoundsAndResumeContinuesThemAFrameLater) {
    const SoundId id = Audio::Play(kClick, 1.0f, true, false);
    // About 0.11 s of the clip is left at the pause. The 0.5 s that follow would finish it and
    // clear its entry if time still ran for it.
    engine.run(0.05);
    Audio::Pause();
    EXPECT_TRUE(Audio::paused());
    engine.run(0.5);
    EXPECT_TRUE(Audio::IsSoundPlaying(id)) << "a paused sound survives the clean-up";

    Audio::Resume();
    // Resume takes effect in the next frame. Until then the facade still reports paused, and the
    // held sound keeps its entry and stays in the active count.
    EXPECT_TRUE(Audio::paused());
    EXPECT_EQ(system().activeCount(), 1);
    engine.frame();
    EXPECT_FALSE(Audio::paused());
    // Looks at the voice itself through the entry's handle, since paused() going false does not
    // show that the sound runs again.
    EXPECT_TRUE(system().isPlaying(manager().allClips.at(0).handle));

    Audio::setSoundEnabled(false);
    Audio::Pause();
    EXPECT_FALSE(Audio::paused()) << "pause does nothing while sound is off";
}

// Switching music off acts at once, while switching it on waits for the next frame, so a check
// right after the switch must expect silence.
TEST_F(AudioFacade, TheMusicSwitchPausesAndContinuesTheSameTrack) {
    Audio::PlayBackgroundMusic(kTune);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    engine.run(1.0);
    Audio::setMusicEnabled(false);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    EXPECT_TRUE(Audio::pausedBackground());
    Audio::setMusicEnabled(true);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying()) << "one frame later";
    engine.frame();
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    EXPECT_FALSE(Audio::pausedBackground());
    // One second was played before the switch. More than 0.9 shows that the track continued from
    // there; a restart would have left about one frame's time.
    EXPECT_GT(system().musicElapsed(), 0.9) << "the same track goes on";

    Audio::PlayBackgroundMusic(kTune);
    EXPECT_EQ(system().musicElapsed(), 0) << "playing the track again restarts it";
    Audio::PlayBackgroundMusic("no_such_tune");
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying()) << "an unknown track leaves the music on";

    Audio::setMusicEnabled(false);
    // With the music off the request starts no playback, and StopBackgroundMusic afterwards leaves
    // the state Stopped rather than paused.
    Audio::PlayBackgroundMusic(kTune);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying()) << "music off: the track waits";
    Audio::StopBackgroundMusic();
    EXPECT_EQ(system().musicState(), zx::SoundState::Stopped);
}

TEST_F(AudioFacade, DuringTheBossMiniGameOnlyItsOwnSoundsPlay) {
    // The flag sits on a shared instance and holds until it is put back near the end of the test.
    RaceLogic::instance().MGplay = true;
    // A gated play returns the empty text, the same answer as for an unknown name, not the nullopt
    // of a refused exclusive play.
    EXPECT_EQ(Audio::Play(kClick), SoundId(""));
    // wpn_tomat lacks the minigame_ prefix of the others, so the gate cannot be a prefix check
    // alone.
    for (const char* name :
         {"minigame_omnomnom_start_roar", "minigame_tap", "minigame_omnomnom_die",
          "minigame_omnomnom_eating", "minigame_omnomnom_mmm", "wpn_tomat"})
        EXPECT_TRUE(Audio::passesMiniGameGate(name)) << name;
    // The random variants are refused as a whole during the mini game: a list holding only an
    // allowed name gets the empty text too. The allowed sound has to be played by its own name, as
    // below.
    EXPECT_EQ(Audio::PlayRandom({kClick, "minigame_tap"}), SoundId(""));
    EXPECT_EQ(Audio::PlayAsyncRandom({"minigame_tap"}), SoundId(""));
    EXPECT_EQ(alive(), 0u);
    EXPECT_EQ(Audio::PlayAsync("minigame_tap"), SoundId("minigame_tap"));
    EXPECT_EQ(alive(), 1u);

    Audio::PlayBackgroundMusic(kTune);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying()) << "music is not gated";
    RaceLogic::instance().MGplay = false;
    EXPECT_EQ(Audio::PlayRandom({kClick}), SoundId(kClick));
}

TEST_F(AudioFacade, TheManagerLivesAcrossLoadsAndIsMadeAgainAfterItWasDestroyed) {
    Audio::Play(kClick);
    engine.scenes().load("Empty");
    engine.frame();
    EXPECT_TRUE(Audio::IsSoundPlaying(kClick));
    zx::Object* object = engine.scenes().find("_audio controller");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(engine.scenes().find("_audio controller/_sounds"), nullptr);

    object->destroy();
    engine.frame();
    EXPECT_TRUE(QVLK::AudioManager::isDestroyed);
    Audio::StopBackgroundMusic();
    // exists() is asked here because manager() goes through instance(), which would make the very
    // manager that must not be there.
    EXPECT_FALSE(QVLK::AudioManager::exists()) << "stopping the music makes no new manager";
    EXPECT_EQ(Audio::Play(kClick), SoundId(kClick));
    EXPECT_EQ(manager().fileNames.count(kClick), 1u) << "the new one reads the catalogue again";
}

TEST(SoundCatalogue, EverySoundTheGamePlaysIsCataloguedWithItsClip) {
    zx::Engine engine;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QVLK::AudioManager& manager = QVLK::AudioManager::instance();
    // The test sees no more than this hand-kept list: a newly played sound is checked once its
    // name is added.
    const std::vector<std::string> played{"actor_bite_01",
                                          "actor_gadget_shield_sn",
                                          "begin",
                                          "bns_bomb_pickup_sn",
                                          "bns_health",
                                          "bns_health_man_01_sn",
                                          "bns_health_pickup_sn",
                                          "bns_rubi_pickup_sn",
                                          "bns_super_pickup_sn",
                                          "bns_turbo_pickup_sn",
                                          "boosters_activation",
                                          "boosters_denied",
                                          "boosters_purchase",
                                          "btn_denied",
                                          "bullet_electrick",
                                          "chest_appears",
                                          "chest_opens",
                                          "crash_car_01_sn",
                                          "crash_car_02_sn",
                                          "crash_car_03_sn",
                                          "crash_car_04_sn",
                                          "crash_car_05_sn",
                                          "doors_finish",
                                          "drill",
                                          "drop_items",
                                          "enemies_stinger",
                                          "exp_bomb",
                                          "exp_tnt_05_sn",
                                          "fortune",
                                          "fortuneWin",
                                          "fuel",
                                          "fuel-1",
                                          "gfx_bomb_01_sn",
                                          "gfx_bomb_02_sn",
                                          "gfx_cage_01_sn",
                                          "gfx_cage_02_sn",
                                          "gfx_earthquake_01_sn",
                                          "gfx_earthquake_02_sn",
                                          "gfx_freeze_01_sn",
                                          "gfx_freeze_02_sn",
                                          "gfx_gamestart_01_sn",
                                          "gfx_gamestart_02_sn",
                                          "gfx_rocket_01_sn",
                                          "gfx_storm_00_sn",
                                          "gfx_storm_01_sn",
                                          "gfx_storm_02_sn",
                                          "gfx_turbo_01_sn",
                                          "gui_button_02_sn",
                                          "gui_denied",
                                          "gui_lose_screen",
                                          "gui_lose_sound2",
                                          "gui_scoring",
                                          "gui_screen_on",
                                          "gui_shop_cogweels_sn",
                                          "gui_shop_premium_01_sn",
                                          "gui_shop_purchase_01_sn",
                                          "gui_shop_transformcar_01_sn",
                                          "gui_win_salut",
                                          "gui_window_01_sn",
                                          "logo_engine_idle",
                                          "logo_sound",
                                          "minigame_omnomnom_die",
                                          "minigame_omnomnom_eating",
                                          "minigame_omnomnom_mmm",
                                          "minigame_omnomnom_start_roar",
                                          "minigame_tap",
                                          "monoreika",
                                          "pi1",
                                          "portal-finish",
                                          "saw_work",
                                          "shop_purchase",
                                          "slot",
                                          "start",
                                          "win",
                                          "wpn_machinegun",
                                          "wpn_tomat",
                                          "yum-yum-yum",
                                          "music_interface",
                                          "music_interface2",
                                          "music_gameplay1",
                                          "music_gameplay2",
                                          "music_level_end"};
    for (const std::string& name : played) {
        const auto it = manager.fileNames.find(name);
        // ASSERT rather than EXPECT, because the iterator is dereferenced next and end() must not
        // be.
        ASSERT_NE(it, manager.fileNames.end()) << name;
        // The catalogue maps a bare name to the text that goes in front of it; joined, they give
        // the path the audio system is asked for.
        EXPECT_TRUE(engine.system<zx::AudioSystem>().exists(it->second + name)) << name;
    }
}
