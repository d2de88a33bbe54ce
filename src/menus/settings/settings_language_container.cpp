/*
 * Ties one language button to a code and a click action. Setup must run first, since it stores the
 * code and the action that the choose button later uses; then Enable or Disable sets the state of
 * that button.
 */
#include "menus/settings/settings_language_container.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace game {

void SettingsLanguageContainer::fields(zx::Fields& f) {
    f("_buttonChooseLanguage", _buttonChooseLanguage)("languages", languages)("currentLanguage",
                                                                              currentLanguage);
}

void SettingsLanguageContainer::Setup(std::string code,
                                      std::function<void(const std::string&)> onClick) {
    currentLanguage = std::move(code);
    OnLanguageClickAct = std::move(onClick);
    // Pictures of every other language are hidden here, so Setup can run again with a new code.
    // Null entries are skipped.
    for (const Language& language : languages) {
        if (language.objects.empty()) continue;
        for (const zx::Ref<zx::Object>& o : language.objects)
            if (o) o->setActive(language.name == currentLanguage);
    }
}

void SettingsLanguageContainer::Enable() {
    if (_buttonChooseLanguage) _buttonChooseLanguage->object().setActive(false);
}

void SettingsLanguageContainer::Disable() {
    if (!_buttonChooseLanguage) return;
    _buttonChooseLanguage->object().setActive(true);
    // Drops every listener on the button, including any added elsewhere, before adding the one
    // below.
    _buttonChooseLanguage->clicked.clear();
    _buttonChooseLanguage->clicked.add(
        [this] {
            if (OnLanguageClickAct) OnLanguageClickAct(currentLanguage);
        },
        this);
}

ZX_COMPONENT(SettingsLanguageContainer);

}  // namespace game
