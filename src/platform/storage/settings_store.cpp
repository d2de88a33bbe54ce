/*
 * Holds settings in a map in memory and mirrors them to an SQLite file. Opening locks the folder,
 * checks and reads the whole table into the map, then refreshes a backup copy; if the reading
 * fails, the file is set aside and the backup, then an empty database, is tried in its place.
 * Reads are answered from the map alone, while changes update the map at once and queue in a
 * pending map. A commit replays that queue in one transaction and empties it only on success, so a
 * failed write is tried again at the next commit.
 */
#include "platform/storage/settings_store.h"

#include "platform/device/log.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

namespace zx {

namespace {

constexpr const char* kFileName = "settings.db";
constexpr const char* kCopyName = "settings.db.last-good";
// Journal files travel with the database when it is moved aside.
constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

/// A prepared statement, finalised on every path out.
class Statement {
public:
    // A failed prepare leaves the handle null, which the bool operator reports and
    // sqlite3_finalize accepts. Each Statement must be gone before the database is closed, because
    // sqlite3_close refuses while statements are open.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The SQL text goes into the log on failure, so setting values are bound to statements in `commit`
// and never pass through here.
bool exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        log::warn("Settings store: {} ({})", message ? message : sqlite3_errstr(rc), sql);
        // SQLite allocates the message, so it has to be released with its own free function; null
        // is accepted.
        sqlite3_free(message);
        return false;
    }
    return true;
}

/// A name beside `file` that is not taken yet, stamped with the local time.
std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The stamp counts whole seconds, so a second file moved within the same second gets "-1"
    // after it, a third "-2".
    for (int n = 0;; ++n) {
        std::filesystem::path candidate = file;
        candidate += n == 0 ? fmt::format(".unreadable-{}", stamp)
                            : fmt::format(".unreadable-{}-{}", stamp, n);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

bool moveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = asideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        log::error("Settings store: cannot move {} aside: {}", file.string(), ec.message());
        return false;
    }
    // SQLite finds a journal by the database name plus the suffix. The journals take the new name
    // too, so they still match the moved file and cannot be applied to a fresh database made under
    // the old name.
    for (const char* suffix : kJournalSuffixes) {
        std::filesystem::path journal = file;
        journal += suffix;
        std::filesystem::path journalAside = aside;
        journalAside += suffix;
        if (std::filesystem::exists(journal, ec))
            std::filesystem::rename(journal, journalAside, ec);
    }
    log::warn("Settings store: {} could not be read and was moved to {}", file.filename().string(),
              aside.filename().string());
    return true;
}

/// Takes an unreadable file out of the way: an empty one holds nothing and goes (a full disk leaves
/// one behind when the store is first made), anything else is moved aside.
bool setAside(const std::filesystem::path& file) {
    std::error_code ec;
    // On an error file_size returns the largest value, not 0, so a file whose size cannot be read
    // goes on to `moveAside`.
    if (std::filesystem::file_size(file, ec) == 0 && !ec) return std::filesystem::remove(file, ec);
    return moveAside(file);
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    // Nothing may leave a destructor: a last commit that fails is told, and the store shuts.
    try {
        close();
    } catch (const std::exception& e) {
        log::error("the settings could not be written on closing: {}", e.what());
        closeDb();
    }
}

std::optional<std::string> SettingsStore::open(const std::filesystem::path& folder) {
    // Changes still pending for a previously opened file are written there before its lock is
    // given up.
    close();
    if (auto failure = lock_.acquire(folder)) return failure;
    recovered_ = false;
    const std::filesystem::path file = folder / kFileName;
    const std::filesystem::path copy = folder / kCopyName;
    std::error_code ec;
    // `load` creates a missing file, so a first start succeeds here with no entries and does not
    // count as a recovery.
    if (load(file)) {
        // A file that reads but cannot be written would lose every change made from now on.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            closeDb();
            entries_.clear();
            lock_.release();
            return fmt::format("The settings file {} is read-only, so progress cannot be saved",
                               file.string());
        }
        keepCopy(copy);
        return std::nullopt;
    }
    if (std::filesystem::exists(file, ec) && !setAside(file)) {
        lock_.release();
        return fmt::format("The settings file {} cannot be read or moved aside", file.string());
    }
    recovered_ = true;
    if (std::filesystem::exists(copy, ec)) {
        // The copy is duplicated into place rather than opened itself, so it stays untouched if
        // this load fails too.
        std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (!ec && load(file)) {
            log::warn("Settings store: using the copy made at the last good start");
            return std::nullopt;
        }
        if (std::filesystem::exists(file, ec)) setAside(file);
    }
    log::warn("Settings store: no readable copy; starting with empty settings");
    // Nothing stands under the file's name by now, so this load makes a new database.
    if (load(file)) return std::nullopt;
    if (std::filesystem::exists(file, ec)) setAside(file);
    lock_.release();
    return fmt::format("Cannot make the settings file {}: {}", file.string(), loadFailure_);
}

bool SettingsStore::load(const std::filesystem::path& file) {
    closeDb();
    entries_.clear();
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it carries the reason and
        // still has to be closed.
        loadFailure_ = db_ ? sqlite3_errmsg(db_) : "it cannot be opened";
        closeDb();
        return false;
    }
    // A lock held by another connection is waited for up to 1000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 1000);
    bool ok = false;
    {
        // A sound database answers with the single row "ok"; otherwise the rows describe the
        // damage. The inner block finalises the statement before the handle may be closed.
        Statement check(db_, "PRAGMA quick_check");
        ok = check && sqlite3_step(check.get()) == SQLITE_ROW &&
             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) ==
                 "ok";
    }
    // NORMAL syncing is enough for a process that is killed; only a power cut could lose the last
    // commit.
    ok = ok && exec(db_, "PRAGMA synchronous=NORMAL") &&
         exec(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)");
    if (ok) {
        // The value column has no declared type, so SQLite stores each value as it was bound: the
        // text "12" comes back as text and the integer 12 as an integer.
        Statement rows(db_, "SELECT key, value FROM settings");
        ok = bool(rows);
        int rc = SQLITE_ROW;
        while (ok && (rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
            if (!key) continue;
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
                entries_[key] = int(sqlite3_column_int64(rows.get(), 1));
            else if (const auto* text = sqlite3_column_text(rows.get(), 1))
                entries_[key] = std::string(reinterpret_cast<const char*>(text),
                                            size_t(sqlite3_column_bytes(rows.get(), 1)));
        }
        // Any ending other than SQLITE_DONE is a read error partway, and a partly filled map must
        // not pass for the whole table.
        ok = ok && rc == SQLITE_DONE;
    }
    if (!ok) {
        // The reason is taken before `closeDb` frees the handle. The code can be SQLITE_OK here,
        // as when the check ran but did not answer "ok".
        const int code = sqlite3_errcode(db_);
        loadFailure_ = code == SQLITE_OK ? "it is not a settings file" : sqlite3_errmsg(db_);
        closeDb();
        entries_.clear();
    }
    return ok;
}

void SettingsStore::keepCopy(const std::filesystem::path& copy) {
    // Written under a temporary name and renamed, so a crash never leaves half a copy.
    std::filesystem::path temp = copy;
    temp += ".tmp";
    sqlite3* target = nullptr;
    bool ok = sqlite3_open(temp.c_str(), &target) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
        // A step of -1 copies all pages in one go.
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // The finish call stands first in the condition so that it runs even after a failed step,
        // since it releases the backup.
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    sqlite3_close(target);
    std::error_code ec;
    // The target is closed before the rename, which replaces the older copy in one move; until
    // then the older copy remains usable.
    if (ok) std::filesystem::rename(temp, copy, ec);
    if (!ok || ec) {
        log::warn("Settings store: could not keep a copy of the settings");
        std::filesystem::remove(temp, ec);
    }
}

// The order matters: the commit needs the open handle, and the lock is held until the file is
// closed. Changes the commit could not write are not kept.
void SettingsStore::close() {
    commit();
    closeDb();
    lock_.release();
    entries_.clear();
    pending_.clear();
    clearPending_ = false;
}

void SettingsStore::closeDb() {
    if (db_) sqlite3_close(db_);
    // A null handle is what makes `isOpen` false and puts `commit` on its memory-only path.
    db_ = nullptr;
}

bool SettingsStore::has(std::string_view key) const {
    // The map holds uncommitted changes too, so a value can be read back right after it is set.
    return entries_.find(key) != entries_.end();
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(fallback);
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const auto* number = std::get_if<int>(&it->second);
    return number ? *number : fallback;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}

// Setting an equal value queues nothing and so causes no write. The type counts as well: replacing
// the integer 5 with the text "5" is a change.
void SettingsStore::set(std::string_view key, Entry value) {
    const auto it = entries_.find(key);
    if (it != entries_.end() && it->second == value) return;
    entries_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::remove(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    // The deletion replaces a queued value for the same key, so setting and then removing a key in
    // one frame leaves only the deletion.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::clear() {
    entries_.clear();
    // Earlier changes must go, or `commit` would write them back after emptying the table.
    pending_.clear();
    clearPending_ = true;
}

void SettingsStore::commit() {
    if (!db_) {
        // Without a file the entries map is already the whole store, so the queue has no further
        // use.
        pending_.clear();
        clearPending_ = false;
        return;
    }
    if (pending_.empty() && !clearPending_) return;
    // IMMEDIATE takes the write lock at the start, so a busy database is noticed before any change
    // is made.
    if (!exec(db_, "BEGIN IMMEDIATE")) return;  // kept pending; the next frame tries again
    // The table is emptied before the queue is replayed: after `clear` and then `setInt("a", 1)`,
    // the old rows go and the row for "a" is inserted.
    bool ok = !clearPending_ || exec(db_, "DELETE FROM settings");
    {
        Statement upsert(db_,
                         "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement erase(db_, "DELETE FROM settings WHERE key = ?1");
        ok = ok && upsert && erase;
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            sqlite3_stmt* stmt = it->second ? upsert.get() : erase.get();
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(stmt);
            // SQLITE_STATIC makes SQLite use the bytes in place, without a copy. They belong to
            // the pending map, which is left unchanged until both statements are finalised.
            sqlite3_bind_text(stmt, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC);
            if (it->second) {
                if (const auto* number = std::get_if<int>(&*it->second))
                    sqlite3_bind_int(stmt, 2, *number);
                else {
                    const auto& text = std::get<std::string>(*it->second);
                    sqlite3_bind_text(stmt, 2, text.data(), int(text.size()), SQLITE_STATIC);
                }
            }
            ok = sqlite3_step(stmt) == SQLITE_DONE;
        }
    }
    if (ok && exec(db_, "COMMIT")) {
        pending_.clear();
        clearPending_ = false;
        writeFailing_ = false;
        return;
    }
    // Reported once per failing stretch; the changes stay pending for the next frame.
    if (!writeFailing_)
        log::error("Settings store: cannot write the settings: {}", sqlite3_errmsg(db_));
    writeFailing_ = true;
    // A full disk rolls the transaction back by itself.
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
}

}  // namespace zx
