/*
 * Turns the device's locale into a language code, matches it against a list read once from the
 * assets, and loads one key-to-text map at a time. The list is fetched on first need and then
 * kept, and loading a language or matching the device's goes through it. A load replaces the
 * current texts only after the whole new database has been read, so a failure leaves the earlier
 * language in use.
 */
#include "platform/text/language_manager.h"

#include "platform/device/log.h"
#include "platform/storage/resources.h"
#include "platform/storage/yaml_node.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace zx {
namespace {

constexpr std::string_view kListName = "languages";

// The size is written out, so adding a row means raising the 40 as well, or the initializer no
// longer compiles. Keys are bare lower-case language codes without a region.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kEnglishNames{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

Resources& resources() {
    return Engine::current().system<Resources>();
}

}  // namespace

std::string languageCodeOfLocale(std::string_view locale) {
    // The encoding and modifier are cut before the test below, so "C.UTF-8" becomes "C" and counts
    // as no language. "sr_RS@latin" becomes "sr_RS" and leaves as "sr-RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string code(locale);
    for (char& c : code)
        if (c == '_') c = '-';
    return code;
}

std::string_view englishLanguageName(std::string_view language) {
    for (const auto& [iso, name] : kEnglishNames)
        if (iso == language) return name;
    return {};
}

const std::vector<Language>& LanguageManager::supportedLanguages() {
    if (languages_) return *languages_;
    // The list is created empty before anything can fail. A missing or broken file therefore logs
    // its error once, and later calls return the same empty list without reading again.
    languages_.emplace();
    const std::optional<std::string> text = resources().text(kListName);
    if (!text) {
        log::error("text/{}.yaml: the list of languages is missing", kListName);
        return *languages_;
    }
    const yaml::Document doc = yaml::parseText(*text, "text/languages.yaml");
    if (doc.error) {
        log::error("{}", doc.error->text());
        return *languages_;
    }
    for (const YAML::Node& entry : doc.root["languages"]) {
        const YAML::Node code = entry["code"];
        const YAML::Node name = entry["name"];
        // A faulty entry is logged and skipped, and the other languages stay available.
        if (!code.IsScalar() || !name.IsScalar()) {
            log::error("text/languages.yaml:{}: a language needs a code and a name",
                       yaml::lineOf(entry));
            continue;
        }
        languages_->push_back({code.as<std::string>(), name.as<std::string>()});
    }
    return *languages_;
}

std::string LanguageManager::deviceLocaleText() const {
    // A locale set by the program wins over the environment, even when it is an empty text.
    if (deviceLocale_) return *deviceLocale_;
    // The order follows POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
    // variable set to an empty text counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

std::optional<Language> LanguageManager::deviceLanguageIfSupported() {
    const std::string code = languageCodeOfLocale(deviceLocaleText());
    if (code.empty()) return std::nullopt;
    for (const Language& l : supportedLanguages())
        if (l.code == code) return l;
    return std::nullopt;
}

std::string LanguageManager::deviceLanguageName() {
    const std::string code = languageCodeOfLocale(deviceLocaleText());
    // Only the part before the region is looked up: "de-DE" is cut at 2 to "de" and gives
    // "German". With no dash, find returns npos and the whole code is used.
    return std::string(englishLanguageName(std::string_view(code).substr(0, code.find('-'))));
}

bool LanguageManager::loadLanguage(std::string_view code) {
    bool supported = false;
    for (const Language& l : supportedLanguages()) supported = supported || l.code == code;
    const std::optional<std::string> text =
        supported ? resources().text(code) : std::optional<std::string>();
    // An unsupported code leaves the text empty, so read() is not called and the current language
    // stays.
    if (!text || !read(code, *text)) {
        log::warn("Failed to load language: {}", code);
        return false;
    }
    return true;
}

bool LanguageManager::read(std::string_view code, const std::string& source) {
    const std::string shown = "text/" + std::string(code) + ".yaml";
    const yaml::Document doc = yaml::parseText(source, shown);
    if (doc.error) {
        log::error("{}", doc.error->text());
        return false;
    }
    if (!doc.root.IsMap()) {
        log::error("{}:1: a language database is a map of keys to texts", shown);
        return false;
    }
    // Entries gather in a local map, so returning halfway at a bad one leaves texts_ and code_ as
    // they were.
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& entry : doc.root) {
        if (!entry.second.IsScalar()) {
            log::error("{}:{}: the text of {} is not a text", shown, yaml::lineOf(entry.second),
                       entry.first.as<std::string>());
            return false;
        }
        texts[entry.first.as<std::string>()] = entry.second.as<std::string>();
    }
    // From here nothing is rejected; texts and code change together, so loadedCode() names the
    // database in use.
    texts_ = std::move(texts);
    code_ = std::string(code);
    return true;
}

std::string LanguageManager::text(std::string_view key) const {
    const auto it = texts_.find(key);
    // Falling back to the key makes an untranslated text show up as its key instead of as a blank.
    return it == texts_.end() ? std::string(key) : it->second;
}

}  // namespace zx
