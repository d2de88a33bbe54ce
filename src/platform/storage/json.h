// JSON text of value trees and of records (the publisher documents, the remote configuration).
//
// Records go through their fields listing as value trees do: members by field name, lists as
// arrays, enums by their names, null members as null. Documents of no fixed shape are read as a
// plain value tree (`Value::find`, `as<T>`, `number`, `text`).
#pragma once

#include "platform/scene/value.h"
#include "platform/storage/parse_result.h"

#include <string>
#include <string_view>

namespace zx {

/// Parses JSON text into `out` (left as it was on failure). Nesting deeper than 512 levels is
/// refused, so that no downloaded document can exhaust the stack.
ParseResult parseJson(std::string_view text, Value& out);

/// The JSON text of a value tree; `indent` < 0 gives one line.
std::string jsonText(const Value& value, int indent = -1);

template <class T>
std::string toJson(T& record, int indent = -1) {
    ValueWriter writer;
    record.fields(writer);
    return jsonText(writer.result, indent);
}

/// The problems of a value tree read into a record, as one line (empty when there are none).
ParseResult describeProblems(const ValueReader& reader);

/// Reads JSON text into `record`: members it lacks keep their values, unknown members are ignored.
/// A value of the wrong kind is an error; the record may then be partly read.
template <class T>
ParseResult fromJson(std::string_view text, T& record) {
    Value tree;
    if (auto parsed = parseJson(text, tree); !parsed) return parsed;
    if (!tree.as<ValueMap>()) return {"the document is not an object"};
    ValueReader reader(tree);
    record.fields(reader);
    return describeProblems(reader);
}

}  // namespace zx
