/*
 * Shows one area or one stage of the reset by switching objects on and off, and finds a flag by
 * comparing picture names with a language code. It keeps no record of what is shown; the objects
 * themselves hold that state.
 */
#include "menus/legacy/settings_board.h"

#include "core/localization/localization_manager.h"
#include "core/ui/shown.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

#include <algorithm>

namespace game {

// The result is a view into `sprite`, so it must not outlive that text. A name without a slash
// comes back whole.
std::string_view pictureName(std::string_view sprite) {
    const size_t slash = sprite.rfind('/');
    return slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
}

// The match is exact, including case: "en-us" would not find "flags/en-US".
void showFlag(zx::Image* image, const std::vector<std::string>& sprites, std::string_view code) {
    if (!image) return;
    const auto it = std::find_if(sprites.begin(), sprites.end(),
                                 [code](const std::string& s) { return pictureName(s) == code; });
    if (it != sprites.end()) image->sprite = *it;
}

void SettingsBoard::fields(zx::Fields& f) {
    f("settingsPanel", settingsPanel)("creditsPanel", creditsPanel)("languagePanel", languagePanel)(
        "btnResetGame", btnResetGame)("btnResetGameYes", btnResetGameYes)(
        "btnResetGameNo", btnResetGameNo)("btnGameCleared", btnGameCleared)(
        "iconLanguage", iconLanguage)("flagSprites", flagSprites);
}

// Hides all three before showing one, since `area` is itself one of them and would vanish if it
// were shown first.
void SettingsBoard::showOnly(const zx::Ref<zx::Object>& area) const {
    for (const zx::Ref<zx::Object>* a : {&settingsPanel, &creditsPanel, &languagePanel})
        setShown(*a, false);
    setShown(area, true);
}

void SettingsBoard::showSettings() const {
    showOnly(settingsPanel);
    showFlag(iconLanguage.get(), flagSprites,
             LocalizationManager::instance().currentlyLanguageCode());
}

void SettingsBoard::showCredits() const {
    showOnly(creditsPanel);
}

void SettingsBoard::showLanguages() const {
    showOnly(languagePanel);
}

void SettingsBoard::showResetOffer(bool confirming) const {
    setShown(btnResetGame, !confirming);
    setShown(btnResetGameNo, confirming);
    setShown(btnResetGameYes, confirming);
}

// Unlike showResetOffer, this leaves none of the three buttons to tap.
void SettingsBoard::showCleared() const {
    for (const zx::Ref<zx::Button>* b : {&btnResetGame, &btnResetGameYes, &btnResetGameNo})
        setShown(*b, false);
    setShown(btnGameCleared, true);
}

}  // namespace game
