/*
 * Waits for the friends' pictures and has AtlasCreator pack them into circular and square atlases.
 * Enabling the component starts SetAtlas, which waits, fills textures, builds one set, refills
 * textures for the other and then calls loadAtlass. The component lives on a persistent object
 * that instance creates on first use.
 */
#include "services/social/atlas.h"

#include "core/save/progress.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace game {

ZX_COMPONENT(Atlas);

namespace {
Atlas* current = nullptr;
}

Atlas& Atlas::instance() {
    if (!current) {
        zx::Object& o = zx::engine().scenes().persistent().create(objectName);
        current = &o.add<Atlas>();
    }
    return *current;
}

void Atlas::onDestroy() {
    // Destroying another Atlas must not clear the pointer to the one in use.
    if (current == this) current = nullptr;
}

zx::Routine Atlas::WaitImage(const std::vector<FB_Score>* list) {
    for (;;) {
        size_t loaded = 0;
        if (list)
            for (const FB_Score& f : *list) loaded += f.loadImage;
        // Checked again each frame: with three friends and two pictures loaded the wait goes on,
        // and it ends when the third is marked.
        if (list && !list->empty() && loaded == list->size()) co_return;
        co_await zx::nextFrame();
    }
}

// Appends to textures without clearing it; SetAtlas empties the list itself before calling.
void Atlas::circlePass(const std::vector<FB_Score>& friends) {
    for (const FB_Score& f : friends) {
        // Pictures are not saved: a stored record can say loaded and have none.
        if (!f.imageLarge) continue;
        // Half the width serves as the radius. A picture 51 pixels wide gets radius and centre 25,
        // by integer division.
        const int w = f.imageLarge->width, h = f.imageLarge->height;
        // The round cut-out: its radius and centre fall on whole pixels.
        const int halfW = w / 2, halfH = h / 2;
        textures.push_back(
            {f.UserId, AtlasCreator::CalculateTexture(w, h, float(halfW), float(halfW),
                                                      float(halfH), *f.imageLarge)});
    }
}

zx::Routine Atlas::SetAtlas() {
    const std::vector<FB_Score>& friends = Progress::settings().AllFriendsinFB;
    co_await WaitImage(&friends);
    textures.clear();
    circlePass(friends);
    atlasesCircle = AtlasCreator::CreateAtlas("avatarCircle", textures, nullptr);
    // The square set reuses the same user ids as names, so the circular pictures have to leave the
    // list first.
    textures.clear();
    for (const FB_Score& f : friends)
        if (f.imageLarge) textures.push_back({f.UserId, f.imageLarge});
    atlasesSquare = AtlasCreator::CreateAtlas("avatarSquare", textures, nullptr);
    if (loadAtlass) loadAtlass();
}

zx::Routine Atlas::ShowFriensNoGame(std::vector<FB_Score> friends) {
    co_await WaitImage(&friends);
    circlePass(friends);
    instance().atlasesNoFriens = AtlasCreator::CreateAtlas("atlasesNoFriens", textures, nullptr);
}

}  // namespace game
