/*
 * Picks a language code, has the platform's language manager load it, and hands out texts by key.
 * One component does the work, reached through a static pointer that awake sets and instance()
 * brings about on demand. Codes picked by the player go to the settings store, where chosenCode
 * looks before it asks the device. Localize goes through instance(), so the first text asked for
 * can be what creates the manager.
 */
#include "core/localization/localization_manager.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/text/language_manager.h"

namespace game {
namespace {

zx::SettingsStore& store() {
    return zx::engine().system<zx::SettingsStore>();
}

}  // namespace

// Relies on awake having run by the time add returns: awake sets _instance, which the return
// dereferences.
LocalizationManager& LocalizationManager::instance() {
    if (!_instance) {
        zx::Scene* scene = zx::engine().scenes().active();
        zx::Object& o = scene ? scene->create(std::string(objectName))
                              : zx::engine().scenes().persistent().create(std::string(objectName));
        o.add<LocalizationManager>();
    }
    return *_instance;
}

void LocalizationManager::awake() {
    _instance = this;
    zx::engine().atShutdown([] { _instance = nullptr; });
    // Must come before load, since chosenCode and load both use this pointer.
    languageManager = &zx::engine().system<zx::LanguageManager>();
    load(chosenCode());
}

void LocalizationManager::onDestroy() {
    // Another manager may have taken the pointer over in its own awake; that one stays registered.
    if (_instance == this) _instance = nullptr;
}

std::string LocalizationManager::chosenCode() const {
    if (store().has(keyForSaving)) return store().getString(keyForSaving);
    if (const auto device = languageManager->deviceLanguageIfSupported()) return device->code;
    std::string chosen;
    const std::string deviceName = languageManager->deviceLanguageName();
    // An empty name is kept out because find would match it in every entry. The last match wins:
    // for "Chinese", a list with "Chinese (A)" and then "Chinese (B)" gives the second one's code.
    if (!deviceName.empty())
        for (const zx::Language& l : languageManager->supportedLanguages())
            if (l.englishName.find(deviceName) != std::string::npos) chosen = l.code;
    return chosen.empty() ? std::string(defaultLanguage) : chosen;
}

void LocalizationManager::load(const std::string& code) {
    // A stored code that no longer loads would leave every text without its language.
    if (!languageManager->loadLanguage(code) && code != defaultLanguage)
        languageManager->loadLanguage(defaultLanguage);
}

const std::map<std::string, std::string, std::less<>>&
LocalizationManager::currentlyLanguageDatabase() const {
    return languageManager->database();
}

const std::string& LocalizationManager::currentlyLanguageCode() const {
    return languageManager->loadedCode();
}

void LocalizationManager::SaveNextAvailableLanguage(bool apply) {
    const auto& languages = languageManager->supportedLanguages();
    if (languages.empty()) return;
    // The last entry that matches decides, so a language listed again at the end wraps round.
    const zx::Language* next = &languages.front();
    // With three languages and the third loaded, i + 1 is 3, so the first comes next. The step
    // starts from the loaded code, not the stored one, so repeated calls without apply store the
    // same language again.
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == currentlyLanguageCode())
            next = i + 1 < languages.size() ? &languages[i + 1] : &languages.front();
    store().setString(keyForSaving, next->code);
    if (apply) load(next->code);
}

void LocalizationManager::SaveNextAvailableLanguage(std::string_view languageCode) {
    for (const zx::Language& l : languageManager->supportedLanguages()) {
        if (l.code != languageCode) continue;
        store().setString(keyForSaving, l.code);
        load(l.code);
        return;
    }
}

// With no code stored, the device's language is still tried before the default. The store is not
// written.
void LocalizationManager::SetDefaultLanguage() {
    load(chosenCode());
}

std::string StringExtensions::Localize(std::string_view key) {
    return LocalizationManager::instance().languageManager->text(key);
}

std::string StringExtensions::Localize(std::string_view key,
                                       std::initializer_list<long long> numbers) {
    std::string text = Localize(key);
    size_t index = 0;
    for (long long number : numbers) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        const std::string value = std::to_string(number);
        // "{0}/{1}" with 3 and 10 becomes "3/10". The search resumes after the inserted value, and
        // a mark without a number stays in the text.
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

ZX_COMPONENT(LocalizationManager);

}  // namespace game
