// Configuration records read from the XML text assets shipped with the game, and the XML text of
// any record.
#pragma once

#include "platform/scene/fields.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

namespace configs_detail {
using Listing = std::function<void(zx::Fields&)>;
/// The text of a text asset; nullopt when there is none.
std::optional<std::string> assetText(std::string_view name);
/// The text of a file in the player's data folder; nullopt when there is none.
std::optional<std::string> dataFileText(std::string_view fileName);
/// Reads XML text with that root through a listing; "" on success, else the reason.
std::string read(std::string_view text, std::string_view rootName, const Listing& fields);
std::string write(std::string_view rootName, const Listing& fields);
void logCorrupted(std::string_view name, std::string_view reason);
}  // namespace configs_detail

class Configs {
public:
    /// The record of a text asset, or nullopt (with "XML_CORRUPTED : " and the asset's name
    /// logged) when it is missing or does not read.
    template <class T>
    static std::optional<T> Load(std::string_view resourceName) {
        const std::string shown = removeFolderNames(resourceName);
        const std::optional<std::string> text = configs_detail::assetText(resourceName);
        if (!text) return corrupted<T>(shown, "no such asset");
        return parse<T>(*text, shown);
    }

    /// Prefers a copy "NAME.xml" in the player's data folder over the asset.
    template <class T>
    static std::optional<T> LoadCached(std::string_view resourceName) {
        const std::optional<std::string> text =
            configs_detail::dataFileText(removeFolderNames(resourceName) + ".xml");
        if (!text) return Load<T>(resourceName);
        return parse<T>(*text, resourceName);
    }

    /// The text after the last "/".
    static std::string removeFolderNames(std::string_view fullPath) {
        const size_t slash = fullPath.rfind('/');
        return std::string(slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1));
    }

private:
    template <class T>
    static std::optional<T> corrupted(std::string_view name, std::string_view reason) {
        configs_detail::logCorrupted(name, reason);
        return std::nullopt;
    }
    template <class T>
    static std::optional<T> parse(std::string_view text, std::string_view shown) {
        T record;
        const std::string error =
            configs_detail::read(text, T::typeName, [&record](zx::Fields& f) { record.fields(f); });
        if (!error.empty()) return corrupted<T>(shown, error);
        return record;
    }
};

/// The XML text of records, as the configuration assets and the saves hold it.
struct XML {
    template <class T>
    static std::string Serialize(T& record) {
        return configs_detail::write(T::typeName, [&record](zx::Fields& f) { record.fields(f); });
    }
    /// Reads a record; a text that does not read raises the reader's reason.
    template <class T>
    static T Deserialize(std::string_view text) {
        T record;
        const std::string error =
            configs_detail::read(text, T::typeName, [&record](zx::Fields& f) { record.fields(f); });
        if (!error.empty()) throw std::runtime_error(error);
        return record;
    }
};

}  // namespace game
