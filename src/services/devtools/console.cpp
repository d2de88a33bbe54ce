/*
 * Shows text in a UI element and fits the element to it after each change: the height follows the
 * text while the width stays fixed.
 */
#include "services/devtools/console.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {

void Console::onStart() {
    // The topmost ancestor is the one kept, so the whole tree around the console survives a scene
    // change.
    zx::Object* root = &object();
    while (root->parent()) root = root->parent();
    engine().scenes().keepAcrossLoads(*root);
}

void Console::Toggle() {
    object().setActive(!object().activeSelf());
}

void Console::AddText(std::string_view line) {
    if (!text) return;
    text->text = "\n" + text->text + std::string(line);
    UpdateSize();
}

void Console::ClearText() {
    if (!text) return;
    text->text.clear();
    UpdateSize();
}

void Console::UpdateSize() {
    if (!text) return;
    auto* rect = text->object().get<zx::RectTransform>();
    if (!rect) return;
    // The width is settled once; a later change of the canvas size does not alter it.
    if (_fixedSizeX == 0) {
        const auto* canvas = object().getInParent<zx::Canvas>();
        _fixedSizeX = int(canvas ? canvas->size().x : zx::Canvas::kReferenceSize.x);
    }
    rect->setSize({float(_fixedSizeX), float(int(text->preferredSize().y))});
}

ZX_COMPONENT(Console);

}  // namespace game
