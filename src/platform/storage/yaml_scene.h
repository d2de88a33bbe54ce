// Builds object trees from scene and template files. A node has a name, tag, layer, active flag,
// transform, components and children; it can be an instance of a template with overrides, and can
// repeat over a table of values. References are paths, resolved once the whole tree stands.
#pragma once

#include "platform/scene/scene.h"
#include "platform/storage/load_problem.h"
#include "platform/storage/yaml_node.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class SceneLoader {
public:
    /// Finds a parsed template file by name; nullptr when there is none.
    using TemplateSource = std::function<const yaml::Document*(std::string_view name)>;
    using LayerLookup = std::function<int(std::string_view)>;

    SceneLoader(TemplateSource templates, LayerLookup layers, SourceMap* places = nullptr);

    /// Builds the roots of a scene file (`objects:` at its top) into the scene.
    void buildScene(const yaml::Document& doc, Scene& scene);
    /// Builds a template file's root node onto `root`.
    void buildTemplate(const yaml::Document& doc, Object& root);

    const LoadProblems& problems() const { return problems_; }

private:
    /// One file's text being applied: messages name it, and "/" paths start at its top.
    struct Scope {
        std::string file;
        Object* top = nullptr;  ///< A template's root; none for a scene, whose top holds roots.
        Scene* scene = nullptr;
    };
    /// Fields of a component, applied once every object of the load exists.
    struct PendingFields {
        Component* component;
        YAML::Node node;
        yaml::Vars vars;
        std::shared_ptr<Scope> scope;
        bool inlineFields;  ///< Fields stand beside "type" and "enabled".
    };
    enum class NodeKind { Full, Override };

    void buildList(const YAML::Node& list, Object* parent, Scene* scene,
                   const std::shared_ptr<Scope>& scope, const yaml::Vars& vars);
    void buildOne(const YAML::Node& node, Object* parent, Scene* scene,
                  const std::shared_ptr<Scope>& scope, const yaml::Vars& vars);
    void applyNode(Object& obj, const YAML::Node& node, const std::shared_ptr<Scope>& scope,
                   const yaml::Vars& vars, NodeKind kind);
    void applyTemplate(Object& obj, const std::string& name, const YAML::Node& where,
                       const std::string& file);
    void applyComponents(Object& obj, const YAML::Node& list, const std::shared_ptr<Scope>& scope,
                         const yaml::Vars& vars);
    std::vector<yaml::Vars> rows(const YAML::Node& repeat, const yaml::Vars& outer,
                                 const std::string& file);
    void applyFields();
    Lifetime* resolve(const PendingFields& p, const std::string& path, bool wantsObject);
    void problem(const std::string& file, const YAML::Node& where, std::string message);

    TemplateSource templates_;
    LayerLookup layers_;
    SourceMap* places_;
    std::vector<std::string> templateStack_;
    std::vector<PendingFields> pending_;
    LoadProblems problems_;
};

}  // namespace zx
