// Zorbix 2: starts the game in a window.
#include "platform/device/log.h"

int main() {
    zx::log::info("Zorbix 2");
    return 0;
}
