/*
 * Shows the pictures of one item on a card and swaps a card's panes between two clips.
 */
#include "garage/shop/card_panes.h"

#include "platform/anim/animation.h"

namespace game {

void CardPictures::show(std::vector<CardPictures>& all, const std::string& type, bool available) {
    // Hiding everything first lets an object listed under two names end up shown.
    for (CardPictures& t : all)
        for (auto& o : t.objects)
            if (o) o->setActive(false);
    for (CardPictures& t : all)
        if (t.name == type)
            for (auto& o : t.objects)
                if (o) o->setActive(available);
}

zx::Routine switchCardPanes(zx::Ref<zx::Animation> anim, const char* hide, const char* show,
                            std::function<void()> change) {
    if (anim) anim->play(hide);
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
    // Runs while the pane is hidden, so the swap is not seen; without an animation it runs
    // straight away.
    change();
    if (anim) anim->play(show);
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
}

}  // namespace game
