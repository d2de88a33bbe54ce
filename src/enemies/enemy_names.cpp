/*
 * Matches by substring, so "enemy_01_gator 2" gives 10; a name that contains several entries gets
 * the one with the lowest index.
 */
#include "enemies/enemy_names.h"

namespace game::EnemyNames {

std::optional<int> indexOf(std::string_view objectName, int except) {
    for (int i = 0; i < int(kNames.size()); ++i)
        if (i != except && objectName.find(kNames[size_t(i)]) != std::string_view::npos) return i;
    return std::nullopt;
}

std::string_view nameOf(int index) {
    return index >= 0 && index < int(kNames.size()) ? kNames[size_t(index)] : std::string_view{};
}

}  // namespace game::EnemyNames
