/*
 * Turns key and pointer events that arrive between frames into a state that holds still for a
 * whole frame. Key events set pending flags and pointer events join a queue; beginFrame applies
 * both, then clears them. Queries read only the applied state, so an event shows from the next
 * beginFrame on.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace zx {

// A name seen for the first time gets an entry. Adding one can move the others, so the reference
// is for immediate use.
Input::KeyState& Input::keyState(std::string_view name) {
    for (auto& k : keys_)
        if (k.name == name) return k;
    keys_.push_back({std::string(name)});
    return keys_.back();
}

const Input::KeyState* Input::findKey(std::string_view name) const {
    for (auto& k : keys_)
        if (k.name == name) return &k;
    return nullptr;
}

void Input::keyDown(std::string_view key) {
    keyState(key).pendingDown = true;
}
void Input::keyUp(std::string_view key) {
    keyState(key).pendingUp = true;
}

void Input::pointerDown(int id, Vec2 screen, bool isMouse) {
    pending_.push_back({id, screen, isMouse, PendingPointer::Down});
}
void Input::pointerMove(int id, Vec2 screen, bool isMouse) {
    pending_.push_back({id, screen, isMouse, PendingPointer::Move});
}
void Input::pointerUp(int id, Vec2 screen, bool isMouse) {
    pending_.push_back({id, screen, isMouse, PendingPointer::Up});
}

// Releases are queued like real ones, so the game still sees them as released at the next
// beginFrame.
void Input::releaseAll() {
    for (auto& k : keys_)
        if (k.down || k.pendingDown) k.pendingUp = true;
    for (auto& p : pointers_)
        if (p.pressed) pending_.push_back({p.id, p.position, p.isMouse, PendingPointer::Up});
    unheard_.clear();
}

void Input::setScreenSize(int width, int height) {
    // At least 1, so a conversion that divides by the size never meets zero.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Changes unheard_ as it answers, so it must run once per event, in arrival order. An ignored
// finger's lift is itself ignored and ends the ignoring.
bool Input::heard(const PendingPointer& e) {
    const auto unheard = std::find(unheard_.begin(), unheard_.end(), e.id);
    if (unheard != unheard_.end()) {
        if (e.kind == PendingPointer::Up) unheard_.erase(unheard);
        return false;
    }
    if (multiTouchEnabled || e.kind != PendingPointer::Down) return true;
    const bool another = std::any_of(pointers_.begin(), pointers_.end(),
                                     [&e](const Pointer& p) { return p.pressed && p.id != e.id; });
    if (another) unheard_.push_back(e.id);
    return !another;
}

Pointer& Input::pointerState(int id, bool isMouse) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    Pointer p;
    p.id = id;
    p.isMouse = isMouse;
    pointers_.push_back(p);
    return pointers_.back();
}

void Input::beginFrame() {
    for (auto& k : keys_) {
        k.pressed = k.released = false;
        // A press and release in one frame set both pressed and released and leave down false.
        if (k.pendingDown && !k.down) {
            k.down = true;
            k.pressed = true;
        }
        if (k.pendingUp && k.down) {
            k.down = false;
            k.released = true;
        }
        k.pendingDown = k.pendingUp = false;
    }
    // Fingers lifted last frame are gone now; the mouse stays while it hovers.
    std::erase_if(pointers_, [](const Pointer& p) { return p.releasedThisFrame && !p.isMouse; });
    for (auto& p : pointers_) {
        p.pressedThisFrame = p.releasedThisFrame = false;
        p.delta = Vec2(0.0f);
    }
    for (const auto& e : pending_) {
        if (!heard(e)) continue;
        Pointer& p = pointerState(e.id, e.isMouse);
        // Movement adds up over the frame: x going from 10 to 14 to 20 gives 4 + 6 = 10.
        p.delta += e.position - p.position;
        p.position = e.position;
        if (e.kind == PendingPointer::Down && !p.pressed) {
            p.pressed = true;
            p.pressedThisFrame = true;
            // The jump from the pointer's former position to the press is not a drag.
            p.delta = Vec2(0.0f);
        } else if (e.kind == PendingPointer::Up && p.pressed) {
            p.pressed = false;
            p.releasedThisFrame = true;
        }
    }
    pending_.clear();
}

bool Input::key(std::string_view name) const {
    const KeyState* k = findKey(name);
    // Counting the release frame lets a tap shorter than a frame read as held once.
    return k && (k->down || k->released);
}
bool Input::keyPressed(std::string_view name) const {
    const KeyState* k = findKey(name);
    return k && k->pressed;
}
bool Input::keyReleased(std::string_view name) const {
    const KeyState* k = findKey(name);
    return k && k->released;
}

const Pointer* Input::pointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace zx
