// Addresses, keys and passwords of the online services, from `services.yaml` in the data folder.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zx {

/// Every setting is empty until `load` finds one, and with no address the services open no
/// socket. Values are secrets: nothing here writes one to the log, and problems with the file are
/// told by line and reason only.
class ServiceSettings : public System {
public:
    /// Reads `services.yaml` in `folder`. A missing file leaves every setting empty; a broken one
    /// does too, and the returned problem ("services.yaml:3: reason") says why.
    std::optional<std::string> load(const std::filesystem::path& folder);

    /// The setting at a dotted path ("scores.address"), as written; empty when it is unset or not
    /// a single value.
    std::string get(std::string_view path) const;
    bool has(std::string_view path) const { return !get(path).empty(); }

private:
    Value values_;
};

}  // namespace zx
