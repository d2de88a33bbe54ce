// The splashes of a body of water and the player car's report of being in it: a pool of splash
// effects used in turn, the oldest first, each a burst of drops and bubbles with a sound.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace zx {
class ParticleSystem;
}

namespace game {

class TidewellSplashFX : public zx::Component {
public:
    zx::Ref<zx::ParticleSystem> DropParticles, BubbleParticles;
    int DropCount = 30;
    float RandDropLifetime = 1;
    float RandDropSpeed = 0.8f;
    int BubbleCount = 30;
    float RandBubbleLifetime = 1;
    float SPLASH_POWER = 4;

    void fields(zx::Fields& f) override;
    void awake() override;
    void Play(float scale, const std::string& sound, float volume, float pitch, bool withSound);

private:
    float baseGravity_ = 0;
};

class TidewellEffects : public zx::Component {
public:
    std::string SplashFXTemplate;
    int SplashFXPrecache = 30;
    float SplashFXPowerScale = 0.1f;
    float SplashFXPowerThreshold = 0.1f;
    float SplashFXOffset = 0.2f;  ///< How far below the falling body's lowest point it shows.
    std::vector<std::string> SplashFXSounds;
    float distanceToActivateSplash = 50;
    bool canPlay = true;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onTriggerEnter(const zx::Contact& contact) override;
    void onTriggerExit(const zx::Contact& contact) override;

private:
    zx::Routine soundPause();
    std::vector<zx::Ref<TidewellSplashFX>> splashes_;
    size_t next_ = 0;
};

}  // namespace game
