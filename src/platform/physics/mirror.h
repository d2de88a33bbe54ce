// Turns an object round on request: its x scale changes sign, so that a car of bodies and joints
// faces, and drives, the other way; the bodies beneath keep their motion, mirrored with them.
// Buttons reach it through the message "Flip".
#pragma once

#include "platform/scene/component.h"

namespace zx {

class Mirror : public Component {
public:
    void handlers(Handlers& h) override;
    /// Mirrors the object where its first body stands (about its origin when it is not a root or
    /// has no body), and the velocities of the bodies in its tree.
    void flip();
    bool mirrored() const;
};

}  // namespace zx
