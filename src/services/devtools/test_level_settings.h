// The cheat menu's test-level window, over whatever screen is open: it drives the level built
// from its XML data, or closes.
#pragma once

#include "platform/scene/component.h"

namespace game {

class TestLevelSettings : public zx::Component {
public:
    static constexpr const char* sceneName = "TestLevelSettings";
    static constexpr const char* levelScene = "XmlLevel";

    void handlers(zx::Handlers& h) override;
    /// Loads the level built from its XML data as the only scene.
    void Drive();
    /// Takes the window away again.
    void Close();
};

}  // namespace game
