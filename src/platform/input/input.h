// Input as the game sees it: keys by name and pointers (fingers, the mouse) in screen pixels.
// The window (or the test driver) feeds it; the UI and the game read it.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {

/// One pointer: a finger, or the mouse (id 0), which counts as pressed only while a button is
/// held; a hovering mouse is not a press.
struct Pointer {
    int id = 0;
    Vec2 position{0.0f};  ///< Screen pixels, origin top left.
    Vec2 delta{0.0f};     ///< Movement since the last frame.
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool isMouse = false;
};

/// What a UI element or collider hears of a pointer.
struct PointerEvent {
    int pointerId = 0;
    Vec2 screenPosition{0.0f};  ///< Screen pixels, origin top left.
    Vec2 canvasPosition{0.0f};  ///< UI reference canvas units (1280 x 720, origin bottom left).
    Vec2 delta{0.0f};           ///< Canvas units since the last event of this pointer.
    Vec2 pressPosition{0.0f};   ///< Canvas units where the press began.
    bool dragging = false;
    /// Set by the default handlers of Component: no component on the object took the event.
    mutable bool unheard = false;
};

class Input : public System {
public:
    int order() const override { return -100; }
    void beginFrame() override;

    // ---- fed by the window or the driver (between frames) ----
    /// Key names as SDL gives them ("Left", "A", "Space", "Escape", "F11", "Return").
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    void pointerDown(int id, Vec2 screen, bool isMouse = false);
    void pointerMove(int id, Vec2 screen, bool isMouse = false);
    void pointerUp(int id, Vec2 screen, bool isMouse = false);
    /// Drops every held key and pointer (focus lost, a window hidden over the controls).
    void releaseAll();
    /// Screen size in pixels, for converting to canvas units.
    void setScreenSize(int width, int height);
    /// Off: while one pointer is pressed, a further finger is not heard at all, from its press
    /// to its lift. Pointers already down stay as they are when it is switched.
    bool multiTouchEnabled = true;

    // ---- read by the game ----
    bool key(std::string_view name) const;
    bool keyPressed(std::string_view name) const;   ///< Went down this frame.
    bool keyReleased(std::string_view name) const;  ///< Went up this frame.
    /// Pressed pointers and the hovering mouse, in the order they went down.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* pointer(int id) const;
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

private:
    struct KeyState {
        std::string name;
        bool down = false;
        bool pressed = false;
        bool released = false;
        // Events that arrive between two frames are applied at the next frame's start, so that a
        // press and release inside one frame still show as a press.
        bool pendingDown = false;
        bool pendingUp = false;
    };
    KeyState& keyState(std::string_view name);
    const KeyState* findKey(std::string_view name) const;
    Pointer& pointerState(int id, bool isMouse);

    std::vector<KeyState> keys_;
    std::vector<Pointer> pointers_;
    struct PendingPointer {
        int id;
        Vec2 position;
        bool isMouse;
        enum { Down, Move, Up } kind;
    };
    std::vector<PendingPointer> pending_;
    /// False for an event of a finger that single-touch mode does not hear.
    bool heard(const PendingPointer& e);
    /// Fingers that went down while another was pressed and multi-touch was off.
    std::vector<int> unheard_;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace zx
