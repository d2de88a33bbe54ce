// The static sound facade of the whole game: effects and music by their short names
// ("gui_button_02_sn", "music_interface"), over the one sound manager.
#pragma once

#include "core/audio/audio_manager.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class Audio {
public:
    /// An exclusive sound: while one of that name is alive, another is not started (no id).
    static SoundId Play(std::string_view name);
    static SoundId Play(std::string_view name, float volume);
    static SoundId Play(std::string_view name, float volume, bool loop, bool async);
    /// A sound that may overlap itself.
    static SoundId PlayAsync(std::string_view name);
    static SoundId PlayAsync(std::string_view name, float volume);
    static SoundId PlayAsync(std::string_view name, float volume, bool loop);
    /// Play / PlayAsync of one of the names, picked uniformly.
    static SoundId PlayRandom(const std::vector<std::string>& names);
    static SoundId PlayAsyncRandom(const std::vector<std::string>& names);

    /// Music at the music volume, looping; a track is restarted even when it already plays.
    static void PlayBackgroundMusic(std::string_view name);
    static void PlayBackgroundMusic(std::string_view name, float volume, bool loop);
    static void PlayBackgroundMusicRandom(const std::vector<std::string>& names);

    /// No id stops every sound effect; an id stops every play of that clip; "" does nothing.
    static void Stop(const SoundId& id);
    static void Pause();
    static void Resume();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    /// Skipped once the manager is gone, so that nothing makes a new one while the game shuts down.
    static void StopBackgroundMusic();
    static bool IsSoundPlaying(const SoundId& id);

    static float soundVolume();
    static float musicVolume();
    static void setMusicVolume(float v);
    static bool soundEnabled();
    static void setSoundEnabled(bool on);
    static bool musicEnabled();
    static void setMusicEnabled(bool on);
    static bool paused();
    static bool pausedBackground();
    static bool isBackgroundMusicPlaying();

    /// Whether a play of that name may sound now: while the race's boss mini game runs, only its
    /// own sounds play. An empty name stands for a random pick, which the mini game refuses
    /// outright.
    static bool passesMiniGameGate(std::string_view name);

private:
    static QVLK::AudioManager& manager() { return QVLK::AudioManager::instance(); }
    static const std::string* pick(const std::vector<std::string>& names);
};

}  // namespace game
