// The race's progress bar: a track from the level's start to its finish with the player's thumb,
// a fill up to it, and a thumb for each enemy car followed; it also counts a distance mission.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animation;
class Image;
class RectTransform;
}  // namespace zx

namespace game {

class UIPositionBar : public zx::Component {
public:
    /// The bar's show and hide clips; its object is the whole bar.
    zx::Ref<zx::Animation> pAnimation;
    /// Fill from the bar's start to the player's thumb.
    zx::Ref<zx::Image> progressSlider;
    /// The track; its width is the bar's length.
    zx::Ref<zx::Image> background;
    zx::Ref<zx::RectTransform> Thumb;
    std::vector<zx::Ref<zx::RectTransform>> AIThumbs;
    /// World x of the level's start and finish.
    float _startPos = 0.0f, _endPos = 0.0f;
    std::vector<zx::Ref<zx::Object>> aiList;
    zx::Ref<zx::Object> _car;
    std::vector<zx::Ref<zx::RectTransform>> thumbsList;
    /// The thumb's x in the layout, the bar's zero.
    float offsetX = 0.0f;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    /// Follows the car between the world x of the race's start and finish.
    void SetProgressBar(zx::Object& car, float startX, float finishX);
    void InitProgressBar(zx::Object& car, float startX, float finishX);
    void InitAIs(zx::Object* ai);
    void Show(bool) { object().setActive(true); }
    void Hide(bool) { object().setActive(false); }
    void HideProgressBar();
    /// Where an object stands between the start and the finish, 0..1.
    float RawVal(const zx::Object& tr) const;

private:
    zx::Routine setProgress(zx::Ref<zx::Object> car, float startX, float finishX);
    void placeThumbs();
    float barWidth() const;
};

}  // namespace game
