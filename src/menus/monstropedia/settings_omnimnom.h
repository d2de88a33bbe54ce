// Parks an om-nom-nom figure that a screen shows for display: holds it still for half a second
// after the screen opens, then pins its body in place, and keeps the screen's limiting object on.
#pragma once

#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class omNomNomLogic;

class settingsOmNimNom : public zx::Component {
public:
    static constexpr double kHold = 0.5;  ///< Game seconds before the body is pinned.

    zx::Ref<omNomNomLogic> _omNomNomLogic;
    zx::Ref<zx::Body> rid;
    zx::Ref<zx::Object> Limitation;

    void fields(zx::Fields& f) override {
        f("_omNomNomLogic", _omNomNomLogic)("rid", rid)("Limitation", Limitation);
    }
    void onEnable() override;
    void update() override;

private:
    zx::Routine hold();
};

}  // namespace game
