// The localisation package: the supported languages, the device's language, and one language
// database (key -> text) loaded by its code from the text assets.
#pragma once

#include "platform/scene/engine.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

struct Language {
    std::string code;         ///< "en-US"
    std::string englishName;  ///< "English"
};

/// Languages are listed in assets/text/languages.yaml; the database of a language is
/// assets/text/CODE.yaml, a map of keys to texts.
class LanguageManager : public System {
public:
    /// The supported languages, in the order of their list.
    const std::vector<Language>& supportedLanguages();

    /// The device's language when it is supported (its code matches one of the list).
    std::optional<Language> deviceLanguageIfSupported();
    /// The English name of the device's language ("German"); empty when it is not known.
    std::string deviceLanguageName();
    /// The device's language as a locale text ("de_DE.UTF-8"); read from the environment unless
    /// set here.
    void setDeviceLocale(std::string locale) { deviceLocale_ = std::move(locale); }

    /// Loads the database of a supported language and makes it the current one. A language that
    /// is not supported or whose database is missing or broken logs "Failed to load language: "
    /// with the code and keeps the current one.
    bool loadLanguage(std::string_view code);
    /// The code of the loaded language; empty before the first load.
    const std::string& loadedCode() const { return code_; }
    const std::map<std::string, std::string, std::less<>>& database() const { return texts_; }
    /// The text of a key in the loaded language; the key itself when the language has none.
    std::string text(std::string_view key) const;

private:
    std::string deviceLocaleText() const;
    bool read(std::string_view code, const std::string& source);

    std::optional<std::vector<Language>> languages_;
    std::optional<std::string> deviceLocale_;
    std::string code_;
    std::map<std::string, std::string, std::less<>> texts_;
};

/// "de_DE.UTF-8" -> "de-DE", "pt" -> "pt"; empty for "C", "POSIX" and empty texts.
std::string languageCodeOfLocale(std::string_view locale);
/// The English name of an ISO 639-1 language ("de" -> "German"); empty when not known.
std::string_view englishLanguageName(std::string_view language);

}  // namespace zx
