// The sound manager behind the Audio facade: plays effects and one music track by their short
// names from the sound catalogue, and keeps every effect that still sounds.
#pragma once

#include "platform/audio/audio_system.h"
#include "platform/scene/component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What a play call answers: the clip's name, which stops every play of that clip. No id
/// (nullopt) means the call was refused (sound off, or an exclusive sound already alive).
using SoundId = std::optional<std::string>;

namespace QVLK {

class AudioManager : public zx::Component {
public:
    /// One effect that is alive: sounding, paused, or finished and not yet cleared away.
    struct Source {
        std::string name;
        zx::SoundHandle handle;
    };

    /// Short name -> folder prefix, filled once from the catalogue.
    std::map<std::string, std::string, std::less<>> fileNames;
    /// Names of the exclusive sounds now alive.
    std::vector<std::string> playList;
    std::vector<Source> allClips;
    zx::Object* p_go_music = nullptr;
    zx::Object* p_go_sound = nullptr;

    /// Patterns of the clip files that the catalogue lists.
    static inline const std::vector<std::string> p_fileTypes{"*.ogg", "*.mp3", "*.wav"};
    /// Set once the manager's object has been disabled or destroyed; never cleared in a run.
    static bool isDestroyed;

    /// The manager, made on the object "_audio controller" on first use.
    static AudioManager& instance();
    static bool exists() { return _instance != nullptr; }

    /// Starts an effect; `async` lets it overlap itself. Returns its id (see SoundId), or the
    /// empty text when the catalogue has no such name.
    SoundId Play(std::string_view fileName, float volume, bool loop, bool async);
    /// Stops every play of that clip; no id or the empty text does nothing.
    void Stop(const SoundId& id);
    void StopAll();
    void Pause();
    /// Continues the paused effects one frame later.
    void Resume();
    void PlayBackgroundMusic(std::string_view fileName, float volume, bool loop);
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    /// Continues the music one frame later.
    void ResumeBackgroundMusic();
    /// Whether any live effect is of that clip, playing or paused.
    bool IsSoundPlaying(const SoundId& id) const;

    float soundVolume() const { return p_soundVolume; }
    void setSoundVolume(float v);
    float musicVolume() const { return p_musicVolume; }
    void setMusicVolume(float v);
    bool soundEnabled() const { return _enabledSound; }
    void setSoundEnabled(bool on);
    bool musicEnabled() const { return _enabledMusic; }
    void setMusicEnabled(bool on);
    bool paused() const { return p_paused; }
    void setPaused(bool p) { p ? Pause() : Resume(); }
    bool pausedBackground() const { return p_pausedBackground; }
    bool isBackgroundMusicPlaying() const;
    /// The short name of the music track, empty when there is none.
    const std::string& backgroundMusic() const { return music_; }

    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static inline AudioManager* _instance = nullptr;

    void loadCatalogue();
    /// The clip of a catalogued name ("sfx/" + name); nullptr when it does not load.
    std::shared_ptr<const zx::AudioClip> clipOf(const std::string& name);
    /// The folder prefix of a bare name, or nullopt with the warning logged.
    std::optional<std::string> lookUp(const std::string& name) const;
    void forgetOnce(const std::string& name);
    void clearAway();
    void forgetInstance();
    zx::Routine resumeSounds();
    zx::Routine resumeMusic();
    zx::AudioSystem& audio() const;

    std::string music_;
    std::string musicPath_;
    bool musicLoop_ = true;
    bool p_paused = false;
    bool p_pausedBackground = false;
    float p_soundVolume = 1.0f;
    float p_musicVolume = 1.0f;
    bool _enabledSound = true;
    bool _enabledMusic = true;
};

}  // namespace QVLK

/// Short name of a file: without folder and extension ("sfx/portal-finish.ogg" -> "portal-finish").
std::string soundFileName(std::string_view name);

}  // namespace game
