#include "core/startup/logic_for_start_preloader.h"

#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "services/analytics/attribution_wrapper.h"

#include <fmt/format.h>

ZX_COMPONENT_NAMED(game::logicForStartPreloader, "logicForStartPreloader", logicForStartPreloader);

namespace game {

namespace {

void playOverlapping(std::string_view name) {
    zx::AudioSystem& audio = zx::engine().system<zx::AudioSystem>();
    const std::string path = fmt::format("sfx/{}.ogg", name);
    if (audio.exists(path)) audio.play(audio.clip(path));
}

}  // namespace

void logicForStartPreloader::fields(zx::Fields& f) {
    f("anim", anim);
}

void logicForStartPreloader::onEnable() {
    playOverlapping("logo_engine_idle");
    logoSoundIn_ = kLogoSoundDelay;
    logoSoundPlayed_ = false;
}

void logicForStartPreloader::update() {
    if (logoSoundPlayed_) return;
    logoSoundIn_ -= engine().time().deltaTime();
    if (logoSoundIn_ >= 0) return;
    logoSoundPlayed_ = true;
    playOverlapping("logo_sound");
}

void logicForStartPreloader::onStart() {
    start(opening());
}

zx::Routine logicForStartPreloader::opening() {
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
    const save::Settings& settings = Progress::settings();
    SetMusicState(settings.isMusic);
    SetSoundState(settings.isSound);
    AttributionWrapper::instance().OnAdImoression();
    co_await zx::nextFrame();
    Game::LoadLevel(settings.showComics ? "Comix" : "Levels", false);
}

void logicForStartPreloader::SetMusicState(bool) {}

void logicForStartPreloader::SetSoundState(bool) {}

}  // namespace game
