// The content check's "text key" names: the keys of the first language in the list, the one every
// other database translates.
#include "platform/storage/content_check.h"
#include "platform/storage/resources.h"

#include <yaml-cpp/yaml.h>

#include <set>
#include <string>

namespace zx {
namespace {

const std::set<std::string, std::less<>>& referenceKeys() {
    static const std::set<std::string, std::less<>> keys = [] {
        std::set<std::string, std::less<>> found;
        const std::filesystem::path text = Resources::locateAssets() / "text";
        try {
            const YAML::Node languages = YAML::LoadFile((text / "languages.yaml").string());
            const std::string first = languages["languages"][0]["code"].as<std::string>();
            for (const auto& entry : YAML::LoadFile((text / (first + ".yaml")).string()))
                found.insert(entry.first.as<std::string>());
        } catch (const YAML::Exception&) {
            // A broken list or database is reported when the game loads it.
        }
        return found;
    }();
    return keys;
}

ZX_CONTENT_NAMESPACE(TextKeys, "text key",
                     [](std::string_view key) { return referenceKeys().count(key) > 0; });

}  // namespace
}  // namespace zx
