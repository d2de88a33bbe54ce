// The speed, armour and turbo bars of one car page of the garage, shown while its car is in
// front, from the stats table by the car's upgrade levels.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class Animator;
class Image;
}  // namespace zx

namespace game {

class ShopCarScroller;

class StatsController : public zx::Component {
public:
    /// A value of 10 fills a bar.
    static constexpr float kFullBar = 10.0f;

    int number = 0;  ///< The car's place in the save's list and on the carousel.
    zx::Ref<zx::Image> fillSpeed, fillArmor, fillTurbo;
    zx::Ref<ShopCarScroller> SCS;
    /// Shows the bars while its bool "is_ON" is true.
    zx::Ref<zx::Animator> Anim;

    void fields(zx::Fields& f) override;
    void update() override;
};

}  // namespace game
