// The three ticket boxes of a level: at the race's start it shows those that the chosen
// difficulty offers (box 3 on every difficulty, box 2 from hard on, box 1 only on nightmare).
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class CollectibleItem;

class BoxesForLevel : public zx::Component {
public:
    zx::Ref<zx::Object> box1, box2, box3;
    zx::Ref<CollectibleItem> box1It, box2It, box3It;

    void fields(zx::Fields& f) override;

    /// Called once by the race controller when the race starts.
    void setBoxes();
};

}  // namespace game
