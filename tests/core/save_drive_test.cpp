// The save across runs of the real game under the driver, one of them killed.
#include "platform/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

/// Runs zorbix-drive (built beside the tests) on a script and a data folder; its exit status.
int drive(const fs::path& data, const std::string& script, const fs::path& work) {
    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "zorbix-drive";
    const fs::path file = work / "script.drive";
    std::ofstream(file) << script;
    // The display driver's own leaks at exit are no concern of these runs.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + driver.string() + " --data-dir " +
                                data.string() + " " + file.string() + " > " +
                                (work / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(SaveAcrossRuns, AKillKeepsTheLastWholeSave) {
    zx::test::TempFolder work;
    const fs::path data = work.path() / "data";
    // A scene load is a whole save; what changes after it dies with the process.
    ASSERT_EQ(drive(data,
                    "set shop.currency 77\nopen PlatformDemo\nwait 0.2\n"
                    "set shop.currency 99\nkill\n",
                    work.path()),
              0);
    ASSERT_EQ(drive(data, "expect shop.currency 77\nset gameEnergy.energy 12\n", work.path()), 0);
    // Quitting as a player would is a whole save too.
    EXPECT_EQ(drive(data, "expect gameEnergy.energy 12\nexpect shop.currency 77\n", work.path()),
              0);
    EXPECT_NE(drive(data, "expect shop.currency 78\n", work.path()), 0);
}
