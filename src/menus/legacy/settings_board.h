// The board that both of the menu screens' settings show: the settings, credits and language areas,
// one at a time, the flag of the language in use, and the reset's offer with its closing line.
// Scenes write its fields flat on the component that holds it.
#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Button;
class Image;
class Object;
}  // namespace zx

namespace game {

struct SettingsBoard {
    zx::Ref<zx::Object> settingsPanel, creditsPanel, languagePanel;
    zx::Ref<zx::Button> btnResetGame, btnResetGameYes, btnResetGameNo;
    zx::Ref<zx::Object> btnGameCleared;
    zx::Ref<zx::Image> iconLanguage;
    /// Flag sprites, each named by its language's code ("flags/en-US").
    std::vector<std::string> flagSprites;

    /// Lists the fields under their own names, beside the owner's.
    void fields(zx::Fields& f);
    /// The settings area, with the flag of the language in use.
    void showSettings() const;
    void showCredits() const;
    void showLanguages() const;
    /// The reset button, or its yes and no while the player is asked.
    void showResetOffer(bool confirming) const;
    /// After a reset: the three buttons go and the "cleared" line stands in their place.
    void showCleared() const;

private:
    void showOnly(const zx::Ref<zx::Object>& area) const;
};

/// The name of a picture, without the folder of its sprite ("flags/en-US" is "en-US").
std::string_view pictureName(std::string_view sprite);
/// The first of `sprites` whose picture is named `code`; none leaves `image` as it is.
void showFlag(zx::Image* image, const std::vector<std::string>& sprites, std::string_view code);

}  // namespace game
