// Component types by name, each registered from its own source file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zx {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& instance();

    void add(std::string name, std::type_index type, Factory factory);
    std::unique_ptr<Component> create(std::string_view name) const;
    bool has(std::string_view name) const;
    /// The registered name of a type, or "" when it is not registered.
    std::string_view nameOf(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::string name;
        std::type_index type;
        Factory factory;
    };
    std::vector<Entry> entries_;
    /// Hashes names as views, so that a lookup makes no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    /// Positions in `entries_` by type and by name: scenes look both up for every component.
    std::unordered_map<std::type_index, size_t> byType_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> byName_;
};

template <class T>
struct ComponentRegistration {
    explicit ComponentRegistration(const char* name) {
        ComponentRegistry::instance().add(name, typeid(T), [] { return std::make_unique<T>(); });
    }
};

}  // namespace zx

/// Registers a component type under its own name. Place once in the type's source file.
#define ZX_COMPONENT(Type)                                              \
    static const ::zx::ComponentRegistration<Type> zxComponent_##Type { \
#Type                                                           \
    }
/// Registers a component type under another name (for names with namespaces).
#define ZX_COMPONENT_NAMED(Type, Name, Id)                            \
    static const ::zx::ComponentRegistration<Type> zxComponent_##Id { \
        Name                                                          \
    }
