/*
 * Builds every scene and template, reads every clip, and gathers the faults as file, line and
 * message. run() drives it: clashing names first, then each component of each tree through the
 * handler, animation and registered checks, then the clips by themselves and the registered asset
 * checkers, and finally sorting and removal of repeats. The registries are static and shared by
 * all checks, while the problems and source places belong to one ContentCheck. Places are keyed by
 * the address of an object or component, so they are only meaningful while that tree is alive.
 */
#include "platform/storage/content_check.h"

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace zx {
namespace {

// The registries are statics inside functions, so each is constructed on first use. The
// registration macros run during static initialisation, in no fixed order between source files,
// and could otherwise reach a container not yet constructed.
std::map<std::string, ContentCheck::NameLookup, std::less<>>& namespaces() {
    static std::map<std::string, ContentCheck::NameLookup, std::less<>> all;
    return all;
}

std::vector<ContentCheck::ComponentChecker>& checkers() {
    static std::vector<ContentCheck::ComponentChecker> all;
    return all;
}

std::vector<ContentCheck::AssetChecker>& assetCheckers() {
    static std::vector<ContentCheck::AssetChecker> all;
    return all;
}

/// Finds the records that name a handler on a target ({target, handler}: button calls and the
/// like) among a component's fields.
class HandlerCallFinder : public Fields {
public:
    struct Call {
        Object* target = nullptr;
        // Tells a record whose target is null, which is a fault to report, from one that has no
        // target member at all.
        bool hasTarget = false;
        std::string handler;
    };
    std::vector<Call> calls;

    bool reading() const override { return false; }
    void field(std::string_view, bool&) override {}
    void field(std::string_view, int&) override {}
    void field(std::string_view, int64_t&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, double&) override {}
    void field(std::string_view name, std::string& v) override {
        // Outside a record the name means nothing here, so a component's own top-level "handler"
        // field is ignored.
        if (!open_.empty() && name == "handler") open_.back().handler = v;
    }
    void field(std::string_view, Vec2&) override {}
    void field(std::string_view, Color&) override {}
    void enumField(std::string_view, int&, std::span<const EnumEntry>) override {}
    void ref(std::string_view name, RefSlot& slot) override {
        // Only slots that want an object count; a "target" of another kind doesn't make the record
        // a handler call.
        if (open_.empty() || name != "target" || !slot.wantsObject) return;
        open_.back().hasTarget = true;
        open_.back().target = dynamic_cast<Object*>(slot.target);
    }
    bool beginRecord(std::string_view, std::string_view) override {
        // Each record gets its own entry, so a nested record can't overwrite the target or handler
        // of the one around it.
        open_.emplace_back();
        return true;
    }
    void endRecord() override {
        Call c = std::move(open_.back());
        open_.pop_back();
        // A record with a target but an empty handler is taken as not set up and is dropped.
        if (c.hasTarget && !c.handler.empty()) calls.push_back(std::move(c));
    }
    int beginList(std::string_view, std::string_view, int size) override { return size; }
    void endList() override {}

private:
    std::vector<Call> open_;
};

}  // namespace

ContentCheck::NameLookup ContentCheck::addNamespace(std::string kind, NameLookup exists) {
    auto& all = namespaces();
    NameLookup previous;
    // The old entry has to be erased first, since emplace() doesn't overwrite an existing key.
    // Passing the returned lookup back in restores it.
    if (auto it = all.find(kind); it != all.end()) {
        previous = std::move(it->second);
        all.erase(it);
    }
    if (exists) all.emplace(std::move(kind), std::move(exists));
    return previous;
}

void ContentCheck::addChecker(ComponentChecker checker) {
    checkers().push_back(std::move(checker));
}

void ContentCheck::addAssetChecker(AssetChecker checker) {
    assetCheckers().push_back(std::move(checker));
}

bool ContentCheck::known(std::string_view kind, std::string_view name) {
    auto it = namespaces().find(kind);
    return it == namespaces().end() || it->second(name);
}

void ContentCheck::report(const Component& component, std::string message) {
    auto it = places_.find(&component);
    // A component without a place of its own falls back to that of its object. With neither, the
    // problem is still reported, with a default place.
    if (it == places_.end()) it = places_.find(&component.object());
    const SourcePlace place = it != places_.end() ? it->second : SourcePlace{};
    problems_.push_back(
        {place.file, place.line,
         fmt::format("{} ({}): {}", component.object().path(), component.typeName(), message)});
}

void ContentCheck::report(std::string file, int line, std::string message) {
    problems_.push_back({std::move(file), line, std::move(message)});
}

void ContentCheck::expectName(const Component& component, std::string_view kind,
                              std::string_view name) {
    // An empty name counts as "none chosen" and is no fault.
    if (!name.empty() && !known(kind, name))
        report(component, fmt::format("no {} \"{}\"", kind, name));
}

void ContentCheck::expectHandler(const Component& component, Object* target,
                                 std::string_view handler) {
    if (!target) return report(component, fmt::format("handler {} has no target", handler));
    // One component that answers is enough; the others on the target needn't know the handler.
    for (int i = 0; i < target->componentCount(); ++i)
        if (target->component(i).handles(handler)) return;
    report(component, fmt::format("nothing on {} handles {}", target->path(), handler));
}

void ContentCheck::checkHandlerCalls(Component& c) {
    HandlerCallFinder finder;
    c.fields(finder);
    for (const auto& call : finder.calls) expectHandler(c, call.target, call.handler);
}

void ContentCheck::checkAnimation(Component& c) {
    std::vector<std::string> names;
    if (auto* a = dynamic_cast<Animation*>(&c)) {
        names = a->clips;
        if (!a->clip.empty()) names.push_back(a->clip);
    } else if (auto* m = dynamic_cast<Animator*>(&c)) {
        for (const auto& s : m->states)
            if (!s.clip.empty()) names.push_back(s.clip);
        for (const auto& t : m->transitions)
            for (const auto& cond : t.conditions)
                if (!m->hasParameter(cond.parameter))
                    report(c, "a transition names the unknown parameter " + cond.parameter);
    } else {
        return;
    }
    // Each clip is checked once per component, however many states play it.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    Object& root = c.object();
    for (const std::string& name : names) {
        // A missing clip is reported here, at the component that names it, whereas faults inside a
        // clip go to problems_ through clip().
        if (!resources_.hasClip(name)) {
            report(c, fmt::format("no clip \"{}\"", name));
            continue;
        }
        std::shared_ptr<const Clip> clip = resources_.clip(name, &problems_);
        if (!clip) continue;
        for (const ClipCurve& curve : clip->curves) {
            // Curve paths start at the object that holds the player, and an empty path means that
            // object itself.
            Object* target = curve.path.empty() ? &root : root.findChild(curve.path);
            if (!target) {
                report(c, fmt::format("clip {} moves {}, which is not there", name, curve.path));
                continue;
            }
            if (curve.kind == CurveProperty::Sprite)
                for (const ClipKey& key : curve.keys) expectName(c, "sprite", key.text);
        }
        // Events are looked up on the player's own object, not on the children that the curves
        // move.
        for (const ClipEvent& e : clip->events) expectHandler(c, &root, e.handler);
    }
}

void ContentCheck::checkTree(Object& root) {
    root.forEachInTree([this](Object& o) {
        for (int i = 0; i < o.componentCount(); ++i) {
            Component& c = o.component(i);
            checkHandlerCalls(c);
            checkAnimation(c);
            // A checker must not register another one while it runs: growing the vector would
            // invalidate this loop.
            for (const auto& checker : checkers()) checker(c, *this);
        }
    });
}

void ContentCheck::checkNamesAreOwn(std::string_view kind) {
    // A bare name finds the first file of that name in sorted order, so a second file of the
    // same name, in another folder, would never be loaded by it.
    std::map<std::string, std::string, std::less<>> first;
    for (const std::string& name : resources_.names(kind)) {
        const size_t slash = name.rfind('/');
        const std::string bare = slash == std::string::npos ? name : name.substr(slash + 1);
        // emplace() keeps the first holder of the name. With "a/door" and then "b/door", the
        // second is reported as taken by "a/door".
        auto [it, fresh] = first.emplace(bare, name);
        if (!fresh)
            report(fmt::format("{}/{}.yaml", kind, name), 0,
                   fmt::format("the name \"{}\" is taken by {}/{}.yaml", bare, kind, it->second));
    }
}

LoadProblems ContentCheck::run() {
    // Starting empty lets the same check run again without carrying over old results.
    problems_.clear();
    places_.clear();
    for (const char* kind : {"scenes", "templates", "clips"}) checkNamesAreOwn(kind);
    for (const std::string& name : resources_.names("scenes")) {
        Scene scene(name);
        resources_.buildScene(scene, name, &problems_, &places_);
        for (int i = 0; i < scene.rootCount(); ++i) checkTree(scene.root(i));
        places_.clear();  // the objects go with the scene
    }
    for (const std::string& name : resources_.names("templates")) {
        std::unique_ptr<Object> root = resources_.buildTemplate(name, &problems_, &places_);
        // A template that can't be built gives null and has no tree to check; whatever the build
        // added to problems_ stays.
        if (root) checkTree(*root);
        places_.clear();
    }
    // Clips that no player names are read too, so that their own faults show.
    for (const std::string& name : resources_.names("clips")) resources_.clip(name, &problems_);
    // Has to come before the sort, so that the reports of these checkers are put in order as well.
    for (const auto& checker : assetCheckers()) checker(*this);
    // The stable sort keeps problems on the same line in the order they were found.
    std::stable_sort(problems_.begin(), problems_.end(), [](const auto& a, const auto& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    // unique() compares neighbours only and so relies on the sort above. Repeats arise, for
    // example, when two conditions of one animator name the same unknown parameter.
    problems_.erase(std::unique(problems_.begin(), problems_.end(),
                                [](const auto& a, const auto& b) {
                                    return a.file == b.file && a.line == b.line &&
                                           a.message == b.message;
                                }),
                    problems_.end());
    return problems_;
}

}  // namespace zx
