/*
 * Adds up the mass on each plank from collision events and brings the bridge down when a plank's
 * total passes its limit. The overloaded plank switches its hinges off and raises OnTrigersOff;
 * the bridge, subscribed while enabled, answers in OffTrigers by releasing the other planks and
 * switching off the colliders. Magic prepares the planks and collects the edge colliders, and
 * OnValueMaxMassPressChange copies the bridge's limit to the planks.
 */
#include "objects/bridge/termination_bridge.h"

#include "car/car2d_controller.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/markers/car_tags.h"
#include "platform/device/log.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(TerminationBridge);
ZX_COMPONENT(TerminationBridgeItem);

namespace {

bool onLayer(const zx::Object& o, std::string_view layer) {
    return o.layer() == zx::PhysicsWorld::current().layers().index(layer);
}

float playerCarMass() {
    // Zero without a race or a car, so the contact is noted but adds no weight.
    return RaceLogic::HasInstance() && RaceLogic::instance().car
               ? RaceLogic::instance().car->totalMass
               : 0.0f;
}

// Matches by id, not by address. Without a race manager no enemy counts as registered.
bool registered(const Car2DAIController& enemy) {
    if (!RaceManager::exists()) return false;
    for (const zx::Ref<Car2DAIController>& ai : RaceManager::instance().activeAIs)
        if (ai && ai->id == enemy.id) return true;
    return false;
}

}  // namespace

Car2DAIController* registeredEnemyOf(zx::Object& part) {
    // The nearest object with a matching name decides, starting at the part itself. For a "wheel"
    // under "enemy_3" the wheel is skipped and enemy_3 is tested; if that has no registered
    // controller the answer is null, and the search goes no higher.
    for (zx::Object* o = &part; o; o = o->parent()) {
        const std::string& name = o->name();
        if (name.find("enemy") == std::string::npos && name.find("BOS") == std::string::npos &&
            name.find("miniBOS") == std::string::npos)
            continue;
        Car2DAIController* enemy = o->get<Car2DAIController>();
        return enemy && registered(*enemy) ? enemy : nullptr;
    }
    return nullptr;
}

// ---- the plank ----

void TerminationBridgeItem::add(float mass) {
    totalMassPress += mass;
    // A total equal to the limit still holds: with a limit of 10, masses 6 and 4 stay up and one
    // more unit breaks the plank.
    if (totalMassPress > MaxMassPress) DeathJoin();
}

void TerminationBridgeItem::onCollisionEnter(const zx::Contact& contact) {
    if (!contact.other) return;
    zx::Object& other = *contact.other;
    if (!isCar && isPlayerCar(other)) {
        // Keeps the whole car's mass from being added again while the car is on the plank.
        isCar = true;
        add(playerCarMass());
    } else if (onLayer(other, "EnemyCar")) {
        if (Car2DAIController* enemy = registeredEnemyOf(other)) {
            // The mass is stored as it was on contact, so the same amount comes off later even if
            // the enemy's totalMass changes meanwhile.
            enemies_.push_back({zx::Ref<Car2DAIController>(enemy), enemy->totalMass});
            add(enemy->totalMass);
        }
    } else if (contact.otherBody) {
        add(contact.otherBody->mass());
    }
}

void TerminationBridgeItem::onCollisionExit(const zx::Contact& contact) {
    if (!contact.other) return;
    zx::Object& other = *contact.other;
    if (isCar && isPlayerCar(other)) {
        isCar = false;
        totalMassPress -= playerCarMass();
    } else if (onLayer(other, "EnemyCar")) {
        Car2DAIController* enemy = registeredEnemyOf(other);
        auto it = std::ranges::find_if(
            enemies_, [&](const EnemyWeight& w) { return enemy && w.enemy.get() == enemy; });
        // No entry is found when the enemy is no longer registered or was already forgotten.
        // Nothing is subtracted then, so its weight can't come off twice; an entry still left is
        // for forgetGoneEnemies to remove.
        if (it != enemies_.end()) {
            totalMassPress -= it->mass;
            enemies_.erase(it);
        }
    } else if (contact.otherBody) {
        totalMassPress -= contact.otherBody->mass();
    }
}

void TerminationBridgeItem::update() {
    forgetGoneEnemies();
}

void TerminationBridgeItem::forgetGoneEnemies() {
    std::erase_if(enemies_, [this](const EnemyWeight& w) {
        // The empty reference is tested first because the other tests dereference it.
        const bool gone = !w.enemy || w.enemy->dead() || !w.enemy->object().activeInHierarchy() ||
                          !registered(*w.enemy);
        // std::erase_if on a vector tests an entry once per call, so subtracting inside the
        // predicate takes each mass off once.
        if (gone) totalMassPress -= w.mass;
        return gone;
    });
}

void TerminationBridgeItem::DeathJoin() {
    // A plank without hinges neither breaks nor reports, so its overload leaves the bridge
    // standing.
    if (HingeJointsBridges.empty()) return;
    for (const zx::Ref<zx::HingeJoint>& j : HingeJointsBridges)
        if (j) j->setEnabled(false);
    // Raised after this plank's own hinges are off. OffTrigers calls DeathJoin on the planks
    // again, this one included, and those repeated events stop at its offtriger test.
    OnTrigersOff();
}

void TerminationBridgeItem::AddJoin() {
    HingeJointsBridges.clear();
    for (zx::HingeJoint* j : object().getAll<zx::HingeJoint>()) HingeJointsBridges.emplace_back(j);
    boxCollider2D = zx::Ref<zx::BoxCollider>(object().get<zx::BoxCollider>());
}

// ---- the bridge ----

void TerminationBridge::onEnable() {
    for (const zx::Ref<zx::Object>& o : ListObjectJoin) {
        if (!o) continue;
        TerminationBridgeItem* item = o->get<TerminationBridgeItem>();
        if (!item) continue;
        // A bridge streamed in again keeps its one entry a plank.
        if (std::ranges::none_of(ListTerminationBridgeItem,
                                 [&](const auto& r) { return r.get() == item; }))
            ListTerminationBridgeItem.emplace_back(item);
    }
    for (const zx::Ref<TerminationBridgeItem>& item : ListTerminationBridgeItem)
        if (item) {
            // Removed before it is added, so enabling the bridge again can't leave the handler
            // subscribed twice.
            item->OnTrigersOff.remove(this, &TerminationBridge::OffTrigers);
            item->OnTrigersOff.add(this, &TerminationBridge::OffTrigers);
        }
}

// While the bridge is disabled, an overloaded plank loses its own hinges without bringing the
// others down through this handler.
void TerminationBridge::onDisable() {
    for (const zx::Ref<TerminationBridgeItem>& item : ListTerminationBridgeItem)
        if (item) item->OnTrigersOff.remove(this, &TerminationBridge::OffTrigers);
}

void TerminationBridge::OffTrigers() {
    if (offtriger) return;
    // Set before the loop, because DeathJoin raises the event that leads back here and would
    // otherwise recurse without end.
    offtriger = true;
    for (const zx::Ref<TerminationBridgeItem>& item : ListTerminationBridgeItem) {
        if (!item) continue;
        if (item->boxCollider2D) item->boxCollider2D->setEnabled(false);
        item->DeathJoin();
    }
    for (const zx::Ref<zx::EdgeCollider>& e : ListEdgeCollider2D)
        if (e) e->setEnabled(false);
}

void TerminationBridge::Magic() {
    ListEdgeCollider2D.clear();
    for (zx::EdgeCollider* e : object().getAll<zx::EdgeCollider>())
        ListEdgeCollider2D.emplace_back(e);
    for (const zx::Ref<zx::Object>& o : ListObjectJoin) {
        if (!o) continue;
        if (!o->get<zx::HingeJoint>()) {
            zx::log::info("{} = none joint", o->name());
            continue;
        }
        // A plank that already has its item is left as it is; onEnable puts it in the list if it
        // is missing there.
        if (o->get<TerminationBridgeItem>()) continue;
        // The new item's MaxMassPress is 0, at which any positive mass breaks it, so
        // OnValueMaxMassPressChange has to follow. The bridge subscribes to it in onEnable.
        auto& item = o->add<TerminationBridgeItem>();
        item.AddJoin();
        ListTerminationBridgeItem.emplace_back(&item);
    }
}

// A lowered limit takes effect at the next contact that adds mass, as totals are compared in add
// alone.
void TerminationBridge::OnValueMaxMassPressChange() {
    for (const zx::Ref<zx::Object>& o : ListObjectJoin)
        if (o)
            if (auto* item = o->get<TerminationBridgeItem>()) item->MaxMassPress = maxMassPress;
}

}  // namespace game
