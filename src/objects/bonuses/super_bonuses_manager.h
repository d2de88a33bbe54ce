// The super bonuses of a race: the thunder cloud, the meteor shower, the freeze, the sleep spell
// and the mystery bonus that turns into one of them. One runs at a time; those picked up
// meanwhile wait in pickup order; a car with the red button arms each one until it is pushed.
#pragma once

#include "objects/bonuses/super_bonus_effect.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <deque>
#include <string>

namespace game {

class CloudScript;
class IceEffecrScript;
class MeteorShowerScript;
class SlowdownAI;

class SuperBonusesManager : public zx::Component {
public:
    static constexpr const char* objectName = "_SuperBonusesManager";
    static constexpr const char* notInited = "SuperBunusManager not inited!";

    enum class enBonus { Cloud = 0, Metor = 1, Freeze = 2, Enigma = 3, Slowdown = 4 };

    /// The point the effects hover around and fall back to: the race camera.
    zx::Ref<zx::Object> NeutralTarget;
    /// The race's own list of enemy cars, not a copy.
    const EnemyList* Targets = nullptr;
    bool IsInited = false;
    zx::Ref<SlowdownAI> slowdownAI;
    zx::Ref<CloudScript> Cloud;
    zx::Ref<MeteorShowerScript> Meteor;
    zx::Ref<IceEffecrScript> Freeze;
    /// A bonus is armed on the red button or running.
    bool inProcess = false;
    std::deque<enBonus> bonusesQueue;

    /// The manager of the race scene, made there on first use.
    static SuperBonusesManager& instance();
    static bool HasInstance() { return instance_ != nullptr; }

    void awake() override;
    void onDestroy() override;

    /// Keeps the camera and the race's enemy list and makes a fresh set of the four effects.
    void Init(zx::Object* neutralTarget, const EnemyList* targets);
    /// Makes the effects from the templates "Cloud", "MeteorShower", "FreezeStorm" and
    /// "Slowdown", as children of this object, switched off as stored.
    void SpawnBoosts();
    /// A super bonus was picked up: it starts, waits for the red button, or queues.
    void ActiveBonus(enBonus type);
    /// Starts one bonus now; the mystery bonus draws one of the other four.
    void SetBonusActive(enBonus type);
    /// The running bonus ended: the oldest waiting one comes next.
    void OnSkillFinished();
    /// A new race starts: a running cloud, freeze or meteor shower ends at its next step and the
    /// HUD timer goes; a sleep spell runs on, and the queue stays.
    void Stop();

    /// What the HUD shows for a bonus kind: its timer label and its popup word's pickup code.
    static std::string TimerLabel(enBonus type);
    static int PopupCode(enBonus type);
    /// The kind a mystery bonus turns into for a draw of 1 to 4.
    static enBonus EnigmaDraw(int draw);

private:
    SuperBonusEffect* effectOf(enBonus type) const;
    void startEffect(enBonus type);
    static inline SuperBonusesManager* instance_ = nullptr;
};

}  // namespace game

ZX_ENUM_NAMES(game::SuperBonusesManager::enBonus, {"Cloud", 0}, {"Metor", 1}, {"Freeze", 2},
              {"Enigma", 3}, {"Slowdown", 4});
