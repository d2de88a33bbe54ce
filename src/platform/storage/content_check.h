// The content check: loads every scene, template and clip and lists what is wrong with them:
// unknown components and fields, dangling references, clips, handlers, and the names that other
// subsystems own (sprites, sounds, text keys, glyphs), which they register checkers for.
#pragma once

#include "platform/storage/load_problem.h"
#include "platform/storage/resources.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class ContentCheck {
public:
    /// Whether a name exists in a namespace ("sprite", "sound", "text key", "glyph").
    using NameLookup = std::function<bool(std::string_view name)>;
    /// Looks at one component of a scene or template and reports through the check.
    using ComponentChecker = std::function<void(Component& component, ContentCheck& check)>;
    /// Looks at content that is neither a scene, a template nor a clip (the language databases).
    using AssetChecker = std::function<void(ContentCheck& check)>;

    /// Registers a namespace (see ZX_CONTENT_NAMESPACE); returns the lookup it replaces, if any,
    /// and an empty lookup removes the namespace.
    static NameLookup addNamespace(std::string kind, NameLookup exists);
    /// Registers a checker of components (see ZX_CONTENT_CHECKER).
    static void addChecker(ComponentChecker checker);
    /// Registers a checker of other content (see ZX_CONTENT_ASSET_CHECKER).
    static void addAssetChecker(AssetChecker checker);

    explicit ContentCheck(Resources& resources) : resources_(resources) {}

    /// Loads everything and returns the problems, by file and line.
    LoadProblems run();

    // ---- for checkers ----
    /// Reports a fault of a component, at the line that wrote it.
    void report(const Component& component, std::string message);
    /// Reports a fault at a line of a file (relative to the assets folder; 0 for the whole file).
    void report(std::string file, int line, std::string message);
    /// Reports `name` when its namespace is registered and does not hold it.
    void expectName(const Component& component, std::string_view kind, std::string_view name);
    /// Whether a namespace holds a name; true when no one registered the namespace.
    static bool known(std::string_view kind, std::string_view name);
    /// Reports a handler that no component of `target` answers.
    void expectHandler(const Component& component, Object* target, std::string_view handler);
    Resources& resources() { return resources_; }

private:
    void checkTree(Object& root);
    void checkAnimation(Component& c);
    void checkHandlerCalls(Component& c);
    /// Reports each file whose bare name another file of the kind already has.
    void checkNamesAreOwn(std::string_view kind);

    Resources& resources_;
    SourceMap places_;
    LoadProblems problems_;
};

/// Registers a namespace from its owner's source file:
///     ZX_CONTENT_NAMESPACE(Sprites, "sprite", [](std::string_view n) { return exists(n); });
#define ZX_CONTENT_NAMESPACE(Id, Kind, Lookup)          \
    static const bool zxContentNamespace_##Id = [] {    \
        ::zx::ContentCheck::addNamespace(Kind, Lookup); \
        return true;                                    \
    }()
/// Registers a checker of components from its owner's source file.
#define ZX_CONTENT_CHECKER(Id, Checker)            \
    static const bool zxContentChecker_##Id = [] { \
        ::zx::ContentCheck::addChecker(Checker);   \
        return true;                               \
    }()

/// Registers a checker of other content from its owner's source file.
#define ZX_CONTENT_ASSET_CHECKER(Id, Checker)           \
    static const bool zxContentAssetChecker_##Id = [] { \
        ::zx::ContentCheck::addAssetChecker(Checker);   \
        return true;                                    \
    }()

}  // namespace zx
