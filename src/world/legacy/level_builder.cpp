/*
 * Reads a level and builds it as a set of activators that stream its nodes in around the camera.
 * levelNodeInput keeps the level as read, less the collected tickets, while the activators work on
 * levelNode, a clone of it. StartBuilding creates the activators, the start and finish objects,
 * the signs and the wall; RestartLevel reuses all of these with a fresh clone. LoadLevel swaps the
 * level data behind the existing activators, so StartBuilding has to have run for anything to
 * appear.
 */
#include "world/legacy/level_builder.h"

#include "core/config/configs.h"
#include "core/save/progress.h"
#include "objects/pickups/collectible_item.h"
#include "objects/setup/level_setup.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

namespace game {

using namespace xmlClassTemplate;

namespace {

constexpr float kCameraHeight = 1000;

template <class T>
T& activator(zx::Object& builder, const char* holder) {
    return builder.addChild(holder).add<T>();
}

}  // namespace

void LevelBuilder::fields(zx::Fields& f) {
    f("level", level)("pack", pack)("groundActivationDistance", groundActivationDistance)(
        "staticActivationDistance", staticActivationDistance)(
        "dynamicActivationDistance", dynamicActivationDistance)("collectibleActivationDistance",
                                                                collectibleActivationDistance)(
        "constructionsActivationDistance", constructionsActivationDistance)(
        "aiActivationDistance", aiActivationDistance)("buildOnStart", buildOnStart);
}

void LevelBuilder::awake() {
    instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void LevelBuilder::onDestroy() {
    // Clears the pointer only if it still names this builder, as another one may have replaced it
    // in awake.
    if (instance_ == this) instance_ = nullptr;
}

LevelBuilder* LevelBuilder::instance() {
    // Searches the scenes when no builder has registered itself yet; the result may still be null.
    if (!instance_) instance_ = zx::engine().scenes().findComponent<LevelBuilder>(true);
    return instance_;
}

void LevelBuilder::onStart() {
    if (buildOnStart) StartBuilding(pack, level);
}

// Keeps the width that the activators' range functions add to their distances: aspect 1.6 and size
// 10 give 16. Without a main camera the last value stays.
void LevelBuilder::update() {
    if (const zx::Camera* camera = engine().system<zx::RenderSystem>().mainCamera())
        camWidth = camera->aspect() * camera->orthographicSize;
}

float LevelBuilder::cameraX() const {
    const zx::Camera* camera = engine().system<zx::RenderSystem>().mainCamera();
    return camera ? camera->object().position().x : 0.0f;
}

zx::Vec2 LevelBuilder::startPosition() const {
    return levelNode ? levelNode->startPosition : zx::Vec2(1, 1);
}

zx::Vec2 LevelBuilder::finishPosition() const {
    // The finish lies one unit past the level's value, so 250 gives 251.
    return {(levelNode ? levelNode->finishPosition : 0.0f) + 1, 0};
}

// Drops the tickets that the save lists as collected. The text is a list of whole numbers split by
// bars: "12|40" gives 12 and 40, while empty or partly numeric entries are ignored. The save entry
// comes from Progress's own Pack() and Level(), without this builder's pack and level being
// passed.
void LevelBuilder::removeCollectedTickets(LevelNode& node) {
    const std::string& text = Progress::levels().Pack().Level().tickets;
    std::set<int> collected;
    size_t from = 0;
    while (from <= text.size() && !text.empty()) {
        // Without a further bar, find returns npos and min cuts it to the text's end; from then
        // passes the size and the loop stops.
        const size_t bar = std::min(text.find('|', from), text.size());
        const std::string_view entry(text.data() + from, bar - from);
        int place = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), place);
        if (error == std::errc() && end == entry.data() + entry.size() && !entry.empty())
            collected.insert(place);
        from = bar + 1;
    }
    std::erase_if(node.l_colletible, [&](const CollectibleObjectNode& n) {
        return n.type == RaceLogic::enItem::Ticket &&
               collected.contains(CollectibleItem::ticketPlace(n.position.x));
    });
}

void LevelBuilder::readLevel() {
    levelNodeInput = Configs::Load<LevelNode>(LevelNode::assetName(pack, level));
    if (levelNodeInput) removeCollectedTickets(*levelNodeInput);
}

void LevelBuilder::StartBuilding(int pack_, int level_, Built callback) {
    pack = pack_;
    level = level_;
    // If the level does not read, the function returns before the callback, so a caller cannot
    // count on being called back.
    readLevel();
    // A level that does not read leaves nothing to build; the reader has said why.
    if (!levelNodeInput) return;
    // Activators may change their nodes, as AIActivator does when it raises types; the clone keeps
    // such changes out of levelNodeInput.
    levelNode = levelNodeInput->Clone();
    if (zx::Camera* camera = engine().system<zx::RenderSystem>().mainCamera())
        camera->object().setPosition({levelNode->startPosition.x, kCameraHeight});

    const auto follow = [this](auto& a, float LevelBuilder::*distance) {
        a.cameraX = [this] { return cameraX(); };
        // The distance is read through the member pointer at each call, so changing the field or
        // the camera width takes effect without a rebuild. Both functions capture this builder,
        // which has to outlive their use.
        a.range = [this, distance] { return camWidth + this->*distance; };
    };
    auto& ground = activator<GroundActivation>(object(), "_Ground");
    follow(ground, &LevelBuilder::groundActivationDistance);
    ground.CreateStack(pack, ground.object());
    groundActivator = zx::Ref<GroundActivation>(&ground);
    auto& statics = activator<StaticObjectsActivator>(object(), "_Decor");
    follow(statics, &LevelBuilder::staticActivationDistance);
    statics.CreateStack(statics.object());
    staticActivator = zx::Ref<StaticObjectsActivator>(&statics);
    auto& props = activator<DynamicObjectsActivator>(object(), "_dynamics");
    follow(props, &LevelBuilder::dynamicActivationDistance);
    props.CreateStack(props.object());
    dynamicActivator = zx::Ref<DynamicObjectsActivator>(&props);
    auto& pickups = activator<CollectibleObjectsActivator>(object(), "_collectibles");
    follow(pickups, &LevelBuilder::collectibleActivationDistance);
    pickups.CreateStack(pickups.object());
    collectibleActivator = zx::Ref<CollectibleObjectsActivator>(&pickups);
    auto& constructions = activator<ConstructionsObjectsActivator>(object(), "_constructions");
    follow(constructions, &LevelBuilder::constructionsActivationDistance);
    constructionActivator = zx::Ref<ConstructionsObjectsActivator>(&constructions);
    auto& enemies = activator<AIActivator>(object(), "_AIs");
    follow(enemies, &LevelBuilder::aiActivationDistance);
    enemies.CreateStack(pack, enemies.object());
    aiActivator = zx::Ref<AIActivator>(&enemies);
    // Sets camWidth before the restart, because GroundActivation steps at once and would otherwise
    // work with a range from before this frame's camera was measured.
    update();
    RestartActivators();

    zx::Object& start = object().addChild("Start");
    start.setTag("Start");
    zx::Object& finish = object().addChild("Finish");
    finish.setTag("Finish");
    tStart = zx::Ref<zx::Object>(&start);
    tFinish = zx::Ref<zx::Object>(&finish);
    placeSignsAndWall();
    if (callback) callback(start, finish);
}

// Runs on the first build and on every restart. Signs and the wall are made only when they do not
// exist yet and are otherwise just moved to the current level's positions.
void LevelBuilder::placeSignsAndWall() {
    if (tStart) tStart->setPosition(startPosition());
    if (tFinish) tFinish->setPosition(finishPosition());
    auto& resources = engine().system<zx::Resources>();
    const auto sign = [&](zx::Ref<zx::Object>& made, const char* name, zx::Vec2 at) {
        if (!made) made = zx::Ref<zx::Object>(resources.instantiate(name, &object()));
        if (!made) return;
        made->setActive(true);
        auto* s = made->get<StartFinishSigns>();
        made->setPosition(at + (s ? s->offset : zx::Vec2(0)));
        if (s) s->setEnabled(true);
    };
    sign(startSign, "start_sign", startPosition());
    sign(finishSign, "finish_sign", {finishPosition().x, 0});
    // Looked up by name, so a wall already in the scene is reused. The one made here has its box
    // centred 20 units to the left of the start.
    zx::Object* wall = engine().scenes().find("_lockStart", true);
    if (!wall) {
        wall = &object().addChild("_lockStart");
        wall->add<zx::Body>().setType(zx::BodyType::Static);
        auto& box = wall->add<zx::BoxCollider>();
        box.setOffset({-20, 0});
        box.setSize({10, 100});
    }
    wall->setPosition(startPosition());
}

// Each reference is checked because the activators do not exist until StartBuilding has made them.
void LevelBuilder::SetActivators(bool on) {
    if (groundActivator) groundActivator->setEnabled(on);
    if (staticActivator) staticActivator->setEnabled(on);
    if (dynamicActivator) dynamicActivator->setEnabled(on);
    if (collectibleActivator) collectibleActivator->setEnabled(on);
    if (constructionActivator) constructionActivator->setEnabled(on);
    if (aiActivator) aiActivator->setEnabled(on);
}

void LevelBuilder::RestartActivators() {
    if (!levelNode) return;
    if (groundActivator) groundActivator->Restart(levelNode->l_ground);
    if (staticActivator) staticActivator->Restart(levelNode->l_static);
    if (dynamicActivator) dynamicActivator->Restart(levelNode->l_dynamic);
    if (collectibleActivator) collectibleActivator->Restart(levelNode->l_colletible);
    if (constructionActivator) constructionActivator->Restart(levelNode->l_construction);
    if (aiActivator) aiActivator->Restart(levelNode->l_ai);
}

// The activators are switched off while the clone is replaced, since they hold pointers to nodes,
// and get the new lists before they are switched on again.
void LevelBuilder::RestartLevel() {
    if (!levelNodeInput) return;
    SetActivators(false);
    // Filters the kept input before cloning, so tickets collected since the last read are absent
    // from this run and from later ones.
    removeCollectedTickets(*levelNodeInput);
    levelNode = levelNodeInput->Clone();
    placeSignsAndWall();
    RestartActivators();
    SetActivators(true);
}

// Reads from storage only when the level number changes; the pack stays as it is. If the new level
// does not read, RestartLevel returns at once and the built level stays in place.
void LevelBuilder::LoadLevel(int newLevel) {
    LevelBuilder* b = instance();
    if (!b) return;
    if (newLevel != b->level) {
        b->level = newLevel;
        b->readLevel();
    }
    b->RestartLevel();
}

ZX_COMPONENT(LevelBuilder);

}  // namespace game
