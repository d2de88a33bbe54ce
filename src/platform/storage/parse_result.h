// The outcome of reading a text form into a record: success, or what is wrong and where.
#pragma once

#include <string>

namespace zx {

struct ParseResult {
    /// Empty on success; otherwise one line: the line of the text (when known) and the reason.
    std::string error;

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace zx
