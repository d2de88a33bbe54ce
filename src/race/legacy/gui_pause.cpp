/*
 * Shows and hides the pause window and passes its clicks to the actions that Show receives.
 * Restart is the exception: with enough fuel it plays a sound and waits before its action runs,
 * and meanwhile isResumeClicked blocks resume, restart and levels. The music and sound clicks go
 * through at any time.
 */
#include "race/legacy/gui_pause.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace game {

ZX_COMPONENT(GUIPause);

namespace {
void run(const GUIPause::Action& a) {
    if (a) a();
}
void setActive(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void GUIPause::fields(zx::Fields& f) {
    f("pause", pause)("GUITransparent", GUITransparent)(
        "FuelLabelOnRestartButton", FuelLabelOnRestartButton)("levelNumberLable", levelNumberLable)(
        "SoundBtn", SoundBtn)("MusicBtn", MusicBtn);
}

void GUIPause::handlers(zx::Handlers& h) {
    h("onResumeClick", [this] { onResumeClick(); })("onRestartClick", [this] { onRestartClick(); })(
        "onLevelsClick", [this] { onLevelsClick(); })("OnMusicClick", [this] { OnMusicClick(); })(
        "OnSoundClick", [this] { OnSoundClick(); });
}

void GUIPause::Show(int levelNumber, Action onResume, Action onRestart, Action onLevels,
                    Action sound, Action music, bool isSound, bool isMusic) {
    if (FuelLabelOnRestartButton)
        FuelLabelOnRestartButton->text =
            "-" + std::to_string(PriceConfig::instance().energy.eachStart);
    setActive(pause, true);
    setActive(GUITransparent, true);
    start(levelCaption(levelNumber));
    if (SoundBtn) SoundBtn->setOnQuietly(!isSound);
    if (MusicBtn) MusicBtn->setOnQuietly(!isMusic);
    onResumeAction = std::move(onResume);
    onRestartAction = std::move(onRestart);
    onLevelsAction = std::move(onLevels);
    Sound = std::move(sound);
    Music = std::move(music);
}

zx::Routine GUIPause::levelCaption(int levelNumber) {
    // The label's text is overwritten below, so its first text is kept as the template; read again
    // after level 3, it would have no star left and the caption would stay at 3.
    if (!translateRead_ && levelNumberLable) {
        levelTranslate_ = levelNumberLable->text;
        translateRead_ = true;
    }
    co_await zx::nextFrame();
    if (!levelNumberLable) co_return;
    std::string text = levelTranslate_;
    // A template such as "Level *" becomes "Level 12" for level 12; without a star the text stays
    // as it is.
    if (const size_t star = text.find('*'); star != std::string::npos)
        text.replace(star, 1, std::to_string(levelNumber));
    levelNumberLable->text = text;
}

void GUIPause::Hide() {
    setActive(GUITransparent, false);
    setActive(pause, false);
}

void GUIPause::onResumeClick() {
    if (!isResumeClicked) run(onResumeAction);
}

void GUIPause::onLevelsClick() {
    if (!isResumeClicked) run(onLevelsAction);
}

void GUIPause::onRestartClick() {
    if (isResumeClicked) return;
    // Too little fuel leaves nothing to animate, so the action runs at once, and coping with the
    // shortage is left to it.
    if (!GameEnergyLogic::isEnoughForRace()) {
        run(onRestartAction);
        return;
    }
    start(restart());
}

zx::Routine GUIPause::restart() {
    isResumeClicked = true;
    Audio::PlayAsync("fuel-1");
    co_await zx::realSeconds(kFuelSeconds);
    // Cleared before the action runs; left set, it would block the three buttons the next time the
    // window is shown.
    isResumeClicked = false;
    run(onRestartAction);
}

void GUIPause::OnMusicClick() {
    run(Music);
}

void GUIPause::OnSoundClick() {
    run(Sound);
}

}  // namespace game
