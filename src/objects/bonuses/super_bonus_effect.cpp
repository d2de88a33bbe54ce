/*
 * Ends a bonus run: switch-off first, then the optional callback.
 */
#include "objects/bonuses/super_bonus_effect.h"

namespace game {

void SuperBonusEffect::finish(std::function<void()> onEndCallBack) {
    object().setActive(false);
    if (onEndCallBack) onEndCallBack();
}

}  // namespace game
