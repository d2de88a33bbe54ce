// The app shell: its command line, the developer keys, focus as pause, quitting on a signal, and
// the frame pacing.
#include "platform/device/app.h"
#include "platform/audio/audio_system.h"
#include "platform/device/log.h"
#include "platform/device/screen_control.h"
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

using namespace zx;

namespace {

/// A data folder of the test's own, so that tests never meet the player's or each other's.
struct TempFolder {
    // mkdtemp creates the folder and writes its unique name over the six X's, so it needs a
    // writable buffer rather than a literal.
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zorbix-app-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

// Puts the program name in front, as a real command line has it, and calls either parser. The list
// is taken by value, so the insertion leaves the caller's list as it was.
template <class Parse>
auto parse(Parse fn, std::vector<const char*> args) {
    args.insert(args.begin(), "zorbix");
    return fn(int(args.size()), args.data());
}

TEST(AppOptions, GameCommandLine) {
    auto ok = parse(parseAppOptions, {"--windowed", "--scene", "Levels", "--data-dir", "/tmp/d",
                                      "--dev-keys", "--seed", "42"});
    ASSERT_TRUE(ok.options) << ok.message;
    EXPECT_TRUE(ok.options->windowed);
    EXPECT_EQ(ok.options->scene, "Levels");
    EXPECT_EQ(ok.options->dataDir, "/tmp/d");
    EXPECT_TRUE(ok.options->devKeys);
    EXPECT_EQ(ok.options->seed, 42u);

    auto plain = parse(parseAppOptions, {});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->windowed);
    EXPECT_FALSE(plain.options->seed);

    // One case for each kind of mistake: an unknown flag, a value that is not a number, a flag
    // without its value, and a word that belongs to no flag. Each must give no options, a non-zero
    // status and a single line naming the program.
    for (auto bad : std::vector<std::vector<const char*>>{
             {"--bogus"}, {"--seed", "many"}, {"--scene"}, {"stray"}}) {
        auto p = parse(parseAppOptions, bad);
        EXPECT_FALSE(p.options) << bad[0];
        EXPECT_NE(p.exitCode, 0) << bad[0];
        EXPECT_EQ(p.message.find('\n'), std::string::npos) << "one line: " << p.message;
        EXPECT_NE(p.message.find("zorbix"), std::string::npos) << p.message;
    }
    auto help = parse(parseAppOptions, {"--help"});
    // Asking for help also ends in a message, and the zero exit code is what tells it from a
    // mistake.
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--dev-keys"), std::string::npos);
}

TEST(AppOptions, DriverCommandLine) {
    auto ok = parse(parseDriveOptions, {"--now", "2026-12-26T12:00:00", "--size", "1024x768",
                                        "--seed", "7", "bench", "--json"});
    ASSERT_TRUE(ok.options) << ok.message;
    EXPECT_EQ(ok.options->app.mode, AppMode::Headless);
    // Noon of the given day in UTC: a time written without a zone is not read as local time.
    EXPECT_EQ(ok.options->app.now, 1798286400.0);
    EXPECT_EQ(ok.options->app.width, 1024);
    EXPECT_EQ(ok.options->app.height, 768);
    EXPECT_EQ(ok.options->script, "bench");
    // Words after the script's name go to the script even when they look like flags. The same kind
    // of word before the name is refused, as --bogus is below.
    EXPECT_EQ(ok.options->arguments, std::vector<std::string>{"--json"});
    EXPECT_TRUE(parse(parseDriveOptions, {"-"}).options);

    // The empty list fails for want of a script. The third case has the right shape but a
    // thirteenth month, so the fields are checked for range and not only for form.
    for (auto bad : std::vector<std::vector<const char*>>{{},
                                                          {"--now", "yesterday", "a.drive"},
                                                          {"--now", "2026-13-01T00:00:00", "a"},
                                                          {"--size", "big", "a.drive"},
                                                          {"--bogus", "a.drive"}}) {
        auto p = parse(parseDriveOptions, bad);
        EXPECT_FALSE(p.options) << (bad.empty() ? "" : bad[0]);
        EXPECT_NE(p.exitCode, 0);
        EXPECT_EQ(p.message.find('\n'), std::string::npos) << p.message;
    }
}

TEST(AppMain, FailuresToStartAreOneLineAndNonZero) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* bogus[] = {"zorbix", "--bogus"};
    testing::internal::CaptureStderr();
    // The count passed to main has to match the array by hand, here and in the two calls below.
    EXPECT_NE(App::main(2, bogus, {}), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--bogus"), std::string::npos);

    TempFolder data;
    const char* unknownScene[] = {"zorbix",      "--windowed", "--scene",
                                  "NoSuchScene", "--data-dir", data.path.c_str()};
    testing::internal::CaptureStderr();
    EXPECT_EQ(App::main(6, unknownScene, {}), 1);
    // Compared whole, so anything else printed to the error stream on the way fails the test too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zorbix: no scene named NoSuchScene\n");

    const char* plain[] = {"zorbix", "--windowed", "--data-dir", data.path.c_str()};
    // Copied into a string, because the setenv that follows may invalidate the pointer getenv
    // returned.
    const std::string saved = getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    testing::internal::CaptureStderr();
    const int status = App::main(4, plain, {});
    const std::string err = testing::internal::GetCapturedStderr();
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    EXPECT_EQ(status, 1);
    // rfind with position 0 matches only at the very start. The rest of the message may vary, but
    // the newline count holds it to one line.
    EXPECT_EQ(err.rfind("zorbix: cannot open the display", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

struct AppTest : ::testing::Test {
    AppTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log::resetErrorCount();
    }
    // Options for an app without a window, kept to this test's own data folder and a fixed seed.
    // The folder is a member of the fixture, so it outlives an App that is local to the test body.
    AppOptions options(bool devKeys) const {
        AppOptions o;
        o.dataDir = data.path;
        o.mode = AppMode::Headless;
        o.devKeys = devKeys;
        o.seed = 1;
        return o;
    }
    /// Presses and releases a key across two frames; whether the game saw it go down.
    static bool reaches(App& app, const char* key) {
        app.keyEvent(key, true);
        app.frame();
        // Asked between the two frames: after the one that takes in the press and before the one
        // that takes in the release. That second frame leaves no key held when the next one is
        // tried.
        const bool seen = app.engine().system<Input>().keyPressed(key);
        app.keyEvent(key, false);
        app.frame();
        return seen;
    }
    TempFolder data;
};

TEST_F(AppTest, DeveloperKeysReachTheGameOnlyWhenAllowed) {
    const char* controls[] = {"Left", "Right", "Up", "A", "D", "W", "Space", "Return", "Escape"};
    const char* developer[] = {"G", "Q", "5", "0", "F5"};
    {
        // The inner block ends this app before the next one opens on the same data folder.
        App app(options(false), {});
        for (auto k : controls) EXPECT_TRUE(reaches(app, k)) << k;
        for (auto k : developer) EXPECT_FALSE(reaches(app, k)) << k;
        app.keyEvent("F12", true);
        // Twelve frames are as long as the swipe test below gives a whole gesture, so a swipe
        // begun here would have shown or would still be there.
        for (int i = 0; i < 12; ++i) app.frame();
        EXPECT_TRUE(app.engine().system<Input>().pointers().empty()) << "no swipe without them";
    }
    App app(options(true), {});
    for (auto k : developer) EXPECT_TRUE(reaches(app, k)) << k;
}

TEST_F(AppTest, F12StandsForTheThreeFingerSwipeDownAndShiftF12Up) {
    App app(options(true), {});
    auto& input = app.engine().system<Input>();
    for (bool down : {true, false}) {
        // The third argument is Shift: the first round sends F12 alone for the swipe down, the
        // second adds Shift for the swipe up.
        app.keyEvent("F12", true, !down);
        app.keyEvent("F12", false);
        // Where each finger landed, by its id. Exactly three entries at the end also prove that no
        // finger changed its id along the way.
        std::map<int, Vec2> starts;
        float furthest = 0;
        for (int i = 0; i < 12; ++i) {
            app.frame();
            const auto& pointers = input.pointers();
            int pressed = 0;
            for (const Pointer& p : pointers) {
                if (!p.pressed) continue;
                ++pressed;
                // Must come before the next line, whose lookup would otherwise enter a start at
                // the origin. Since y grows downwards, the sign flip there makes progress positive
                // for both directions.
                if (p.pressedThisFrame) starts[p.id] = p.position;
                const float moved = (p.position.y - starts[p.id].y) * (down ? 1.0f : -1.0f);
                // Measured as a share of the screen height, so the 0.3 asked for below holds at
                // any size.
                furthest = std::max(furthest, moved / float(input.screenHeight()));
            }
            // The fingers land together and lift together: one or two alone would be a different
            // gesture.
            EXPECT_TRUE(pressed == 0 || pressed == 3);
        }
        EXPECT_EQ(starts.size(), 3u);
        EXPECT_GE(furthest, 0.3f) << (down ? "down" : "up");
        // Also what lets the second round start clean, as both rounds share one app.
        EXPECT_TRUE(input.pointers().empty()) << "the fingers lift at the end";
    }
}

TEST_F(AppTest, FocusLossIsThePauseAndFocusTheResume) {
    App app(options(false), {});
    auto& state = app.engine().system<AppState>();
    auto& input = app.engine().system<Input>();
    auto& audio = app.engine().system<AudioSystem>();
    std::vector<bool> heard;
    state.pauseChanged.add([&](bool paused) { heard.push_back(paused); });

    // A key and a finger are held down, and one frame lets the game see them, so that there is
    // something to let go when the focus leaves.
    app.keyEvent("Right", true);
    input.pointerDown(1, {100, 100});
    app.frame();
    app.setFocus(false);
    app.setFocus(false);  // once is enough
    EXPECT_TRUE(state.paused());
    EXPECT_TRUE(audio.suspended());
    app.frame();
    // The key may still read as down in the frame that reports its release; only a key held
    // without a release is wrong. The pointer may be gone altogether, hence the null test on the
    // next line.
    EXPECT_FALSE(input.key("Right") && !input.keyReleased("Right")) << "held keys let go";
    EXPECT_FALSE(input.pointer(1) && input.pointer(1)->pressed) << "held fingers lift";

    app.setFocus(true);
    EXPECT_FALSE(state.paused());
    EXPECT_FALSE(audio.suspended());
    // Two calls in all: the repeated loss of focus did not reach the listeners.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(AppTest, QuitIsRaisedOnceWhileTheGameStillStands) {
    // Both results live outside the inner block because the handler writes to them, and the app
    // may still raise the event while it is being destroyed.
    int quits = 0;
    bool sceneThere = false;
    {
        App app(options(false), {});
        Engine& engine = app.engine();
        engine.scenes().addBuiltIn("Menu", [](Scene& s) {
            s.create("Root");
            return true;
        });
        engine.scenes().load("Menu");
        app.frame();
        engine.system<AppState>().quitting.add([&] {
            ++quits;
            sceneThere = engine.scenes().find("Root") != nullptr;
        });
        engine.requestQuit();  // the game's own quit
        EXPECT_FALSE(app.running());
        // The second request for the same quit. With the app's destruction at the end of the block
        // there are three occasions to raise the event, and the count must still be 1.
        app.quit();
    }
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(sceneThere);
}

TEST_F(AppTest, SigtermQuitsCleanly) {
    // Two pipes from child to parent: one says that the quit handler is in place, the other that
    // it ran. Memory is not shared after a fork, so a captured variable could not carry this back.
    int ready[2], quitted[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(quitted), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never returns into the test runner, whatever happens.
        int status = 3;
        try {
            AppOptions o = options(false);
            o.mode = AppMode::Window;
            o.windowed = true;
            App app(o, {});
            app.engine().system<AppState>().quitting.add([&] { (void)!write(quitted[1], "q", 1); });
            (void)!write(ready[1], "r", 1);
            status = app.run();
        } catch (...) {
            status = 4;
        }
        // Leaves without the exit handlers and static destructors of the test runner that the fork
        // copied. The app itself is already destroyed, as it is local to the try block.
        _exit(status);
    }
    // Only the child writes, so a child that dies early ends the reads.
    close(ready[1]);
    close(quitted[1]);
    char c = 0;
    // A read of 0 bytes means the child ended before it wrote. It is still waited for, so that no
    // zombie is left behind.
    if (read(ready[0], &c, 1) != 1) {
        waitpid(child, nullptr, 0);
        FAIL() << "the app did not start";
    }
    // The ready byte is sent just before run(), so the parent allows the child a moment to get
    // there.
    usleep(100 * 1000);  // into the loop
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal instead of quitting";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The byte waits in the pipe after the child has gone. Had it never been written, the read
    // would return 0 rather than block, since no write end is left open.
    EXPECT_EQ(read(quitted[0], &c, 1), 1);
    EXPECT_EQ(c, 'q');
    close(ready[0]);
    close(quitted[0]);
}

TEST_F(AppTest, F11AndWindowedLeaveFullScreen) {
    AppOptions full = options(false);
    full.windowed = false;
    App app(full, {});
    auto& screen = app.engine().system<ScreenControl>();
    EXPECT_TRUE(screen.fullScreen());
    app.keyEvent("F11", true);
    app.keyEvent("F11", false);
    // The switch happens on the key event itself, before any frame, and the release does not
    // switch it back.
    EXPECT_FALSE(screen.fullScreen());
    app.frame();
    EXPECT_FALSE(app.engine().system<Input>().keyPressed("F11")) << "the shell keeps F11";
}

TEST(FramePacer, RunsSixtyASecondCatchesUpALittleAndNeverBursts) {
    const double f = 1.0 / 60;
    FramePacer pacer(f, 10.0);
    struct Step {
        double now;
        int frames;
    };
    // On time, early, a frame late, far behind (capped and the schedule moved on), then on time.
    for (Step s : std::vector<Step>{{10.0, 1},
                                    {10.0 + 0.5 * f, 0},
                                    {10.0 + 2.1 * f, 2},
                                    {10.0 + 60 * f, FramePacer::kMaxCatchUp},
                                    {10.0 + 60.5 * f, 0},
                                    {10.0 + 61.01 * f, 1}}) {
        EXPECT_EQ(pacer.due(s.now), s.frames) << "at " << s.now;
        // A loop that sleeps until nextDue() always has some time to sleep.
        EXPECT_GT(pacer.nextDue(), s.now) << "never spins";
    }
}

TEST(CalmDrawing, AScreenLeftAloneSettlesThenCalmsUntilTouched) {
    const double settle = CalmDrawing::kSettleAfter, calm = CalmDrawing::kCalmAfter;
    const double frame = 1.0 / 60;
    CalmDrawing drawing;
    // The time of the last touch, from which the rows below measure. The added 0.001 puts a row
    // just past a threshold.
    drawing.touched(100);
    struct Step {
        double now;
        bool allowed, drawn;
        const char* what;
    };
    // The rows run in order on one object, since each answer depends on when the last frame was
    // drawn. The two rows at the same moment differ only in the flag: calm is refused a frame that
    // a race gets. The last row adds 0.04, a little more than the 0.035 of that race frame, so a
    // whole calm period has passed even if counted from it.
    for (Step s : std::vector<Step>{
             {100.5, true, true, "just touched"},
             {100.5 + frame, true, true, "just touched: every frame"},
             {100 + settle + 0.001, true, true, "settling: a frame on time"},
             {100 + settle + 0.001 + frame, true, false, "settling: the next frame is too soon"},
             {100 + settle + 0.001 + 2 * frame, true, true, "settling: every other frame"},
             {100 + calm + 0.001, true, true, "calm: the first frame"},
             {100 + calm + 0.002 + 2 * frame, true, false, "calm: too soon after it"},
             {100 + calm + 0.002 + 2 * frame, false, true, "a race is never calm"},
             {100 + calm + 0.04 + 1 / CalmDrawing::kCalmRate, true, true, "calm: the next one due"},
         })
        EXPECT_EQ(drawing.mayDraw(s.now, s.allowed), s.drawn) << s.what;
    drawing.touched(110);
    EXPECT_TRUE(drawing.mayDraw(110 + frame, true)) << "a touch: full rate at once";
}

}  // namespace
