// YAML documents as the content loaders see them: parsed with their line marks, turned into value
// trees, with the variables of a repeated node filled in. Used only inside the platform layer.
#pragma once

#include "platform/scene/value.h"
#include "platform/storage/load_problem.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zx::yaml {

/// A parsed file: its root node, or the problem that stopped the parse. A node's assignment may
/// throw, and so may a document's: documents are returned, never assigned over.
struct Document {      // NOLINT(bugprone-exception-escape)
    std::string file;  ///< Path as shown in messages (relative to the assets folder).
    YAML::Node root;
    std::optional<LoadProblem> error;
};

/// Reads and parses a file; `shownName` is what messages call it.
Document parseFile(const std::filesystem::path& path, std::string shownName);
/// Parses text (tests, generated content).
Document parseText(std::string_view text, std::string shownName);

/// 1-based line of a node, 0 when it has none.
int lineOf(const YAML::Node& node);

/// Variables of a repeated node: `${name}` in a scalar is replaced by the value of the row.
class Vars {
public:
    void set(std::string name, std::string value);
    /// The scalar with every `${name}` filled in; unknown names stay as written.
    std::string fill(const std::string& text) const;
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

/// The text of a scalar node with variables filled in; nullopt for anything else.
std::optional<std::string> scalar(const YAML::Node& node, const Vars& vars);

/// A node as a value tree: plain scalars become bools and numbers where they read as such, quoted
/// ones stay texts; `~` and empty values are null.
Value toValue(const YAML::Node& node, const Vars& vars = {});
/// One scalar text as a value, typed as a plain YAML scalar would be.
Value typedScalar(const std::string& text);

/// The node a member path of a value ("a.b[2].c") came from, as deep as the node goes.
YAML::Node nodeAt(const YAML::Node& root, std::string_view path);

}  // namespace zx::yaml
