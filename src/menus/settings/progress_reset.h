// What every settings screen shares: the reset of all progress, the music and sound switches, and
// showing the texts of the current language on every labelled screen that is loaded.
#pragma once

namespace game {

/// Erases the whole settings store and writes the empty store out at once.
void eraseSettingsStore();
/// A reset of all progress: the store erased, the save and the fuel meter afresh, the sound
/// switches as the fresh save has them, and the settings saved.
void resetAllProgress();
/// The music or sound switch: stored in the save, applied at once and saved.
void saveMusicSwitch(bool enabled);
void saveSoundSwitch(bool enabled);
/// Refreshes every language label set of the loaded scenes; with `logEach`, one log line per set.
void refreshLanguageLabels(bool logEach = false);

}  // namespace game
