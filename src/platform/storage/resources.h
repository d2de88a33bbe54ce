// The read-only resource store: finds the assets folder, reads text assets, and keeps object
// templates and clips by name. It also serves the scene manager's scenes from assets/scenes/.
#pragma once

#include "platform/scene/engine.h"
#include "platform/storage/load_problem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class Clip;
namespace yaml {
struct Document;
}

/// A template loading in the background; poll `done()` once a frame.
class TemplateLoad {
public:
    bool done() const { return done_; }
    /// The prototype once done; nullptr when there is no such template or it failed to load.
    const Object* result() const { return result_; }
    const std::string& name() const { return name_; }

private:
    friend class Resources;
    std::string name_;
    bool done_ = false;
    const Object* result_ = nullptr;
};

class Resources : public System {
public:
    /// Finds the assets folder and installs itself as the scene manager's source.
    Resources();
    ~Resources() override;

    /// Where the assets folder is: $ZORBIX_ASSETS when set, else assets/ beside the executable
    /// (an installed game), else the folder compiled in. Empty when none exists.
    static std::filesystem::path locateAssets();
    const std::filesystem::path& root() const { return root_; }
    /// Points the store at another assets folder (tests and tools); forgets what it had loaded.
    void setRoot(std::filesystem::path root);

    // ---- text assets: assets/config/ and assets/text/, by name with or without folders ----
    /// The text of an asset ("PriceConfigSettings", "GameData/Level_1_2"); then the XML text
    /// assets that the build writes ("audio"); nullopt when there is none.
    std::optional<std::string> text(std::string_view name) const;

    // ---- object templates: assets/templates/**/NAME.yaml ----
    /// The prototype of a template, built once and kept outside every scene; nullptr (with a
    /// logged error) when it is missing or broken.
    const Object* loadTemplate(std::string_view name);
    bool hasTemplate(std::string_view name) const;
    /// A live copy of a template under `parent` (or a root of the active scene), named like the
    /// template with "(Clone)" after it; nullptr when the template cannot be loaded.
    Object* instantiate(std::string_view name, Object* parent = nullptr);
    /// Loads a template in the background: the file is read and parsed off the main loop, the
    /// prototype built on it, so the load completes on a later frame.
    std::shared_ptr<const TemplateLoad> loadTemplateAsync(std::string_view name);
    /// Reads and parses these templates one after another off the main loop, so that a later load
    /// finds them parsed (waiting for one still on its way); names already parsed, on their way or
    /// unknown are passed over.
    void prefetchTemplates(const std::vector<std::string>& names);

    // ---- clips: assets/clips/**/NAME.yaml ----
    /// A clip by name, parsed once; nullptr when missing or broken. Its faults go to `problems`
    /// when given, else to the log as errors.
    std::shared_ptr<const Clip> clip(std::string_view name, LoadProblems* problems = nullptr);
    bool hasClip(std::string_view name) const;

    // ---- scenes: assets/scenes/**/NAME.yaml ----
    bool hasScene(std::string_view name) const;
    /// Builds a scene's objects from its file into `scene`; the problems go to `problems` (when
    /// given) or to the log as errors. False when the file is missing or cannot be parsed.
    /// `places`, when given, learns where each object and component was written.
    bool buildScene(Scene& scene, std::string_view name, LoadProblems* problems = nullptr,
                    SourceMap* places = nullptr);
    /// Builds a template's tree outside every scene, reporting as buildScene does.
    std::unique_ptr<Object> buildTemplate(std::string_view name, LoadProblems* problems = nullptr,
                                          SourceMap* places = nullptr);

    /// Names of every asset of a kind, sorted ("scenes", "templates", "clips").
    std::vector<std::string> names(std::string_view kind) const;

    // ---- layers by name ----
    /// How layer names turn into indices; the physics world installs its table here. Returns -1
    /// for an unknown name.
    using LayerLookup = std::function<int(std::string_view)>;
    void setLayerLookup(LayerLookup lookup) { layerLookup_ = std::move(lookup); }
    /// The index of a layer name or number; -1 when unknown.
    int layer(std::string_view name) const;

    void beginFrame() override;

private:
    struct Store;
    struct Pending;
    struct Reading;
    void letGoOfCopiedTemplates();
    std::filesystem::path find(std::string_view kind, std::string_view name) const;
    /// The name of an asset as its index knows it ("map/Cell" for "Cell").
    std::string canonical(std::string_view kind, std::string_view name) const;
    const yaml::Document* templateDocument(std::string_view name);
    void reportOrLog(const LoadProblems& problems, LoadProblems* out) const;

    std::filesystem::path root_;
    std::unique_ptr<Store> store_;
    LayerLookup layerLookup_;
};

}  // namespace zx
