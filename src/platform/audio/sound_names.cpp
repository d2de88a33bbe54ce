// The content check's "sound" names: a clip's path under assets/audio/ ("sfx/gui_button_02_sn")
// or its bare file name, which is how the game's sound list names it.
#include "platform/storage/content_check.h"
#include "platform/storage/resources.h"

#include <filesystem>
#include <set>
#include <string>

namespace zx {
namespace {

const std::set<std::string, std::less<>>& soundNames() {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> found;
        const std::filesystem::path root = Resources::locateAssets() / "audio";
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".ogg") continue;
            found.insert(it->path().stem().string());
            found.insert(std::filesystem::relative(it->path(), root).replace_extension().string());
        }
        return found;
    }();
    return names;
}

ZX_CONTENT_NAMESPACE(Sounds, "sound", [](std::string_view name) {
    std::string bare(name);
    if (bare.ends_with(".ogg")) bare.resize(bare.size() - 4);
    return soundNames().count(bare) > 0;
});

}  // namespace
}  // namespace zx
