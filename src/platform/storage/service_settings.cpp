#include "platform/storage/service_settings.h"

#include "platform/storage/yaml_node.h"

namespace zx {

namespace {

constexpr const char* kFileName = "services.yaml";

/// The file's maps with every scalar kept as written: a key of digits must not lose its leading
/// zeros, nor a password that looks like a number its form.
Value textTree(const YAML::Node& node) {
    if (node.IsScalar()) return Value(node.Scalar());
    if (!node.IsMap()) return Value();
    ValueMap map;
    for (const auto& kv : node) map.emplace_back(kv.first.Scalar(), textTree(kv.second));
    return Value(std::move(map));
}

}  // namespace

std::optional<std::string> ServiceSettings::load(const std::filesystem::path& folder) {
    values_ = Value{};
    const std::filesystem::path file = folder / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    const yaml::Document document = yaml::parseFile(file, kFileName);
    if (document.error) return document.error->text();
    if (!document.root.IsNull() && !document.root.IsMap())
        return LoadProblem{kFileName, yaml::lineOf(document.root), "expected a map of settings"}
            .text();
    values_ = textTree(document.root);
    return std::nullopt;
}

std::string ServiceSettings::get(std::string_view path) const {
    const Value* at = &values_;
    while (at && !path.empty()) {
        const size_t dot = path.find('.');
        at = at->find(path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    const std::string* text = at ? at->as<std::string>() : nullptr;
    return text ? *text : std::string{};
}

}  // namespace zx
