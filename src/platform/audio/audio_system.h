// Sound playback: one music source and a pool of one-shot effect sources, on the mixer when a
// sound device is there and on the same clock without one.
#pragma once

#include "platform/scene/engine.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zx {

/// A decoded sound, loaded once by its path under assets/audio/ and shared by every play of it.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The path it was loaded by, without the extension ("ui/gui_button_02_sn").
    const std::string& path() const { return path_; }
    /// The file name without folder and extension ("gui_button_02_sn").
    const std::string& name() const { return name_; }
    /// Seconds.
    double duration() const { return duration_; }

private:
    friend class AudioSystem;
    AudioClip() = default;
    std::string path_;
    std::string name_;
    double duration_ = 0;
    void* chunk_ = nullptr;  // Mix_Chunk
};

enum class SoundState { Stopped, Playing, Paused };

/// One play of a clip on a pooled source; reads as stopped once that source plays something else.
struct SoundHandle {
    int slot = -1;
    uint32_t generation = 0;
    explicit operator bool() const { return slot >= 0; }
    bool operator==(const SoundHandle&) const = default;
};

class AudioSystem : public System {
public:
    /// Sources that can sound at once; a play beyond them takes over the oldest.
    static constexpr int kSources = 32;

    /// Opens the sound device; with none, the silent driver, so that clips still decode and last.
    AudioSystem();
    ~AudioSystem() override;

    /// Where clip paths start; assets/audio/ unless set.
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }
    /// Whether the clip file exists under the root (the content check asks this).
    bool exists(std::string_view path) const;

    /// A clip by path under the root, with or without ".ogg"; cached. Logs and returns nullptr when
    /// the file is missing or cannot be decoded.
    std::shared_ptr<const AudioClip> clip(std::string_view path);

    // ---- effects ----
    /// Starts a clip on a free source; volume 0..1.
    SoundHandle play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, bool loop = false);
    void stop(SoundHandle sound);
    void pause(SoundHandle sound);
    void resume(SoundHandle sound);
    void setVolume(SoundHandle sound, float volume);
    SoundState state(SoundHandle sound) const;
    bool isPlaying(SoundHandle sound) const { return state(sound) == SoundState::Playing; }
    /// Seconds since the start of the play (within the loop for a looping one); 0 once stopped.
    double position(SoundHandle sound) const;
    /// The clip of a live play, or nullptr.
    const AudioClip* clipOf(SoundHandle sound) const;
    void pauseAll();
    void resumeAll();
    void stopAll();
    /// Effect sources sounding or paused now.
    int activeCount() const;

    // ---- music ----
    /// Starts a track by path, replacing the one that plays; fadeIn in seconds.
    bool playMusic(std::string_view path, float volume = 1.0f, bool loop = true, float fadeIn = 0);
    /// Stops the track, at once or over fadeOut seconds.
    void stopMusic(float fadeOut = 0);
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return music_.volume; }
    SoundState musicState() const { return music_.state; }
    /// Path of the current track, empty when there is none.
    const std::string& musicPath() const { return music_.path; }
    /// Seconds of the current track; 0 when unknown.
    double musicDuration() const { return music_.duration; }
    /// Seconds since the track started (counting every loop); 0 when there is none.
    double musicElapsed() const { return music_.elapsed; }

    /// Holds every sound while the app is in the background, leaving each play's own state.
    void suspend(bool suspended);
    bool suspended() const { return suspended_; }
    /// Whether a real device plays the sound (false on the silent driver).
    bool hasDevice() const { return device_; }

    /// Advances the plays by one frame of real time.
    void endFrame() override;

private:
    struct Source {
        std::shared_ptr<const AudioClip> clip;
        uint32_t generation = 0;
        SoundState state = SoundState::Stopped;
        double elapsed = 0;
        float volume = 1;
        bool loop = false;
        long long startedFrame = 0;
    };
    struct Music {
        std::string path;
        void* track = nullptr;  // Mix_Music
        SoundState state = SoundState::Stopped;
        double duration = 0;
        double elapsed = 0;
        double fadeOutLeft = -1;  ///< Seconds of a fade-out still to run; negative when none.
        float volume = 1;
        bool loop = true;
    };

    Source* live(SoundHandle sound);
    const Source* live(SoundHandle sound) const;
    int freeSlot() const;
    void halt(int slot);
    void releaseMusic();
    std::filesystem::path fileOf(std::string_view path) const;

    std::filesystem::path root_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::array<Source, kSources> sources_;
    Music music_;
    long long plays_ = 0;
    bool open_ = false;
    bool device_ = false;
    bool suspended_ = false;
};

}  // namespace zx
