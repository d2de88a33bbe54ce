// The developer tools' switch: cheat mode, which the settings window's hidden button turns on, and
// the object of the debug panel, made once cheat mode is on and kept across scene loads.
#pragma once

#include "platform/scene/component.h"

#include <functional>

namespace game {

class DebugFacade : public zx::Component {
public:
    static constexpr const char* objectName = "_debug panel";

    /// Cheat mode; off at every start.
    static inline bool CheatsEnabled = false;
    /// What the panel's custom button runs; nothing until a screen sets it.
    static inline std::function<void()> CustomAction = [] {};

    /// Makes the panel's object when cheat mode is on and there is none yet.
    static void Init();
    static bool exists() { return instance_ != nullptr; }

    void awake() override;
    void onDestroy() override;

private:
    static inline DebugFacade* instance_ = nullptr;
};

}  // namespace game
