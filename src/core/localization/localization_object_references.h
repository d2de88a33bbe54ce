// Fills a screen's fixed labels with the current language's texts, by the key each label names.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One label and the key of its text.
struct LocalizationPair {
    static constexpr std::string_view typeName = "LocalizationPair";
    std::string StringKey;
    zx::Ref<zx::Text> UITextReference;

    void fields(zx::Fields& f) { f("StringKey", StringKey)("UITextReference", UITextReference); }
};

class LocalizationObjectReferences : public zx::Component {
public:
    std::vector<LocalizationPair> Pairs;
    /// Keys of the last fill that the language lacks, and the pairs that had no label; logged,
    /// then emptied.
    std::string UnsupportedKeys;
    int nullTextCount = 0;

    void fields(zx::Fields& f) override { f("Pairs", Pairs); }
    void handlers(zx::Handlers& h) override {
        h("RefreshLanguageLables", [this] { RefreshLanguageLables(); });
    }
    void onStart() override { RefreshLanguageLables(); }

    /// Sets every label whose key the current language has; the others keep their text.
    void RefreshLanguageLables();
};

}  // namespace game
