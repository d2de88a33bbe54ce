// The game's language: chosen at start (the player's choice, else the device's language, else
// English), switched from the settings screens, and the key-to-text dictionary every screen reads.
#pragma once

#include "platform/scene/component.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace zx {
class LanguageManager;
}

namespace game {

class LocalizationManager : public zx::Component {
public:
    static constexpr std::string_view objectName = "_localizationManager";
    static constexpr std::string_view defaultLanguage = "en-US";

    zx::LanguageManager* languageManager = nullptr;
    /// The settings-store key of the chosen language code.
    std::string keyForSaving = "currentlyLanguageCode";

    /// The manager of the active scene, made (with the chosen language loaded) on first use.
    static LocalizationManager& instance();

    const std::map<std::string, std::string, std::less<>>& currentlyLanguageDatabase() const;
    const std::string& currentlyLanguageCode() const;

    /// Stores the next supported language after the loaded one (the first after the last) and,
    /// when `apply`, loads it.
    void SaveNextAvailableLanguage(bool apply);
    /// Stores and loads a supported language; an unsupported code changes nothing.
    void SaveNextAvailableLanguage(std::string_view languageCode);
    /// Keeps a literal code from choosing the bool form.
    void SaveNextAvailableLanguage(const char* languageCode) {
        SaveNextAvailableLanguage(std::string_view(languageCode));
    }
    /// Loads the stored language again, or the default one when none is stored (after a reset).
    void SetDefaultLanguage();

    void awake() override;
    void onDestroy() override;

private:
    static inline LocalizationManager* _instance = nullptr;
    /// The stored code, else the device's language when supported, else a supported language
    /// whose English name holds the device language's name, else "en-US".
    std::string chosenCode() const;
    void load(const std::string& code);
};

/// The current language's text of a key.
struct StringExtensions {
    static std::string Localize(std::string_view key);
    /// The text of a key with `{0}`, `{1}`, ... replaced by the numbers in order.
    static std::string Localize(std::string_view key, std::initializer_list<long long> numbers);
};

}  // namespace game
