/*
 * Finds an enemy's body and wheels among its children, picks the car or boss variant in use,
 * mirrors it when it turns, and brings the enemy into the race once there is a player car. SetCar
 * scans first and then calls SetBody, which shows the chosen root and hands its body and behaviour
 * kind to the controller. SetBody and Turn both end in SwapBody, which derives the facing of the
 * drawing, hull and wheel hubs from isAhead.
 */
#include "enemies/car2d_constructor.h"

#include "car/car2d_controller.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/enemy_race_link.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <algorithm>

#include <cctype>
#include <cmath>

namespace game {

void Car2DConstructor::fields(zx::Fields& f) {
    f("wasGenerated", wasGenerated)("hasDied", hasDied)("isAhead", isAhead)("Inited", Inited)(
        "carController", carController)("isCar", isCar)("carType", carType)("carsList", carsList)(
        "bossList", bossList)("location", location)("carName", carName);
}

void Car2DConstructor::onEnable() {
    if (hasDied) {
        object().setActive(false);
        return;
    }
    start(registration());
}

// Runs each time a living enemy is enabled, checking once per frame until a player car exists,
// since Init needs it as the target.
zx::Routine Car2DConstructor::registration() {
    EnemyRaceLink& link = EnemyRaceLink::current();
    auto player = [&link]() -> zx::Object* {
        // A playerCar hook has the last word: while it returns null the routine keeps waiting and
        // does not fall back to RaceLogic.
        if (link.playerCar) return link.playerCar();
        if (!RaceLogic::HasInstance() || !RaceLogic::instance().car) return nullptr;
        return &RaceLogic::instance().car->object();
    };
    while (!player()) co_await zx::nextFrame();
    if (!carController) carController = object().get<Car2DAIController>();
    if (!carController) co_return;
    // The initAI hook takes over the whole preparation, including any joining of the enemy list.
    if (link.initAI) {
        link.initAI(*carController, carType);
    } else {
        carController->Init(player());
        // Outside a race (a test ground) the enemy prepares itself and joins the race manager's
        // list of enemies, once.
        if (RaceManager::exists()) {
            auto& list = RaceManager::instance().activeAIs;
            if (std::find_if(list.begin(), list.end(), [this](const auto& a) {
                    return a.get() == carController.get();
                }) == list.end())
                list.emplace_back(*carController);
        }
    }
    wasGenerated = true;
}

// carType indexes carsList or bossList depending on isCar; an index outside that list gives null.
// The pointer leads into the vector, so it must not be kept across FindBodies, which refills both
// lists.
const Car2DConstructor::Car* Car2DConstructor::currentCar() const {
    const std::vector<Car>& list = isCar ? carsList : bossList;
    if (carType < 0 || carType >= int(list.size())) return nullptr;
    return &list[size_t(carType)];
}

void Car2DConstructor::SwapBody() {
    const Car* car = currentCar();
    if (!car) return;
    const float sign = isAhead ? 1.0f : -1.0f;
    if (car->root) car->root->setLocalScale({sign, 1.0f});
    // Each wheel is mirrored through its parent. The sign is put on the absolute scale, so
    // repeated calls, or two wheels sharing a parent, give the same result: a scale of -2 facing
    // forward becomes 2, and stays 2.
    for (const zx::Ref<zx::Object>& wheel : car->wheels) {
        if (!wheel || !wheel->parent()) continue;
        zx::Object& holder = *wheel->parent();
        const zx::Vec2 s = holder.localScale();
        holder.setLocalScale({sign * std::abs(s.x), s.y});
    }
    mirrorOwnShape(sign);
    // Must come after the wheels are mirrored, because the hubs are placed at the wheels' new
    // positions.
    moveHubs();
}

void Car2DConstructor::mirrorOwnShape(float facing) {
    // The hull collider on the root is the enemy's own body, which the player's teeth bite, so it
    // stays on the root; but it must face the way the drawing does, or a turned enemy meets the
    // car with its tail's outline, and its weight must move with it.
    if (facing == shapeFacing_) return;
    // The steps below negate x instead of assigning a facing, so they must run once per change: a
    // second pass would turn (-2, 1) back into (2, 1).
    shapeFacing_ = facing;
    auto mirrored = [](zx::Vec2 p) { return zx::Vec2(-p.x, p.y); };
    zx::Object& root = object();
    for (zx::Collider* collider : root.getAll<zx::Collider>()) {
        if (auto* polygon = dynamic_cast<zx::PolygonCollider*>(collider)) {
            // Mirrored in reverse order, the outline keeps its winding.
            std::vector<zx::Vec2> points(polygon->points().rbegin(), polygon->points().rend());
            for (zx::Vec2& p : points) p = mirrored(p);
            polygon->setPoints(std::move(points));
        }
        collider->setOffset(mirrored(collider->offset()));
    }
    // Only a centre of mass that was set explicitly is mirrored; without an override nothing is
    // changed here.
    if (auto* body = root.get<zx::Body>())
        if (const std::optional<zx::Vec2> centre = body->centerOfMassOverride())
            body->setLocalCenterOfMass(mirrored(*centre));
}

void Car2DConstructor::moveHubs() {
    // The suspension holds each wheel on a hub fixed to the body where the wheel stood. A mirrored
    // wheel stands elsewhere, and a hub left behind would drag it back and tip a long car over.
    zx::Object& root = object();
    for (zx::HingeJoint* hinge : root.getAllInChildren<zx::HingeJoint>()) {
        const zx::Ref<zx::Body> wheel = hinge->connectedBody();
        zx::Object& hub = hinge->object();
        // Only hinges on direct children of the root that hold a wheel count as hubs.
        if (!wheel || hub.parent() != &root) continue;
        hub.setPosition(wheel->object().position());
        // Taken after the hub has moved, since the spring and slider need the new place in the
        // root's own coordinates.
        const zx::Vec2 anchor = root.toLocal(hub.position());
        if (auto* spring = hub.get<zx::SpringJoint>()) spring->setConnectedAnchor(anchor);
        if (auto* slider = hub.get<zx::SliderJoint>()) slider->setConnectedAnchor(anchor);
    }
}

// Here true means facing increasing x, the reverse of the controller's flag of the same name,
// which is why the controller passes !isAhead. An unchanged facing does nothing.
void Car2DConstructor::Turn(bool forward) {
    if (forward == isAhead) return;
    isAhead = forward;
    SwapBody();
}

void Car2DConstructor::FindCar() {
    // Inited is also a scene field, so an enemy loaded with it set keeps its listed variants and
    // is not scanned.
    if (Inited) return;
    FindBodies();
    Inited = true;
}

// carType has to be stored before SetBody, because SwapBody at its end looks the variant up by
// carType and not by the index passed in.
void Car2DConstructor::SetCar(int index) {
    carType = index;
    FindCar();
    SetBody(index);
}

void Car2DConstructor::SetBody(int index) {
    // Hides the variants of both lists, so that switching between car and boss leaves no old one
    // showing. With an index out of range they stay hidden, and carName and the controller are
    // unchanged.
    for (std::vector<Car>* list : {&carsList, &bossList})
        for (Car& c : *list)
            if (c.root) c.root->setActive(false);
    std::vector<Car>& list = isCar ? carsList : bossList;
    if (index < 0 || index >= int(list.size())) return;
    Car& chosen = list[size_t(index)];
    if (chosen.root) chosen.root->setActive(true);
    carName = chosen.carName;
    if (!carController) carController = object().get<Car2DAIController>();
    if (carController) {
        // A root without a Car2DAiType leaves the controller's behaviour kind as it was.
        if (chosen.root)
            if (auto* kind = chosen.root->get<Car2DAiType>()) carController->AiType = kind->AiType;
        carController->body = chosen.body;
    }
    SwapBody();
}

// Treats the object itself as a single variant and files it by name, ignoring case:
// "BOS_01_Driller" goes into bossList, "enemy_04_smarty" into carsList. A name with neither word
// leaves both lists empty.
void Car2DConstructor::FindBodies() {
    carsList.clear();
    bossList.clear();
    Car variant;
    variant.carName = object().name();
    variant.root = zx::Ref<zx::Object>(object());
    Scan(object(), variant);
    std::string lower = object().name();
    // The cast matters because std::tolower is undefined for negative char values.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("enemy") != std::string::npos) carsList.push_back(variant);
    if (lower.find("bos") != std::string::npos) bossList.push_back(variant);
}

// Walks the whole tree, parents before their children. If several objects are named "Body" the
// last one visited wins, and such an object is not taken as a wheel even if it has a collider and
// a body.
void Car2DConstructor::Scan(zx::Object& o, Car& variant) {
    for (int i = 0; i < o.childCount(); ++i) {
        zx::Object& child = o.child(i);
        if (child.name() == "Body") {
            variant.body = zx::Ref<zx::Object>(child);
        } else if (child.get<zx::Collider>() && child.get<zx::Body>()) {
            variant.wheels.emplace_back(child);
            // Stored in step with wheels, so one index serves both; the third number is the facing
            // at the time of the scan.
            variant.wheelsPos.push_back(
                {child.localPosition().x, child.localPosition().y, isAhead ? 1.0f : -1.0f});
        }
        Scan(child, variant);
    }
}

ZX_COMPONENT(Car2DConstructor);

}  // namespace game
