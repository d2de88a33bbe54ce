/*
 * Moves save members between their objects and the settings store, one XML text per key. Loading
 * handles each member alone, so one unreadable text costs the others nothing. Writing only sets
 * entries; flush() is the step that commits them at once.
 */
#include "core/save/progress_base.h"

#include "platform/device/log.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/xml_record.h"

namespace game::save_store {

namespace {

/// A member seen as a record of the XML form.
struct MemberRecord {
    // Borrowed, so a record must not outlive the member it wraps.
    const SaveMember& member;
    void fields(zx::Fields& f) { member.fields(f); }
};

zx::SettingsStore& store() {
    return zx::engine().system<zx::SettingsStore>();
}

/// A key for a damaged text that holds none yet, so an older damaged text is never overwritten.
std::string damagedKey(const std::string& key) {
    std::string candidate = key + "+damaged";
    // With "+damaged" taken, "+damaged2" is tried next, then "+damaged3".
    for (int n = 2; store().has(candidate); ++n) candidate = key + "+damaged" + std::to_string(n);
    return candidate;
}

}  // namespace

std::string toXml(const SaveMember& member) {
    MemberRecord record{member};
    return zx::toXml(record, member.typeName);
}

std::string fromXml(const SaveMember& member, std::string_view text) {
    member.clear();
    MemberRecord record{member};
    const zx::ParseResult r = zx::fromXml(text, record, member.typeName);
    if (r) return {};
    // A failed parse may have filled some fields already, so the half-read member is dropped.
    member.clear();
    return r.error;
}

std::vector<LoadState> load(const std::vector<SaveMember>& members) {
    // Gets one state per member in the same order, because loadState() pairs the two lists by
    // index.
    std::vector<LoadState> states;
    for (const SaveMember& m : members) {
        const std::string key = m.key();
        if (!store().has(key)) {
            m.clear();
            states.push_back(LoadState::Missing);
            continue;
        }
        const std::string text = store().getString(key);
        const std::string error = fromXml(m, text);
        if (error.empty()) {
            states.push_back(LoadState::Read);
            continue;
        }
        const std::string kept = damagedKey(key);
        store().setString(kept, text);
        // Commits the kept text now, before a later write() replaces the entry under the original
        // key.
        store().flush();
        zx::log::warn("The saved {} cannot be read ({}); it starts afresh, its text kept as {}",
                      key, error, kept);
        states.push_back(LoadState::Damaged);
    }
    return states;
}

void write(const SaveMember& member) {
    store().setString(member.key(), toXml(member));
}

void flush() {
    store().flush();
}

void deleteAll() {
    store().clear();
}

}  // namespace game::save_store
