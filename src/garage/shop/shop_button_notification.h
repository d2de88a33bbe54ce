// The markers that tell the player the rubies at hand buy something new: on a button outside the
// lab, on the lab's four tab buttons (with one for free spins), and the pulse of a set of
// markers.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Animation;
}

namespace game {

class CraftSystem;

/// The affordability checks that the markers share, with the rubies read once. Prices are the
/// catalogue's; the first missing catalogue item or bundle stops a check, which then answers
/// what it has gathered.
class NewItemChecks {
public:
    NewItemChecks();
    /// Cars from the second saved one; bought cars never count.
    bool cars();
    /// Armour, turbo and engine of the car at catalogue position `n` (1-based).
    bool parts(int n);
    /// The saved guns but the last and the fifth.
    bool guns();
    /// The saved bombs but the last.
    bool bombs();
    bool stopped() const { return stopped_; }
    int rubies() const { return rubies_; }

private:
    /// The first price of a bundle; none, and the check stopped, when it is missing.
    std::optional<int> price(const std::string& bundle);
    bool item(std::string_view kind, int n, int level, bool bought);

    int rubies_ = 0;
    bool stopped_ = false;
};

class ShopButton : public zx::Component {
public:
    static constexpr const char* markerClip = "newItem_marker";
    /// Raised after rubies were granted elsewhere.
    static inline zx::Event<> RefreshMarkerAct;

    std::vector<zx::Ref<zx::Object>> items;
    zx::Ref<zx::Animation> anim;
    int i = 0;
    int minTimes = 3, maxTimes = 5;
    float minDelay = 3, maxDelay = 5;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void OnRefreshMarkerAct();
    /// Anything affordable: a car, a part of the current car, a gun or a bomb.
    static bool CheckUpgrades();

private:
    zx::Routine pulse();
};

class ShopButtonNotification : public zx::Component {
public:
    static inline zx::Event<> OnGadgetsClickAct, OnBombsClickAct, OnGunsClickAct,
        OnUpgradesClickAct, OnRefreshExistingMarkersAct;

    zx::Ref<CraftSystem> craftSystem;
    zx::Ref<zx::Object> GadgetsItem, BombsItem, GunsItem, UpgradesItem;
    zx::Ref<zx::Object> marker;  ///< Free spins.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void OnRefreshMarkerAct();
    void OnRefreshExisting();
    void OnGadgetsClick();
    void OnBombsClick();
    void OnGunsClick();
    void OnUpgradesClick();

    static bool CheckBombs();
    static bool CheckGuns();
    static bool CheckUpgrades();

private:
    bool checkGadgets() const;
};

class ShopButtonNotificationAnim : public zx::Component {
public:
    std::vector<zx::Ref<zx::Animation>> anims;
    int minTimes = 3, maxTimes = 5;
    float minDelay = 3, maxDelay = 5;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine pulse();
    bool anyPlays() const;
};

}  // namespace game
