// One clip bound to an animated object: where each curve writes, the time it stands at, and the
// events it has passed. The legacy player and the animator both drive clips through it.
#pragma once

#include "platform/anim/clip.h"
#include "platform/scene/object.h"

#include <memory>
#include <string>
#include <vector>

namespace zx {

class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<const Clip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const Clip* clip() const { return clip_.get(); }
    float length() const { return clip_ ? clip_->length : 0.0f; }

    double time = 0;  ///< Seconds of playback; wraps by the clip's mode when posed.
    float speed = 1;  ///< Negative plays backwards.

    /// Puts the state at its start (the end when it runs backwards); the next advance raises the
    /// events that stand exactly there, and curves find their targets again.
    void rewind();
    /// Writes the pose at the current time onto the object's tree.
    void sample(Object& root);
    /// Moves by `dt` seconds times the speed, poses, and raises the events passed, on the root's
    /// components. True when a clip that plays once has reached its end.
    bool advance(Object& root, double dt);

private:
    struct Binding {
        Ref<Object> object;
        Ref<Component> component;
        bool bound = false;
    };
    void bind(Object& root);
    void raiseEvents(Object& root, double from, double to);

    std::string name_;
    std::shared_ptr<const Clip> clip_;
    std::vector<Binding> bindings_;
    bool fresh_ = true;
};

/// Whether a component lists a field of that name, of any kind.
bool listsField(Component& component, std::string_view field);

}  // namespace zx
