// The UI's main-loop service: lays out every canvas, routes pointers to the elements under them,
// and draws the canvases over the world.
#pragma once

#include "platform/input/input.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace zx {

class Canvas;
class Component;
class Graphic;
class Object;
class RectTransform;

class UiSystem : public System {
public:
    /// After input, before the game's frame.
    int order() const override { return -90; }
    void beginFrame() override;

    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);

    /// The UI hears pointers; off, it draws on but no element is pressed (the developer tools'
    /// immediate windows still work).
    bool inputEnabled = true;

    /// The screen in pixels: a size set here, else the open display's, else the input's.
    Vec2 screenSize() const;
    void setScreenSize(std::optional<Vec2> size) { screenOverride_ = size; }

    /// Screen pixels (origin top left) to canvas units (origin bottom left), and back.
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;

    /// Draws every active canvas in sort order, in screen pixels. The render system calls it as
    /// its overlay pass once both exist.
    void draw(DrawList& list);

    // ---- for the test driver ----
    /// Screen rectangle (pixels, origin top left) of a UI object's bounds; none without a canvas.
    std::optional<Rect> screenRect(const Object& o) const;
    /// The object that a press at that screen point would reach: the top-most pointer target, or
    /// the element above it that takes presses; nullptr when the point is clear of UI.
    Object* pressTarget(Vec2 screen) const;
    /// The top-most pointer target graphic's object under a screen point.
    Object* hitObject(Vec2 screen) const;
    /// Active, drawn on a canvas, on screen, and not covered at its centre by another element.
    bool tappable(const Object& o) const;

    struct VisibleText {
        std::string path;
        std::string text;
    };
    /// Every text drawn this frame, with its object's path, in draw order.
    std::vector<VisibleText> visibleTexts() const;

    /// Every live graphic on active canvases in draw order (back to front).
    std::vector<Graphic*> drawOrder() const;

    /// Movement in canvas units before a press turns into a drag.
    static constexpr float kDragThreshold = 10.0f;

private:
    struct PointerState {
        int id = 0;
        bool pressed = false;
        Vec2 pressCanvas{0.0f};
        Vec2 lastCanvas{0.0f};
        bool dragging = false;
        bool eligibleForClick = false;
        bool lost = false;        ///< Its element went away; the finger is ignored until it lifts.
        Ref<Object> hit;          ///< What the press landed on.
        Ref<Object> pressObject;  ///< The element that took pointer down.
        Ref<Object> dragObject;   ///< The element that takes the drag, found at the press.
        std::vector<Ref<Object>> hovered;  ///< The hit and its ancestors, entered in turn.
        std::vector<Ref<Component>> pressHandlers;
    };

    std::vector<Canvas*> sortedCanvases() const;
    void layout();
    void dispatch(const Pointer& p);
    void press(PointerState& s, const Pointer& p, const PointerEvent& e);
    void move(PointerState& s, const PointerEvent& e);
    void release(PointerState& s, const PointerEvent& e, bool withClick);
    void updateHover(PointerState& s, Object* hit, const PointerEvent& e);
    void releaseLostPresses();
    PointerEvent makeEvent(const PointerState& s, const Pointer& p) const;
    PointerState& state(int id);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<PointerState> pointers_;
    std::optional<Vec2> screenOverride_;
    int overlay_ = 0;  ///< The render system's overlay pass that draws the canvases.
};

}  // namespace zx
