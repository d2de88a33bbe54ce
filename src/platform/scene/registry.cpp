#include "platform/scene/registry.h"

#include "platform/scene/component.h"

#include <algorithm>
#include <stdexcept>

namespace zx {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(std::string name, std::type_index type, Factory factory) {
    if (has(name)) throw std::logic_error("component registered twice: " + name);
    entries_.push_back({std::move(name), type, std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return e.factory();
    return nullptr;
}

bool ComponentRegistry::has(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.name == name; });
}

std::string_view ComponentRegistry::nameOf(std::type_index type) const {
    for (const auto& e : entries_)
        if (e.type == type) return e.name;
    return {};
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

}  // namespace zx
