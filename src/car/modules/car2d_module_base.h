// The contract of every car module, the player's and the enemies': two flags and the
// notifications that their changes run.
#pragma once

#include "car/modules/barrel.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <functional>
#include <string_view>

namespace game {

class Car2DModuleBase : public zx::Component {
public:
    bool moduleEnabled() const { return moduleEnabled_; }
    /// True over false runs onModuleEnable; every false runs onModuleDisable.
    void setModuleEnabled(bool on);
    bool moduleInited() const { return moduleInited_; }
    /// True over false runs onModuleInited.
    void setModuleInited(bool on);

    virtual void onModuleEnable() {}
    virtual void onModuleDisable() {}
    virtual void onModuleInited() = 0;

protected:
    /// Raises a boost pool to `target` over a third of a second of game time, one step a frame.
    void startBoostRamp(float target, std::function<void(float)> set);
    /// The module's own gauge, added to its object on first use.
    Barrel& gaugeOf(zx::Ref<Barrel>& cache, std::string_view type);

private:
    bool moduleEnabled_ = false;
    bool moduleInited_ = false;
};

}  // namespace game
