/*
 * Registers the clipping component, which carries no data of its own.
 */
#include "platform/ui/rect_mask.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

namespace zx {

ZX_COMPONENT(RectMask);

}  // namespace zx
