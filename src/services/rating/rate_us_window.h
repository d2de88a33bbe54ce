// The rate-us window: five stars that follow a finger across them, a rate button that opens the
// store page once a star was touched, a close button and a feedback button. The answer of the
// current request is kept until the window closes.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <functional>
#include <vector>

namespace zx {
class Animation;
class Button;
class RectTransform;
class Toggle;
}  // namespace zx

namespace game {

class RateUsWindow : public zx::Component {
public:
    static constexpr const char* sceneName = "RateUs";
    static constexpr const char* rootName = "RateUsRoot";
    static constexpr const char* showClip = "rate_us_show";
    static constexpr int starCount = 5;

    zx::Ref<zx::Object> _root, _rootRate;
    zx::Ref<zx::Button> _buttonClose, _buttonRate, _buttonFeedback;
    /// The greyed rate button, shown until the first star touch.
    zx::Ref<zx::Object> _objectButtonRateInactive;
    std::vector<zx::Ref<zx::Toggle>> stars;  ///< Left to right.
    /// The edges of the star row.
    zx::Ref<zx::RectTransform> leftMarker, rightMarker, topMarker, bottomMarker;
    zx::Ref<zx::Animation> _animationPanel;

    bool _isRateActive = false;
    int countOfStars = 0;  ///< The chosen star, 0 for the leftmost.

    /// The answers of the current request; none when the window was opened without one.
    static inline std::function<void()> onYesAction, onNoAction;
    static inline bool IsOpened = false;

    /// Opens the window (loading its scene when needed) and keeps the answers; the window is
    /// set up a frame later, when its scene is there.
    static void Show(std::function<void()> onYes, std::function<void()> onNo);

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void handlers(zx::Handlers& h) override;

    void Init();
    void OnButtonRateClick();
    void OnButtonCloseClick();
    void OnButtonFeedbackClick();
    void OpenStore();
    void Close();

    /// The star under a point of the screen, or -1 when the point is not strictly inside the row.
    int starAt(zx::Vec2 screen) const;

private:
    static zx::Routine initLater(std::function<void()> onYes, std::function<void()> onNo);
    void bind();
    void unbind();
    void followPointer();

    struct Binding {
        zx::Ref<zx::Button> button;
        int id = 0;
    };
    std::vector<Binding> bindings_;
};

/// Decides when the player is asked to rate the game.
class RateUsManager {
public:
    /// Asks, unless the player has rated already; `ignoreProgress` asks anyway.
    static void TryToRate(bool ignoreProgress);
};

}  // namespace game
