/*
 * Finds one value of the save by a dotted path and reads, sets or compares it as text. The path is
 * cut into segments, and a walker is handed to the sections' field listing in place of a
 * serializer: it declines names off the path, enters the records and lists on it and stops at the
 * first value that matches. A walker lives for one call. A set changes the object in memory;
 * nothing here asks for it to be written to the store.
 */
#include "core/save/save_paths.h"

#include "core/save/progress.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace game {

namespace {

// Empty parts are kept: "a." gives "a" and "", and an empty path gives one empty segment, so the
// walker has a segment to match at level 0.
std::vector<std::string> split(std::string_view path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const size_t end = dot == std::string_view::npos ? path.size() : dot;
        out.emplace_back(path.substr(start, end - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return out;
}

// The whole text must be used up: "12" passes, while "12x", " 12" and "+12" fail, as does a number
// too large for N.
template <class N>
bool parseNumber(std::string_view text, N& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

/// Walks the field listing down one path; reads the leaf out, or writes it from text.
class PathWalker : public zx::Fields {
public:
    PathWalker(std::string_view path, const std::string* newValue)
        : segments_(split(path)), newValue_(newValue) {}

    // A set poses as loading and a get as saving. Listings that skip their derived copies while
    // loading, as Shop's do, thus offer a set no copy whose change would be lost.
    bool reading() const override { return newValue_ != nullptr; }

    void field(std::string_view name, bool& v) override {
        leaf(name, v ? "true" : "false", [&](std::string_view t) {
            if (t != "true" && t != "false") return false;
            v = t == "true";
            return true;
        });
    }
    void field(std::string_view name, int& v) override { number(name, v); }
    void field(std::string_view name, int64_t& v) override { number(name, v); }
    void field(std::string_view name, float& v) override { number(name, v); }
    void field(std::string_view name, double& v) override { number(name, v); }
    void field(std::string_view name, std::string& v) override {
        leaf(name, v, [&](std::string_view t) {
            v = std::string(t);
            return true;
        });
    }
    void field(std::string_view name, zx::Vec2& v) override {
        leaf(name, fmt::format("{} {}", v.x, v.y), [](std::string_view) { return false; });
    }
    void field(std::string_view name, zx::Color& v) override {
        leaf(name, fmt::format("{} {} {} {}", v.r, v.g, v.b, v.a),
             [](std::string_view) { return false; });
    }
    void enumField(std::string_view name, int& v, std::span<const zx::EnumEntry> names) override {
        std::string text = std::to_string(v);
        for (const zx::EnumEntry& e : names)
            if (e.value == v) text = std::string(e.name);
        // A set tries the names first, then a plain number, which need not be a listed one.
        leaf(name, text, [&](std::string_view t) {
            for (const zx::EnumEntry& e : names)
                if (e.name == t) {
                    v = e.value;
                    return true;
                }
            return parseNumber(t, v);
        });
    }
    void ref(std::string_view name, zx::RefSlot&) override {
        leaf(name, "", [](std::string_view) { return false; });
    }
    bool beginRecord(std::string_view name, std::string_view) override {
        if (!matches(name)) return false;
        if (last()) {
            fail("is a record, not a value");
            return false;
        }
        descend(false);
        return true;
    }
    void endRecord() override { ascend(); }
    int beginList(std::string_view name, std::string_view, int size) override {
        if (!matches(name)) return -1;
        if (last()) {
            fail(fmt::format("is a list of {} entries, not a value", size));
            return -1;
        }
        descend(true);
        return size;
    }
    void endList() override { ascend(); }
    Presence nullable(std::string_view name, bool hasValue) override {
        if (!matches(name)) return Presence::Missing;
        // The member on the path is visited next without being matched again.
        pending_ = true;
        // A set goes on even when the value is null, so that the leaf can fill it.
        if (hasValue || newValue_ || !last()) return Presence::Present;
        // A null value reads as nothing; a null record on the way is made, as lookups make it.
        pending_ = false;
        found_ = true;
        return Presence::Missing;
    }

    SaveFieldResult result() const {
        // fail() sets found_ as well, so the error has to be looked at first.
        if (!error_.empty()) return {false, error_};
        if (!found_) return {false, "no such field"};
        return {true, value_};
    }

private:
    struct Frame {
        bool list;
        int next = 0;  // index of the entry visited next
    };

    bool last() const { return level_ + 1 == segments_.size(); }

    // Inside a list names are ignored and entries are matched by count: for "_pack.1" the first
    // entry compares "0" and is declined, the second compares "1" and is entered. Each comparison
    // moves the counter on, so nullable() uses pending_ to keep an entry from counting twice.
    bool matches(std::string_view name) {
        if (pending_) {
            pending_ = false;
            return true;
        }
        if (found_ || !error_.empty() || level_ >= segments_.size()) return false;
        if (!frames_.empty() && frames_.back().list)
            return segments_[level_] == std::to_string(frames_.back().next++);
        return segments_[level_] == name;
    }
    void descend(bool list) {
        frames_.push_back({list});
        ++level_;
    }
    void ascend() {
        frames_.pop_back();
        --level_;
    }
    void fail(std::string why) {
        error_ = why;
        found_ = true;
    }

    // Segments left over at a value are an error, as in "shop.currency.x". A successful set
    // reports the text it was given, not the value read back.
    template <class Write>
    void leaf(std::string_view name, std::string current, Write write) {
        if (!matches(name)) return;
        if (!last()) return fail("is a value, not a record");
        found_ = true;
        if (!newValue_) {
            value_ = std::move(current);
        } else if (!write(*newValue_)) {
            error_ = fmt::format("cannot hold \"{}\"", *newValue_);
        } else {
            value_ = *newValue_;
        }
    }
    template <class N>
    void number(std::string_view name, N& v) {
        leaf(name, fmt::format("{}", v), [&](std::string_view t) { return parseNumber(t, v); });
    }

    std::vector<std::string> segments_;
    // Null for a read; otherwise borrowed, so the string must outlive the walker.
    const std::string* newValue_;
    std::vector<Frame> frames_;
    // Index of the segment to match next; it moves together with frames_ and equals its size.
    size_t level_ = 0;
    bool found_ = false;
    bool pending_ = false;
    std::string value_;
    std::string error_;
};

SaveFieldResult walk(std::string_view path, const std::string* newValue) {
    PathWalker walker(path, newValue);
    Progress::GetInstance().sections(walker);
    SaveFieldResult r = walker.result();
    if (!r.ok) r.value = fmt::format("{}: {}", path, r.value);
    return r;
}

}  // namespace

SaveFieldResult getSaveField(std::string_view path) {
    return walk(path, nullptr);
}

SaveFieldResult setSaveField(std::string_view path, std::string_view value) {
    const std::string v(value);
    return walk(path, &v);
}

SaveFieldResult expectSaveField(std::string_view path, std::string_view expected) {
    SaveFieldResult got = getSaveField(path);
    if (!got.ok) return got;
    double a = 0, b = 0;
    // Equal text settles names and flags; after that "1" and "1.0" match as numbers, within an
    // absolute 1e-6 that absorbs rounding.
    const bool same =
        got.value == expected ||
        (parseNumber(got.value, a) && parseNumber(expected, b) && std::fabs(a - b) < 1e-6);
    if (same) return {true, got.value};
    return {false, fmt::format("{} is {}, expected {}", path, got.value, expected)};
}

}  // namespace game
