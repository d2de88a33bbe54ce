/*
 * Parses YAML once and keeps the node tree and the value made from it in one shared block that is
 * const once built. Copies of a YamlText share that block, and line lookups go back to its nodes.
 */
#include "platform/storage/yaml_text.h"

#include "platform/storage/yaml_node.h"

namespace zx {

struct YamlText::Impl {
    yaml::Document document;
    Value value;
};

YamlText YamlText::parseFile(const std::filesystem::path& path, std::string shownName) {
    return from(yaml::parseFile(path, std::move(shownName)));
}

YamlText YamlText::parseText(std::string_view text, std::string shownName) {
    return from(yaml::parseText(text, std::move(shownName)));
}

YamlText YamlText::from(yaml::Document document) {
    auto impl = std::make_shared<Impl>();
    impl->document = std::move(document);
    // After a failed parse the conversion is skipped, so value() stays default-constructed.
    if (!impl->document.error) impl->value = yaml::toValue(impl->document.root);
    YamlText t;
    t.impl_ = std::move(impl);
    return t;
}

const std::string& YamlText::file() const {
    return impl_->document.file;
}

const std::optional<LoadProblem>& YamlText::error() const {
    return impl_->document.error;
}

const Value& YamlText::value() const {
    return impl_->value;
}

int YamlText::line(std::string_view path) const {
    // A failed parse has no tree to search, so whatever the path, problem() points at the parse
    // error's line.
    if (impl_->document.error) return impl_->document.error->line;
    return yaml::lineOf(yaml::nodeAt(impl_->document.root, path));
}

LoadProblem YamlText::problem(std::string_view path, std::string message) const {
    return LoadProblem{file(), line(path), std::move(message)};
}

}  // namespace zx
