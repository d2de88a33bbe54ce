// Editor-made configuration objects: each loaded once by a fixed asset name, falling back to an
// object with its constructor values when the asset is missing.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/fields.h"

#include <functional>
#include <memory>
#include <string_view>

namespace game {

/// Reads the configuration asset of that name (XML, root element `rootName`) through a field
/// listing. False when there is no such asset; false with "XML_CORRUPTED : " and the reason
/// logged when it does not read, in which case the listed object may be partly filled.
bool readConfigAsset(std::string_view assetName, std::string_view rootName,
                     const std::function<void(zx::Fields&)>& fields);

/// The shared instance of a configuration object T (with `assetName`, `typeName` and
/// `fields(Fields&)`), loaded on first use and kept until the engine goes.
template <class T>
T& configInstance() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        T loaded;
        if (readConfigAsset(T::assetName, T::typeName,
                            [&loaded](zx::Fields& f) { loaded.fields(f); }))
            *instance = std::move(loaded);
        zx::engine().atShutdown([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace game
