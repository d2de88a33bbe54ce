/*
 * Forwards the game's sound requests to the one manager, filling in default volumes on the way.
 * The short effect calls narrow down to the four-argument Play, where the mini game's gate stands,
 * so a new overload must end there too. The random calls ask the gate first, then pick a name and
 * go the same way. Music calls do not pass the gate. Nothing is kept here; the lasting state lies
 * in the manager.
 */
#include "core/audio/audio.h"

#include "platform/scene/engine.h"
#include "race/controller/race_logic.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// The sounds of the boss mini game, which alone may play while it runs.
constexpr std::array<std::string_view, 6> kMiniGameSounds{
    "minigame_omnomnom_start_roar", "minigame_tap",          "minigame_omnomnom_die",
    "minigame_omnomnom_eating",     "minigame_omnomnom_mmm", "wpn_tomat"};

}  // namespace

// The compare is exact and comes before the manager strips folder and extension, so a listed sound
// must be asked for by its bare name. With MGplay set, "minigame_tap" passes, while
// "sfx/minigame_tap" or "gui_button_02_sn" does not.
bool Audio::passesMiniGameGate(std::string_view name) {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().MGplay) return true;
    return std::ranges::find(kMiniGameSounds, name) != kMiniGameSounds.end();
}

// The result points into the caller's list, so it holds only while that list is alive and
// unchanged. An empty list gives null, which the callers turn into no play.
const std::string* Audio::pick(const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    return &names[size_t(zx::engine().cosmeticRandom().range(0, int(names.size())))];
}

SoundId Audio::Play(std::string_view name) {
    return Play(name, soundVolume(), false, false);
}

SoundId Audio::Play(std::string_view name, float volume) {
    return Play(name, volume, false, false);
}

SoundId Audio::Play(std::string_view name, float volume, bool loop, bool async) {
    // The answer is the empty text, not nullopt, because Stop reads nullopt as "stop every
    // effect". A caller may hand the empty text to Stop without harm.
    if (!passesMiniGameGate(name)) return std::string();
    return manager().Play(name, volume, loop, async);
}

SoundId Audio::PlayAsync(std::string_view name) {
    return Play(name, soundVolume(), false, true);
}

SoundId Audio::PlayAsync(std::string_view name, float volume) {
    return Play(name, volume, false, true);
}

SoundId Audio::PlayAsync(std::string_view name, float volume, bool loop) {
    return Play(name, volume, loop, true);
}

SoundId Audio::PlayRandom(const std::vector<std::string>& names) {
    // The empty name is not in the mini game's list, so this refuses the pick while the mini game
    // runs, even when each name offered could pass by itself.
    if (!passesMiniGameGate({})) return std::string();
    const std::string* name = pick(names);
    return name ? Play(*name) : std::string();
}

SoundId Audio::PlayAsyncRandom(const std::vector<std::string>& names) {
    if (!passesMiniGameGate({})) return std::string();
    const std::string* name = pick(names);
    return name ? PlayAsync(*name) : std::string();
}

void Audio::PlayBackgroundMusic(std::string_view name) {
    manager().PlayBackgroundMusic(name, musicVolume(), true);
}

void Audio::PlayBackgroundMusic(std::string_view name, float volume, bool loop) {
    manager().PlayBackgroundMusic(name, volume, loop);
}

void Audio::PlayBackgroundMusicRandom(const std::vector<std::string>& names) {
    if (const std::string* name = pick(names)) PlayBackgroundMusic(*name);
}

void Audio::Stop(const SoundId& id) {
    // This tests whether there is an id, not whether its text is empty. An empty text goes on to
    // the manager's Stop, which returns at once.
    if (!id)
        manager().StopAll();
    else
        manager().Stop(id);
}

void Audio::Pause() {
    manager().Pause();
}

void Audio::Resume() {
    manager().Resume();
}

void Audio::PauseBackgroundMusic() {
    manager().PauseBackgroundMusic();
}

void Audio::ResumeBackgroundMusic() {
    manager().ResumeBackgroundMusic();
}

void Audio::StopBackgroundMusic() {
    if (QVLK::AudioManager::isDestroyed) return;
    manager().StopBackgroundMusic();
}

bool Audio::IsSoundPlaying(const SoundId& id) {
    return manager().IsSoundPlaying(id);
}

float Audio::soundVolume() {
    return manager().soundVolume();
}

float Audio::musicVolume() {
    return manager().musicVolume();
}

void Audio::setMusicVolume(float v) {
    manager().setMusicVolume(v);
}

bool Audio::soundEnabled() {
    return manager().soundEnabled();
}

void Audio::setSoundEnabled(bool on) {
    manager().setSoundEnabled(on);
}

bool Audio::musicEnabled() {
    return manager().musicEnabled();
}

void Audio::setMusicEnabled(bool on) {
    manager().setMusicEnabled(on);
}

bool Audio::paused() {
    return manager().paused();
}

bool Audio::pausedBackground() {
    return manager().pausedBackground();
}

bool Audio::isBackgroundMusicPlaying() {
    return manager().isBackgroundMusicPlaying();
}

}  // namespace game
