/*
 * Holds the screen settings and passes some of them on to the system.
 */
#include "platform/device/screen_control.h"

#include <SDL.h>

#include <algorithm>

namespace zx {

void ScreenControl::setFullScreen(bool on) {
    if (on == fullScreen_) return;
    // Without a hook the wish is simply recorded; if the hook returns false, the old state stays
    // and the same call can be tried again.
    if (!apply_ || apply_(on)) fullScreen_ = on;
}

void ScreenControl::setKeepAwake(bool on) {
    keepAwake_ = on;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void ScreenControl::setSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

}  // namespace zx
