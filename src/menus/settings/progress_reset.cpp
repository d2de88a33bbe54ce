/*
 * Changes the saved settings as a whole or switch by switch, keeping the save, the audio and the
 * labels on screen in step. The full reset goes from the raw store to the save, the fuel meter,
 * the audio and a final save.
 */
#include "menus/settings/progress_reset.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/localization/localization_object_references.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/settings_store.h"

namespace game {

void eraseSettingsStore() {
    zx::SettingsStore& store = zx::engine().system<zx::SettingsStore>();
    store.clear();
    store.flush();
}

void resetAllProgress() {
    eraseSettingsStore();
    Progress::Reset();
    GameEnergyLogic::Reset();
    // Read only after Progress::Reset, so the audio takes the switches of the fresh save and not
    // those the player had before.
    Audio::setMusicEnabled(Progress::settings().isMusic);
    Audio::setSoundEnabled(Progress::settings().isSound);
    Progress::Save(Progress::SaveType::Settings);
}

void saveMusicSwitch(bool enabled) {
    Progress::settings().isMusic = enabled;
    Audio::setMusicEnabled(enabled);
    Progress::Save(Progress::SaveType::Settings);
}

void saveSoundSwitch(bool enabled) {
    Progress::settings().isSound = enabled;
    Audio::setSoundEnabled(enabled);
    Progress::Save(Progress::SaveType::Settings);
}

void refreshLanguageLabels(bool logEach) {
    for (LocalizationObjectReferences* labels :
         zx::engine().scenes().findComponents<LocalizationObjectReferences>(true)) {
        if (logEach) zx::log::info("change language");
        labels->RefreshLanguageLables();
    }
}

}  // namespace game
