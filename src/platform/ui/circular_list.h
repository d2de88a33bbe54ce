// A scrolling list that knows which entry stands at its centre (an age picker, a car carousel),
// and can wrap its entries round so that it has no end.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {

class Object;
class ScrollRect;

class CircularList : public Component {
public:
    /// The scroll view whose content holds the entries; the one on this object when unset.
    Ref<ScrollRect> scroll;
    /// Entries that leave one end come back at the other.
    bool loop = false;

    void fields(Fields& f) override;
    void lateUpdate() override;

    /// Index among the content's children of the active entry nearest the viewport's centre; -1
    /// when there is none.
    int centredId() const;
    Object* entry(int id) const;

private:
    ScrollRect* view() const;
    bool vertical() const;
    void wrap();
};

}  // namespace zx
