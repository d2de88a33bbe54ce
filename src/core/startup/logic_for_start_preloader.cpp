/*
 * Runs the logo screen on two independent tracks: update counts down to the logo sound, while the
 * opening routine waits for the logo animation, applies the saved sound switches and loads the
 * next scene once the level bundle is ready. The switches can also arrive as messages, which end
 * in the same two setters.
 */
#include "core/startup/logic_for_start_preloader.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/game/levels_asset_bundle.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "services/analytics/attribution_wrapper.h"
#include "services/devtools/game_cheats.h"

ZX_COMPONENT_NAMED(game::logicForStartPreloader, "logicForStartPreloader", logicForStartPreloader);

namespace game {

void logicForStartPreloader::fields(zx::Fields& f) {
    f("anim", anim);
}

void logicForStartPreloader::handlers(zx::Handlers& h) {
    // A message that carries no bool, an empty one included, counts as on.
    const auto flag = [](const std::any& a) {
        return a.type() == typeid(bool) ? std::any_cast<bool>(a) : true;
    };
    h("SetMusicState", [flag](const std::any& a) { SetMusicState(flag(a)); });
    h("SetSoundState", [flag](const std::any& a) { SetSoundState(flag(a)); });
}

void logicForStartPreloader::onEnable() {
    Audio::PlayAsync("logo_engine_idle");
    logoSoundIn_ = kLogoSoundDelay;
    logoSoundPlayed_ = false;
}

void logicForStartPreloader::update() {
    if (logoSoundPlayed_) return;
    // The countdown starts at 1.5 and the sound waits for a value below zero, so landing exactly
    // on 0 takes one frame more.
    logoSoundIn_ -= engine().time().deltaTime();
    if (logoSoundIn_ >= 0) return;
    logoSoundPlayed_ = true;
    Audio::PlayAsync("logo_sound");
}

void logicForStartPreloader::onStart() {
    start(opening());
}

zx::Routine logicForStartPreloader::opening() {
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
    // The reference is held across the waits below, so showComics is read only when the scene is
    // about to load.
    const save::Settings& settings = Progress::settings();
    SetMusicState(settings.isMusic);
    SetSoundState(settings.isSound);
    AttributionWrapper::instance().OnAdImoression();
    GameCheats::Offer();
    co_await zx::nextFrame();
    while (!LevelsAssetBundle::IsLoaded()) co_await zx::nextFrame();
    Game::LoadLevel(settings.showComics ? "Comix" : "Levels", false);
}

void logicForStartPreloader::SetMusicState(bool on) {
    Audio::setMusicEnabled(on);
}

void logicForStartPreloader::SetSoundState(bool on) {
    Audio::setSoundEnabled(on);
}

}  // namespace game
