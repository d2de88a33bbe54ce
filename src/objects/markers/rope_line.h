// Draws a rope as a line between two objects, following both every frame.
#pragma once

#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class RopeLine : public zx::Component {
public:
    zx::Ref<zx::Object> from, to;
    zx::Ref<zx::LineRenderer> line;

    void fields(zx::Fields& f) override { f("from", from)("to", to)("line", line); }
    void lateUpdate() override {
        if (!line || !from || !to) return;
        line->points = {from->position(), to->position()};
    }
};

}  // namespace game
