// The developers' configuration tools against an FTP server and a web server on loopback: the
// listing lines, the lists of files, the downloads and the configuration scene.
#include "platform/device/log.h"
#include "platform/net/http_client.h"
#include "platform/net/reachability.h"
#include "platform/net/test_ftp_server.h"
#include "platform/net/test_server.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/service_settings.h"
#include "platform/ui/selectable.h"
#include "services/devtools/config_settings.h"
#include "services/devtools/debug_config.h"
#include "services/devtools/debug_scene.h"
#include "services/services_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace game {
namespace {

// The test server and the tool's settings both take this account, so a login succeeds only if the
// tool passes it on. The password is also searched for in the log, so it should be a text that
// can't turn up there by chance.
constexpr const char* kUser = "devs";
constexpr const char* kPassword = "k3y9x2qa";

// Builds the server's list of versions. Names and times go in unescaped, so they must not contain
// characters that XML reserves.
std::string versions(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string out = "<AllConfigs><allConfigs>";
    for (const auto& [name, time] : files)
        out += "<Config><fileName>" + name + "</fileName><lastModified>" + time +
               "</lastModified><cached>false</cached></Config>";
    return out + "</allConfigs></AllConfigs>";
}

// Gives each test its own data folder, FTP server and log record. The data folder, the tool's
// settings and the network check are shared by the whole process, so the constructor points them
// at this test and the destructor puts back the folder and the check.
struct ConfigTools : testing::ServicesTest {
    ConfigTools() : ftp(kUser, kPassword) {
        // The process number and the test's name keep tests that run at the same time out of each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("zorbix-config-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previousFolder = zx::dataFolder();
        zx::setDataFolder(folder);
        ConfigSettings& s = ConfigSettings::Instance();
        s.httpAddress = ftp.address("/configs/");
        s.username = kUser;
        s.password = kPassword;
        // Answers yes on any machine, so the loopback tests don't depend on a real connection.
        DebugConfig::networkCheck = [] { return true; };
        logSink = zx::log::addSink(
            [this](zx::LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
    }
    ~ConfigTools() override {
        // The sink writes into this fixture, so it has to go before the fixture's fields do.
        zx::log::removeSink(logSink);
        DebugConfig::networkCheck = zx::networkReachable;
        zx::setDataFolder(previousFolder);
        std::filesystem::remove_all(folder);
    }

    /// Runs frames until the condition holds or five seconds of real time have gone.
    template <class Fn>
    bool pump(Fn done) {
        // The limit is in real time, because a transfer takes as long as it takes however many
        // frames run. The short sleep keeps the loop from spinning.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more after the loop, so a condition met in the very last frame still counts.
        return done();
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // when the caller goes on.
        std::ofstream(folder / name) << text;
    }
    // A missing file reads as empty text; a test that must tell the two apart has to ask whether
    // the file exists.
    std::string read(const std::string& name) {
        std::ifstream in(folder / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    zx::test::TestFtpServer ftp;
    std::filesystem::path folder, previousFolder;
    std::string logged;
    int logSink = 0;
};

TEST_F(ConfigTools, ListingLinesReadWithTheirDates) {
    using Detail = ConfigSettings::FTPListDetail;
    // Listing lines carry either a time or a year. With a time, the year comes from the argument
    // of Date(), here 2026; with a year, the time is midnight.
    const auto time = Detail::parse("-rw-r--r--   1 owner group   1234 Mar  5 12:30 Price.xml");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->Name, "Price.xml");
    EXPECT_EQ(time->Size, 1234);
    EXPECT_FALSE(time->IsDirectory());
    EXPECT_EQ(time->Date(2026)->isoText(), "2026-03-05T12:30:00");
    const auto year = Detail::parse("drwxr-xr-x 2 owner group 4096 Mar 5 2015 old configs");
    ASSERT_TRUE(year);
    EXPECT_TRUE(year->IsDirectory());
    // The name is everything after the date, spaces included.
    EXPECT_EQ(year->Name, "old configs");
    EXPECT_EQ(year->Date(2026)->isoText(), "2015-03-05T00:00:00");
    EXPECT_FALSE(Detail::parse("total 12"));
    DebugConfig::Config ten{
        "a.xml", *zx::DateTime::fromParts(2026, 12, 29, 10, 0, 0, 0, zx::DateTime::Kind::Utc)};
    EXPECT_EQ(ten.text(), "29.12 12:00") << "shown two hours on";
}

TEST_F(ConfigTools, OnlyFilesNewerOnTheServerOrCachedHereAreOffered) {
    DebugConfig config(folder);
    const auto at = [](int hour) {
        return *zx::DateTime::fromParts(2026, 12, 1, hour, 0, 0, 0, zx::DateTime::Kind::Utc);
    };
    // Each file stands for one rule. The server's copies are all from 10:00, so the local one from
    // 8:00 is out of date; the one marked as cached is offered even though its 12:00 is later.
    // Equal and later times are not offered, nor is a file without a local entry.
    config.localConfigs.allConfigs = {{"newer.xml", at(8)},
                                      {"cached.xml", at(12), true},
                                      {"same.xml", at(10)},
                                      {"older.xml", at(12)}};
    config.serverConfigs.allConfigs = {{"newer.xml", at(10)},
                                       {"cached.xml", at(10)},
                                       {"same.xml", at(10)},
                                       {"older.xml", at(10)},
                                       {"unknown.xml", at(10)}};
    const auto offered = config.GetAvailableConfigs();
    std::vector<std::string> names;
    for (const auto& [name, pair] : offered) names.push_back(name);
    // The offer comes sorted by name, not in the order of either list.
    EXPECT_EQ(names, (std::vector<std::string>{"cached.xml", "newer.xml"}));
}

TEST_F(ConfigTools, AFileIsFetchedWithTheAccountAndAFailedFetchKeepsTheOldCopy) {
    ftp.put("/configs/PriceConfigSettings.xml",
            {"<PriceConfig>new</PriceConfig>", "20261201100000"});
    DebugConfig config(folder);
    config.localConfigs.allConfigs = {{"PriceConfigSettings.xml", {}}};
    // Empty until the callback has run, so "no answer yet" can't be taken for a failure.
    std::optional<bool> result;
    config.UpdateFile("PriceConfigSettings.xml", [&](bool ok) { result = ok; });
    ASSERT_TRUE(pump([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(read("PriceConfigSettings.xml"), "<PriceConfig>new</PriceConfig>");
    // A fetched file is marked as cached, which keeps it on offer whatever its time.
    EXPECT_TRUE(config.localConfigs.allConfigs[0].cached);
    const auto commands = ftp.commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "USER devs"), commands.end());

    // The next transfer of this file breaks off. The old copy must survive it, so a partial
    // download may not be written over the file.
    ftp.breakNext("/configs/PriceConfigSettings.xml");
    result.reset();
    config.UpdateFile("PriceConfigSettings.xml", [&](bool ok) { result = ok; });
    ASSERT_TRUE(pump([&] { return result.has_value(); }));
    EXPECT_FALSE(*result) << "a broken transfer is reported";
    EXPECT_EQ(read("PriceConfigSettings.xml"), "<PriceConfig>new</PriceConfig>");

    result.reset();
    config.UpdateFile("Missing.xml", [&](bool ok) { result = ok; });
    ASSERT_TRUE(pump([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    // A failed fetch must not leave an empty file behind either.
    EXPECT_FALSE(std::filesystem::exists(folder / "Missing.xml"));
    EXPECT_EQ(logged.find(kPassword), std::string::npos) << "the password is never logged";
    // The failures above were provoked, so the errors they logged are taken out of the count.
    zx::log::resetErrorCount();
}

TEST_F(ConfigTools, OnlyPlainXmlNamesAreWritten) {
    // Covers steps out of the folder, a subfolder, another extension, a name that is only an
    // extension, and a drive prefix.
    for (const char* bad :
         {"../settings.db", "../../evil.xml", "sub/dir.xml", "notes.txt", ".xml", "C:evil.xml"}) {
        EXPECT_FALSE(DebugConfig::plainXmlName(bad)) << bad;
        // Starts as true, so a callback that never runs fails the check. No frames are run, so the
        // refusal has to come within the call.
        bool result = true;
        DebugConfig(folder).UpdateFile(bad, [&](bool ok) { result = ok; });
        EXPECT_FALSE(result) << bad;
    }
    EXPECT_TRUE(DebugConfig::plainXmlName("ShopManagerSettings.xml"));
    // No command at all means the name was checked before any connection was made.
    EXPECT_TRUE(ftp.commands().empty()) << "nothing was even asked for";
    zx::log::resetErrorCount();
}

TEST_F(ConfigTools, TheServersTimeTellsWhetherAFileIsNewer) {
    // The local copies are written just now, so their time falls between the two server times:
    // 2099 counts as newer and 2000 does not.
    ftp.put("/configs/a.xml", {"x", "20990101000000"});
    ftp.put("/configs/b.xml", {"x", "20000101000000"});
    write("a.xml", "old");
    write("b.xml", "old");
    DebugConfig config(folder);
    // Both questions are open at the same time, and each answer must reach its own callback.
    std::optional<bool> a, b;
    config.HasNewVersion("a.xml", [&](bool newer) { a = newer; });
    config.HasNewVersion("b.xml", [&](bool newer) { b = newer; });
    ASSERT_TRUE(pump([&] { return a && b; }));
    EXPECT_TRUE(*a);
    EXPECT_FALSE(*b);
}

TEST_F(ConfigTools, WithoutANetworkNothingIsOfferedAndNothingIsFetched) {
    DebugConfig::networkCheck = [] { return false; };
    DebugConfig config(folder);
    bool listed = false;
    // Without a network Init() still has to call back, and at once, or a caller waiting for the
    // list would never go on.
    config.Init([&] { listed = true; });
    EXPECT_TRUE(listed);
    EXPECT_TRUE(config.GetAvailableConfigs().empty());
    EXPECT_NE(logged.find("Network is not reachable"), std::string::npos);
    bool result = true;
    config.UpdateFile("a.xml", [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    zx::log::resetErrorCount();
}

TEST_F(ConfigTools, TheSceneListsTheNewerFilesAndLoadAllFetchesThem) {
    // The first two files have no copy in the data folder and are still offered. The third has a
    // server time of 2000, older than the local copy written below.
    ftp.put("/configs/DebugVersions.txt",
            {versions({{"PriceConfigSettings.xml", "2099-01-01T10:00:00Z"},
                       {"ShopManagerSettings.xml", "2099-01-01T10:00:00Z"},
                       {"CarWeaponSettings.xml", "2000-01-01T10:00:00Z"}}),
             "20261201100000"});
    ftp.put("/configs/PriceConfigSettings.xml", {"<a/>", "20990101100000"});
    ftp.put("/configs/ShopManagerSettings.xml", {"<b/>", "20990101100000"});
    // Has to be on disk before the scene loads, so that the comparison finds a local copy with a
    // recent time.
    write("CarWeaponSettings.xml", "<kept/>");
    engine.scenes().load("DebugScene");
    engine.frame();
    DebugSceneView* view = engine.scenes().findComponent<DebugSceneView>();
    ASSERT_TRUE(view);
    // The rows appear once the list has come from the server, so the test waits for them instead
    // of counting frames.
    ASSERT_TRUE(pump([&] { return view->allNodes.size() == 3; }));
    EXPECT_FALSE(view->emptyNote->activeSelf()) << "the list stands in its place";
    for (const auto& node : view->allNodes) {
        // A file that isn't offered still gets a row, but its button can't be pressed and carries
        // no text.
        const bool offered = node->_name != "CarWeaponSettings.xml";
        EXPECT_EQ(node->loadButton->interactable, offered) << node->_name;
        EXPECT_EQ(node->loadButtonText->text.empty(), !offered) << node->_name;
    }
    view->loadAllButton->click();
    ASSERT_TRUE(pump([&] {
        return std::filesystem::exists(folder / "PriceConfigSettings.xml") &&
               std::filesystem::exists(folder / "ShopManagerSettings.xml");
    }));
    EXPECT_EQ(read("CarWeaponSettings.xml"), "<kept/>") << "an older server copy is skipped";
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(ConfigTools, TheSceneSaysSoWhenTheServerOffersNothing) {
    ftp.put("/configs/DebugVersions.txt", {versions({}), "20261201100000"});
    engine.scenes().load("DebugScene");
    engine.frame();
    DebugSceneView* view = engine.scenes().findComponent<DebugSceneView>();
    ASSERT_TRUE(view);
    // The note also has to wait for the server's answer, here a valid list with no files in it.
    ASSERT_TRUE(pump([&] { return view->emptyNote->activeSelf(); }));
    EXPECT_TRUE(view->allNodes.empty());
}

TEST_F(ConfigTools, ADataPackIsNewerWhenTheWebServerSaysSo) {
    zx::test::TestServer web([](const std::string& request) -> std::optional<std::string> {
        // Only the first pack is dated 2000; a request for anything else gets 2099. The body is
        // empty, so the answer can come only from the Last-Modified header.
        const bool one = request.find("Pack1") != std::string::npos;
        return "HTTP/1.1 200 OK\r\nLast-Modified: " +
               std::string(one ? "Sat, 01 Jan 2000 00:00:00 GMT"
                               : "Fri, 01 Jan 2099 00:00:00 GMT") +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    });
    // Both packs need local copies, whose fresh times lie between the two dates the server gives.
    write("Pack1.bytes", "1");
    write("Pack2.bytes", "2");
    zx::Object& o = engine.scenes().active()->create("Updater");
    DataUpdater& updater = o.add<DataUpdater>();
    EXPECT_TRUE(updater.hasData());
    // The server's address is known only now, so the settings are written and loaded again into
    // the system the engine already has.
    std::ofstream(folder / "services.yaml")
        << "developer:\n  dataPacks: \"" << web.url("") << "\"\n";
    engine.system<zx::ServiceSettings>().load(folder);
    // On a machine without a network this last check is left out.
    if (zx::networkReachable()) {
        EXPECT_TRUE(updater.isOldData()) << "pack 2 is newer";
    }
}

}  // namespace
}  // namespace game
