// The streamers of a level built from its XML data: one per node list, each placing a node on a
// pooled object when the node comes within range of the camera and handing the object back when
// it leaves. Nodes still ahead wait on `rStack` (top: the smallest x), nodes left behind on
// `lStack` (top: the largest x).
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "world/legacy/xml_level.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class GroundDecor;

template <class Node>
class NodeActivator : public zx::Component {
public:
    struct Active {
        Node* node;
        zx::Ref<zx::Object> object;
    };

    std::vector<Node*> rStack, lStack;
    std::vector<Active> active;
    std::vector<zx::Ref<zx::Object>> pool;
    bool isStarted = false;
    /// The kind's range beyond the camera's centre: half the view's width plus its distance.
    std::function<float()> range = [] { return 0.0f; };
    /// The followed camera's x.
    std::function<float()> cameraX = [] { return 0.0f; };

    /// Loads a node list: everything active goes back to the pool, the first node on top.
    virtual void Restart(std::vector<Node>& list);
    void update() override {
        if (isStarted) step();
    }
    /// One streaming step.
    virtual void step();

protected:
    /// x at which the node comes into range from the right, and leaves it to the left.
    virtual float enterX(const Node& n) const { return n.position.x; }
    virtual float leaveX(const Node& n) const { return n.position.x; }
    /// x of a placed object for the same two tests.
    virtual float objectEnterX(const zx::Object& o) const { return o.position().x; }
    virtual float objectLeaveX(const zx::Object& o) const { return o.position().x; }
    virtual bool loadable(const Node&) const { return true; }
    /// Gameplay switched the object off: its node is dropped for good (pickups, props).
    virtual bool dropsWhenOff() const { return false; }
    virtual void place(Node& node);
    /// Puts the node on an object: the kind's own settings.
    virtual void dress(Node& node, zx::Object& o) = 0;
    virtual void remove(Active& a);
    /// An idle object, or a new one when the pool has run dry.
    virtual zx::Object* takeIdle();
    void placeTransform(const xmlClassTemplate::Vector3& p, zx::Object& o) const;
    void placeTransform(zx::Vec2 p, zx::Object& o) const;
};

/// Places the node's collider kind on the object's `Colliders` and enables it; another kind
/// enables none.
void applyCollider(const std::optional<xmlClassTemplate::Collider>& collider, zx::Object& o);
/// Disables every collider of the object's `Colliders`.
void disableColliders(zx::Object& o);
/// `count` inactive copies of a template under `holder`, named like it.
std::vector<zx::Ref<zx::Object>> makePool(const std::string& templateName, zx::Object& holder,
                                          int count);

class GroundActivation : public NodeActivator<xmlClassTemplate::GroundObjectNode> {
public:
    using Node = xmlClassTemplate::GroundObjectNode;
    static constexpr int kPoolSize = 6;
    static constexpr int kDecorations = 100;

    void CreateStack(int pack, zx::Object& holder);
    void Restart(std::vector<Node>& list) override;
    void dress(Node& node, zx::Object& o) override;
    void remove(Active& a) override;
    zx::Object* takeIdle() override;

protected:
    float leaveX(const Node& n) const override { return n.position.x + n.P4.x; }
    float objectLeaveX(const zx::Object& o) const override;

private:
    void decorate(zx::Object& segment);
    std::string templateName_, decorTemplate_;
    zx::Ref<zx::Object> decorHolder_;
    std::vector<zx::Ref<zx::Object>> idleDecor_;
    std::map<const zx::Object*, std::vector<zx::Ref<zx::Object>>> placedDecor_;
};

class StaticObjectsActivator : public NodeActivator<xmlClassTemplate::StaticObjectNode> {
public:
    using Node = xmlClassTemplate::StaticObjectNode;
    static constexpr int kPoolSize = 20;
    void CreateStack(zx::Object& holder);
    void dress(Node& node, zx::Object& o) override;
    void remove(Active& a) override;

protected:
    bool loadable(const Node& n) const override;
    zx::Object* takeIdle() override;
};

class DynamicObjectsActivator : public NodeActivator<xmlClassTemplate::DynamicObjectNode> {
public:
    using Node = xmlClassTemplate::DynamicObjectNode;
    static constexpr int kPoolSize = 30;
    /// Share of the range ahead of the camera at which the waiting props come in.
    static constexpr float kGroupShare = 0.7f;

    std::vector<Node*> waiting;

    void CreateStack(zx::Object& holder);
    void Restart(std::vector<Node>& list) override;
    void step() override;
    void dress(Node& node, zx::Object& o) override;
    void lateUpdate() override;

protected:
    bool loadable(const Node& n) const override;
    bool dropsWhenOff() const override { return true; }
    zx::Object* takeIdle() override;
};

class CollectibleObjectsActivator : public NodeActivator<xmlClassTemplate::CollectibleObjectNode> {
public:
    using Node = xmlClassTemplate::CollectibleObjectNode;
    static constexpr int kPoolSize = 50;
    void CreateStack(zx::Object& holder);
    void dress(Node& node, zx::Object& o) override;

protected:
    bool loadable(const Node& n) const override;
    bool dropsWhenOff() const override { return true; }
    zx::Object* takeIdle() override;
};

class ConstructionsObjectsActivator
    : public NodeActivator<xmlClassTemplate::ConstructionObjectNode> {
public:
    using Node = xmlClassTemplate::ConstructionObjectNode;

    /// Builds one copy a node, each placed and switched off, and loads the list.
    void CreateStack(std::vector<Node>& list);
    void Restart(std::vector<Node>& list) override;
    void step() override;
    void dress(Node&, zx::Object&) override {}
    void remove(Active& a) override;

protected:
    void place(Node& node) override;

private:
    std::map<const Node*, zx::Ref<zx::Object>> copies_;
};

class AIActivator : public NodeActivator<xmlClassTemplate::AIObjectNode> {
public:
    using Node = xmlClassTemplate::AIObjectNode;
    static constexpr int kPoolSize = 10;
    /// Each prepared enemy casts a blob shadow of this size.
    static constexpr float kEnemyShadowSize = 1.1f;

    void CreateStack(int pack, zx::Object& holder);
    /// Loads the nodes, then on the harder difficulties raises enemy kinds in the working copy.
    void Restart(std::vector<Node>& list) override;
    /// The enemies are prepared but never placed.
    void step() override {}
    void dress(Node&, zx::Object&) override {}
    /// Raises up to `count` kinds below 3 by one, nodes picked at random.
    void raiseKinds(int count);
};

}  // namespace game
