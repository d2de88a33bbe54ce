/*
 * Converts between the fields of objects and a tree of Value nodes. ValueWriter keeps each open
 * record or list on a stack, and closing one moves it into the container below it, or into
 * `result` once the stack is empty. ValueReader walks a finished tree with a stack of frames that
 * point into it, so the source must outlive the reader. It leaves a field untouched when its entry
 * is missing, and collects problems instead of stopping at the first. Begin and end calls must
 * pair up, and a begin that returned false or -1 has pushed nothing, so it must get no end.
 */
#include "platform/scene/value.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace zx {

// Searches entry by entry, since a map is a plain vector in source order. The pointer leads into
// that vector, so adding a key may leave it dangling.
const Value* Value::find(std::string_view key) const {
    const auto* map = as<ValueMap>();
    if (!map) return nullptr;
    for (const auto& [k, v] : *map)
        if (k == key) return &v;
    return nullptr;
}

Value* Value::find(std::string_view key) {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<Value*>(std::as_const(*this).find(key));
}

Value& Value::set(std::string_view key, Value v) {
    // Whatever was held before is dropped here: setting "x" on the number 5 leaves a map with the
    // single key "x".
    if (!as<ValueMap>()) data = ValueMap{};
    auto& map = *as<ValueMap>();
    for (auto& [k, old] : map)
        if (k == key) return old = std::move(v);
    // Growing the vector may move its entries, so references returned by earlier calls must not be
    // kept across a new key.
    map.emplace_back(std::string(key), std::move(v));
    return map.back().second;
}

std::optional<double> Value::number() const {
    if (auto* b = as<bool>()) return *b ? 1.0 : 0.0;
    if (auto* i = as<int64_t>()) return double(*i);
    if (auto* d = as<double>()) return *d;
    if (auto* s = as<std::string>()) {
        double d = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), d);
        // The whole text has to be the number: "12" gives 12, while "12px", " 12" and an empty
        // text give nullopt.
        if (ec == std::errc() && end == s->data() + s->size()) return d;
    }
    return std::nullopt;
}

std::optional<std::string> Value::text() const {
    if (auto* s = as<std::string>()) return *s;
    if (auto* b = as<bool>()) return std::string(*b ? "true" : "false");
    if (auto* i = as<int64_t>()) return std::to_string(*i);
    // Formats with the fewest digits that still read back as the same double.
    if (auto* d = as<double>()) return fmt::format("{}", *d);
    return std::nullopt;
}

// ---- ValueWriter ----

Fields::Presence ValueWriter::nullable(std::string_view name, bool hasValue) {
    // A present value is written by the field call that follows; only the null has to be put here,
    // which also keeps its position inside a list.
    if (hasValue) return Presence::Present;
    put(name, Value{});
    return Presence::Null;
}

void ValueWriter::put(std::string_view name, Value v) {
    // The innermost open container receives the value. A list appends and ignores the name, while
    // a map replaces an entry of the same name.
    Value& top = stack_.empty() ? result : stack_.back();
    if (auto* list = top.as<ValueList>())
        list->push_back(std::move(v));
    else
        top.set(name, std::move(v));
}

void ValueWriter::field(std::string_view name, Vec2& v) {
    put(name, ValueList{double(v.x), double(v.y)});
}

void ValueWriter::field(std::string_view name, Color& v) {
    put(name, ValueList{double(v.r), double(v.g), double(v.b), double(v.a)});
}

void ValueWriter::enumField(std::string_view name, int& v, std::span<const EnumEntry> names) {
    for (const auto& e : names)
        if (e.value == v) return put(name, std::string(e.name));
    // A value without a name goes out as its number, which ValueReader::enumField accepts back.
    put(name, v);
}

void ValueWriter::ref(std::string_view name, RefSlot& slot) {
    // An empty slot is written as an explicit null, so that reading it back clears the reference
    // rather than keeping the old one.
    put(name, slot.target ? Value(RefValue{slot.target, {}}) : Value());
}

bool ValueWriter::beginRecord(std::string_view name, std::string_view) {
    stack_.emplace_back(ValueMap{});
    names_.emplace_back(name);
    return true;
}

void ValueWriter::endRecord() {
    // The finished container must leave both stacks before put(), which would otherwise add it to
    // itself. A record "door" opened at the top level thus lands in `result` under "door".
    Value v = std::move(stack_.back());
    stack_.pop_back();
    std::string name = std::move(names_.back());
    names_.pop_back();
    put(name, std::move(v));
}

int ValueWriter::beginList(std::string_view name, std::string_view, int size) {
    stack_.emplace_back(ValueList{});
    names_.emplace_back(name);
    return size;
}

void ValueWriter::endList() {
    // Lists share the two stacks with records, so closing one is the same work.
    endRecord();
}

// ---- ValueReader ----

ValueReader::ValueReader(const Value& source, RefResolver resolver)
    : resolver_(std::move(resolver)) {
    // The root frame has an empty path, so top-level members are reported without a leading dot.
    // It stays on the stack for unusedKeys().
    stack_.push_back({&source, "", 0, {}});
}

const Value* ValueReader::take(std::string_view name, std::string& path) {
    Frame& top = stack_.back();
    if (auto* list = top.value->as<ValueList>()) {
        // The index advances even when the entry is missing or later proves to be of the wrong
        // kind, so one bad entry doesn't shift the rest. The third take inside "items" has the
        // path "items[2]".
        const int index = top.nextIndex++;
        path = fmt::format("{}[{}]", top.path, index);
        return index < int(list->size()) ? &(*list)[size_t(index)] : nullptr;
    }
    path = top.path.empty() ? std::string(name) : fmt::format("{}.{}", top.path, name);
    const Value* v = top.value->find(name);
    // Marked before the caller looks at the kind: a member with a bad value is reported as a
    // problem, not as an unused key too.
    if (v) top.used.emplace_back(name);
    return v;
}

void ValueReader::problem(const std::string& path, std::string message) {
    problems_.push_back({path, std::move(message)});
}

std::optional<double> ValueReader::number(std::string_view name) {
    std::string path;
    const Value* v = take(name, path);
    // Missing and null both mean "keep the current value" and are no problem.
    if (!v || v->isNull()) return std::nullopt;
    auto n = v->number();
    if (!n) problem(path, "expected a number");
    return n;
}

void ValueReader::field(std::string_view name, bool& v) {
    std::string path;
    const Value* src = take(name, path);
    if (!src || src->isNull()) return;
    if (auto* b = src->as<bool>())
        v = *b;
    else if (auto* s = src->as<std::string>(); s && (*s == "true" || *s == "false"))
        v = *s == "true";
    else if (auto* i = src->as<int64_t>())
        v = *i != 0;
    else
        problem(path, "expected true or false");
}

void ValueReader::field(std::string_view name, int& v) {
    if (auto n = number(name)) v = truncSaturate(*n);
}

void ValueReader::field(std::string_view name, int64_t& v) {
    std::string path;
    const Value* src = take(name, path);
    if (!src || src->isNull()) return;
    // Integers are copied directly because a double holds them exactly only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (auto* i = src->as<int64_t>()) {
        v = *i;
        return;
    }
    // Held inside the range, as for int: a number too large for it (1e300) is the largest.
    if (const auto n = src->number())
        v = truncSaturate<int64_t>(*n);
    else
        problem(path, "expected a number");
}

void ValueReader::field(std::string_view name, float& v) {
    if (auto n = number(name)) v = float(*n);
}

void ValueReader::field(std::string_view name, double& v) {
    if (auto n = number(name)) v = *n;
}

void ValueReader::field(std::string_view name, std::string& v) {
    std::string path;
    const Value* src = take(name, path);
    if (!src || src->isNull()) return;
    // Numbers and bools are accepted as well, so an unquoted 12 fills a text field with "12".
    if (auto t = src->text())
        v = *t;
    else
        problem(path, "expected a text");
}

void ValueReader::field(std::string_view name, Vec2& v) {
    std::string path;
    const Value* src = take(name, path);
    if (!src || src->isNull()) return;
    const auto* list = src->as<ValueList>();
    if (list && list->size() == 2 && (*list)[0].number() && (*list)[1].number()) {
        v = {float(*(*list)[0].number()), float(*(*list)[1].number())};
        return;
    }
    // The map form may name just one axis: {x: 3} changes x and leaves y as it was.
    if (src->find("x") || src->find("y")) {
        if (auto* x = src->find("x"); x && x->number()) v.x = float(*x->number());
        if (auto* y = src->find("y"); y && y->number()) v.y = float(*y->number());
        return;
    }
    problem(path, "expected [x, y]");
}

void ValueReader::field(std::string_view name, Color& v) {
    std::string path;
    const Value* src = take(name, path);
    if (!src || src->isNull()) return;
    if (auto* s = src->as<std::string>()) {
        if (auto c = Color::parse(*s))
            v = *c;
        else
            problem(path, "expected a colour as #rrggbb or #rrggbbaa");
        return;
    }
    const auto* list = src->as<ValueList>();
    if (list && (list->size() == 3 || list->size() == 4)) {
        // With three channels the alpha stays 1. The result is gathered here first, so a bad
        // channel leaves the field's colour unchanged.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < list->size(); ++i) {
            auto n = (*list)[i].number();
            if (!n) return problem(path, "expected colour channels 0..1");
            c[i] = float(*n);
        }
        v = {c[0], c[1], c[2], c[3]};
        return;
    }
    problem(path, "expected a colour");
}

void ValueReader::enumField(std::string_view name, int& v, std::span<const EnumEntry> names) {
    std::string path;
    const Value* src = take(name, path);
    if (!src || src->isNull()) return;
    if (auto* s = src->as<std::string>()) {
        for (const auto& e : names)
            if (e.name == *s) {
                v = e.value;
                return;
            }
    }
    // Reached by numbers and by texts that match no name, so "2" still works as a number. The
    // number isn't compared with the listed values.
    if (auto n = src->number()) {
        v = truncSaturate(*n);
        return;
    }
    problem(path, "unknown value " + src->text().value_or("?"));
}

void ValueReader::ref(std::string_view name, RefSlot& slot) {
    std::string path;
    const Value* src = take(name, path);
    if (!src) return;
    // Unlike the plain fields, a reference treats null as a value: null clears the slot, a missing
    // member keeps it.
    if (src->isNull()) {
        slot.assign(nullptr);
        return;
    }
    RefValue rv;
    if (auto* r = src->as<RefValue>())
        rv = *r;
    else if (auto* s = src->as<std::string>())
        rv.path = *s;
    else
        return problem(path, "expected a reference");
    // Without a resolver a text path has no live target, so it ends up below as a dangling
    // reference.
    Lifetime* target = resolver_ ? resolver_(rv, slot.wantsObject) : rv.target;
    if (!target) {
        if (!rv.path.empty()) problem(path, "dangling reference " + rv.path);
        slot.assign(nullptr);
        return;
    }
    if (!slot.assign(target)) problem(path, "reference of the wrong kind: " + rv.path);
}

Fields::Presence ValueReader::nullable(std::string_view name, bool) {
    // Peeks without consuming, because the field call that follows a present value takes the same
    // entry; taking it here would make a list skip one. A null gets no such call, so it is
    // consumed below.
    const Frame& top = stack_.back();
    const Value* v = nullptr;
    if (auto* list = top.value->as<ValueList>())
        v = top.nextIndex < int(list->size()) ? &(*list)[size_t(top.nextIndex)] : nullptr;
    else
        v = top.value->find(name);
    if (!v) return Presence::Missing;
    if (!v->isNull()) return Presence::Present;
    std::string path;
    take(name, path);
    return Presence::Null;
}

bool ValueReader::beginRecord(std::string_view name, std::string_view) {
    std::string path;
    const Value* src = take(name, path);
    if (!src || src->isNull()) return false;
    if (!src->as<ValueMap>()) {
        problem(path, "expected a record");
        return false;
    }
    stack_.push_back({src, path, 0, {}});
    return true;
}

// Compares the record's keys with those taken while it was open, which must happen before the
// frame is popped. An untaken "width" in the record "door" becomes "door.width".
void ValueReader::endRecord() {
    Frame& top = stack_.back();
    if (auto* map = top.value->as<ValueMap>())
        for (const auto& [k, v] : *map)
            if (std::find(top.used.begin(), top.used.end(), k) == top.used.end())
                unused_.push_back(top.path.empty() ? k : top.path + "." + k);
    stack_.pop_back();
}

int ValueReader::beginList(std::string_view name, std::string_view, int) {
    std::string path;
    const Value* src = take(name, path);
    // -1 means there is no list to read, which differs from 0, a list that is present but empty.
    if (!src || src->isNull()) return -1;
    const auto* list = src->as<ValueList>();
    if (!list) {
        problem(path, "expected a list");
        return -1;
    }
    stack_.push_back({src, path, 0, {}});
    return int(list->size());
}

void ValueReader::endList() {
    stack_.pop_back();
}

// The root frame is never closed, so its leftovers are worked out here and added to those of the
// closed records. Before the visit ends, members not yet read would be listed too.
std::vector<std::string> ValueReader::unusedKeys() const {
    std::vector<std::string> keys = unused_;
    const Frame& root = stack_.front();
    if (auto* map = root.value->as<ValueMap>())
        for (const auto& [k, v] : *map)
            if (std::find(root.used.begin(), root.used.end(), k) == root.used.end())
                keys.push_back(k);
    return keys;
}

}  // namespace zx
