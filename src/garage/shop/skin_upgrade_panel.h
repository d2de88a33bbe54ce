// The lab's Upgrades tab: armour, turbo and engine of the car shown in the lab, each from level
// 0 to 3, for rubies at the catalogue's prices.
#pragma once

#include "core/save/shop.h"
#include "garage/shop/shop_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>
#include <vector>

namespace game {

class LabItemContainer;
class ShopCarLogic;

class SkinUpgradePanel : public zx::Component {
public:
    /// One car's row of "shopData".
    struct Car {
        static constexpr std::string_view typeName = "Car";
        std::string Name;
        std::vector<int> Armor = std::vector<int>(3), Turbo = std::vector<int>(3),
                         Engine = std::vector<int>(3);
        void fields(zx::Fields& f) {
            f("Name", Name)("Armor", Armor)("Turbo", Turbo)("Engine", Engine);
        }
    };
    struct ShopData {
        std::vector<Car> Cars = std::vector<Car>(4);
        void fields(zx::Fields& f) { f("Cars", Cars); }
    };
    enum class Part { Armor, Turbo, Engine };

    zx::Ref<ShopCarLogic> shopCarLogic;
    zx::Ref<LabItemContainer> armorContainer, turboContainer, engineContainer;
    std::string currentCarType;
    int maxUpgradeLevel = 3;
    int itemIndex = -1;  ///< The car's position in the catalogue.
    ShopData shopData;

    static ShopData GetShopData() { return readShopData<ShopData>(); }

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void awake() override;
    void onEnable() override;

    void Init();
    void SetItem();
    /// The carousel stopped on car `car` of the catalogue.
    void RefreshContainers(int car);
    void RefreshContainers(bool changeMax);

    void OnButtonUpgradeArmorClick() { upgrade(Part::Armor); }
    void OnButtonUpgradeTurboClick() { upgrade(Part::Turbo); }
    void OnButtonUpgradeEngineClick() { upgrade(Part::Engine); }

private:
    save::Shop::CarShop* currentCar() const;
    /// 1-based position of the shown car in the saved car list; 0 when it is not there.
    int savedPosition() const;
    void upgrade(Part part);
};

}  // namespace game
