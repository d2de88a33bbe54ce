/*
 * Copies texts from the loaded language into the labels listed in Pairs, when the component starts
 * and whenever the RefreshLanguageLables handler is called. Problems are gathered during the pass
 * and logged together at its end. A content checker looks for the same kind of gaps in the
 * component's data, without filling anything.
 */
#include "core/localization/localization_object_references.h"

#include "core/localization/localization_manager.h"
#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/content_check.h"

namespace game {

void LocalizationObjectReferences::RefreshLanguageLables() {
    const LocalizationManager& manager = LocalizationManager::instance();
    const auto& texts = manager.currentlyLanguageDatabase();
    for (const LocalizationPair& pair : Pairs) {
        // Tested before the key, so a pair without a label is counted here and its key is not
        // looked up.
        if (!pair.UITextReference) {
            ++nullTextCount;
            continue;
        }
        if (const auto it = texts.find(pair.StringKey); it != texts.end())
            pair.UITextReference->text = it->second;
        else
            UnsupportedKeys += (UnsupportedKeys.empty() ? "" : ", ") + pair.StringKey;
    }
    // The keys arrive joined, such as "shop, race", so one warning covers the whole pass.
    if (!UnsupportedKeys.empty())
        zx::log::warn("{}: no {} text for {}", object().path(), manager.currentlyLanguageCode(),
                      UnsupportedKeys);
    if (nullTextCount > 0)
        zx::log::warn("Localization object has {} null references text. Please check it",
                      nullTextCount);
    // Both are members and outlive the call; left as they are, the next refresh would report these
    // problems again.
    UnsupportedKeys.clear();
    nullTextCount = 0;
}

ZX_COMPONENT(LocalizationObjectReferences);

// The checker can be handed components of other types, so a failed cast just means there is
// nothing to check.
ZX_CONTENT_CHECKER(LocalizationKeys, [](zx::Component& c, zx::ContentCheck& check) {
    auto* references = dynamic_cast<LocalizationObjectReferences*>(&c);
    if (!references) return;
    for (const LocalizationPair& pair : references->Pairs) {
        check.expectName(c, "text key", pair.StringKey);
        if (!pair.UITextReference)
            check.report(c, "the text key " + pair.StringKey + " has no label");
    }
});

}  // namespace game
