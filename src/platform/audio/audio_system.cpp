/*
 * Plays sounds through a fixed set of slots, each tied to the SDL_mixer channel of the same
 * number, plus one music track. Callers hold a SoundHandle, which live() checks against its slot.
 * State and elapsed time are kept here and advanced by endFrame(), not read back from the mixer,
 * so handles and states also work without one. suspend() silences the mixer and freezes that clock
 * without touching the states.
 */
#include "platform/audio/audio_system.h"

#include "platform/device/log.h"
#include "platform/storage/resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;

// Out-of-range volumes are clamped; 0.5 becomes 64 of the mixer's 128.
int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) == 0) return true;
    // Undoes the init above, so that a second attempt can pick another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Seconds of sound in a decoded chunk, in the device's format.
double chunkSeconds(const Mix_Chunk& chunk) {
    // The opened format is queried, as it may differ from the requested one. At 44100 Hz, stereo,
    // 16 bits, a second takes 176400 bytes, so 88200 bytes last 0.5 s.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk.alen / bytesPerSecond : 0;
}

}  // namespace

// chunk_ is null if the system has already shut down and freed it.
AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

AudioSystem::AudioSystem() : root_(Resources::locateAssets() / "audio") {
    Mix_Init(MIX_INIT_OGG);
    open_ = openMixer();
    if (!open_) {
        // No usable device: the silent driver decodes and times sounds the same way.
        log::info("no sound device ({}); playing silently", SDL_GetError());
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = openMixer();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "");
    }
    if (!open_) {
        log::warn("sound is off: {}", Mix_GetError());
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device_ = driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "disk";
    Mix_AllocateChannels(kSources);
}

AudioSystem::~AudioSystem() {
    if (!open_) return;
    // Playback ends before its data is freed, and the data is freed before the mixer closes.
    // Clearing chunk_ keeps a clip still held elsewhere from freeing it again.
    Mix_HaltChannel(-1);
    releaseMusic();
    // Clips may be held past this point; their data goes with the device.
    for (auto& [path, clip] : clips_) {
        if (clip->chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(clip->chunk_));
        clip->chunk_ = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path AudioSystem::fileOf(std::string_view path) const {
    std::filesystem::path file = root_ / std::filesystem::path(path);
    if (!file.has_extension()) file += ".ogg";
    return file;
}

bool AudioSystem::exists(std::string_view path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(fileOf(path), ec);
}

std::shared_ptr<const AudioClip> AudioSystem::clip(std::string_view path) {
    std::string key(path);
    // "click" and "click.ogg" share one cache entry. A failed load is not cached, so the next call
    // tries again.
    if (key.ends_with(".ogg")) key.resize(key.size() - 4);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;

    const std::filesystem::path file = fileOf(key);
    auto made = std::shared_ptr<AudioClip>(new AudioClip());
    made->path_ = key;
    made->name_ = std::filesystem::path(key).filename().string();
    if (!std::filesystem::is_regular_file(file)) {
        log::error("sound {}: no file {}", key, file.string());
        return nullptr;
    }
    if (open_) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) {
            log::error("sound {}: {}", key, Mix_GetError());
            return nullptr;
        }
        made->chunk_ = chunk;
        made->duration_ = chunkSeconds(*chunk);
    }
    clips_.emplace(key, made);
    return made;
}

// Stopped and reused slots give nullptr: a handle of generation 7 is dead once play() has raised
// its slot to 8. Calls made with an old handle thus leave the new sound alone.
AudioSystem::Source* AudioSystem::live(SoundHandle sound) {
    if (sound.slot < 0 || sound.slot >= kSources) return nullptr;
    Source& s = sources_[size_t(sound.slot)];
    return s.generation == sound.generation && s.state != SoundState::Stopped ? &s : nullptr;
}

const AudioSystem::Source* AudioSystem::live(SoundHandle sound) const {
    return const_cast<AudioSystem*>(this)->live(sound);
}

// With no slot stopped, the one started longest ago is taken, even if it loops or is paused.
// startedFrame holds the running count of plays, so starts 12, 9, 15 give slot 1.
int AudioSystem::freeSlot() const {
    int oldest = 0;
    for (int i = 0; i < kSources; ++i) {
        if (sources_[size_t(i)].state == SoundState::Stopped) return i;
        if (sources_[size_t(i)].startedFrame < sources_[size_t(oldest)].startedFrame) oldest = i;
    }
    return oldest;
}

void AudioSystem::halt(int slot) {
    Source& s = sources_[size_t(slot)];
    // The channel must stop before the clip is released, which may free the chunk it is playing.
    if (open_) Mix_HaltChannel(slot);
    s.state = SoundState::Stopped;
    s.clip.reset();
    s.elapsed = 0;
}

SoundHandle AudioSystem::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return {};
    const int slot = freeSlot();
    halt(slot);
    Source& s = sources_[size_t(slot)];
    s.clip = std::move(clip);
    s.generation += 1;
    s.state = SoundState::Playing;
    s.volume = volume;
    s.loop = loop;
    s.startedFrame = ++plays_;
    // A clip without a chunk still takes a slot and gets a handle; unless it loops, endFrame()
    // ends it by its duration.
    if (open_ && s.clip->chunk_) {
        Mix_Volume(slot, mixVolume(volume));
        Mix_PlayChannel(slot, static_cast<Mix_Chunk*>(s.clip->chunk_), loop ? -1 : 0);
        // Started during a suspension, the sound waits paused until suspend(false) resumes its
        // channel.
        if (suspended_) Mix_Pause(slot);
    }
    return {slot, s.generation};
}

void AudioSystem::stop(SoundHandle sound) {
    if (live(sound)) halt(sound.slot);
}

void AudioSystem::pause(SoundHandle sound) {
    Source* s = live(sound);
    if (!s || s->state != SoundState::Playing) return;
    s->state = SoundState::Paused;
    if (open_) Mix_Pause(sound.slot);
}

void AudioSystem::resume(SoundHandle sound) {
    Source* s = live(sound);
    if (!s || s->state != SoundState::Paused) return;
    s->state = SoundState::Playing;
    // During a suspension only the state changes; suspend(false) then resumes each channel marked
    // Playing.
    if (open_ && !suspended_) Mix_Resume(sound.slot);
}

void AudioSystem::setVolume(SoundHandle sound, float volume) {
    Source* s = live(sound);
    if (!s) return;
    s->volume = volume;
    if (open_) Mix_Volume(sound.slot, mixVolume(volume));
}

SoundState AudioSystem::state(SoundHandle sound) const {
    const Source* s = live(sound);
    return s ? s->state : SoundState::Stopped;
}

double AudioSystem::position(SoundHandle sound) const {
    const Source* s = live(sound);
    if (!s) return 0;
    const double length = s->clip->duration();
    // A loop's clock keeps growing, so it is wrapped: 0.7 s into a 0.5 s clip is position 0.2.
    return s->loop && length > 0 ? std::fmod(s->elapsed, length) : s->elapsed;
}

const AudioClip* AudioSystem::clipOf(SoundHandle sound) const {
    const Source* s = live(sound);
    return s ? s->clip.get() : nullptr;
}

void AudioSystem::pauseAll() {
    for (int i = 0; i < kSources; ++i) pause({i, sources_[size_t(i)].generation});
}

void AudioSystem::resumeAll() {
    // Also resumes sounds that were paused one by one.
    for (int i = 0; i < kSources; ++i) resume({i, sources_[size_t(i)].generation});
}

void AudioSystem::stopAll() {
    for (int i = 0; i < kSources; ++i)
        if (sources_[size_t(i)].state != SoundState::Stopped) halt(i);
}

int AudioSystem::activeCount() const {
    return int(std::count_if(sources_.begin(), sources_.end(),
                             [](const Source& s) { return s.state != SoundState::Stopped; }));
}

// Leaves state and path to the caller. Halting first ends a running fade, which Mix_FreeMusic
// would otherwise wait for.
void AudioSystem::releaseMusic() {
    if (!music_.track) return;
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(music_.track));
    music_.track = nullptr;
}

bool AudioSystem::playMusic(std::string_view path, float volume, bool loop, float fadeIn) {
    // The new track is loaded before the old one is released, so a missing or unreadable file
    // leaves the current music playing.
    const std::filesystem::path file = fileOf(path);
    if (!std::filesystem::is_regular_file(file)) {
        log::error("music {}: no file {}", path, file.string());
        return false;
    }
    Mix_Music* track = nullptr;
    double duration = 0;
    if (open_) {
        track = Mix_LoadMUS(file.string().c_str());
        if (!track) {
            log::error("music {}: {}", path, Mix_GetError());
            return false;
        }
        duration = std::max(0.0, Mix_MusicDuration(track));
    }
    releaseMusic();
    music_ = Music{};
    music_.path = std::string(path);
    music_.track = track;
    music_.duration = duration;
    music_.volume = volume;
    music_.loop = loop;
    music_.state = SoundState::Playing;
    if (track) {
        Mix_VolumeMusic(mixVolume(volume));
        Mix_FadeInMusic(track, loop ? -1 : 1, int(std::lround(std::max(0.0f, fadeIn) * 1000)));
        if (suspended_) Mix_PauseMusic();
    }
    return true;
}

void AudioSystem::stopMusic(float fadeOut) {
    if (music_.state == SoundState::Stopped) return;
    // A fade leaves the state Playing; endFrame() counts fadeOutLeft down and then releases the
    // track. Paused music stops at once.
    if (fadeOut > 0 && music_.state == SoundState::Playing) {
        music_.fadeOutLeft = fadeOut;
        if (music_.track) Mix_FadeOutMusic(int(std::lround(fadeOut * 1000)));
        return;
    }
    releaseMusic();
    music_.state = SoundState::Stopped;
    music_.path.clear();
}

void AudioSystem::pauseMusic() {
    if (music_.state != SoundState::Playing) return;
    music_.state = SoundState::Paused;
    if (music_.track) Mix_PauseMusic();
}

void AudioSystem::resumeMusic() {
    if (music_.state != SoundState::Paused) return;
    music_.state = SoundState::Playing;
    if (music_.track && !suspended_) Mix_ResumeMusic();
}

void AudioSystem::setMusicVolume(float volume) {
    music_.volume = volume;
    if (music_.track) Mix_VolumeMusic(mixVolume(volume));
}

void AudioSystem::suspend(bool suspended) {
    if (suspended == suspended_) return;
    // Set before the open_ test, since endFrame() also stops its clock by this flag when no mixer
    // is open.
    suspended_ = suspended;
    if (!open_) return;
    for (int i = 0; i < kSources; ++i) {
        // Sounds paused by a caller are skipped, so they stay paused after the suspension.
        if (sources_[size_t(i)].state != SoundState::Playing) continue;
        if (suspended)
            Mix_Pause(i);
        else
            Mix_Resume(i);
    }
    if (music_.track && music_.state == SoundState::Playing) {
        if (suspended)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }
}

void AudioSystem::endFrame() {
    if (suspended_) return;
    // The clock advances by the fixed kFrame per call, whatever real time has passed, so this must
    // run once per frame.
    const double dt = Time::kFrame;
    for (int i = 0; i < kSources; ++i) {
        Source& s = sources_[size_t(i)];
        if (s.state != SoundState::Playing) continue;
        s.elapsed += dt;
        if (!s.loop && s.elapsed >= s.clip->duration()) halt(i);
    }
    if (music_.state != SoundState::Playing) return;
    music_.elapsed += dt;
    // A negative fadeOutLeft means no fade, and the subtraction runs only during one. With 0.05 s
    // left and a step of 0.02, the third frame ends the music.
    const bool faded = music_.fadeOutLeft >= 0 && (music_.fadeOutLeft -= dt) <= 0;
    const bool ended = !music_.loop && music_.elapsed >= music_.duration;
    if (faded || ended) {
        releaseMusic();
        music_.state = SoundState::Stopped;
        music_.path.clear();
    }
}

}  // namespace zx
