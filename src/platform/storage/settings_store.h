// The key-value settings store of strings and integers behind the player's saved progress.
#pragma once

#include "platform/scene/engine.h"
#include "platform/storage/folder_lock.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace zx {

/// Keeps every entry in memory and writes what changed in a frame as one transaction at the
/// frame's end, so a killed process loses at most that frame. Until `open` it keeps its entries in
/// memory only (tests, the driver's fresh runs).
///
/// The file is `settings.db` in the data folder, table `settings(key, value)`. At every good open
/// a copy is kept beside it; a file that cannot be read is moved aside, never overwritten, and
/// that copy is used instead. The folder is locked for as long as the store is open.
class SettingsStore : public System {
public:
    SettingsStore();
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Commits after everything else of the frame.
    int order() const override { return 1000; }
    void endFrame() override { commit(); }

    /// Opens the store in `folder` (entries set before are dropped). Returns a one-line reason when
    /// it cannot: another instance holds the folder, the file is read-only, or no database can be
    /// made there.
    std::optional<std::string> open(const std::filesystem::path& folder);
    bool isOpen() const { return db_ != nullptr; }
    /// Commits and closes the file; the store is empty and in memory afterwards.
    void close();

    bool has(std::string_view key) const;
    /// The text under `key`; `fallback` when there is none or it holds an integer.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The integer under `key`; `fallback` when there is none or it holds a text.
    int getInt(std::string_view key, int fallback = 0) const;
    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void remove(std::string_view key);
    /// Deletes every entry.
    void clear();
    /// Writes the pending changes now instead of at the frame's end.
    void flush() { commit(); }

    /// True when the last open found the file unreadable and fell back.
    bool recovered() const { return recovered_; }

private:
    using Entry = std::variant<int, std::string>;

    void set(std::string_view key, Entry value);
    void commit();
    bool load(const std::filesystem::path& file);
    void keepCopy(const std::filesystem::path& file);
    void closeDb();

    FolderLock lock_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Entry, std::less<>> entries_;
    /// Keys changed since the last commit; an empty optional is a deletion.
    std::map<std::string, std::optional<Entry>, std::less<>> pending_;
    bool clearPending_ = false;
    bool recovered_ = false;
    bool writeFailing_ = false;
    /// Why the last load failed, in the database library's words.
    std::string loadFailure_;
};

}  // namespace zx
