// The stars over all levels that the locked bomb and gun cards of the garage ask for.
#pragma once

#include "platform/scene/fields.h"

#include <optional>
#include <string_view>

namespace game {

struct ConfigForLocBombGun {
    static constexpr std::string_view SettingsAssetName = "ConfigForLocBombGun";
    static constexpr std::string_view assetName = SettingsAssetName;
    static constexpr std::string_view typeName = "ConfigForLocBombGun";

    struct Currency {
        int Bomb2 = 0, Bomb3 = 0, Bomb4 = 0, Bomb5 = 0, Bomb6 = 0, Bomb7 = 0;
        int GUNS2 = 0, GUNS3 = 0, GUNS4 = 0;
        void fields(zx::Fields& f) {
            f("Bomb2", Bomb2)("Bomb3", Bomb3)("Bomb4", Bomb4)("Bomb5", Bomb5)("Bomb6", Bomb6)(
                "Bomb7", Bomb7)("GUNS2", GUNS2)("GUNS3", GUNS3)("GUNS4", GUNS4);
        }
    };

    Currency Conf;

    static ConfigForLocBombGun& instance();
    /// Stars needed by bomb 2 to 7 or gun 2 to 4; none for any other card.
    std::optional<int> bombStars(int number) const;
    std::optional<int> gunStars(int number) const;

    void fields(zx::Fields& f) { f("Conf", Conf); }
};

}  // namespace game
