// The content check of the language databases: every language of the list has its database, with
// a text for every key of the first one, the same number marks ({0}, *) in each text, and nothing
// that the game's fonts cannot draw; and the texts that scenes and templates write, drawn too.
#include "platform/storage/content_check.h"
#include "platform/storage/resources.h"
#include "platform/storage/yaml_node.h"
#include "platform/ui/font.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zx {
namespace {

struct Entry {
    std::string text;
    int line = 0;
};
using Database = std::map<std::string, Entry, std::less<>>;

/// The number marks of a text, in order of their first appearance: "{0}", "{1}", "*".
std::vector<std::string> marksOf(const std::string& text) {
    std::vector<std::string> marks;
    const auto note = [&](std::string mark) {
        // A mark already noted is dropped, so "{0} or {0}" gives the single mark "{0}".
        for (const std::string& m : marks)
            if (m == mark) return;
        marks.push_back(std::move(mark));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '*') note("*");
        if (text[i] != '{') continue;
        const size_t close = text.find('}', i);
        // Only digits may stand between the braces. In "{12}" at i = 0, close is 3 and the first
        // non-digit from 1 is also 3, so "{12}" is noted; "{}" fails the length test and "{name}"
        // stops at the n.
        if (close != std::string::npos && close > i + 1 &&
            text.find_first_not_of("0123456789", i + 1) == close)
            note(text.substr(i, close - i + 1));
    }
    // Sorting removes word order from the comparison: "{1} of {0}" and "{0}: {1}" both give "{0}",
    // "{1}", so a translation may move its marks.
    std::sort(marks.begin(), marks.end());
    return marks;
}

// Returns nullopt only when the asset is missing, which the caller reports against the language
// list. A file that fails to parse or is not a map is reported here and comes back as an empty
// database.
std::optional<Database> readDatabase(std::string_view code, ContentCheck& check) {
    const std::optional<std::string> source = check.resources().text(code);
    if (!source) return std::nullopt;
    const std::string shown = "text/" + std::string(code) + ".yaml";
    const yaml::Document doc = yaml::parseText(*source, shown);
    if (doc.error) {
        check.report(doc.error->file, doc.error->line, doc.error->message);
        return Database{};
    }
    Database db;
    if (!doc.root.IsMap()) {
        check.report(shown, 1, "a language database is a map of keys to texts");
        return db;
    }
    for (const auto& e : doc.root) {
        const int line = yaml::lineOf(e.first);
        // The entry is left out but the loop goes on, so one run reports each bad entry of the
        // file.
        if (!e.second.IsScalar()) {
            check.report(shown, line,
                         "the text of " + e.first.as<std::string>() + " is not a text");
            continue;
        }
        db[e.first.as<std::string>()] = {e.second.as<std::string>(), line};
    }
    return db;
}

// Pads to at least four hex digits: 'A' gives U+0041, while 0x1F600 keeps its five as U+1F600.
std::string codePoint(char32_t c) {
    return fmt::format("U+{:04X}", uint32_t(c));
}

std::string glyphProblem(char32_t c) {
    return fmt::format("no glyph for \"{}\" ({})", encodeUtf8({&c, 1}), codePoint(c));
}

void checkGlyphs(const Database& db, const std::string& shown, ContentCheck& check) {
    FontLibrary& fonts = FontLibrary::instance();
    for (const auto& [key, entry] : db) {
        const std::u32string missing = fonts.missingGlyphs(entry.text);
        // Each missing character gets its own report, placed at the line of the key whose text
        // uses it.
        for (char32_t c : missing) check.report(shown, entry.line, glyphProblem(c) + " in " + key);
    }
}

void checkLanguages(ContentCheck& check) {
    const std::string listName = "text/languages.yaml";
    const std::optional<std::string> listSource = check.resources().text("languages");
    if (!listSource) return;  // content with no languages of its own
    const yaml::Document list = yaml::parseText(*listSource, listName);
    if (list.error) return check.report(list.error->file, list.error->line, list.error->message);

    std::optional<Database> reference;
    for (const YAML::Node& language : list.root["languages"]) {
        const YAML::Node code = language["code"];
        if (!code.IsScalar()) continue;  // reported by the language manager when it loads
        const std::string shown = "text/" + code.as<std::string>() + ".yaml";
        const std::optional<Database> db = readDatabase(code.as<std::string>(), check);
        if (!db) {
            check.report(listName, yaml::lineOf(language), "no database " + shown);
            continue;
        }
        checkGlyphs(*db, shown, check);
        // The first listed language whose database asset exists becomes the reference. It gets the
        // glyph check but is not compared with itself, so the order of the list decides what the
        // others are measured against.
        if (!reference) {
            reference = db;
            continue;
        }
        // The walk goes over the reference's keys only, so a key found just in a translation is
        // not reported.
        for (const auto& [key, english] : *reference) {
            const auto it = db->find(key);
            if (it == db->end()) {
                // An absent key has no line in this file, hence 0.
                check.report(shown, 0, "no text for " + key);
                continue;
            }
            if (marksOf(it->second.text) != marksOf(english.text))
                check.report(shown, it->second.line,
                             "the text of " + key + " does not keep the marks of the English one");
        }
    }
}

ZX_CONTENT_ASSET_CHECKER(LanguageDatabases, checkLanguages);

// Covers text written straight into a component, which the database check does not see; components
// other than Text are passed over.
ZX_CONTENT_CHECKER(TextGlyphs, [](Component& c, ContentCheck& check) {
    auto* label = dynamic_cast<Text*>(&c);
    if (!label) return;
    for (char32_t ch : FontLibrary::instance().missingGlyphs(label->text))
        check.report(c, glyphProblem(ch));
});

}  // namespace
}  // namespace zx
