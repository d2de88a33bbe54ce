// The debug panel: a strip of three buttons over the game (frame rate, log console, and a custom
// action that the menu screens point at the cheat menu), shown and hidden by a swipe of several
// fingers. It exists only in cheat mode, which the settings window's hidden switch turns on, and
// lives from then to the end of the run.
#pragma once

#include "platform/scene/component.h"
#include "services/devtools/console.h"
#include "services/devtools/log_handler.h"
#include "services/devtools/swipe_handler.h"

#include <functional>
#include <string>

namespace game {

class DebugFacade : public zx::Component {
public:
    static constexpr const char* objectName = "_debug panel";
    /// Characters of log text the panel keeps before it starts afresh.
    static constexpr int kLogLimit = 10000;

    /// Cheat mode; off at every start.
    static inline bool CheatsEnabled = false;
    /// What the panel's "CUSTOM" button runs; nothing until a screen sets it.
    static inline std::function<void()> CustomAction = [] {};

    bool pIsDebug = false;
    zx::Ref<Console> console;
    zx::Ref<SwipeHandler> swipe;
    int counletter = 0;
    std::string s;
    bool isFirstOpen = false;
    bool showFPS = false;

    /// The panel, made on first use and kept across scene loads.
    static DebugFacade& instance();
    /// Makes sure the panel exists when cheat mode is on; whether it exists.
    static bool Init();
    static bool exists() { return instance_ != nullptr; }
    /// The panel exists and is shown.
    static bool isDebug() { return instance_ && instance_->pIsDebug; }

    void fields(zx::Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void OnFPS();
    void OnConsole();
    void OnCustom();
    void OnShow();
    void OnHide();
    void OnFirstOpen() {}
    void OnReceiveLog(const LogHandler::Log& log);

private:
    void draw();
    static inline DebugFacade* instance_ = nullptr;
    int pass_ = 0;
};

}  // namespace game
