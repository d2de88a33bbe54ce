// Levels delivered as downloadable bundles. Every level is part of the installed game, so the
// bundle store is always ready and never holds a level.
#pragma once

#include "platform/scene/event.h"

#include <string_view>

namespace game {

class LevelsAssetBundle {
public:
    static inline zx::Event<> OnLoaded;
    static inline zx::Event<float> OnUpdateLoad;

    static bool IsLoaded() { return true; }
    static bool IsLevelInAssetBundle(std::string_view) { return false; }
    static void LoadScene(std::string_view, bool /*additive*/) {}
};

}  // namespace game
