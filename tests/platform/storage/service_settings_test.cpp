// The services file: settings as written, empty by default, problems told without the values.
#include "platform/storage/service_settings.h"
#include "platform/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace zx;

// Each test writes a services.yaml into a fresh folder, loads it and reads values back by dotted
// path, a dot stepping one mapping deeper. Scalars return as the characters in the file, so
// 0012345678 keeps its zeros and 1e5 does not become a number, while a list, a mapping or a bare
// key reads as the empty string. The load returns nullopt for success, and also when there is no
// file.
TEST(ServiceSettingsTest, ReadsNestedSettingsAsWritten) {
    test::TempFolder dir;
    std::ofstream(dir.path() / "services.yaml") << "scores:\n"
                                                   "  address: https://scores.example/\n"
                                                   "  signingKey: 0012345678\n"
                                                   "ads:\n"
                                                   "  appKey: 1e5\n"
                                                   "  list: [a, b]\n"
                                                   "empty:\n";
    ServiceSettings settings;
    EXPECT_EQ(settings.load(dir.path()), std::nullopt);
    EXPECT_EQ(settings.get("scores.address"), "https://scores.example/");
    EXPECT_EQ(settings.get("scores.signingKey"), "0012345678");
    EXPECT_EQ(settings.get("ads.appKey"), "1e5");
    EXPECT_EQ(settings.get("ads.list"), "");
    EXPECT_EQ(settings.get("scores"), "");
    EXPECT_EQ(settings.get("empty"), "");
    EXPECT_FALSE(settings.has("scores.missing.deeper"));
}

TEST(ServiceSettingsTest, MissingOrBrokenFilesLeaveEverythingEmpty) {
    test::TempFolder dir;
    ServiceSettings settings;
    EXPECT_EQ(settings.load(dir.path()), std::nullopt);
    EXPECT_EQ(settings.get("scores.address"), "");

    // The list is never closed, so parsing fails after a well-formed address; that address must
    // still read empty, and the message must not quote the key.
    std::ofstream(dir.path() / "services.yaml") << "scores:\n  address: https://a/\n"
                                                   "  signingKey: [hunter2secret\n";
    const auto problem = settings.load(dir.path());
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->starts_with("services.yaml:")) << *problem;
    EXPECT_EQ(problem->find("hunter2secret"), std::string::npos) << *problem;
    EXPECT_EQ(settings.get("scores.address"), "");

    // This is valid YAML, but a list at the top has no keys to look up, so it counts as a problem
    // too.
    std::ofstream(dir.path() / "services.yaml", std::ios::trunc) << "- just\n- a list\n";
    EXPECT_TRUE(settings.load(dir.path()));
}
