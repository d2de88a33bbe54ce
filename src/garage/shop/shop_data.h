// The price tables of the text asset "shopData": one XML document that each reader parses into
// its own record shape, taking only the elements of its shape and keeping the defaults of the
// rest.
#pragma once

#include "platform/scene/fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace shop_data {

inline constexpr std::string_view assetName = "shopData";
inline constexpr std::string_view rootName = "ShopData";

/// The asset's text; none (logged) when it is missing.
std::optional<std::string> text();
/// Logs a document that does not read.
void logUnreadable(std::string_view reason);

/// One row of level prices: a bought item at level L shows Prices[L], and Prices[L - 1] at the
/// last level. `RowName` is the row's element name.
template <const char* RowName>
struct PriceRow {
    static constexpr std::string_view typeName = RowName;
    std::string Name;  ///< Rows are addressed by position; the name is not read.
    std::vector<int> Prices = std::vector<int>(3);
    void fields(zx::Fields& f) { f("Name", Name)("Prices", Prices); }

    /// The price shown for a bought item at `level` (0 to 3); none when the row lacks it.
    std::optional<int> shownAt(int level) const {
        const int i = level >= 3 ? level - 1 : level;
        if (i < 0 || i >= int(Prices.size())) return std::nullopt;
        return Prices[size_t(i)];
    }
};

inline constexpr char bombRow[] = "Bomb";
inline constexpr char gunRow[] = "Gun";

}  // namespace shop_data

/// Reads "shopData" into a fresh record and keeps it only when the whole document reads.
template <class T>
T readShopData();

}  // namespace game

#include "platform/storage/xml_record.h"

template <class T>
T game::readShopData() {
    T record;
    const std::optional<std::string> text = shop_data::text();
    if (!text) return record;
    T read;
    if (const zx::ParseResult r = zx::fromXml(*text, read, shop_data::rootName); !r) {
        shop_data::logUnreadable(r.error);
        return record;
    }
    return read;
}
