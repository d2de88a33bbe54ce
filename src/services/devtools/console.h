// The log console of the debug panel: a scrolled text that shows the collected log.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/text.h"

#include <string_view>

namespace game {

class Console : public zx::Component {
public:
    static constexpr const char* templateName = "devtools/ConsolePrefab";

    zx::Ref<zx::Text> text;
    /// Width of the text area in canvas units; 0 until first needed, then the canvas width.
    int _fixedSizeX = 0;

    void fields(zx::Fields& f) override { f("text", text)("_fixedSizeX", _fixedSizeX); }
    void onStart() override;

    void Toggle();
    void AddText(std::string_view line);
    void ClearText();
    void UpdateSize();
};

}  // namespace game
