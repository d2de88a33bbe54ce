/*
 * Keeps the component factories that can be looked up by name or type: entries_ holds the records
 * in registration order, and both maps hold positions in it.
 */
#include "platform/scene/registry.h"

#include "platform/scene/component.h"

#include <stdexcept>

namespace zx {

ComponentRegistry& ComponentRegistry::instance() {
    // Built on the first call, so registrations made by static objects in other source files work
    // in any order.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(std::string name, std::type_index type, Factory factory) {
    if (has(name)) throw std::logic_error("component registered twice: " + name);
    byName_.emplace(name, entries_.size());
    // Both maps take the index before push_back grows the vector. A type added under two names
    // keeps the first for nameOf.
    byType_.emplace(type, entries_.size());
    entries_.push_back({std::move(name), type, std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : entries_[it->second].factory();
}

bool ComponentRegistry::has(std::string_view name) const {
    return byName_.count(name) > 0;
}

std::string_view ComponentRegistry::nameOf(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? std::string_view() : entries_[it->second].name;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

}  // namespace zx
