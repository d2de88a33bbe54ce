/*
 * Turns a pair of names into a texture region through the engine's TextureStore, the sprite name
 * deciding alone whenever it is set.
 */
#include "platform/render/picture.h"

#include "platform/device/log.h"
#include "platform/scene/object.h"

namespace zx {

TextureRegion PictureSource::resolve(const Object& who) const {
    auto& store = who.engine().system<TextureStore>();
    if (!sprite.empty()) {
        if (const SpriteFrame* f = store.sprite(sprite)) return TextureRegion::of(*f);
    } else if (!texture.empty()) {
        if (const Texture* t = store.texture(texture)) return TextureRegion::whole(t);
    } else {
        return {};
    }
    const std::string& name = sprite.empty() ? texture : sprite;
    // Repeated failures on the same name are logged once; a different missing name is reported
    // again.
    if (reported_ != name) {
        reported_ = name;
        log::error("{}: no {} '{}'", who.path(), sprite.empty() ? "texture" : "sprite", name);
    }
    return {};
}

}  // namespace zx
