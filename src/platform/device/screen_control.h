// Screen control for the game: full screen, keeping the screen awake, and its size in pixels.
#pragma once

#include "platform/scene/engine.h"

#include <functional>

namespace zx {

class ScreenControl : public System {
public:
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    /// Keeps the display from sleeping while the game runs ("never" time-out).
    void setKeepAwake(bool on);
    bool keepAwake() const { return keepAwake_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // ---- set by the app ----
    /// How full screen is switched on the window that shows the game (true when it took), and
    /// whether it is full screen now.
    void setFullScreenSwitch(std::function<bool(bool)> apply, bool now) {
        apply_ = std::move(apply);
        fullScreen_ = now;
    }
    void setSize(int width, int height);

private:
    std::function<bool(bool)> apply_;
    bool fullScreen_ = false;
    bool keepAwake_ = false;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace zx
