// The body selector of an enemy: which body variant it wears, which way that body faces, the
// enemy's name, kind and location, whether it has died; and its registration with the race once
// the player's car exists.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <string>
#include <vector>

namespace game {

class Car2DAIController;

class Car2DConstructor : public zx::Component {
public:
    /// One wheel's place when the body was scanned: local x and y, and the facing then (1 or -1).
    struct WheelPos {
        float x = 0, y = 0, facing = 1;
        void fields(zx::Fields& f) { f("x", x)("y", y)("facing", facing); }
    };
    /// One body variant.
    struct Car {
        std::string carName;
        zx::Ref<zx::Object> root;
        zx::Ref<zx::Object> body;  ///< The variant's child named "Body".
        std::vector<zx::Ref<zx::Object>> wheels;
        std::vector<WheelPos> wheelsPos;
        void fields(zx::Fields& f) {
            f("carName", carName)("root", root)("body", body)("wheels", wheels)("wheelsPos",
                                                                                wheelsPos);
        }
    };

    bool wasGenerated = false;
    bool hasDied = false;
    bool isAhead = true;  ///< The body faces increasing x.
    bool Inited = false;
    zx::Ref<Car2DAIController> carController;
    bool isCar = false;  ///< An ordinary enemy (carsList), not a boss (bossList).
    int carType = 1;     ///< The chosen variant; also the kind used by effects and debris.
    std::vector<Car> carsList, bossList;
    int location = 1;
    std::string carName;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    /// The chosen variant, or none when the list is short.
    const Car* currentCar() const;
    /// Mirrors the chosen variant by `isAhead`: the sign of the x scale, never a rotation.
    void SwapBody();
    void Turn(bool forward);
    void SetDead(bool value) { hasDied = value; }
    void SetCar(int index);
    void FindCar();
    void SetBody(int index);
    void FindBodies();
    void Scan(zx::Object& object, Car& variant);

private:
    zx::Routine registration();
    void moveHubs();
    void mirrorOwnShape(float facing);

    /// Which way the root's own colliders and set centre of mass face now; they are made facing +x.
    float shapeFacing_ = 1.0f;
};

}  // namespace game
