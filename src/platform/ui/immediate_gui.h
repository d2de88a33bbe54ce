// Immediate-mode drawing for the developer tools: passes that run once a frame, after the game's
// late updates, and draw boxes, buttons and labels in screen pixels (origin top left) over
// everything else. A button answers with true in the pass in which it was clicked.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class ImmediateGui : public System {
public:
    using Pass = std::function<void()>;

    ImmediateGui();
    ~ImmediateGui() override;
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    /// After the game's late updates and the UI: what it draws lies on top.
    int order() const override { return 500; }
    void lateFrame() override;

    /// Adds a pass; passes run in the order they were added. Returns an id for `remove`.
    int add(Pass pass);
    void remove(int id);

    /// Where a button of that caption stood in the last pass, in screen pixels.
    std::optional<Rect> itemRect(std::string_view label) const;
    /// Captions of the buttons drawn in the last pass.
    std::vector<std::string> labels() const;
    /// Whether a window of the last pass lies under the point, so that the UI below ignores it.
    bool covers(Vec2 screen) const;

    // ---- used by the drawing calls of zx::gui during a pass ----
    void noteItem(std::string label, Rect rect);
    void noteWindow(Rect rect);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The drawing calls; valid only inside a pass.
namespace gui {

/// A fixed area with no title, optionally drawn as a box; what follows goes inside it until
/// `endArea`.
void beginArea(const Rect& screen, bool boxed);
void endArea();
/// A window that the player can drag anywhere on the screen (when `draggable`); `rect` gives
/// its first place and size and takes its place after a drag.
void beginWindow(int id, Rect& rect, bool draggable);
void endWindow();
/// Keeps the next item on the same line as the last.
void sameLine();
/// A button of a fixed size; true in the pass in which it was clicked.
bool button(std::string_view label, Vec2 size, float fontSize);
/// A label at a place inside the current area or window, centred in its rectangle.
void label(const Rect& local, std::string_view text, float fontSize);
/// A read-only block of text of a fixed size.
void textArea(std::string_view text, Vec2 size, float fontSize);
/// The tint of what follows (text and frames); white leaves the look as it is.
void setColor(Color color);

}  // namespace gui
}  // namespace zx
