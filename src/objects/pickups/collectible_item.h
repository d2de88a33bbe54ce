// A pickup placed in a level (a ruby, health, turbo, a bomb, a super bonus or a box ticket): the
// player's car takes it once, and the race controller pays what it holds.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "race/controller/race_logic.h"

#include <string>

namespace zx {
class BoxCollider;
class CircleCollider;
class EdgeCollider;
class PolygonCollider;
}  // namespace zx

namespace game {

class BoostAnimator;

class CollectibleItem : public zx::Component {
public:
    /// Set by the level's box set for the tickets that the chosen difficulty shows.
    bool TicketVisible = false;
    RaceLogic::enItem itemType = RaceLogic::enItem::Rubin;
    int amount = 0;
    /// The item's animated look, optional: it shows the sub-objects of the item's kind.
    zx::Ref<BoostAnimator> _BoostAnimator;
    bool collected = false;
    /// The two tags that count as the player's car.
    std::string CarMainChild = "CarMainChild";
    std::string CarMain = "CarMain";
    /// The item's glow or box effect, optional.
    zx::Ref<zx::Object> Effect;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onTriggerEnter(const zx::Contact& contact) override;

    /// Takes the item, once.
    void onActivate();
    /// A ticket's identity within its level: its x brought to the nearest whole number, halves
    /// to the even one.
    static int ticketPlace(float x);

private:
    /// Whether the play mode of this race leaves the item out.
    bool unwanted() const;
    zx::Routine WaitForPoolInit();
};

/// The four collider shapes a pickup can be given; the one that fits a stored shape is used.
class Colliders : public zx::Component {
public:
    zx::Ref<zx::PolygonCollider> polygon;
    zx::Ref<zx::CircleCollider> circle;
    zx::Ref<zx::EdgeCollider> edge;
    zx::Ref<zx::BoxCollider> box;

    void fields(zx::Fields& f) override;
};

}  // namespace game
