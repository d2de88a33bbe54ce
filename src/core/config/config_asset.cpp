/*
 * Carries configuration records between XML text and objects, for the templates in the headers.
 * Those wrap a record's fields in a listing callback, so the reading and writing here need not
 * know the record's type. Text comes from a shipped asset or the player's data folder, and a
 * failed read is passed on as a reason text, empty on success.
 */
#include "core/config/config_object.h"
#include "core/config/configs.h"
#include "platform/device/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/storage/xml_record.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace configs_detail {

namespace {
// Gives a bare listing the fields() method that the XML functions call. It holds a reference, so
// it must not outlive the listing.
struct ListedRecord {
    const Listing& listing;
    void fields(zx::Fields& f) { listing(f); }
};
}  // namespace

std::optional<std::string> assetText(std::string_view name) {
    return zx::engine().system<zx::Resources>().text(name);
}

// An existing but empty file gives an empty text, not nullopt, so LoadCached parses it instead of
// turning to the asset.
std::optional<std::string> dataFileText(std::string_view fileName) {
    const std::filesystem::path& folder = zx::dataFolder();
    if (folder.empty()) return std::nullopt;
    std::ifstream in(folder / std::string(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string read(std::string_view text, std::string_view rootName, const Listing& fields) {
    ListedRecord record{fields};
    return zx::fromXml(text, record, rootName).error;
}

std::string write(std::string_view rootName, const Listing& fields) {
    ListedRecord record{fields};
    return zx::toXml(record, rootName);
}

void logCorrupted(std::string_view name, std::string_view reason) {
    zx::log::error("XML_CORRUPTED : {}", name);
    // Why, on a line of its own, so that the error line names the asset alone.
    zx::log::info("{} does not read: {}", name, reason);
}

}  // namespace configs_detail

bool readConfigAsset(std::string_view assetName, std::string_view rootName,
                     const std::function<void(zx::Fields&)>& fields) {
    const std::optional<std::string> text = configs_detail::assetText(assetName);
    // A missing asset is not logged, unlike in Configs::Load, because configInstance then simply
    // keeps the constructor values.
    if (!text) return false;
    const std::string error = configs_detail::read(*text, rootName, fields);
    if (error.empty()) return true;
    configs_detail::logCorrupted(assetName, error);
    return false;
}

}  // namespace game
