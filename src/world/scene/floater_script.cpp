/*
 * Detaches a sprite from its turning object on enable and hides it on disable; a second small
 * component loads the "Levels" scene.
 */
#include "world/scene/floater_script.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

zx::Object* FloaterScript::Sprite() {
    if (!looked_) {
        // Set before the search, so a search that finds nothing is not repeated.
        looked_ = true;
        for (int i = 0; i < object().childCount() && !sprite_; ++i)
            if (auto* r = object().child(i).getInChildren<zx::SpriteRenderer>(true))
                sprite_ = r->object();
    }
    return sprite_.get();
}

void FloaterScript::onEnable() {
    zx::Object* sprite = Sprite();
    if (!sprite) return;
    zx::Object* parent = object().parent();
    sprite->setParent(parent ? parent->parent() : nullptr, true);
    sprite->setActive(true);
    sprite->setRotation(Angle);
}

void FloaterScript::onDisable() {
    // Once moved out, the sprite is no longer a child and would not vanish with this object, so it
    // is switched off by hand.
    if (zx::Object* sprite = sprite_.get()) sprite->setActive(false);
}

void PreLevels::onStart() {
    zx::engine().scenes().load("Levels");
}

ZX_COMPONENT(FloaterScript);
ZX_COMPONENT(PreLevels);

}  // namespace game
