/*
 * Applies settings that depend on things found at run time. The two area-force components start a
 * routine on enable that waits, for the player's car or for the effector, and then copies the
 * values across once. StartFinishSigns retries a downward ray every update until it hits ground,
 * then disables itself. The order setters share ChangeOrders, which adds to the existing sorting
 * orders, so running it twice on a car raises that car twice.
 */
#include "objects/setup/level_setup.h"

#include "car/car2d_controller.h"
#include "car/guns/gun_targets.h"
#include "car/look/car_holder.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

namespace game {

ZX_COMPONENT(AnalizMass);
ZX_COMPONENT(SettingsWater);
ZX_COMPONENT(StartFinishSigns);
ZX_COMPONENT(TraectoryMaker);
ZX_COMPONENT(OrderInLayerSetter);
ZX_COMPONENT(EnemyOrdersFixer);

namespace {

// The ray starts 50 above the object and is 200 long, so it finds ground from 50 above to 150
// below the starting position.
constexpr float kSignProbeRise = 50, kSignProbeLength = 200;

}  // namespace

void AnalizMass::fields(zx::Fields& f) {
    f("AE2D", AE2D);
    // The rows must stay in the order of the sets array below, since both are read with the same
    // index.
    static constexpr const char* kNames[4][5] = {
        {"ForceAngle", "ForceMagnitude", "ForceVariation", "Drag", "AngularDrag"},
        {"ForceAngleS", "ForceMagnitudeS", "ForceVariationS", "DragS", "AngularDragS"},
        {"ForceAngleT", "ForceMagnitudeT", "ForceVariationT", "DragT", "AngularDragT"},
        {"ForceAngleB", "ForceMagnitudeB", "ForceVariationB", "DragB", "AngularDragB"}};
    ForceSet* sets[4] = {&plain, &S, &T, &B};
    for (int i = 0; i < 4; ++i)
        f(kNames[i][0], sets[i]->ForceAngle)(kNames[i][1], sets[i]->ForceMagnitude)(
            kNames[i][2], sets[i]->ForceVariation)(kNames[i][3], sets[i]->Drag)(
            kNames[i][4], sets[i]->AngularDrag);
}

zx::Routine AnalizMass::tune() {
    // The level object can be enabled before the race has a car, so the values wait for one.
    co_await zx::until([] { return RaceLogic::HasInstance() && RaceLogic::instance().car; });
    const Car2DController& car = *RaceLogic::instance().car;
    // A car without a holder is treated as hull 0 and gets the plain set.
    const int hull = car.carHolder ? car.carHolder->HullType : 0;
    const ForceSet* sets[] = {&plain, &S, &T, &B};
    // The range check has to precede the indexing. An unknown hull leaves the effector with the
    // values it had.
    if (!AE2D || hull < 0 || hull > 3) co_return;
    const ForceSet& s = *sets[hull];
    AE2D->forceAngle = s.ForceAngle;
    AE2D->forceMagnitude = s.ForceMagnitude;
    AE2D->forceVariation = s.ForceVariation;
    AE2D->drag = s.Drag;
    AE2D->angularDrag = s.AngularDrag;
}

void SettingsWater::fields(zx::Fields& f) {
    f("UseColliderMask", UseColliderMask)("ColliiderMask", ColliiderMask)(
        "UseGlobalAngle", UseGlobalAngle)("ForceAngle", ForceAngle)(
        "ForceMagnitude", ForceMagnitude)("ForceVariation", ForceVariation)("Drag", Drag)(
        "AngularDrag", AngularDrag)("ForceTarget", ForceTarget);
}

zx::Routine SettingsWater::apply() {
    // The assignment inside the condition looks the effector up again each frame, so one added
    // late is still picked up.
    while (!(areaEffector2D = zx::Ref<zx::AreaEffector>(object().get<zx::AreaEffector>())))
        co_await zx::nextFrame();
    zx::AreaEffector& e = *areaEffector2D;
    e.useColliderMask = UseColliderMask;
    e.colliderMask = int(layerMaskOf(ColliiderMask));
    e.useGlobalAngle = UseGlobalAngle;
    e.forceAngle = ForceAngle;
    e.forceMagnitude = ForceMagnitude;
    e.forceVariation = ForceVariation;
    e.drag = Drag;
    e.angularDrag = AngularDrag;
    e.forceTarget = ForceTarget;
}

void StartFinishSigns::update() {
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::Vec2 from = object().position() + zx::Vec2{0, kSignProbeRise};
    const auto hit = world.raycast(from, {0, -1}, kSignProbeLength, world.mask({"Ground"}));
    // Without a hit the component stays enabled and probes again on the next update.
    if (!hit) return;
    // With the surface at y 12 and offset.y 1.5 the object lands at y 13.5. The ray is vertical,
    // so x is kept, and offset.x plays no part.
    object().setPosition(hit->point + zx::Vec2{0, offset.y});
    setEnabled(false);
}

void TraectoryMaker::onEnable() {
    if (!lineRenderer)
        lineRenderer = zx::Ref<zx::TrailRenderer>(&object().add<zx::TrailRenderer>());
}

void EnemyOrdersFixer::FixOrders(const std::vector<zx::Ref<zx::Object>>& list) {
    constexpr int kOrderStep = 50;
    // Empty entries still use up their step: with entry 1 empty, entries 0 and 2 are raised by 50
    // and 150.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) ChangeOrders(*list[i], kOrderStep * int(i) + kOrderStep);
}

void EnemyOrdersFixer::ChangeOrders(zx::Object& item, int minOrder) {
    for (int i = 0; i < item.childCount(); ++i)
        for (zx::SpriteRenderer* r : item.child(i).getAllInChildren<zx::SpriteRenderer>(true))
            r->sortingOrder += minOrder;
}

void OrderInLayerSetter::onEnable() {
    // DONE is static, so it is shared by all instances: after the first has run, the others leave
    // their cars as they are.
    if (DONE) return;
    SetOrders();
    DONE = true;
}

void OrderInLayerSetter::SetOrders() {
    constexpr int kOrderStep = 50;
    orderOffset = 0;
    if (!constructor) return;
    // The offset runs on from one list into the next: two cars and one boss get 0, 50 and 100. A
    // car without a root still takes its step.
    for (const auto* list : {&constructor->carsList, &constructor->bossList})
        for (const Car2DConstructor::Car& car : *list) {
            SetOrder(car);
            orderOffset += kOrderStep;
        }
}

void OrderInLayerSetter::SetOrder(const Car2DConstructor::Car& car) {
    if (car.root) Scan(*car.root);
}

}  // namespace game
