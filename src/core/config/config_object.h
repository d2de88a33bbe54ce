// Editor-made configuration objects: each loaded once by a fixed asset name, falling back to an
// object with its constructor values when the asset is missing.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/fields.h"

#include <functional>
#include <memory>
#include <string_view>

namespace game {

/// Fills an object from the configuration asset of that name through its field listing; false
/// (and nothing changed) when there is no such asset. A damaged asset is logged with its file,
/// line and reason and leaves the constructor values.
bool loadConfigAsset(std::string_view assetName, const std::function<void(zx::Fields&)>& fields);

/// The shared instance of a configuration object T (with `static constexpr assetName` and
/// `fields(Fields&)`), loaded on first use and kept until the engine goes.
template <class T>
T& configInstance() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        loadConfigAsset(T::assetName, [](zx::Fields& f) { instance->fields(f); });
        zx::engine().atShutdown([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace game
