// The older widget kit, as a thin skin on the same toolkit: press and click messages sent to the
// touched object, progress bars, the root with its layout size, and the animation driver that
// plays a clip in real time and reports its end. Its sprites and labels are the toolkit's Image
// and Text.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string_view>

namespace zx {

class Image;
class RectTransform;

/// Sends the older kit's messages to its own object: "OnPress" with true on a press and false on
/// the release, "OnClick", and "OnDragOver" / "OnDragOut" as a held finger slides on and off.
class WidgetEvents : public Component {
public:
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;

private:
    bool pressed_ = false;
    bool inside_ = false;
};

/// A bar that shows a value 0..1: the foreground's fill when it is a filled image, otherwise its
/// width.
class ProgressBar : public Component {
public:
    Ref<Image> foreground;
    /// Fills from the right (or the top) instead.
    bool inverted = false;

    void fields(Fields& f) override;
    void onEnable() override;

    float value() const { return value_; }
    void setValue(float v);

private:
    void show();
    float value_ = 1.0f;
};

/// The root of an older screen: its canvas, and the layout size its screens were made for.
class WidgetRoot : public Component {
public:
    /// Canvas units of one screen's width and height as the layout was made.
    int manualWidth = 1280;
    int manualHeight = 720;

    void fields(Fields& f) override;
    void awake() override;
};

/// Plays a clip of a legacy player forwards or backwards on real time, so that it runs over a
/// paused game, and runs `onFinished` once when it has played through.
struct AnimationDriver {
    static bool play(Animation& player, std::string_view clip, PlayDirection direction,
                     std::function<void()> onFinished = nullptr);
};

}  // namespace zx
