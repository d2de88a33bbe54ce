// Puts a revived car back on the level: above the highest ground just ahead, with the camera on
// it, shielded on a protective layer for a while.
// It also moves the car to another layer while a boss holds it, and puts every layer back.
#pragma once

#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <map>
#include <string_view>
#include <vector>

namespace zx {
class SpriteRenderer;
}

namespace game {

class CarRespawner : public zx::Component {
public:
    float timeToCanAppear = 10;  ///< Seconds of protection after a revive.
    float dt = 0;                ///< Protection left, seconds; counted down every physics step.
    float ct = 0;  ///< Layer countdown, seconds; the car controller counts it down every frame.
    zx::LayerMask layerCast = 0;
    bool changedLayer = false;

    void fields(zx::Fields& f) override {
        f("timeToCanAppear", timeToCanAppear)("changedLayer", changedLayer);
    }
    void fixedUpdate() override;

    /// Remembers the layer of every part of the car not yet remembered, collects its sprites and
    /// stops the protection countdown.
    void CheckLayers();
    /// The revive placement.
    void Respawn();
    /// Moves every part of the car to the named layer (a boss holding the car).
    void changeLayer(std::string_view layerName);
    /// Puts every part back on its remembered layer.
    void ReturnToNormalState();
    /// Whether anything on `layerCast` lies within 1.5 units of the car; never while the race has
    /// no car or the car is in water.
    bool AnyCollisionWithCar() const;

    const std::vector<zx::Ref<zx::SpriteRenderer>>& Sprites() const { return sprites_; }

private:
    void moveParts(int layer);
    void placeAboveGround();
    /// Every ordinary enemy car near the car dies without reward; bosses stay.
    void clearEnemiesAround();

    std::map<zx::Object*, std::pair<zx::Ref<zx::Object>, int>> startLayers_;
    std::vector<zx::Ref<zx::SpriteRenderer>> sprites_;
    bool protecting_ = false;  ///< The protection countdown runs.
};

}  // namespace game
