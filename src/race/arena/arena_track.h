// The pieces of an arena track: the counting segments that turn the car at each end, move the
// three reward boxes from the far end to the near one and end the fight on the seventh pass;
// the direction triggers that keep the car going the right way; the triggers that send in
// enemies; and the box picture that tells an arena box from a standard one.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zx {
class Object;
}

namespace game {

/// The passes that end an arena fight.
inline constexpr int kArenaPasses = 7;

/// Whether a collider's object is the player's car or a part of it.
bool isPlayerCar(const zx::Object* o);

/// Turns the player's car at an end of the track: what it still runs the old way is cut to a
/// crawl, so that the turned car drives back out instead of on into the end wall.
void arenaTurn(zx::Object& car, bool forward);

class ArenaPassSegment : public zx::Component {
public:
    /// What the three box pictures of a segment do at one pass count.
    struct BoxStep {
        std::optional<std::array<bool, 3>> shown;  ///< None: left as they are.
        bool ticketBefore = false;  ///< A box flies to the HUD before the pictures change.
        bool ticketAfter = false;
    };
    static BoxStep boxStep(int collBoxes, bool finishPoint);

    bool fin = false;
    /// Holders of the boxes of arena 1, 2 and 3, then of the standard boxes.
    std::vector<zx::Ref<zx::Object>> boxesConteiners;
    std::vector<zx::Ref<zx::Object>> boxStandart, boxArena1, boxArena2, boxArena3;
    bool ThisFinishPoint = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onTriggerEnter(const zx::Contact& contact) override;

    /// One pass of the player's car (none in a test); one a segment until it is switched on
    /// again. A pass that turns the car also takes its run off it (`arenaTurn`).
    void Pass(zx::Object* car = nullptr);

private:
    void showBoxes();
    void ticket();
};

class ArenaDirectionTrigger : public zx::Component {
public:
    bool forward = true;  ///< The way this trigger sends the car.

    void fields(zx::Fields& f) override { f("forward", forward); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

class SpawnEnemy : public zx::Component {
public:
    std::string NameEnemy, NameEnemy2, NameEnemy3, NameEnemy4;
    bool chek = false;

    void fields(zx::Fields& f) override;
    void onEnable() override { chek = false; }
    void onTriggerEnter(const zx::Contact& contact) override;

    /// Units between the car's tail and an enemy let in behind it.
    static constexpr float kSpawnClearance = 2.5f;
    /// Height above and below the gate within which the ground behind the car is looked for.
    static constexpr float kGroundProbe = 10.0f;

private:
    /// Where an enemy let in by this gate stands clear of the player's `car` that runs `forward`.
    zx::Vec2 clearOf(const zx::Object& car, bool forward) const;
};

class ChekArenaBox : public zx::Component {
public:
    zx::Ref<zx::Object> standart, Arena1, Arena2, Arena3;

    void fields(zx::Fields& f) override;
    void onEnable() override;
};

}  // namespace game
