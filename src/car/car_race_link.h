// What the player's car needs of the race it drives in. The race controller fills it in when it
// sets a race up; a car outside a race (the garage's preview, the demo ground) finds the
// defaults: no race, no mini game, no missions.
#pragma once

#include "platform/scene/object.h"

#include <functional>
#include <utility>

namespace game {

class Car2DController;

struct CarRaceLink {
    /// The race is over: no more turbo sound (`RaceLogic.RaceIsFinished`).
    std::function<bool()> raceIsFinished;
    /// The boss mini game runs: health changes are not reported (`RaceLogic.MGplay`).
    std::function<bool()> miniGamePlaying;
    /// A death marker holds the car: debuff bullets do nothing (`RaceLogic.InMarkerDeath`).
    std::function<bool()> inMarkerDeath;
    /// Pack and level of the race (`RaceLogic.pack`, `RaceLogic.level`).
    std::function<std::pair<int, int>()> packAndLevel;
    /// The enemies speed up by a percent (`RaceLogic.accelerationAI`).
    std::function<void(float percent)> accelerationAI;
    /// The debuff meter is full: keep the health, set the mini game flag (`RaceLogic.MGplay`,
    /// `RaceLogic.THealthVal`).
    std::function<void(float health)> miniGameTriggered;
    /// A second later: open "PRELOADER_VS" and brake every enemy (`RaceLogic.Ais`).
    std::function<void()> miniGameOpens;
    /// The race ended before that second was up: the flag goes down and the kept health is back.
    std::function<void()> miniGameCancelled;
    /// The HUD's eat bar, 0..1, and whether its panel shows.
    std::function<void(float fill, bool shown)> eatBar;
    /// A stunt reported to the race (`RaceLogic.Collect` with Flip) and to the missions manager.
    std::function<void(bool front, int turbo)> flip;
    std::function<void(float seconds)> airTime;
    /// The race's player car (`RaceLogic.car`): the wreck shows its parts, and a car on another
    /// layer looks around it for props.
    std::function<Car2DController*()> playerCar;

    /// The link of the running game; emptied when the engine goes.
    static CarRaceLink& current();

    bool isRaceFinished() const { return raceIsFinished && raceIsFinished(); }
    bool isMiniGamePlaying() const { return miniGamePlaying && miniGamePlaying(); }
};

}  // namespace game
