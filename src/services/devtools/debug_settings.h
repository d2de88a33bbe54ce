// The developer tools' settings asset: how many fingers the swipe that shows the debug panel takes.
#pragma once

#include "platform/scene/fields.h"

#include <vector>

namespace game {

struct DebugSettings {
    static constexpr const char* typeName = "DebugSettings";

    /// Keys that stood for the swipe in the editor; kept for the asset, not read by the game.
    std::vector<std::string> editorKeys{"F12", "F"};
    int touchesToSwipe = 3;

    void fields(zx::Fields& f) { f("editorKeys", editorKeys)("touchesToSwipe", touchesToSwipe); }

    /// The asset "DebugSettings", read on first use; the defaults when it is missing.
    static const DebugSettings& Instance();
};

}  // namespace game
