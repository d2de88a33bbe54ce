// A plain tree of values: the neutral form of fields between YAML, JSON, copies and the driver.
#pragma once

#include "platform/scene/fields.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zx {

struct Value;
using ValueList = std::vector<Value>;
/// Keys keep their order, as in the source text.
using ValueMap = std::vector<std::pair<std::string, Value>>;

/// A reference inside a value tree: a live target (copies) or a path still to resolve (files).
struct RefValue {
    Lifetime* target = nullptr;
    std::string path;
};

struct Value {
    std::variant<std::monostate, bool, int64_t, double, std::string, ValueList, ValueMap, RefValue>
        data;

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(int64_t(i)) {}
    Value(int64_t i) : data(i) {}
    Value(double d) : data(d) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(ValueList l) : data(std::move(l)) {}
    Value(ValueMap m) : data(std::move(m)) {}
    Value(RefValue r) : data(std::move(r)) {}

    bool isNull() const { return data.index() == 0; }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&data);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(&data);
    }
    /// Member of a map by key, or nullptr.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    /// Sets a member of a map (the value becomes a map if it is not one).
    Value& set(std::string_view key, Value v);

    /// Numbers and bools as double, numeric strings too; nullopt otherwise.
    std::optional<double> number() const;
    /// Scalars as text.
    std::optional<std::string> text() const;
};

/// Reads fields out of an object into a value tree (a map of the fields).
class ValueWriter : public Fields {
public:
    Value result{ValueMap{}};

    bool reading() const override { return false; }
    void field(std::string_view name, bool& v) override { put(name, v); }
    void field(std::string_view name, int& v) override { put(name, v); }
    void field(std::string_view name, int64_t& v) override { put(name, v); }
    void field(std::string_view name, float& v) override { put(name, double(v)); }
    void field(std::string_view name, double& v) override { put(name, v); }
    void field(std::string_view name, std::string& v) override { put(name, v); }
    void field(std::string_view name, Vec2& v) override;
    void field(std::string_view name, Color& v) override;
    void enumField(std::string_view name, int& v, std::span<const EnumEntry> names) override;
    void ref(std::string_view name, RefSlot& slot) override;
    bool beginRecord(std::string_view name, std::string_view typeName) override;
    void endRecord() override;
    int beginList(std::string_view name, std::string_view itemType, int size) override;
    void endList() override;
    Presence nullable(std::string_view name, bool hasValue) override;

private:
    void put(std::string_view name, Value v);
    std::vector<Value> stack_;
    std::vector<std::string> names_;
};

/// Writes a value tree into an object's fields. Members the tree lacks keep their values; members
/// the object lacks are reported through `unknown` once the visit is done.
class ValueReader : public Fields {
public:
    /// Turns a reference value into a target; returns nullptr for none. The default resolves only
    /// live targets.
    using RefResolver = std::function<Lifetime*(const RefValue&, bool wantsObject)>;

    ValueReader(const Value& source, RefResolver resolver = {});

    /// A problem with the text form: the path of the member and what is wrong.
    struct Problem {
        std::string path;
        std::string message;
    };
    const std::vector<Problem>& problems() const { return problems_; }
    /// Keys of the source that no field consumed, as paths.
    std::vector<std::string> unusedKeys() const;

    bool reading() const override { return true; }
    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, int& v) override;
    void field(std::string_view name, int64_t& v) override;
    void field(std::string_view name, float& v) override;
    void field(std::string_view name, double& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, Vec2& v) override;
    void field(std::string_view name, Color& v) override;
    void enumField(std::string_view name, int& v, std::span<const EnumEntry> names) override;
    void ref(std::string_view name, RefSlot& slot) override;
    bool beginRecord(std::string_view name, std::string_view typeName) override;
    void endRecord() override;
    int beginList(std::string_view name, std::string_view itemType, int size) override;
    void endList() override;
    Presence nullable(std::string_view name, bool hasValue) override;

private:
    struct Frame {
        const Value* value;
        std::string path;
        int nextIndex = 0;  // for lists: the entry visited next
        std::vector<std::string> used;
    };
    const Value* take(std::string_view name, std::string& path);
    void problem(const std::string& path, std::string message);
    std::optional<double> number(std::string_view name);

    RefResolver resolver_;
    std::vector<Frame> stack_;
    std::vector<Problem> problems_;
    std::vector<std::string> unused_;
};

}  // namespace zx
