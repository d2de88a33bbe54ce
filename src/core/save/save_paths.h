// Fields of the save model by path ("shop.currency", "levels._pack.1._level.2.isOpen"), read and
// written as text through the sections' field listings: the test driver's get, set and expect.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct SaveFieldResult {
    bool ok = false;
    std::string value;  ///< The field's text (get), or what went wrong.
};

/// The field's value as bare text.
SaveFieldResult getSaveField(std::string_view path);
/// Sets the field from text (numbers, "true"/"false", enum names or numbers, texts as they are).
SaveFieldResult setSaveField(std::string_view path, std::string_view value);
/// ok when the field holds `expected` (numbers compare by value), else the difference.
SaveFieldResult expectSaveField(std::string_view path, std::string_view expected);

}  // namespace game
