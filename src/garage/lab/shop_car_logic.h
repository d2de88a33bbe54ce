// The garage's preview cars: the race's own visual assembly, dressed from the save and stripped
// of physics and behaviour, and one call for each change a tab shows on them.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string_view>

namespace game {

class CarHolder;
class LabView;

class ShopCarLogic : public zx::Component {
public:
    zx::Ref<LabView> labView;

    void fields(zx::Fields& f) override { f("labView", labView); }
    void awake() override;
    void onStart() override;

    /// The preview of the car in front; null before the garage knows it.
    CarHolder* carHolder() const;

    void SetCar(int carType);
    /// Every platform's preview shows gun `gunType` (0-based; -1 for none).
    void SetGun(int gunType);
    void SetArmor(int tier);
    void SetEngine(int type);
    void SetTurbo(int type);
    void SetTurbo(int index, int type);
    void SetEngine(int index, int type);
    void SetGadget(std::string_view name, bool enable);
    void StartSetup() {}

    /// Takes every component off the preview but its looks, its animations and its guns.
    static void Strip(zx::Object& preview);
    /// Whether the car template carries a body for catalogue car `carType`.
    static bool HasBody(const CarHolder& holder, int carType);

private:
    zx::Routine showPreviews();
    CarHolder* holderAt(int index) const;
};

}  // namespace game
