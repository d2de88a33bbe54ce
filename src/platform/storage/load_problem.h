// A fault in a content file, told as file, line and reason.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zx {

class Lifetime;

struct LoadProblem {
    std::string file;  ///< Relative to the assets folder ("scenes/Levels.yaml").
    int line = 0;      ///< 1-based; 0 when the fault has no place in the file.
    std::string message;

    /// "scenes/Levels.yaml:12: unknown component Buton".
    std::string text() const;
};

using LoadProblems = std::vector<LoadProblem>;

/// Where an object or component was written.
struct SourcePlace {
    std::string file;
    int line = 0;
};
using SourceMap = std::map<const Lifetime*, SourcePlace>;

}  // namespace zx
