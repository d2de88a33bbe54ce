// A bridge of planks hung on hinges that collapses as a whole when one plank carries more than
// its limit: the player's car counts with the whole car's mass, an enemy car with the whole
// enemy's, anything else with its own body's.
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <vector>

namespace game {

class Car2DAIController;

class TerminationBridgeItem : public zx::Component {
public:
    std::vector<zx::Ref<zx::HingeJoint>> HingeJointsBridges;
    float MaxMassPress = 0;  ///< The plank breaks above this mass.
    float totalMassPress = 0;
    bool isCar = false;  ///< The player's car is counted on the plank.
    zx::Event<> OnTrigersOff;
    zx::Ref<zx::BoxCollider> boxCollider2D;

    void fields(zx::Fields& f) override {
        f("HingeJointsBridges", HingeJointsBridges)("MaxMassPress", MaxMassPress)("boxCollider2D",
                                                                                  boxCollider2D);
    }
    void onCollisionEnter(const zx::Contact& contact) override;
    void onCollisionExit(const zx::Contact& contact) override;
    void update() override;

    float TotalMassPress() const { return totalMassPress; }
    void setTotalMassPress(float m) { totalMassPress = m; }
    void DeathJoin();
    void AddJoin();

private:
    /// The enemy cars counted on the plank, one entry a counted contact: an enemy that dies or
    /// leaves the race while on it is taken off again.
    struct EnemyWeight {
        zx::Ref<Car2DAIController> enemy;
        float mass;
    };
    std::vector<EnemyWeight> enemies_;
    void add(float mass);
    void forgetGoneEnemies();
};

class TerminationBridge : public zx::Component {
public:
    std::vector<zx::Ref<zx::Object>> ListObjectJoin;  ///< The planks.
    std::vector<zx::Ref<TerminationBridgeItem>> ListTerminationBridgeItem;
    std::vector<zx::Ref<zx::EdgeCollider>> ListEdgeCollider2D;
    float maxMassPress = 0;
    bool offtriger = false;  ///< The bridge has collapsed.

    void fields(zx::Fields& f) override {
        f("ListObjectJoin", ListObjectJoin)("ListTerminationBridgeItem", ListTerminationBridgeItem)(
            "ListEdgeCollider2D", ListEdgeCollider2D)("maxMassPress", maxMassPress);
    }
    void onEnable() override;
    void onDisable() override;

    void OffTrigers();
    void Magic();
    void OnValueMaxMassPressChange();
};

/// The registered enemy car a collider belongs to, by the names up its parents; null when none.
Car2DAIController* registeredEnemyOf(zx::Object& part);

}  // namespace game
