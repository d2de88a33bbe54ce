/*
 * Finds asset files by kind and name, parses them and builds scenes, templates and clips, keeping
 * what can be reused in one Store. A lookup goes through an Index that is scanned on the first use
 * of its kind. A template goes from file to parsed document to prototype object, and instantiate
 * copies the prototype. Other threads may do the parsing but hand documents back through futures;
 * the Store's maps have no lock, so calls belong on one thread. Loads begun by loadTemplateAsync
 * are finished by beginFrame, which has to keep being called.
 */
#include "platform/storage/resources.h"

#include "platform/anim/clip_yaml.h"
#include "platform/device/log.h"
#include "platform/storage/yaml_node.h"
#include "platform/storage/yaml_scene.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <thread>

namespace zx {

namespace fs = std::filesystem;

namespace {

/// The files of one kind of asset, by name: the path below the kind's folder without the
/// extension ("GUI/Loading"), in sorted order.
struct Index {
    std::vector<std::pair<std::string, fs::path>> entries;
    /// Positions in `entries` by full name, and by bare name (the first in sorted order).
    std::map<std::string, size_t, std::less<>> byName, byBareName;

    const std::pair<std::string, fs::path>* find(std::string_view name) const {
        // The full name goes first, so a file directly in the kind's folder wins over one of the
        // same name deeper down.
        if (auto it = byName.find(name); it != byName.end()) return &entries[it->second];
        // A bare name finds the file of that name in any folder.
        if (auto it = byBareName.find(name); it != byBareName.end()) return &entries[it->second];
        return nullptr;
    }
};

Index scan(const fs::path& folder, bool yamlOnly) {
    Index index;
    std::error_code ec;
    // A missing folder gives an empty index, so lookups in that kind find nothing instead of
    // failing.
    if (!fs::is_directory(folder, ec)) return index;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path& p = it->path();
        if (yamlOnly && p.extension() != ".yaml") continue;
        fs::path rel = p.lexically_relative(folder);
        // Just the last extension goes: "a.b.yaml" is named "a.b".
        rel.replace_extension();
        index.entries.emplace_back(rel.generic_string(), p);
    }
    // Directories are listed in no fixed order, and emplace keeps the first entry for a key, so
    // sorting decides which file wins. With "A/Loading" and "GUI/Loading", the bare name "Loading"
    // means "A/Loading". The maps hold positions, so entries must not change order after this.
    std::sort(index.entries.begin(), index.entries.end());
    for (size_t i = 0; i < index.entries.size(); ++i) {
        const std::string& name = index.entries[i].first;
        index.byName.emplace(name, i);
        if (const size_t slash = name.rfind('/'); slash != std::string::npos)
            index.byBareName.emplace(name.substr(slash + 1), i);
    }
    return index;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isAssetsFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

/// Where the build writes the text assets it makes (the sound catalogue): "text" beside the
/// executable of an installed game, else the build's own folder.
fs::path bakedTextFolder() {
    std::error_code ec;
    // This link names the running executable, so the result does not depend on the working
    // directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && isAssetsFolder(exe.parent_path() / "text")) return exe.parent_path() / "text";
#ifdef ZORBIX_TEXT_DIR
    return ZORBIX_TEXT_DIR;
#else
    return {};
#endif
}

}  // namespace

// A load that beginFrame has yet to finish. Its future has no state when the document was already
// in templateDocs at the time of the request.
struct Resources::Pending {
    std::shared_ptr<TemplateLoad> load;
    std::future<yaml::Document> parsed;
};

struct Resources::Store {
    // Filled by index() during const lookups. Files added after a kind was scanned stay unseen
    // until setRoot makes a new Store.
    mutable std::map<std::string, Index, std::less<>> indexes;
    // Adding to a map does not move its other entries, so pointers from templateDocument hold
    // until their own entry is erased.
    std::map<std::string, yaml::Document, std::less<>> templateDocs;
    /// Templates being parsed ahead of need, by the same names as templateDocs.
    std::map<std::string, std::future<yaml::Document>, std::less<>> prefetched;
    // Owns the built templates. loadTemplate and TemplateLoad give out bare pointers to them,
    // which are good for as long as this Store lives.
    std::map<std::string, std::unique_ptr<Object>, std::less<>> prototypes;
    int building = 0;  ///< Scenes and templates being built, one inside another.
    std::vector<std::string> copiedFromPrototype;  ///< Templates whose files wait to be let go.
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
    std::vector<Pending> loads;
    /// The threads that parse ahead; last, so that they are joined before anything they fill goes.
    std::vector<std::jthread> prefetchers;

    const Index& index(const fs::path& root, std::string_view kind) const {
        auto it = indexes.find(kind);
        if (it == indexes.end()) {
            // Other files in these folders are left out, so that one with the same stem cannot
            // take a document's name.
            const bool yamlOnly = kind == "scenes" || kind == "templates" || kind == "clips";
            it = indexes.emplace(std::string(kind), scan(root / kind, yamlOnly)).first;
        }
        return it->second;
    }
};

/// Marks a build that reads parsed files; the files it made spare are let go when the outermost
/// build ends.
struct Resources::Reading {
    explicit Reading(Resources& r) : resources(r) { ++resources.store_->building; }
    ~Reading() {
        // If a scene build (count 1) calls loadTemplate, the count goes to 2 and back to 1, and
        // the template's document stays. It is erased when the scene's own Reading brings the
        // count to 0.
        if (--resources.store_->building == 0) resources.letGoOfCopiedTemplates();
    }
    Resources& resources;
};

fs::path Resources::locateAssets() {
    // A non-empty variable wins over the other places and is not checked to be a folder; an empty
    // one is ignored.
    if (const char* env = std::getenv("ZORBIX_ASSETS"); env && *env) return env;
    // An installed game keeps its assets beside itself; a build uses the source tree's.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && isAssetsFolder(exe.parent_path() / "assets")) return exe.parent_path() / "assets";
#ifdef ZORBIX_ASSETS_DIR
    if (isAssetsFolder(ZORBIX_ASSETS_DIR)) return ZORBIX_ASSETS_DIR;
#endif
    return {};
}

Resources::Resources() : root_(locateAssets()), store_(std::make_unique<Store>()) {
    if (root_.empty()) log::error("the assets folder cannot be found");
    // Without an engine the lookups still work, but no scene source is registered.
    if (!Engine::exists()) return;
    Engine::current().scenes().setSource([this](std::string_view name) -> SceneBuilder {
        if (!hasScene(name)) return {};
        // The name is copied because the view may be gone when the builder runs. The builder also
        // keeps this, so the object has to outlive the builder's use.
        return [this, scene = std::string(name)](Scene& s) { return buildScene(s, scene); };
    });
}

// Defaulted here, where Store is a complete type, as its unique_ptr needs in order to delete it.
Resources::~Resources() = default;

void Resources::setRoot(fs::path root) {
    root_ = std::move(root);
    // Drops the indexes, documents, prototypes and clips of the old root, which ends the pointers
    // given out for them. Not to be called during a build, since Reading keeps its count in the
    // Store.
    store_ = std::make_unique<Store>();
}

fs::path Resources::find(std::string_view kind, std::string_view name) const {
    const auto* e = store_->index(root_, kind).find(name);
    return e ? e->second : fs::path();
}

std::string Resources::canonical(std::string_view kind, std::string_view name) const {
    // Gives "Loading" and "GUI/Loading" one cache key when they mean the same file. An unknown
    // name comes back unchanged.
    const auto* e = store_->index(root_, kind).find(name);
    return e ? e->first : std::string(name);
}

std::vector<std::string> Resources::names(std::string_view kind) const {
    std::vector<std::string> out;
    for (auto& [n, p] : store_->index(root_, kind).entries) out.push_back(n);
    return out;
}

void Resources::reportOrLog(const LoadProblems& problems, LoadProblems* out) const {
    // A caller that passes a list takes over the reporting: the problems are appended to it and
    // not logged.
    if (out) {
        out->insert(out->end(), problems.begin(), problems.end());
        return;
    }
    for (const auto& p : problems) log::error("{}", p.text());
}

std::optional<std::string> Resources::text(std::string_view name) const {
    // The config folder comes before the text folder, and the build's own output is tried last.
    // The first match ends the search, even if that file then cannot be opened.
    for (const char* kind : {"config", "text"}) {
        const fs::path p = find(kind, name);
        if (!p.empty()) return readFile(p);
    }
    const fs::path baked = bakedTextFolder();
    std::error_code ec;
    if (baked.empty() || name.find("..") != std::string_view::npos) return std::nullopt;
    const fs::path file = baked / (std::string(name) + ".xml");
    if (fs::is_regular_file(file, ec)) return readFile(file);
    return std::nullopt;
}

int Resources::layer(std::string_view name) const {
    int index = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // A name counts as a number only when all of it was read, so "12abc" goes on to the lookup by
    // name. A number outside the layers gives -1 without trying the lookup.
    if (ec == std::errc() && end == name.data() + name.size())
        return index >= 0 && index < kLayerCount ? index : -1;
    if (layerLookup_) return layerLookup_(name);
    return name == "Default" ? 0 : -1;
}

// ---- scenes and templates ----

bool Resources::hasScene(std::string_view name) const {
    return !find("scenes", name).empty();
}

bool Resources::hasTemplate(std::string_view name) const {
    return !find("templates", name).empty();
}

bool Resources::buildScene(Scene& scene, std::string_view name, LoadProblems* problems,
                           SourceMap* places) {
    const fs::path path = find("scenes", name);
    if (path.empty()) {
        reportOrLog({{"scenes/" + std::string(name) + ".yaml", 0, "no such scene"}}, problems);
        return false;
    }
    // Scene documents are not cached; each build parses the file anew.
    const yaml::Document doc =
        yaml::parseFile(path, path.lexically_relative(root_).generic_string());
    // Declared before the loader and so destroyed after it, which keeps template documents in
    // place for as long as the loader may read them.
    const Reading reading(*this);
    SceneLoader loader([this](std::string_view t) { return templateDocument(t); },
                       [this](std::string_view l) { return layer(l); }, places);
    loader.buildScene(doc, scene);
    reportOrLog(loader.problems(), problems);
    // Faults in the content are reported but still count as built; false means that the file is
    // missing or did not parse.
    return !doc.error;
}

const yaml::Document* Resources::templateDocument(std::string_view name) {
    const std::string key = canonical("templates", name);
    if (auto it = store_->templateDocs.find(key); it != store_->templateDocs.end())
        return &it->second;
    if (auto it = store_->prefetched.find(key); it != store_->prefetched.end()) {
        // Waits here if the other thread has not reached this file yet. A future can be read once,
        // so the entry is erased and the document moves to templateDocs.
        yaml::Document doc = it->second.get();
        store_->prefetched.erase(it);
        return &store_->templateDocs.emplace(key, std::move(doc)).first->second;
    }
    const fs::path path = find("templates", name);
    if (path.empty()) return nullptr;
    auto doc = yaml::parseFile(path, path.lexically_relative(root_).generic_string());
    return &store_->templateDocs.emplace(key, std::move(doc)).first->second;
}

void Resources::prefetchTemplates(const std::vector<std::string>& names) {
    struct File {
        fs::path path;
        std::string shown;
        std::promise<yaml::Document> parsed;
    };
    std::vector<File> files;
    for (const std::string& name : names) {
        const std::string key = canonical("templates", name);
        // Skips what is parsed, on its way or already built. A name listed twice is caught too,
        // because its first turn has filled prefetched.
        if (store_->templateDocs.count(key) || store_->prefetched.count(key) ||
            store_->prototypes.count(key))
            continue;
        const fs::path path = find("templates", name);
        if (path.empty()) continue;
        File& file =
            files.emplace_back(File{path, path.lexically_relative(root_).generic_string(), {}});
        // The future is taken before the promise moves into the thread, so templateDocument can
        // find and wait for a file whose parsing has not begun.
        store_->prefetched.emplace(key, file.parsed.get_future());
    }
    if (files.empty()) return;
    // One thread parses the whole batch in the order of the names. It owns its paths and promises
    // and does not touch the Store.
    store_->prefetchers.emplace_back([files = std::move(files)]() mutable {
        for (File& file : files) file.parsed.set_value(yaml::parseFile(file.path, file.shown));
    });
}

std::unique_ptr<Object> Resources::buildTemplate(std::string_view name, LoadProblems* problems,
                                                 SourceMap* places) {
    const yaml::Document* doc = templateDocument(name);
    if (!doc) {
        reportOrLog({{"templates/" + std::string(name) + ".yaml", 0, "no such template"}},
                    problems);
        return nullptr;
    }
    // A document that failed to parse stays cached, so asking again repeats the report without
    // reading the file again.
    if (doc->error) {
        reportOrLog({*doc->error}, problems);
        return nullptr;
    }
    const size_t slash = name.rfind('/');
    // The root object takes the last part of the name as it was asked for: "GUI/Loading" gives
    // "Loading".
    auto root = std::make_unique<Object>(
        std::string(name.substr(slash == std::string_view::npos ? 0 : slash + 1)));
    const Reading reading(*this);
    SceneLoader loader([this](std::string_view t) { return templateDocument(t); },
                       [this](std::string_view l) { return layer(l); }, places);
    loader.buildTemplate(*doc, *root);
    reportOrLog(loader.problems(), problems);
    return root;
}

const Object* Resources::loadTemplate(std::string_view name) {
    const std::string key = canonical("templates", name);
    if (auto it = store_->prototypes.find(key); it != store_->prototypes.end())
        return it->second.get();
    std::unique_ptr<Object> built = buildTemplate(name);
    // A failure is not remembered, so the next call tries and reports again.
    if (!built) return nullptr;
    const Object* ref = built.get();
    store_->prototypes.emplace(key, std::move(built));
    // From now on the template is copied from its prototype, so its parsed file is let go (a
    // scene that places it parses it again), once no build is reading it.
    store_->copiedFromPrototype.push_back(key);
    // The Reading in buildTemplate has ended by now. A count above 0 means that an outer build is
    // still running and may hold a pointer to this document; its end does the erasing.
    if (store_->building == 0) letGoOfCopiedTemplates();
    return ref;
}

void Resources::letGoOfCopiedTemplates() {
    for (const std::string& key : store_->copiedFromPrototype) store_->templateDocs.erase(key);
    store_->copiedFromPrototype.clear();
}

Object* Resources::instantiate(std::string_view name, Object* parent) {
    const Object* prototype = loadTemplate(name);
    if (!prototype) return nullptr;
    return &Engine::current().instantiate(*prototype, parent);
}

std::shared_ptr<const TemplateLoad> Resources::loadTemplateAsync(std::string_view name) {
    auto load = std::make_shared<TemplateLoad>();
    load->name_ = canonical("templates", name);
    // A template that is already built is done on return, as is a missing one, with a null result.
    // Others finish in a later beginFrame, even if their document is at hand.
    if (auto it = store_->prototypes.find(load->name_); it != store_->prototypes.end()) {
        load->result_ = it->second.get();
        load->done_ = true;
        return load;
    }
    const fs::path path = find("templates", name);
    if (path.empty()) {
        log::error("templates/{}.yaml: no such template", name);
        load->done_ = true;
        return load;
    }
    Pending pending{load, {}};
    // Takes over the parsing already begun instead of starting a second one.
    if (auto it = store_->prefetched.find(load->name_); it != store_->prefetched.end()) {
        pending.parsed = std::move(it->second);
        store_->prefetched.erase(it);
    } else if (!store_->templateDocs.count(load->name_)) {
        std::string shown = path.lexically_relative(root_).generic_string();
        // The async policy matters: a deferred task would not report ready to the zero wait in
        // beginFrame, and the load would not finish. Path and shown name are copied, so the task
        // needs nothing from the Store.
        pending.parsed =
            std::async(std::launch::async, [path, shown] { return yaml::parseFile(path, shown); });
    }
    store_->loads.push_back(std::move(pending));
    return load;
}

void Resources::beginFrame() {
    auto& loads = store_->loads;
    for (size_t i = 0; i < loads.size();) {
        Pending& p = loads[i];
        // No state means that there was nothing to parse, so the load can finish right away.
        if (p.parsed.valid()) {
            if (p.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++i;
                continue;
            }
            // The template may have been parsed by another call in the meantime; that document is
            // kept, as a build may be reading it.
            if (!store_->templateDocs.count(p.load->name_))
                store_->templateDocs.emplace(p.load->name_, p.parsed.get());
        }
        // The handle is moved out and the entry erased before building, because p points into the
        // vector and would dangle if the build queued another load. The index stays put, since the
        // next entry has moved into this place.
        std::shared_ptr<TemplateLoad> load = std::move(p.load);
        loads.erase(loads.begin() + long(i));
        // Building runs on the calling thread; just the parsing was done elsewhere. A failed build
        // leaves the result null, and the load still counts as done.
        load->result_ = loadTemplate(load->name_);
        load->done_ = true;
    }
}

// ---- clips ----

bool Resources::hasClip(std::string_view name) const {
    return !find("clips", name).empty();
}

std::shared_ptr<const Clip> Resources::clip(std::string_view name, LoadProblems* problems) {
    // Clips are kept under the name as asked for, and a repeated call returns the same shared
    // clip, or the same null, without adding to problems.
    if (auto it = store_->clips.find(name); it != store_->clips.end()) return it->second;
    const fs::path path = find("clips", name);
    std::shared_ptr<const Clip> clip;
    LoadProblems found;
    if (path.empty()) {
        found.push_back({"clips/" + std::string(name) + ".yaml", 0, "no such clip"});
    } else {
        clip = readClip(yaml::parseFile(path, path.lexically_relative(root_).generic_string()),
                        std::string(name), found);
    }
    reportOrLog(found, problems);
    // A missing clip is remembered as missing, so that it is reported once.
    store_->clips.emplace(std::string(name), clip);
    return clip;
}

}  // namespace zx
