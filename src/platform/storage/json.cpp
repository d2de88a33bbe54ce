/*
 * Converts between JSON text and value trees, with the library's ordered node type as the step in
 * between, so members keep their order. parseJson parses to nodes and copies them with fromNode;
 * jsonText builds nodes with toNode and prints them. Parse failures come back as one-line results
 * instead of exceptions.
 */
#include "platform/storage/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zx {

namespace {

using Json = nlohmann::ordered_json;
// fromNode calls itself once for each level, so depth has to be bounded while parsing, before that
// recursion starts.
constexpr int kMaxDepth = 512;

struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("nested too deeply") {}
};

Value fromNode(const Json& node) {
    switch (node.type()) {
        case Json::value_t::boolean:
            return node.get<bool>();
        case Json::value_t::number_integer:
            return node.get<int64_t>();
        // The library reads a plain non-negative integer such as 5 as unsigned, so it is brought
        // back to int64_t here. From 9223372036854775808 upwards it becomes a double and may lose
        // its low digits.
        case Json::value_t::number_unsigned: {
            const auto u = node.get<uint64_t>();
            if (u <= uint64_t(std::numeric_limits<int64_t>::max())) return int64_t(u);
            return double(u);
        }
        case Json::value_t::number_float:
            return node.get<double>();
        case Json::value_t::string:
            return node.get<std::string>();
        case Json::value_t::array: {
            ValueList list;
            list.reserve(node.size());
            for (const auto& item : node) list.push_back(fromNode(item));
            return list;
        }
        case Json::value_t::object: {
            ValueMap map;
            map.reserve(node.size());
            for (const auto& [key, item] : node.items()) map.emplace_back(key, fromNode(item));
            return map;
        }
        // A JSON null arrives here and becomes an empty Value, which toNode writes as null again.
        default:
            return {};
    }
}

Json toNode(const Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, ValueList>) {
                Json array = Json::array();
                for (const auto& item : v) array.push_back(toNode(item));
                return array;
            } else if constexpr (std::is_same_v<T, ValueMap>) {
                Json object = Json::object();
                // A key that occurs twice in the map ends up once in the object, with the later
                // value.
                for (const auto& [key, item] : v) object[key] = toNode(item);
                return object;
            } else if constexpr (std::is_same_v<T, RefValue>)
                return v.path.empty() ? Json(nullptr) : Json(v.path);
            else
                return Json(v);
        },
        value.data);
}

int lineAt(std::string_view text, size_t offset) {
    // An error at the end of the text may point past its last character, hence the limit. A
    // newline at the offset itself is not counted, so it belongs to the line it ends.
    offset = std::min(offset, text.size());
    return 1 + int(std::count(text.begin(), text.begin() + ptrdiff_t(offset), '\n'));
}

}  // namespace

ParseResult parseJson(std::string_view text, Value& out) {
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, Json&) {
        if (depth > kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                  event == nlohmann::json::parse_event_t::array_start))
            throw TooDeep();
        return true;
    };
    // The library's messages carry its own prefix ("[json.exception.parse_error.101] ...").
    const auto reasonOf = [](const Json::exception& e) {
        std::string reason = e.what();
        if (const size_t end = reason.find("] ");
            reason.starts_with("[json.") && end != std::string::npos)
            reason = reason.substr(end + 2);
        return reason;
    };
    try {
        // The tree is finished before it is assigned, which is why a failure leaves out untouched.
        out = fromNode(Json::parse(text.begin(), text.end(), limitDepth));
        return {};
    } catch (const Json::parse_error& e) {
        std::string reason = reasonOf(e);
        // What stands before the first ": " is the library's own position text; it is cut because
        // the line is put in front below.
        if (const size_t colon = reason.find(": "); colon != std::string::npos)
            reason = reason.substr(colon + 2);
        // The library counts bytes from 1, so byte 4 is offset 3.
        return {fmt::format("line {}: {}", lineAt(text, e.byte > 0 ? e.byte - 1 : 0), reason)};
    } catch (const Json::exception& e) {
        // A number too large for a double ("1e400") is refused, not thrown on.
        return {reasonOf(e)};
    } catch (const TooDeep& e) {
        return {e.what()};
    }
}

std::string jsonText(const Value& value, int indent) {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw.
    return toNode(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

ParseResult describeProblems(const ValueReader& reader) {
    if (reader.problems().empty()) return {};
    const auto& first = reader.problems().front();
    std::string text = fmt::format("{}: {}", first.path, first.message);
    // Three problems give the first one followed by "(and 2 more)".
    if (reader.problems().size() > 1)
        text += fmt::format(" (and {} more)", reader.problems().size() - 1);
    return {text};
}

}  // namespace zx
