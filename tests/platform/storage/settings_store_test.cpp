// The settings store: what reaches the file and when, recovery from a bad file, the folder lock.
#include "platform/storage/settings_store.h"
#include "platform/device/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>

using namespace zx;

namespace {

/// Reads the file with a connection of its own, as another process would see it.
std::optional<std::string> storedText(const std::filesystem::path& folder, const char* key) {
    sqlite3* db = nullptr;
    std::optional<std::string> result;
    // Opening read-only never creates the file, so a store that has written nothing gives nullopt
    // here. A separate connection sees committed rows only, which is what lets the tests tell
    // pending changes from stored ones.
    if (sqlite3_open_v2((folder / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
        // SQLITE_STATIC makes SQLite keep the pointer without copying; the key outlives the
        // statement, which is finalized below.
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The statement goes before the connection, since sqlite3_close refuses while one is still
        // open. Finalizing a null statement does nothing.
        sqlite3_finalize(stmt);
    }
    // A failed open usually still hands back a handle, so the close stands outside the check;
    // closing null is harmless.
    sqlite3_close(db);
    return result;
}

// Matches on the prefix only, because the rest of the name varies. The order of a directory
// listing is unspecified, so callers rely on the count, or on an entry only when there is exactly
// one.
std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("settings.db.unreadable-"))
            found.push_back(entry.path());
    return found;
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the bytes are in the file before a store opens it.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Silences the echo for one scope and restores it afterwards. The destructor also zeroes the error
// count, so errors logged on purpose in one test do not carry over into the next.
struct QuietLog {
    QuietLog() {
        log::setEcho(false), sink = log::addSink([](LogLevel, std::string_view) {});
    }
    ~QuietLog() {
        log::removeSink(sink);
        log::setEcho(true);
        log::resetErrorCount();
    }
    int sink;
};

}  // namespace

// The inner block ends the first store, which frees the folder lock, so the second one can open
// and must take its values from the file. The string holds a newline, both kinds of quotes and SQL
// to show that it is stored as data and not run as part of a statement.
TEST(SettingsStoreTest, KeepsStringsAndIntegersAcrossRuns) {
    test::TempFolder dir;
    {
        SettingsStore store;
        ASSERT_EQ(store.open(dir.path()), std::nullopt);
        store.setString("Progress+Shop+p_shop", "<Shop />\n\"quoted\" 'and' ; DROP TABLE settings");
        store.setInt("TutorialLevels", 3);
        store.setInt("negative", -7);
        // Set and removed before any flush, so the removal must win over a change that is still
        // pending.
        store.setString("gone", "x");
        store.remove("gone");
        store.flush();
    }
    SettingsStore store;
    ASSERT_EQ(store.open(dir.path()), std::nullopt);
    EXPECT_EQ(store.getString("Progress+Shop+p_shop"),
              "<Shop />\n\"quoted\" 'and' ; DROP TABLE settings");
    EXPECT_EQ(store.getInt("TutorialLevels"), 3);
    EXPECT_EQ(store.getInt("negative"), -7);
    EXPECT_FALSE(store.has("gone"));
    // An entry of the other kind reads as missing.
    EXPECT_EQ(store.getInt("Progress+Shop+p_shop", 42), 42);
    EXPECT_EQ(store.getString("TutorialLevels", "none"), "none");
    EXPECT_EQ(store.getInt("missing", -1), -1);

    // The order within one batch counts: the clear drops the old entries, but the integer set
    // after it survives. It reads back as "1" because sqlite3_column_text converts integers to
    // text.
    store.clear();
    store.setInt("after", 1);
    store.flush();
    EXPECT_EQ(storedText(dir.path(), "TutorialLevels"), std::nullopt);
    EXPECT_EQ(storedText(dir.path(), "after"), "1");
}

TEST(SettingsStoreTest, CommitsAFramesChangesAtItsEnd) {
    test::TempFolder dir;
    Engine engine;
    auto& store = engine.system<SettingsStore>();
    ASSERT_EQ(store.open(dir.path()), std::nullopt);
    store.setString("a", "1");
    store.setString("b", "2");
    // The change is still pending in the store, so another connection finds nothing until the
    // frame has ended.
    EXPECT_EQ(storedText(dir.path(), "a"), std::nullopt);
    engine.frame();
    EXPECT_EQ(storedText(dir.path(), "a"), "1");
    EXPECT_EQ(storedText(dir.path(), "b"), "2");
}

TEST(SettingsStoreTest, AKilledProcessLosesOnlyItsUncommittedFrame) {
    test::TempFolder dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No destructors run after _exit: the store gets no chance to write anything more.
        auto* store = new SettingsStore;
        // The child reports by exit code, 2 for a failed open. A failed assertion here would only
        // return from the test body and leave the child running the rest of the test program.
        if (store->open(dir.path())) _exit(2);
        store->setInt("committed", 1);
        // Commits by hand what an engine frame would commit; the value set on the next line comes
        // after it and must be lost.
        store->endFrame();
        store->setInt("uncommitted", 2);
        _exit(0);
    }
    int status = 0;
    // The child has to be gone before the parent opens the folder, as its lock lasts as long as
    // the process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SettingsStore store;
    ASSERT_EQ(store.open(dir.path()), std::nullopt) << "the lock dies with its process";
    EXPECT_EQ(store.getInt("committed"), 1);
    EXPECT_FALSE(store.has("uncommitted"));
    // Dying with a change pending leaves a readable file, so the start after it is an ordinary one
    // and not a recovery.
    EXPECT_FALSE(store.recovered());
}

// The lock holds between two stores of one process as well. A refused store stays closed but can
// be opened again once the first has let go of the folder.
TEST(SettingsStoreTest, ASecondInstanceOnTheFolderIsRefused) {
    test::TempFolder dir;
    SettingsStore first;
    ASSERT_EQ(first.open(dir.path()), std::nullopt);
    SettingsStore second;
    const auto refusal = second.open(dir.path());
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("already running"), std::string::npos) << *refusal;
    EXPECT_FALSE(second.isOpen());
    first.close();
    EXPECT_EQ(second.open(dir.path()), std::nullopt);
}

TEST(SettingsStoreTest, AnUnreadableFileIsMovedAsideAndTheLastGoodCopyUsed) {
    // Declared first, so it is destroyed last and covers the closing of the stores too.
    QuietLog quiet;
    test::TempFolder dir;
    for (const int run : {1, 2}) {
        SettingsStore store;
        ASSERT_EQ(store.open(dir.path()), std::nullopt);
        // There is no flush, so leaving the scope has to write the value; otherwise run 2 would
        // have no value of run 1 to copy.
        store.setInt("run", run);
    }
    // The copy was made when run 2 started, so it holds run 1's value.
    const std::string garbage = "this is not a database, but it is the player's file";
    writeFile(dir.path() / "settings.db", garbage);
    {
        SettingsStore store;
        ASSERT_EQ(store.open(dir.path()), std::nullopt);
        EXPECT_TRUE(store.recovered());
        EXPECT_EQ(store.getInt("run"), 1);
    }
    auto aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), garbage);

    // With the copy broken too, both are kept aside and the store starts empty.
    const std::string truncated = readFile(dir.path() / "settings.db").substr(0, 200);
    writeFile(dir.path() / "settings.db", truncated);
    writeFile(dir.path() / "settings.db.last-good", garbage);
    SettingsStore store;
    ASSERT_EQ(store.open(dir.path()), std::nullopt);
    EXPECT_TRUE(store.recovered());
    EXPECT_FALSE(store.has("run"));
    // One file from the first recovery, then the truncated store and the broken copy, make three.
    // The last-good file itself stays in place with its bytes unchanged.
    EXPECT_EQ(asideFiles(dir.path()).size(), 3u);
    EXPECT_EQ(readFile(dir.path() / "settings.db.last-good"), garbage);
}

// A disk with no room left, as a process whose files may not grow sees it: a store that is there
// still opens with everything in it; one that cannot be made says why, and leaves no empty file
// behind that the next start would take for a damaged store.
TEST(SettingsStoreTest, OnADiskWithNoRoomAStoreOpensWholeOrSaysWhyItCannotBeMade) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir.path() / "kept");
    std::filesystem::create_directories(dir.path() / "new");
    {
        // The store is made and closed before the limit is set, so the child only has to open a
        // complete one.
        SettingsStore store;
        ASSERT_EQ(store.open(dir.path() / "kept"), std::nullopt);
        store.setInt("rubies", 777);
    }
    // Made before the fork so that both processes share it. The child answers through a pipe
    // because the file size limit does not apply to pipes.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        log::setEcho(false);
        // By default the first write past the limit would kill the process with this signal.
        // Ignored, the write fails with an error instead, which the store can report.
        signal(SIGXFSZ, SIG_IGN);
        // With the hard limit at 0 as well, an ordinary process cannot raise it again, so this is
        // done in the child only.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        std::string said;
        {
            SettingsStore kept;
            const auto failure = kept.open(dir.path() / "kept");
            said +=
                failure ? "kept: " + *failure : "kept: " + std::to_string(kept.getInt("rubies"));
        }
        SettingsStore made;
        const auto failure = made.open(dir.path() / "new");
        said += "\nnew: " + (failure ? *failure : std::string("opened"));
        [[maybe_unused]] const auto written = write(pipeEnds[1], said.data(), said.size());
        _exit(0);
    }
    // The read below sees the end only when every write end is closed; with the parent's own still
    // open it would wait forever.
    close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    // The answer may come in pieces, so it is read to the end, before the wait, so that the child
    // can never be stuck on a full pipe.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_NE(said.find("kept: 777"), std::string::npos) << said;
    const auto made = said.find("new: Cannot make the settings file");
    ASSERT_NE(made, std::string::npos) << said;
    // Looks for the file name after "new:" and for a colon and space after that. If the name is
    // absent, the inner find gives npos, and the outer one then fails as well.
    EXPECT_NE(said.find(": ", said.find("settings.db", made)), std::string::npos)
        << "the reason follows the file's name: " << said;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "new" / "settings.db"));
    EXPECT_TRUE(asideFiles(dir.path() / "new").empty());
    EXPECT_TRUE(asideFiles(dir.path() / "kept").empty());
}

TEST(DataFolderTest, ReportsAFolderThatCannotBeUsed) {
    test::TempFolder dir;
    EXPECT_EQ(prepareDataFolder(dir.path() / "a" / "b"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "a" / "b"));
    // A plain file cannot hold a subfolder, so creating one below it must fail. The message has to
    // fit on one line and mention the data folder.
    writeFile(dir.path() / "file", "x");
    const auto failure = prepareDataFolder(dir.path() / "file" / "sub");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->find('\n'), std::string::npos);
    EXPECT_NE(failure->find("data folder"), std::string::npos);
}

TEST(DataFolderTest, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(defaultDataFolder(), std::filesystem::path("/somewhere/data/zorbix2"));
    // The XDG rules have relative paths ignored, so the folder falls back to the default one,
    // ending in share/zorbix2.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(defaultDataFolder().filename(), "zorbix2");
    EXPECT_EQ(defaultDataFolder().parent_path().filename(), "share");
    // A variable that was not set is removed again rather than left empty; the environment is
    // shared by all tests in the process.
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
