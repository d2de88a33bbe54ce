// The bridge between the player's car and its animators: in a race it drives the turbo and
// hamster animations; the garage's upgrade requests are recorded.
#pragma once

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Car2DController;

class Car2DAnimatorSkiner : public zx::Component {
public:
    struct Call {
        static constexpr std::string_view typeName = "Call";
        int progress = 0;
        std::string animname;
        std::optional<std::string> boolname;
        void fields(zx::Fields& f) {
            f("progress", progress)("animname", animname)("boolname", boolname);
        }
    };

    zx::Ref<zx::Animator> CarAnimator;
    zx::Ref<zx::Animation> SkinChanging;
    zx::Ref<Car2DController> carController;
    std::vector<Call> Calls;
    int currHealthProgress = -1;
    bool isWorking = false;

    void Init(Car2DController& car);
    /// The animator bool "UseTurbo" on the shown turbo and, with the hamster, on the hamster.
    void OnTurbo(bool on);
    void OnShoot(bool on);
    void ChangeTurbo(int level, bool fast);
    void ChangeEngine(int level, bool fast);
    void ChangeWheels(int level, bool fast);
    void ChangeHull(int level, bool fast);
    /// The health module's damage report.
    void DamageHull(float percent);
    static int GetDegreeDamage(float percent) { return percent < 30 ? 2 : percent < 60 ? 1 : 0; }

private:
    void request(int progress, std::string animname, std::optional<std::string> boolname);
    zx::Routine handle(std::optional<std::string> boolname);
};

/// Three turbo and engine events of the older car look; nothing raises them.
class Car2dEventListener : public zx::Component {
public:
    zx::Event<bool> OnTurboEvent;
    zx::Event<int> ChangeTurboEvent, ChangeEngineEvent;
    void OnTurbo(bool on);
    void ChangeTurbo(int level);
    void ChangeEngine(int level);
};

/// The older skin switcher, kept for the car templates that carry it.
class CarSkinner : public zx::Component {
public:
    struct Skin {
        static constexpr std::string_view typeName = "Skin";
        std::string name;
        void fields(zx::Fields& f) { f("name", name); }
    };
    void SetSkin(int) {}
    void ResetSkin() {}
};

/// Armour sets with three damage states each, switched by upgrade and state.
class CarArmorUpgrade : public zx::Component {
public:
    struct ItemState {
        static constexpr std::string_view typeName = "ItemState";
        std::vector<zx::Ref<zx::Object>> objects;
        void fields(zx::Fields& f) { f("objects", objects); }
    };
    struct ItemSet {
        static constexpr std::string_view typeName = "ItemSet";
        std::vector<ItemState> states = std::vector<ItemState>(3);  ///< "0", "1" and "2".
        void fields(zx::Fields& f) { f("states", states); }
    };

    std::string upgradeName;
    int activeUpgrade = -1;
    int currentState = 0;
    std::vector<ItemSet> itemSets;
    bool isInited = false;

    void fields(zx::Fields& f) override;
    void Init() { isInited = true; }
    void SetUpgrade(int /*type*/, int level) { ChangeUpgrade(level); }
    void ChangeUpgrade(int index);
    void ChangeState(int state);

private:
    void show(int set, int state, bool on);
};

}  // namespace game
