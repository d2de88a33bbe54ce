// The test driver: its script language, its verdict and exit status, and commands added from
// outside it.
#include "platform/device/drive.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

using namespace zx;

namespace {

// The command functions capture nothing, so what they count has to live here. The fixture sets it
// back to zero for each test.
int testCounter = 0;

// Defining the object is enough for scripts to know the command: nothing here hands it to a
// driver. The two numbers are the fewest and most arguments it takes.
const DriveCommand kCount{"test-count", "test-count [N]", 0, 1,
                          [](Driver& d, const std::vector<std::string>& args) -> DriveResult {
                              ++testCounter;
                              if (!args.empty()) d.out() << args[0] << "\n";
                              return {};
                          }};
// Returns the same empty result as a success, so a run that fails on it can only have noticed the
// log.
const DriveCommand kLogError{"test-log-error", "test-log-error", 0, 0,
                             [](Driver&, const std::vector<std::string>&) -> DriveResult {
                                 log::error("the boiler burst");
                                 return {};
                             }};
// A condition for until, which asks again until it holds or the time limit runs out.
const DriveCondition kFrames{"test-frames", [](Driver& d, const std::string& n) {
                                 return d.engine().time().frameCount() >= std::stoll(n);
                             }};

TEST(DriveScript, SplitsLinesWordsCommentsAndQuotes) {
    // Covers a comment, a blank line, a trailing comment, indentation, a Windows line ending and a
    // last line without a newline.
    const DriveScript s = parseDriveScript(
        "# a comment\n"
        "\n"
        "wait 0.5   # half a second\n"
        "  key \"Page Down\"\r\n"
        "until scene Levels 10");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_EQ(s.lines[0].number, 3);
    EXPECT_EQ(s.lines[0].words, (std::vector<std::string>{"wait", "0.5"}));
    EXPECT_EQ(s.lines[1].words, (std::vector<std::string>{"key", "Page Down"}));
    // The text form puts the quotes back around a word with a space, so that it would parse to the
    // same words again.
    EXPECT_EQ(s.lines[1].text(), "key \"Page Down\"");
    EXPECT_EQ(s.lines[2].number, 5);

    struct Bad {
        const char* script;
        const char* error;
    };
    // Found while parsing, before any command runs. The search is for a part of the message, so
    // the third case does not pin down its line number.
    for (Bad b : std::vector<Bad>{{"wait 1\nfly away", "line 2: unknown command fly"},
                                  {"wait", "line 1: wait: usage: wait SECONDS"},
                                  {"until scene A 1 2", "usage: until"},
                                  {"key \"Esc", "line 1: a quote is not closed"}})
        EXPECT_NE(parseDriveScript(b.script).error.find(b.error), std::string::npos)
            << b.script << " -> " << parseDriveScript(b.script).error;
}

struct DriverTest : ::testing::Test {
    DriverTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        testCounter = 0;
    }
    /// Runs a script on a fresh game with one scene "Menu"; returns the exit status.
    int drive(const std::string& script, const std::string& assets = "") {
        // Emptied first, so that a test that drives several scripts reads only the last one's
        // output.
        output.str("");
        DriveOptions o;
        o.app.mode = AppMode::Headless;
        o.app.now = 1798286400.0;
        o.app.seed = 1;
        o.app.devKeys = true;
        // Local to this call: the driver is destroyed on return, and a test that looks at dataDir
        // afterwards sees what is left once it has gone.
        Driver driver(o, {}, output);
        if (!assets.empty()) driver.engine().system<Resources>().setRoot(assets);
        driver.engine().scenes().addBuiltIn("Menu", [](Scene& s) {
            s.create("Title");
            return true;
        });
        // Copied out while the driver is alive, as the tests need the path after it has gone.
        dataDir = driver.engine().system<AppState>().dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(dataDir)) << "a temporary data folder";
        return driver.run(script, "t.drive");
    }
    std::string lastLine() const {
        std::string s = output.str();
        if (!s.empty() && s.back() == '\n') s.pop_back();
        // With a single line there is no newline to find: rfind gives npos, adding 1 wraps it to
        // 0, and the whole text is returned.
        return s.substr(s.rfind('\n') + 1);
    }
    std::ostringstream output;
    std::string dataDir;
};

TEST_F(DriverTest, AScriptThatHoldsEndsWithOkAndStatusZero) {
    // The last number of each until is its limit in seconds. The half-second wait gives about 30
    // frames, so the wait for frame 60 really has to run on.
    EXPECT_EQ(drive("open Menu\n"
                    "until scene Menu 1\n"
                    "wait 0.5\n"
                    "until test-frames 60 2\n"
                    "key Escape\n"
                    "clock -3600\n"
                    "test-count 7\n"),
              0)
        << output.str();
    EXPECT_EQ(lastLine(), "ok: 7 commands");
    // The verdict line has a space after its 7, so it cannot pass for the number the command
    // printed.
    EXPECT_NE(output.str().find("7\n"), std::string::npos) << "commands print";
    EXPECT_FALSE(std::filesystem::exists(dataDir)) << "the temporary folder goes";
}

TEST_F(DriverTest, AFailingCommandStopsTheScriptAndSaysWhich) {
    struct Case {
        const char* script;
        const char* verdict;
    };
    for (Case c : std::vector<Case>{
             {"test-count\nuntil scene Nowhere 0.5\ntest-count",
              "FAILED: t.drive:2: until scene Nowhere 0.5: scene Nowhere did not happen within "
              "0.5 s"},
             {"open Nowhere", "FAILED: t.drive:1: open Nowhere: no scene named Nowhere"},
             {"wait soon", "FAILED: t.drive:1: wait soon: not a number of seconds"},
             {"test-count\njump", "FAILED: t.drive: line 2: unknown command jump"},
         }) {
        // Reset for each script, as the fixture does it only once for the whole test.
        testCounter = 0;
        EXPECT_EQ(drive(c.script), 1) << c.script;
        EXPECT_EQ(lastLine(), c.verdict);
        // In the first case the opening command has run, giving 1. In the last the unknown word is
        // found in parsing, so not even the command before it runs, giving 0.
        EXPECT_LE(testCounter, 1) << "nothing runs after a failure, or before a bad script";
    }
}

TEST_F(DriverTest, ALoggedErrorFailsTheRun) {
    EXPECT_EQ(drive("test-count\ntest-log-error\ntest-count"), 1);
    EXPECT_EQ(lastLine(),
              "FAILED: t.drive:2: test-log-error: an error was logged: the boiler burst");
    // The run stops at the command that logged the error, so the second count is never reached.
    EXPECT_EQ(testCounter, 1);
}

TEST_F(DriverTest, TheClockStartsAtNowAndMovesWithFramesAndCommands) {
    // Static, so that the lambda can write to it without a capture.
    static double seen = 0;
    const DriveCommand probe{"test-now", "test-now", 0, 0,
                             [](Driver& d, const std::vector<std::string>&) -> DriveResult {
                                 seen = d.engine().clock().now();
                                 return {};
                             }};
    EXPECT_EQ(drive("wait 2\nclock 100\ntest-now"), 0) << output.str();
    // Two seconds of frames and a jump of 100 on top of the start time; the tolerance is about
    // three frames.
    EXPECT_NEAR(seen, 1798286400.0 + 2 + 100, 0.05);
}

TEST_F(DriverTest, CheckListsTheContentsProblemsAndFails) {
    const std::string assets =
        (std::filesystem::path(ZORBIX_TESTS_DIR) / "platform/device/content").string();
    // The script is fine here; the fault lies in the content folder, which drive() sets as the
    // resource root before the run.
    EXPECT_EQ(drive("check", assets), 1);
    EXPECT_NE(output.str().find("scenes/Broken.yaml:5"), std::string::npos) << output.str();
    EXPECT_NE(output.str().find("NoSuchComponent"), std::string::npos);
    EXPECT_EQ(lastLine(), "FAILED: t.drive:1: check: 1 problem in the content");
}

TEST_F(DriverTest, KillEndsTheProcessAtOnceWithStatusZero) {
    // The command ends the whole process, so it runs in a child and the test runner survives it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An exception must not climb into the child's copy of the test runner, where it would go
        // on with the remaining tests.
        try {
            drive("wait 0.1\nkill\ntest-log-error");
        } catch (...) {
        }
        _exit(3);  // not reached: kill leaves first
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Together with the zero status this tells the three endings apart: a signal fails here, and a
    // kill that returned would give 3.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
