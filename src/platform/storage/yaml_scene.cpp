/*
 * Builds scene objects from YAML in two passes. The first creates objects, applies templates,
 * overrides and transforms, and adds components, but only queues the components' fields. The
 * second reads those fields once all objects exist, so a reference may point to an object that
 * comes later in the file. Each queued entry keeps the variables and the scope it was written in,
 * because the meaning of a path depends on both. Problems in the content are collected with file
 * and line, and loading goes on with the next item where it can.
 */
#include "platform/storage/yaml_scene.h"

#include "platform/scene/registry.h"
#include "platform/scene/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zx {
namespace {

constexpr std::array kNodeKeys = {"name",     "tag",      "layer",     "active",
                                  "position", "rotation", "scale",     "components",
                                  "children", "template", "overrides", "repeat"};
constexpr std::array kOverrideKeys = {"name",     "tag",   "layer",      "active",  "position",
                                      "rotation", "scale", "components", "children"};
// Keys of the inline component form that belong to the loader; they are removed before the
// component reads its fields.
constexpr std::array kComponentReserved = {"type", "enabled"};

template <size_t N>
bool listed(const std::array<const char*, N>& keys, const std::string& key) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

/// Reads component fields, and lets a reference to an object stand for the first of its
/// components that fits the field.
class LinkingReader : public ValueReader {
public:
    using ValueReader::ValueReader;
    void ref(std::string_view name, RefSlot& slot) override {
        // The wrapper holds the caller's slot by reference, so it must not be used after this call
        // returns.
        RefSlot wrapped{slot.target, slot.wantsObject, [&slot](Lifetime* target) {
                            auto* object =
                                slot.wantsObject ? nullptr : dynamic_cast<Object*>(target);
                            // Anything but an object standing in for a component goes straight to
                            // the slot, null included. For an object, the components are offered
                            // in order until the slot accepts one.
                            if (!object) return slot.assign(target);
                            for (int i = 0; i < object->componentCount(); ++i)
                                if (slot.assign(&object->component(i))) return true;
                            return false;
                        }};
        ValueReader::ref(name, wrapped);
    }
};

}  // namespace

SceneLoader::SceneLoader(TemplateSource templates, LayerLookup layers, SourceMap* places)
    : templates_(std::move(templates)), layers_(std::move(layers)), places_(places) {}

void SceneLoader::problem(const std::string& file, const YAML::Node& where, std::string message) {
    problems_.push_back({file, yaml::lineOf(where), std::move(message)});
}

void SceneLoader::buildScene(const yaml::Document& doc, Scene& scene) {
    if (doc.error) {
        problems_.push_back(*doc.error);
        return;
    }
    if (!doc.root.IsMap()) {
        problem(doc.file, doc.root, "a scene file is a map with an objects list");
        return;
    }
    for (const auto& kv : doc.root)
        if (kv.first.Scalar() != "objects")
            problem(doc.file, kv.first, "unknown key " + kv.first.Scalar());
    // Shared because queued component fields keep the scope after the list has been built. A scene
    // scope has no top object, so paths starting with a slash begin at the scene's roots.
    auto scope = std::make_shared<Scope>(Scope{doc.file, nullptr, &scene});
    if (const YAML::Node objects = doc.root["objects"])
        buildList(objects, nullptr, &scene, scope, {});
    // Has to come last, when every object a reference may name has been created.
    applyFields();
}

void SceneLoader::buildTemplate(const yaml::Document& doc, Object& root) {
    if (doc.error) {
        problems_.push_back(*doc.error);
        return;
    }
    if (!doc.root.IsMap()) {
        problem(doc.file, doc.root, "a template file is one object node");
        return;
    }
    auto scope = std::make_shared<Scope>(Scope{doc.file, &root, nullptr});
    // The name is set here because applyNode takes a name only from an override.
    if (auto name = yaml::scalar(doc.root["name"], {})) root.setName(*name);
    applyNode(root, doc.root, scope, {}, NodeKind::Full);
    applyFields();
}

void SceneLoader::buildList(const YAML::Node& list, Object* parent, Scene* scene,
                            const std::shared_ptr<Scope>& scope, const yaml::Vars& vars) {
    if (!list.IsSequence()) {
        problem(scope->file, list, "expected a list of objects");
        return;
    }
    // A bad entry is reported and skipped; its neighbours are still built.
    for (const auto& node : list) {
        if (!node.IsMap()) {
            problem(scope->file, node, "expected an object node");
            continue;
        }
        // One object is built per row, each with its own variables. A repeat inside another one
        // starts from the outer row's variables.
        if (const YAML::Node repeat = node["repeat"]) {
            for (const yaml::Vars& row : rows(repeat, vars, scope->file))
                buildOne(node, parent, scene, scope, row);
        } else {
            buildOne(node, parent, scene, scope, vars);
        }
    }
}

std::vector<yaml::Vars> SceneLoader::rows(const YAML::Node& repeat, const yaml::Vars& outer,
                                          const std::string& file) {
    std::vector<yaml::Vars> out;
    auto add = [&](auto&& fill) {
        yaml::Vars row = outer;
        // The index counts accepted rows only, so a refused row leaves no gap. It is set before
        // the row's own values, which means a column called index replaces it.
        row.set("index", std::to_string(out.size()));
        fill(row);
        out.push_back(std::move(row));
    };
    if (repeat.IsSequence()) {
        for (const auto& entry : repeat) {
            if (!entry.IsMap()) {
                problem(file, entry, "a repeat row is a map of names to values");
                continue;
            }
            add([&](yaml::Vars& row) {
                for (const auto& kv : entry)
                    row.set(kv.first.Scalar(), yaml::scalar(kv.second, outer).value_or(""));
            });
        }
        return out;
    }
    const YAML::Node columns = repeat["columns"];
    const YAML::Node table = repeat["rows"];
    if (!repeat.IsMap() || !columns.IsSequence() || !table.IsSequence()) {
        problem(file, repeat, "repeat takes a list of rows, or columns and rows");
        return out;
    }
    for (const auto& entry : table) {
        // Equal lengths let the loop below pair each column with its cell: columns [id, x] and
        // rows [[a, 1], [b, 2]] give id=a, x=1, index=0 and id=b, x=2, index=1.
        if (!entry.IsSequence() || entry.size() != columns.size()) {
            problem(file, entry, fmt::format("a row needs {} values", columns.size()));
            continue;
        }
        add([&](yaml::Vars& row) {
            for (size_t i = 0; i < columns.size(); ++i)
                row.set(columns[i].Scalar(), yaml::scalar(entry[i], outer).value_or(""));
        });
    }
    return out;
}

void SceneLoader::buildOne(const YAML::Node& node, Object* parent, Scene* scene,
                           const std::shared_ptr<Scope>& scope, const yaml::Vars& vars) {
    std::string name = yaml::scalar(node["name"], vars).value_or("");
    const auto templateName = yaml::scalar(node["template"], vars);
    // Without a name of its own the object takes the one at the template's root, or else the last
    // part of the template's path: "cars/red" gives "red". A template that cannot be found is not
    // reported here, since applyTemplate does that.
    if (name.empty() && templateName) {
        const yaml::Document* doc = templates_(*templateName);
        auto own = doc && !doc->error ? yaml::scalar(doc->root["name"], {}) : std::nullopt;
        const size_t slash = templateName->rfind('/');
        name = own ? *own : templateName->substr(slash == std::string::npos ? 0 : slash + 1);
    }
    if (name.empty()) name = "Object";
    // A parent takes precedence; the scene is used only for root objects, so one of the two must
    // be given.
    Object& obj = parent ? parent->addChild(name) : scene->create(name);
    if (places_) (*places_)[&obj] = {scope->file, yaml::lineOf(node)};
    applyNode(obj, node, scope, vars, NodeKind::Full);
}

void SceneLoader::applyTemplate(Object& obj, const std::string& name, const YAML::Node& where,
                                const std::string& file) {
    const yaml::Document* doc = templates_(name);
    if (!doc) return problem(file, where, "unknown template " + name);
    if (doc->error) return problems_.push_back(*doc->error);
    // The stack holds the templates being applied right now. A template that reaches itself
    // through its children is refused, which ends the recursion, while using the same one twice
    // side by side is fine.
    if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
        return problem(file, where, "template " + name + " contains itself");
    templateStack_.push_back(name);
    // The instance becomes the top of a new scope, so a slash path inside the template starts at
    // this object wherever it is placed. The variables of the surrounding row are not passed in.
    auto scope = std::make_shared<Scope>(Scope{doc->file, &obj, nullptr});
    applyNode(obj, doc->root, scope, {}, NodeKind::Full);
    templateStack_.pop_back();
}

void SceneLoader::applyNode(Object& obj, const YAML::Node& node,
                            const std::shared_ptr<Scope>& scope, const yaml::Vars& vars,
                            NodeKind kind) {
    const std::string& file = scope->file;
    for (const auto& kv : node) {
        const std::string key = kv.first.Scalar();
        const bool known =
            kind == NodeKind::Full ? listed(kNodeKeys, key) : listed(kOverrideKeys, key);
        if (!known) problem(file, kv.first, "unknown key " + key);
    }
    // The template goes first so that the values of the node itself, applied below, replace the
    // template's.
    if (auto t = yaml::scalar(node["template"], vars))
        applyTemplate(obj, *t, node["template"], file);
    // A full node was already named by its builder. Taking the name here as well would let the
    // template's root name replace the one chosen for the instance.
    if (kind == NodeKind::Override)
        if (auto name = yaml::scalar(node["name"], vars)) obj.setName(*name);

    auto read = [&](const char* key) -> std::optional<Value> {
        const YAML::Node n = node[key];
        if (!n) return std::nullopt;
        return yaml::toValue(n, vars);
    };
    auto vec2 = [&](const char* key, Vec2 v) {
        // Through a reader, so that [x, y] and {x:, y:} both work, with its messages.
        Value holder{ValueMap{}};
        // The key must be present, as the optional is used without a check; both callers have read
        // it before.
        holder.set(key, *read(key));
        ValueReader reader(holder);
        reader.field(key, v);
        for (const auto& p : reader.problems()) problem(file, node[key], key + (": " + p.message));
        return v;
    };
    if (auto v = read("tag")) obj.setTag(v->text().value_or(obj.tag()));
    if (auto v = read("layer")) {
        const std::string text = v->text().value_or("");
        // Without a lookup function every layer name is unknown. The range check keeps a bad
        // number from reaching the object.
        const int layer = layers_ ? layers_(text) : -1;
        if (layer < 0 || layer >= kLayerCount)
            problem(file, node["layer"], "unknown layer " + text);
        else
            obj.setLayer(layer);
    }
    if (auto v = read("active")) {
        // Only a real boolean is accepted; a quoted "true" is a text and gets reported.
        if (auto* b = v->as<bool>())
            obj.setActive(*b);
        else
            problem(file, node["active"], "active: expected true or false");
    }
    if (read("position")) obj.setLocalPosition(vec2("position", obj.localPosition()));
    if (auto v = read("rotation")) {
        if (auto n = v->number())
            obj.setLocalRotation(float(*n));
        else
            problem(file, node["rotation"], "rotation: expected degrees");
    }
    if (auto v = read("scale")) {
        // A single number scales both axes, so 2 means (2, 2); anything else is read as a pair.
        if (auto n = v->number())
            obj.setLocalScale({float(*n), float(*n)});
        else
            obj.setLocalScale(vec2("scale", obj.localScale()));
    }
    if (const YAML::Node list = node["components"]) applyComponents(obj, list, scope, vars);
    // Overrides run before this node's own children are built, so their paths find the children
    // that came with the template.
    if (const YAML::Node overrides = node["overrides"]) {
        if (!overrides.IsMap()) {
            problem(file, overrides, "overrides is a map of child paths to changes");
        } else {
            for (const auto& kv : overrides) {
                const std::string path = vars.fill(kv.first.Scalar());
                Object* target = obj.findChild(path);
                if (!target) {
                    problem(file, kv.first, "no child " + path + " to override");
                    continue;
                }
                if (!kv.second.IsMap()) {
                    problem(file, kv.second, "an override is a map of changes");
                    continue;
                }
                // The override keeps the scope and variables of the file that wrote it, and its
                // references are resolved there and not inside the template.
                applyNode(*target, kv.second, scope, vars, NodeKind::Override);
            }
        }
    }
    if (const YAML::Node children = node["children"])
        buildList(children, &obj, nullptr, scope, vars);
}

void SceneLoader::applyComponents(Object& obj, const YAML::Node& list,
                                  const std::shared_ptr<Scope>& scope, const yaml::Vars& vars) {
    const std::string& file = scope->file;
    if (!list.IsSequence()) return problem(file, list, "components is a list");
    // Components the object has already (from its template) take the fields of an entry of
    // their type; other entries add a component.
    std::vector<Component*> existing;
    for (int i = 0; i < obj.componentCount(); ++i) existing.push_back(&obj.component(i));
    for (const auto& item : list) {
        // Two forms: {type: Sprite, sprite: car} and, for a component with a field called
        // "type", {Image: {sprite: bar, type: Filled}}.
        std::optional<std::string> type;
        YAML::Node fieldsNode;
        bool inline_ = false;
        if (item.IsMap()) {
            type = yaml::scalar(item["type"], vars);
            inline_ = bool(type);
            // In this form the fields sit beside the type and enabled keys, so those two have to
            // be filtered out later.
            if (inline_) fieldsNode.reset(item);
            for (const auto& kv : item)
                if (!type && kv.first.Scalar() != "enabled" &&
                    (kv.second.IsMap() || kv.second.IsNull())) {
                    type = vars.fill(kv.first.Scalar());
                    fieldsNode.reset(kv.second);
                }
        }
        if (!type) {
            problem(file, item, "a component needs a type");
            continue;
        }
        Component* c = nullptr;
        // Each existing component is matched once and then removed from the candidates. If the
        // template brought one Sprite and the node lists two, the first entry changes it and the
        // second adds another.
        auto it = std::find_if(existing.begin(), existing.end(),
                               [&](Component* e) { return e->typeName() == *type; });
        if (it != existing.end()) {
            c = *it;
            existing.erase(it);
        } else {
            c = obj.add(*type);
        }
        if (!c) {
            problem(file, item, "unknown component " + *type);
            continue;
        }
        // A component that came with a template keeps the place recorded there; only a component
        // without a place gets this one.
        if (places_ && !places_->count(c)) (*places_)[c] = {file, yaml::lineOf(item)};
        if (const YAML::Node enabled = item["enabled"]) {
            const Value flag = yaml::toValue(enabled, vars);
            if (auto* b = flag.as<bool>())
                c->setEnabled(*b);
            else
                problem(file, enabled, "enabled: expected true or false");
        }
        // The order of the queue matters: a template's entries come before those of the node using
        // it, so when both set the same field of a component the node's value is read last and
        // wins.
        pending_.push_back({c, fieldsNode, vars, scope, inline_});
    }
}

// Takes a path with an optional component type after the last colon. "../Body:Sprite" goes from
// the component's object to its parent, on to the child Body, and returns its first Sprite. With
// nothing before the colon the search stays on the component's own object.
Lifetime* SceneLoader::resolve(const PendingFields& p, const std::string& text, bool wantsObject) {
    std::string_view path = text;
    std::string_view type;
    if (const size_t colon = path.rfind(':'); colon != std::string_view::npos) {
        type = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    const Scope& scope = *p.scope;
    Object* at = &p.component->object();
    if (path.starts_with("/")) {
        path.remove_prefix(1);
        // In a template the walk starts at the instance. In a scene the first part names a root
        // object: "/HUD/Score" finds the root HUD and leaves "Score" to walk.
        if (scope.top) {
            at = scope.top;
        } else {
            const size_t slash = path.find('/');
            at = scope.scene->findRoot(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
    }
    // Stops with null as soon as a step fails, which includes going above a root object.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..")
            at = at->parent();
        else if (part != "." && !part.empty())
            at = at->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    if (!at) return nullptr;
    // Without a type the object itself is returned, and LinkingReader then picks a component that
    // fits the field.
    if (type.empty() || wantsObject) return at;
    for (int i = 0; i < at->componentCount(); ++i)
        if (at->component(i).typeName() == type) return &at->component(i);
    return nullptr;
}

void SceneLoader::applyFields() {
    // The queue is moved to a local and then cleared, because a moved-from vector has no
    // guaranteed content and the next build must start with an empty one.
    auto pending = std::move(pending_);
    pending_.clear();
    for (const PendingFields& p : pending) {
        // A component listed without fields still goes through the reader, with an empty map.
        Value source = p.node.IsMap() ? yaml::toValue(p.node, p.vars) : Value(ValueMap{});
        // Left in place, type and enabled would be taken for fields of the component. In the keyed
        // form they stay, since there a component may have a field called type.
        if (auto* map = source.as<ValueMap>(); map && p.inlineFields)
            std::erase_if(*map,
                          [](const auto& kv) { return listed(kComponentReserved, kv.first); });
        LinkingReader reader(source, [&](const RefValue& r, bool wantsObject) -> Lifetime* {
            // A reference that already carries its target needs no path, and an empty path means
            // no object.
            if (r.target) return r.target;
            return r.path.empty() ? nullptr : resolve(p, r.path, wantsObject);
        });
        p.component->fields(reader);
        const std::string type(p.component->typeName());
        // Paths in the reader's messages refer to the value tree; nodeAt maps them back to the
        // YAML node to get a line number.
        for (const auto& issue : reader.problems())
            problem(p.scope->file, yaml::nodeAt(p.node, issue.path),
                    fmt::format("{}.{}: {}", type, issue.path, issue.message));
        // Asked for only after the fields were read, since reading is what shows which keys are
        // used.
        for (const auto& key : reader.unusedKeys())
            problem(p.scope->file, yaml::nodeAt(p.node, key),
                    fmt::format("unknown field {} of {}", key, type));
    }
}

}  // namespace zx
