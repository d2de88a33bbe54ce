// A blob shadow: the object that carries one asks the shadow pool for a flat sprite, which the
// pool lays on the ground under it. Until the pool has been started the shadow waits for it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace game {

class Shadow : public zx::Component {
public:
    enum class ShadowType { None = 0, FixedSize = 1, SmartSize = 2 };

    float size = 0.0f;           ///< 0 until set; the shadow is cast once it is not.
    zx::Ref<zx::Object> shadow;  ///< The sprite the pool gave this object.
    ShadowType shadowType = ShadowType::None;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    void Set(float newSize, ShadowType type);

private:
    /// Checks once a physics step until the pool runs (or, when it already runs, until a size is
    /// set), then casts.
    zx::Routine waitForPool(bool forSize);
    void cast();
};

}  // namespace game

ZX_ENUM_NAMES(game::Shadow::ShadowType, {"None", 0}, {"FixedSize", 1}, {"SmartSize", 2});
