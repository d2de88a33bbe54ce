// Clips the elements below an object to its rectangle (a scroll view's viewport).
#pragma once

#include "platform/scene/component.h"

namespace zx {

class RectMask : public Component {};

}  // namespace zx
