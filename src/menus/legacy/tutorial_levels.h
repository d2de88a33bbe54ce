// The one-time lesson of the older level galleries: while the player stands on level 1 of pack 1
// and has never finished it, the gallery shows an overlay that leads to the first race. The
// canvas gallery's overlay pays the race and starts it; the widget-kit gallery's lifts the first
// icon above a darkened screen and brings the car onto it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <vector>

namespace zx {
class ColorTween;
class Graphic;
class Object;
class Text;
}  // namespace zx

namespace game {

/// The settings-store flag of both overlays: 1 once the lesson is done.
inline constexpr const char* kTutorialLevelsKey = "TutorialLevels";

/// The canvas gallery's overlay.
class LevelGalleryTutorial : public zx::Component {
public:
    zx::Ref<zx::Text> energy, textRaceCosts;
    bool Clicked = false;

    static bool needTutorial();

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onStart() override;

    /// The overlay's tap: pays the first race and starts it, once.
    void AnimateFuelAndGo();

private:
    zx::Routine showCosts();
    zx::Routine fuelAndGo();
};

/// The widget-kit gallery's overlay.
class TutorialLevels : public zx::Component {
public:
    /// Depth the lifted widgets gain over the darkening.
    static constexpr int lift = 60;

    zx::Ref<zx::Object> clickHolder;
    zx::Ref<zx::ColorTween> transperent;
    zx::Ref<zx::Object> text, text2;
    std::vector<zx::Ref<zx::Object>> widgets, widgets2;
    zx::Ref<zx::Object> hand;
    zx::Ref<zx::Text> labelEachStart;
    /// True while the lifted copies pulse.
    bool scaling = false;

    static bool needTutorial() { return LevelGalleryTutorial::needTutorial(); }

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void awake() override;

    void ShowTutorial();
    void ScaleHand();

private:
    zx::Routine hints(std::vector<zx::Ref<zx::Graphic>> copies);
    zx::Routine pulse(zx::Ref<zx::Graphic> copy);
    bool shown_ = false;
    int pulsing_ = 0;
};

}  // namespace game
