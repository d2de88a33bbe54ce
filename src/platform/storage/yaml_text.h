// A YAML file read as a value tree for game code, which keeps its own formats (levels) and
// reports their faults by file and line.
#pragma once

#include "platform/scene/value.h"
#include "platform/storage/load_problem.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zx {

namespace yaml {
struct Document;
}

class YamlText {
public:
    static YamlText parseFile(const std::filesystem::path& path, std::string shownName);
    static YamlText parseText(std::string_view text, std::string shownName);

    /// The file as messages name it.
    const std::string& file() const;
    /// What stopped the parse, if anything; the value is then null.
    const std::optional<LoadProblem>& error() const;
    /// Plain scalars read as bools and numbers where they can, quoted ones as texts.
    const Value& value() const;
    /// 1-based line of the member at a path ("pieces[3]", "things[0].at"); as near as the file
    /// goes, 0 when it has no place.
    int line(std::string_view path) const;
    /// A problem at that member.
    LoadProblem problem(std::string_view path, std::string message) const;

private:
    static YamlText from(yaml::Document document);
    struct Impl;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace zx
