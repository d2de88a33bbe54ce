// Sound playback on the silent driver: plays last as long as their clips, share pooled sources,
// pause and resume, and the music source's loop, pause and fade.
#include "platform/audio/audio_system.h"
#include "platform/device/log.h"
#include "platform/storage/content_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zx;

namespace {

struct AudioTest : ::testing::Test {
    // The engine member is built before this body runs, but a test's first use of the audio system
    // comes after it. The error count belongs to the process, so each test starts it from zero.
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log::resetErrorCount();
    }
    // Points the system at the test clips on each call. A test that wants the engine's own sound
    // folder has to ask the engine for the system directly.
    AudioSystem& audio() {
        auto& a = engine.system<AudioSystem>();
        a.setRoot(std::filesystem::path(ZORBIX_TESTS_DIR) / "platform/audio/clips");
        return a;
    }
    Engine engine;
};

TEST_F(AudioTest, ClipsDecodeWithTheirDurationAndMissingOnesAreErrors) {
    auto half = audio().clip("half");
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->duration(), 0.5, 0.01);
    EXPECT_EQ(half->name(), "half");
    EXPECT_EQ(audio().clip("half.ogg"), half) << "one clip, whether the extension is given or not";
    EXPECT_TRUE(audio().exists("tone"));

    EXPECT_EQ(audio().clip("nothing/here"), nullptr);
    // Exactly one error: looking a clip up twice and asking whether one exists add none. The count
    // is read before the null play, so that call has no part in it.
    EXPECT_EQ(log::errorCount(), 1);
    EXPECT_EQ(audio().play(nullptr), SoundHandle{});
}

TEST_F(AudioTest, OverlappingPlaysLastAsLongAsTheClip) {
    auto half = audio().clip("half");
    const SoundHandle first = audio().play(half);
    engine.run(0.2);
    const SoundHandle second = audio().play(half);
    // The same clip twice still takes two sources, so each play keeps its own position.
    EXPECT_NE(first.slot, second.slot);
    EXPECT_EQ(audio().activeCount(), 2);
    EXPECT_EQ(audio().clipOf(second), half.get());

    engine.run(0.25);  // 0.45 s into the first
    EXPECT_TRUE(audio().isPlaying(first));
    EXPECT_NEAR(audio().position(first), 0.45, 0.02);
    // The first play is now 0.55 s old and past its 0.5 s clip, while the second, begun at 0.2, is
    // at 0.35. A finished play reads position 0, not its length. The next 0.25 s ends the second
    // as well.
    engine.run(0.1);
    EXPECT_FALSE(audio().isPlaying(first));
    EXPECT_EQ(audio().position(first), 0);
    EXPECT_TRUE(audio().isPlaying(second));
    engine.run(0.25);
    EXPECT_EQ(audio().activeCount(), 0);
}

TEST_F(AudioTest, SourcesArePooledAndAStaleHandleReadsStopped) {
    auto half = audio().clip("half");
    auto tone = audio().clip("tone");
    const SoundHandle old = audio().play(half);
    engine.run(0.6);
    const SoundHandle reused = audio().play(tone);
    EXPECT_EQ(reused.slot, old.slot) << "the finished source is taken again";
    // Both handles name the same slot, so the slot alone cannot decide: the old handle must read
    // stopped while the new play in that slot goes on.
    EXPECT_EQ(audio().state(old), SoundState::Stopped);
    audio().stop(old);  // a stale handle stops nothing
    EXPECT_TRUE(audio().isPlaying(reused));

    // Past the pool, the oldest play gives way.
    std::vector<SoundHandle> plays;
    // Counts from 1 because the reused source already holds one play. No frame runs in the loop,
    // so none of these ends and the pool is exactly full.
    for (int i = 1; i < AudioSystem::kSources; ++i) plays.push_back(audio().play(tone));
    EXPECT_EQ(audio().activeCount(), AudioSystem::kSources);
    const SoundHandle extra = audio().play(half);
    // The extra play takes the slot of the earliest one still playing, whose handle goes stale,
    // and the number of active plays stays at the limit.
    EXPECT_EQ(extra.slot, reused.slot);
    EXPECT_FALSE(audio().isPlaying(reused));
    EXPECT_EQ(audio().activeCount(), AudioSystem::kSources);
}

TEST_F(AudioTest, PausedPlaysKeepTheirPlaceAndSuspendLeavesEachPlaysState) {
    auto tone = audio().clip("tone");
    const SoundHandle a = audio().play(tone);
    // The third argument makes this play loop, which the wrap at the end depends on.
    const SoundHandle b = audio().play(tone, 0.5f, true);
    engine.run(0.5);
    audio().pause(a);
    engine.run(1.0);
    EXPECT_EQ(audio().state(a), SoundState::Paused);
    EXPECT_NEAR(audio().position(a), 0.5, 0.02);

    audio().suspend(true);
    engine.run(1.0);
    audio().suspend(false);
    EXPECT_EQ(audio().state(a), SoundState::Paused) << "the game's own pause survives";
    // b had played 0.5 + 1.0 s before the suspension; the suspended second adds nothing.
    EXPECT_NEAR(audio().position(b), 1.5, 0.02) << "nothing moves while suspended";

    audio().pauseAll();
    EXPECT_EQ(audio().state(b), SoundState::Paused);
    // Resuming all also wakes a, which had been paused by itself earlier, not just the plays that
    // pauseAll stopped.
    audio().resumeAll();
    EXPECT_TRUE(audio().isPlaying(a));
    EXPECT_TRUE(audio().isPlaying(b));
    engine.run(1.0);
    // 1.5 + 1.0 = 2.5 s into a clip of 2 s leaves 0.5.
    EXPECT_NEAR(audio().position(b), 0.5, 0.02) << "a looping play wraps";
    audio().stopAll();
    EXPECT_EQ(audio().activeCount(), 0);
}

TEST_F(AudioTest, MusicLoopsPausesFadesAndAMissingTrackLeavesTheOldOne) {
    ASSERT_TRUE(audio().playMusic("tone", 0.8f));
    EXPECT_NEAR(audio().musicDuration(), 2.0, 0.01);
    // Three seconds go past the end of the two-second track, so only looping can keep it playing.
    engine.run(3.0);
    EXPECT_EQ(audio().musicState(), SoundState::Playing) << "a looping track goes on";
    audio().pauseMusic();
    EXPECT_EQ(audio().musicState(), SoundState::Paused);
    audio().resumeMusic();

    // A failed start reports false and touches neither the path nor the state of the current
    // track.
    EXPECT_FALSE(audio().playMusic("missing"));
    EXPECT_EQ(audio().musicPath(), "tone");
    EXPECT_EQ(audio().musicState(), SoundState::Playing);

    audio().stopMusic(0.5f);
    engine.run(0.4);
    EXPECT_EQ(audio().musicState(), SoundState::Playing) << "still fading";
    // 0.6 s in all, past the fade of 0.5. The track counts as playing until the fade is over, and
    // only then is its path cleared.
    engine.run(0.2);
    EXPECT_EQ(audio().musicState(), SoundState::Stopped);
    EXPECT_EQ(audio().musicPath(), "");

    ASSERT_TRUE(audio().playMusic("half", 1.0f, false));
    engine.run(0.6);
    EXPECT_EQ(audio().musicState(), SoundState::Stopped) << "a track that does not loop ends";
    // Drops what the missing track logged, so that it does not count against whatever runs next in
    // this process.
    log::resetErrorCount();
}

TEST_F(AudioTest, TheGamesRenderedSoundsDecode) {
    // Goes around the fixture's audio(), which would switch the root to the test clips.
    auto& a = engine.system<AudioSystem>();
    auto click = a.clip("sfx/gui_button_02_sn");
    ASSERT_TRUE(click);
    EXPECT_GT(click->duration(), 0.05);
    EXPECT_LT(click->duration(), 0.5) << "a click is short";
    ASSERT_TRUE(a.playMusic("music/music_interface"));
    EXPECT_GE(a.musicDuration(), 45.0);
    EXPECT_EQ(log::errorCount(), 0);

    // The content check knows a sound by its path or by its bare name, and nothing else.
    EXPECT_TRUE(ContentCheck::known("sound", "gui_button_02_sn"));
    EXPECT_TRUE(ContentCheck::known("sound", "sfx/gui_button_02_sn"));
    EXPECT_FALSE(ContentCheck::known("sound", "gui_button_99"));
}

}  // namespace
