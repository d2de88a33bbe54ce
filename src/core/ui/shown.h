// Shows or hides what a window refers to, doing nothing for a reference left empty.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

inline void setShown(const zx::Ref<zx::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

/// The object of a component (a button, a label).
template <class C>
inline void setShown(const zx::Ref<C>& c, bool shown) {
    if (c) c->object().setActive(shown);
}

}  // namespace game
