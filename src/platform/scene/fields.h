// The one listing of a class's fields. Scene loading, deep copies, XML and JSON all walk it.
//
// A class lists its fields once:
//     void fields(Fields& f) override { f("delay", delay)("body", body)("wheels", wheels); }
// Supported: bool, int, int64_t, float, double, std::string, Vec2, Color, enums, Ref<T>,
// std::vector and std::optional of any of these, and records (any type with a
// `void fields(Fields&)` member). An empty optional is a null member: text forms leave it out.
// A type with a text form of its own (`text()` and a static `fromText`) is visited as a string.
#pragma once

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zx {

class Object;
class Component;

/// Names of an enum's values, for text forms. Specialise with ZX_ENUM_NAMES; without one an enum is
/// written as its number.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// A value written as one text: `std::string text() const` and
/// `static std::optional<T> fromText(std::string_view)`; text that does not read keeps the value.
template <class T>
concept HasTextForm = requires(const T& v, std::string_view s) {
    { v.text() } -> std::convertible_to<std::string>;
    { T::fromText(s) } -> std::same_as<std::optional<T>>;
};

template <class E>
struct EnumNames {
    static constexpr bool known = false;
};

struct EnumEntry {
    std::string_view name;
    int value;
};

/// Declares the text names of an enum's values: ZX_ENUM_NAMES(Kind, {"A", 0}, {"B", 1}).
#define ZX_ENUM_NAMES(Enum, ...)                                    \
    template <>                                                     \
    struct zx::EnumNames<Enum> {                                    \
        static constexpr bool known = true;                         \
        static constexpr ::zx::EnumEntry entries[] = {__VA_ARGS__}; \
    }

/// The text name of an enum value (empty for a value without one).
template <class E>
constexpr std::string_view enumName(E value) {
    if constexpr (EnumNames<E>::known)
        for (const EnumEntry& e : EnumNames<E>::entries)
            if (e.value == int(value)) return e.name;
    return {};
}

/// The element name a list uses for one entry of type T ("int", "string", a record's `typeName`).
template <class T>
constexpr std::string_view itemTypeName() {
    if constexpr (IsOptional<T>::value)
        return itemTypeName<typename T::value_type>();
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (requires { T::typeName; })
        return T::typeName;
    else
        return "item";
}

/// A reference field seen through the visitor: where it points and how to point it elsewhere.
struct RefSlot {
    /// Current target, or nullptr.
    Lifetime* target = nullptr;
    /// True when the field holds an object, false when it holds a component.
    bool wantsObject = false;
    /// Points the field at `t` (nullptr clears it); false when `t` has the wrong type.
    std::function<bool(Lifetime* t)> assign;
};

class Fields {
public:
    virtual ~Fields() = default;

    /// True when the visitor writes into the fields (loading), false when it reads them (saving).
    virtual bool reading() const = 0;

    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, int64_t& v) = 0;
    virtual void field(std::string_view name, float& v) = 0;
    virtual void field(std::string_view name, double& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
    virtual void field(std::string_view name, Vec2& v) = 0;
    virtual void field(std::string_view name, Color& v) = 0;
    /// `names` is empty for enums without text names.
    virtual void enumField(std::string_view name, int& v, std::span<const EnumEntry> names) = 0;
    virtual void ref(std::string_view name, RefSlot& slot) = 0;

    /// Enters a record; false means the visitor has nothing for it and skips it.
    virtual bool beginRecord(std::string_view name, std::string_view typeName) = 0;
    virtual void endRecord() = 0;
    /// Enters a list. When reading, returns the number of entries found, and the caller resizes to
    /// it; when writing, `size` is the number of entries that follow. Each entry is then visited
    /// under the name `itemType`. Returns -1 when the visitor has nothing for the list.
    virtual int beginList(std::string_view name, std::string_view itemType, int size) = 0;
    virtual void endList() = 0;

    /// What a source holds for a nullable member (std::optional).
    enum class Presence { Missing, Null, Present };
    /// Meets a nullable member before its value. Writing: `hasValue` tells whether it holds one,
    /// and the value is visited only when this returns Present (a visitor may write a null marker).
    /// Reading: Present has the member take a value and visits it, Null clears it, Missing leaves
    /// it.
    virtual Presence nullable(std::string_view /*name*/, bool hasValue) {
        return hasValue || reading() ? Presence::Present : Presence::Null;
    }

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        visit(name, value);
        return *this;
    }

private:
    template <class T>
    void visit(std::string_view name, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int v = int(value);
            if constexpr (EnumNames<T>::known)
                enumField(name, v, EnumNames<T>::entries);
            else
                enumField(name, v, {});
            value = T(v);
        } else if constexpr (HasTextForm<T>) {
            std::string text = value.text();
            field(name, text);
            if (reading())
                if (auto parsed = T::fromText(text)) value = *parsed;
        } else if constexpr (requires { value.fields(*this); } && !std::is_base_of_v<Lifetime, T>) {
            if (!beginRecord(name, itemTypeName<T>())) return;
            value.fields(*this);
            endRecord();
        } else if constexpr (IsVector<T>::value) {
            visitList(name, value);
        } else if constexpr (IsOptional<T>::value) {
            visitNullable(name, value);
        } else if constexpr (requires {
                                 value.get();
                                 value.reset();
                             }) {
            visitRef(name, value);
        } else {
            field(name, value);
        }
    }

    template <class T>
    void visitList(std::string_view name, std::vector<T>& list) {
        const int n = beginList(name, itemTypeName<T>(), int(list.size()));
        if (n < 0) return;
        if (reading()) list.resize(size_t(n));
        for (size_t i = 0; i < list.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b = list[i];
                visit(itemTypeName<T>(), b);
                list[i] = b;
            } else {
                visit(itemTypeName<T>(), list[i]);
            }
        }
        endList();
    }

    template <class T>
    void visitNullable(std::string_view name, std::optional<T>& value) {
        switch (nullable(name, value.has_value())) {
            case Presence::Missing:
                return;
            case Presence::Null:
                if (reading()) value.reset();
                return;
            case Presence::Present:
                if (!value) value.emplace();
                visit(name, *value);
                return;
        }
    }

    template <class R>
    void visitRef(std::string_view name, R& r) {
        using T = std::remove_pointer_t<decltype(r.get())>;
        RefSlot slot;
        slot.target = r.get();
        slot.wantsObject = std::is_base_of_v<Object, T>;
        slot.assign = [&r](Lifetime* t) {
            if (!t) {
                r.reset();
                return true;
            }
            auto* typed = dynamic_cast<T*>(t);
            if (!typed) return false;
            r = R(typed);
            return true;
        };
        ref(name, slot);
    }
};

}  // namespace zx
