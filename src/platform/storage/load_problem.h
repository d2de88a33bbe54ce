// A fault in a content file, told as file, line and reason.
#pragma once

#include <string>
#include <vector>

namespace zx {

struct LoadProblem {
    std::string file;  ///< Relative to the assets folder ("scenes/Levels.yaml").
    int line = 0;      ///< 1-based; 0 when the fault has no place in the file.
    std::string message;

    /// "scenes/Levels.yaml:12: unknown component Buton".
    std::string text() const;
};

using LoadProblems = std::vector<LoadProblem>;

}  // namespace zx
