/*
 * Plays effects and one music track through the audio system and remembers what it started. A play
 * shortens the name, finds its folder in the catalogue read by awake, starts the clip and records
 * the handle in allClips. Exclusive sounds also enter their name in playList, which blocks a
 * second play until the name is freed. Each update drops the stopped effects and frees their
 * names. Both resumes run as routines that act one frame later, on the state they find then.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/audio_serialization.h"
#include "core/config/configs.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <filesystem>

namespace game {

// Only the last extension goes: "hit.ogg" gives "hit", but a bare "hit.2" also gives "hit", so
// short names must hold no dot.
std::string soundFileName(std::string_view name) {
    return std::filesystem::path(name).stem().string();
}

namespace QVLK {

bool AudioManager::isDestroyed = false;

AudioManager& AudioManager::instance() {
    if (!_instance) {
        zx::Object& o = zx::engine().scenes().persistent().create("_audio controller");
        // The awake call sets _instance, and the return below dereferences it, so awake must have
        // run by the time add returns.
        o.add<AudioManager>();
    }
    return *_instance;
}

void AudioManager::awake() {
    _instance = this;
    // The callback captures nothing and touches only statics, so it does not depend on this object
    // still being alive.
    zx::engine().atShutdown([] {
        _instance = nullptr;
        isDestroyed = false;
    });
    p_go_music = &object().addChild("_music");
    p_go_sound = &object().addChild("_sounds");
    if (fileNames.empty()) loadCatalogue();
}

void AudioManager::loadCatalogue() {
    const std::optional<AudioSerialization> catalogue = Configs::Load<AudioSerialization>("audio");
    if (!catalogue) return;
    // With emplace, the first entry of a repeated file name wins. Without a catalogue the map
    // stays empty, and every effect play then answers with the empty text.
    for (const AudioFile& f : catalogue->files) fileNames.emplace(f.fileName, f.fullPath);
}

zx::AudioSystem& AudioManager::audio() const {
    return zx::engine().system<zx::AudioSystem>();
}

std::optional<std::string> AudioManager::lookUp(const std::string& name) const {
    const auto it = fileNames.find(name);
    if (it != fileNames.end()) return it->second;
    zx::log::warn(
        "{} was not found. Check the file and do  \"Tools/Audio/Generate Audio\" to generate "
        "this file.",
        name);
    return std::nullopt;
}

std::shared_ptr<const zx::AudioClip> AudioManager::clipOf(const std::string& name) {
    const auto it = fileNames.find(name);
    return it == fileNames.end() ? nullptr : audio().clip(it->second + name);
}

// The checks run in order: sound off gives nullopt, an unknown name gives the empty text, and an
// exclusive name still in playList gives nullopt. Async plays skip playList, so they neither wait
// for an exclusive play nor block one.
SoundId AudioManager::Play(std::string_view fileName, float volume, bool loop, bool async) {
    if (!_enabledSound) return std::nullopt;
    const std::string name = soundFileName(fileName);
    if (!lookUp(name)) return std::string();
    if (!async && std::ranges::find(playList, name) != playList.end()) return std::nullopt;
    const zx::SoundHandle handle = audio().play(clipOf(name), volume, loop);
    if (!async) playList.push_back(name);
    allClips.push_back({name, handle});
    return name;
}

void AudioManager::forgetOnce(const std::string& name) {
    if (auto it = std::ranges::find(playList, name); it != playList.end()) playList.erase(it);
}

void AudioManager::Stop(const SoundId& id) {
    if (!id || id->empty()) return;
    for (const Source& s : allClips)
        if (s.name == *id) audio().stop(s.handle);
    // Frees the name now instead of at the next update, so the clip can be played again right
    // after the stop.
    forgetOnce(*id);
}

// The entries stay in allClips and playList until the next update clears them, so an exclusive
// name is still refused in the meantime.
void AudioManager::StopAll() {
    for (const Source& s : allClips) audio().stop(s.handle);
    p_paused = false;
}

void AudioManager::Pause() {
    if (!_enabledSound) return;
    p_paused = true;
    for (const Source& s : allClips) audio().pause(s.handle);
}

void AudioManager::Resume() {
    if (!_enabledSound) return;
    start(resumeSounds());
}

// The list is read after the wait, so effects removed during that frame are not touched. Until
// then paused() still answers true.
zx::Routine AudioManager::resumeSounds() {
    co_await zx::nextFrame();
    for (const Source& s : allClips) audio().resume(s.handle);
    p_paused = false;
}

void AudioManager::clearAway() {
    // A paused effect keeps its place; a stopped or finished one goes, and frees its name.
    zx::AudioSystem& a = audio();
    // The predicate changes playList but not allClips, which must stay untouched while erase_if
    // walks it.
    std::erase_if(allClips, [&](const Source& s) {
        if (a.state(s.handle) != zx::SoundState::Stopped) return false;
        forgetOnce(s.name);
        return true;
    });
}

void AudioManager::update() {
    clearAway();
}

bool AudioManager::IsSoundPlaying(const SoundId& id) const {
    if (!id || id->empty()) return false;
    return std::ranges::any_of(allClips, [&](const Source& s) { return s.name == *id; });
}

void AudioManager::PlayBackgroundMusic(std::string_view fileName, float volume, bool loop) {
    p_pausedBackground = false;
    const std::string name = soundFileName(fileName);
    // The look-up comes before the stop, so an unknown name leaves the current track playing.
    const std::optional<std::string> folder = lookUp(name);
    if (!folder) return;
    StopBackgroundMusic();
    music_ = name;
    musicPath_ = *folder + name;
    musicLoop_ = loop;
    if (!audio().playMusic(musicPath_, volume, loop)) return;
    // With music off, the track is started and paused at once, so that turning music on later
    // finds something to resume.
    if (!_enabledMusic) audio().pauseMusic();
}

void AudioManager::StopBackgroundMusic() {
    if (music_.empty()) return;
    audio().stopMusic();
    music_.clear();
    musicPath_.clear();
    p_pausedBackground = false;
}

void AudioManager::PauseBackgroundMusic() {
    if (music_.empty()) return;
    if (audio().musicState() == zx::SoundState::Playing) audio().pauseMusic();
    // Set even when the track was not playing, so the flag tells that a pause was asked for, not
    // that sound was cut.
    p_pausedBackground = true;
}

void AudioManager::ResumeBackgroundMusic() {
    if (!_enabledMusic) return;
    start(resumeMusic());
}

zx::Routine AudioManager::resumeMusic() {
    co_await zx::nextFrame();
    // The track may have been stopped during the wait; musicPath_ is then empty and there is
    // nothing to continue.
    if (music_.empty()) co_return;
    zx::AudioSystem& a = audio();
    if (a.musicState() == zx::SoundState::Paused)
        a.resumeMusic();
    else if (a.musicState() == zx::SoundState::Stopped)
        a.playMusic(musicPath_, p_musicVolume, musicLoop_);  // a track that ran out starts again
    p_pausedBackground = false;
}

bool AudioManager::isBackgroundMusicPlaying() const {
    return !music_.empty() && audio().musicState() == zx::SoundState::Playing;
}

// Overrides the volume each live effect was started with: one begun at 0.3 goes to 0.8 when `v` is
// 0.8.
void AudioManager::setSoundVolume(float v) {
    p_soundVolume = v;
    for (const Source& s : allClips) audio().setVolume(s.handle, v);
}

void AudioManager::setMusicVolume(float v) {
    p_musicVolume = v;
    if (!music_.empty()) audio().setMusicVolume(v);
}

// Effects are stopped, not paused, so switching sound back on does not bring them back.
void AudioManager::setSoundEnabled(bool on) {
    _enabledSound = on;
    if (!on) StopAll();
}

void AudioManager::setMusicEnabled(bool on) {
    // Must be set before the resume below, which returns at once while music is off.
    _enabledMusic = on;
    if (on)
        ResumeBackgroundMusic();
    else
        PauseBackgroundMusic();
}

// Runs from both onDisable and onDestroy; a second call changes nothing, and the compare leaves
// another manager's pointer alone.
void AudioManager::forgetInstance() {
    isDestroyed = true;
    if (_instance == this) _instance = nullptr;
}

void AudioManager::onDisable() {
    forgetInstance();
}

void AudioManager::onDestroy() {
    forgetInstance();
}

ZX_COMPONENT(AudioManager);

}  // namespace QVLK
}  // namespace game
