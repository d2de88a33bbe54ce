/*
 * Parses YAML into documents that carry their failure with them instead of throwing it, and turns
 * nodes into typed value trees. Variables are filled into a scalar's text before its type is
 * decided, so a filled-in number counts as a number. Line numbers are 1-based throughout, with 0
 * for an unknown place. A member path from a later complaint can be traced back to its node, and
 * so to its line.
 */
#include "platform/storage/yaml_node.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace zx {

std::string LoadProblem::text() const {
    if (line > 0) return fmt::format("{}:{}: {}", file, line, message);
    return fmt::format("{}: {}", file, message);
}

namespace yaml {

Document parseText(std::string_view text, std::string shownName) {
    Document doc;
    doc.file = std::move(shownName);
    try {
        doc.root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        // Marks are 0-based; a mark of -1 means the parser had no place for it.
        doc.error = LoadProblem{doc.file, e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg};
    }
    return doc;
}

Document parseFile(const std::filesystem::path& path, std::string shownName) {
    // Binary mode hands the bytes to the parser as they are in the file, without line end
    // translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Document doc;
        doc.file = std::move(shownName);
        doc.error = LoadProblem{doc.file, 0, "cannot be read"};
        return doc;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseText(text.str(), std::move(shownName));
}

int lineOf(const YAML::Node& node) {
    // A lookup that found nothing gives an invalid node, and asking that for its mark would throw.
    if (!node.IsDefined()) return 0;
    const YAML::Mark mark = node.Mark();
    return mark.line >= 0 ? mark.line + 1 : 0;
}

// Replaces the value of a name already there, so names stay unique and an inner row can override
// what it took over from an outer one.
void Vars::set(std::string name, std::string value) {
    for (auto& [n, v] : entries_)
        if (n == name) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(std::move(name), std::move(value));
}

// With index set to 2, "car_${index}" has its opening at 4 and its brace at 11, so the name is the
// 5 characters from 6 and the result is "car_2". Filled-in values are not scanned again, so a
// placeholder inside a value stays as it is.
std::string Vars::fill(const std::string& text) const {
    if (entries_.empty() || text.find("${") == std::string::npos) return text;
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("${", at);
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        // Without a closing brace the rest is copied unchanged.
        if (close == std::string::npos) {
            out.append(text, at);
            break;
        }
        out.append(text, at, open - at);
        const std::string_view name(text.data() + open + 2, close - open - 2);
        const std::pair<std::string, std::string>* found = nullptr;
        for (auto& e : entries_)
            if (e.first == name) found = &e;
        if (found)
            out += found->second;
        else
            out.append(text, open, close + 1 - open);
        at = close + 1;
    }
    return out;
}

std::optional<std::string> scalar(const YAML::Node& node, const Vars& vars) {
    if (!node.IsDefined() || !node.IsScalar()) return std::nullopt;
    return vars.fill(node.Scalar());
}

// Whole numbers are tried before fractions: "12" becomes an integer, "1.0" and "1e3" become
// doubles. An integer beyond 64 bits, such as 9223372036854775808, fails the first attempt and
// ends up as a double. Text that is only partly a number, like "12px", stays text.
Value typedScalar(const std::string& text) {
    if (text == "true" || text == "True") return Value(true);
    if (text == "false" || text == "False") return Value(false);
    if (text == "~" || text == "null") return Value();
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (!text.empty() && text.find_first_of(".eE") == std::string::npos) {
        int64_t i = 0;
        auto [p, ec] = std::from_chars(begin + (text[0] == '+' ? 1 : 0), end, i);
        if (ec == std::errc() && p == end) return Value(i);
    }
    if (!text.empty()) {
        double d = 0;
        auto [p, ec] = std::from_chars(begin + (text[0] == '+' ? 1 : 0), end, d);
        if (ec == std::errc() && p == end) return Value(d);
    }
    return Value(text);
}

Value toValue(const YAML::Node& node, const Vars& vars) {
    switch (node.Type()) {
        case YAML::NodeType::Scalar: {
            // Filling comes first, so a plain ${w} with the value 12 becomes the integer 12, while
            // the same placeholder in quotes gives the text "12".
            std::string text = vars.fill(node.Scalar());
            // A quoted scalar carries the tag "!"; it is a text whatever it looks like.
            if (node.Tag() == "!") return Value(std::move(text));
            return typedScalar(text);
        }
        case YAML::NodeType::Sequence: {
            ValueList list;
            list.reserve(node.size());
            for (const auto& item : node) list.push_back(toValue(item, vars));
            return Value(std::move(list));
        }
        case YAML::NodeType::Map: {
            ValueMap map;
            for (const auto& kv : node)
                map.emplace_back(vars.fill(kv.first.Scalar()), toValue(kv.second, vars));
            return Value(std::move(map));
        }
        default:
            return Value();
    }
}

YAML::Node nodeAt(const YAML::Node& root, std::string_view path) {
    // Only const access: indexing a non-const node would add the key.
    YAML::Node at;
    // reset makes the handle point at another node. Assigning with = would instead change the node
    // it already refers to, and with it the document.
    at.reset(root);
    while (!path.empty()) {
        const YAML::Node cur = at;
        YAML::Node next;
        if (path.front() == '[') {
            const size_t close = path.find(']');
            if (close == std::string_view::npos || !cur.IsSequence()) break;
            size_t index = 0;
            std::from_chars(path.data() + 1, path.data() + close, index);
            // Stopping early returns the last node reached: for "size[5]" on a list of two, that
            // is the list itself, whose line is still a useful place for a message.
            if (index >= cur.size()) break;
            next.reset(cur[index]);
            path.remove_prefix(close + 1);
        } else {
            if (path.front() == '.') path.remove_prefix(1);
            const size_t end = path.find_first_of(".[");
            const std::string key(path.substr(0, end));
            if (!cur.IsMap() || !cur[key]) break;
            next.reset(cur[key]);
            path = end == std::string_view::npos ? std::string_view{} : path.substr(end);
        }
        at.reset(next);
    }
    return at;
}

}  // namespace yaml
}  // namespace zx
