// What the player's car needs of the race it drives in, of the sound facade and of the pool.
// The race controller fills it in when it sets a race up; a car outside a race (the garage's
// preview, the demo ground) finds the defaults: no race, no mini game, silence.
#pragma once

#include "platform/scene/math.h"
#include "platform/scene/object.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct CarRaceLink {
    /// The race is over: no more turbo sound (`RaceLogic.RaceIsFinished`).
    std::function<bool()> raceIsFinished;
    /// The boss mini game runs: health changes are not reported (`RaceLogic.MGplay`).
    std::function<bool()> miniGamePlaying;
    /// A death marker holds the car: debuff bullets do nothing (`RaceLogic.InMarkerDeath`).
    std::function<bool()> inMarkerDeath;
    /// The game state is Finish (`Game.gameState`).
    std::function<bool()> raceStateFinish;
    /// The garage's preview builds the car (game state Shop): the race-only steps are skipped.
    std::function<bool()> garagePreview;
    /// Pack and level of the race (`RaceLogic.pack`, `RaceLogic.level`).
    std::function<std::pair<int, int>()> packAndLevel;
    /// The enemies speed up by a percent (`RaceLogic.accelerationAI`).
    std::function<void(float percent)> accelerationAI;
    /// The debuff meter is full: keep the health, set the mini game flag (`RaceLogic.MGplay`,
    /// `RaceLogic.THealthVal`).
    std::function<void(float health)> miniGameTriggered;
    /// A second later: open "PRELOADER_VS" and brake every enemy (`RaceLogic.Ais`).
    std::function<void()> miniGameOpens;
    /// The HUD's eat bar, 0..1, and whether its panel shows.
    std::function<void(float fill, bool shown)> eatBar;
    /// A stunt reported to the race (`RaceLogic.Collect` with Flip) and to the missions manager.
    std::function<void(bool front, int turbo)> flip;
    std::function<void(float seconds)> airTime;
    /// Sounds by short name (`Audio.Play`, `Audio.PlayAsync`, `Audio.Stop`).
    std::function<void(std::string_view name, bool loop, float volume)> play;
    std::function<void(std::string_view name, bool loop, float volume)> playAsync;
    std::function<void(std::string_view name)> stop;
    /// A bomb from the pool ("bomb_0" and its type), and the bomb logic that takes it over.
    std::function<zx::Object*(std::string_view name)> takeBomb;
    std::function<void(zx::Object& bomb)> bombDropped;
    /// Effects of the pool: the wreck where the car died, the flip sparkle.
    std::function<void(zx::Vec2 at)> scrapPlayerCar;
    std::function<void(zx::Vec2 at, const std::vector<zx::Object*>& pieces)> flingWreck;
    std::function<void(zx::Vec2 at)> flipEffect;

    /// The link of the running game; emptied when the engine goes.
    static CarRaceLink& current();

    bool isRaceFinished() const { return raceIsFinished && raceIsFinished(); }
    bool isMiniGamePlaying() const { return miniGamePlaying && miniGamePlaying(); }
    void playSound(std::string_view name, bool loop = false, float volume = 1.0f) const {
        if (play) play(name, loop, volume);
    }
    void stopSound(std::string_view name) const {
        if (stop) stop(name);
    }
};

}  // namespace game
