// One button of the settings window's language panel: the flag and name of the language it was
// given, and the choose button, which stands hidden while its language is the current one.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Button;
}

namespace game {

class SettingsLanguageContainer : public zx::Component {
public:
    /// A language the button can show: its code, its name as shown and the pictures that show it.
    struct Language {
        static constexpr std::string_view typeName = "SettingsLanguageContainer.Language";
        std::string name;
        std::string text;
        std::vector<zx::Ref<zx::Object>> objects;

        void fields(zx::Fields& f) { f("name", name)("text", text)("objects", objects); }
    };

    zx::Ref<zx::Button> _buttonChooseLanguage;
    std::vector<Language> languages;
    /// The code this button picks.
    std::string currentLanguage;
    std::function<void(const std::string&)> OnLanguageClickAct;

    void fields(zx::Fields& f) override;

    /// Takes the code and the click action and shows the pictures of that language only.
    void Setup(std::string code, std::function<void(const std::string&)> onClick);
    /// The current language: its choose button is hidden.
    void Enable();
    /// Another language: its choose button shows and calls the click action with the code, once
    /// per click however often this runs.
    void Disable();
};

}  // namespace game
