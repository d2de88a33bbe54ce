// A marquee: a label whose text turns round by one character every step.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

class RunningLine : public zx::Component {
public:
    zx::Ref<zx::Text> text;
    float delay = 0.2f;  ///< Seconds of game time per step.
    /// The last character moves to the front; otherwise the first moves to the end.
    bool forward = true;
    std::string str;
    float timer = 0;

    void fields(zx::Fields& f) override { f("text", text)("delay", delay)("forward", forward); }
    void onEnable() override;

private:
    zx::Routine run();
    void step();
};

}  // namespace game
