// The older race progress bar: the player's thumb and the enemies' thumbs along a slider between
// the race's start and finish, brought in by playing its clip backwards.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <string>
#include <vector>

namespace zx {
class Animation;
class Image;
class RectTransform;
class Slider;
}  // namespace zx

namespace game {

class GUIPositionBar : public zx::Component {
public:
    /// Played forwards it takes the bar away; backwards it brings it in.
    zx::Ref<zx::Animation> pAnimation;
    std::string clip = "hud_hide";
    zx::Ref<zx::Slider> progressSlider;
    /// The track; its width is the bar's length.
    zx::Ref<zx::Image> background;
    zx::Ref<zx::RectTransform> Thumb;
    float _startPos = 0, _endPos = 0;
    std::vector<zx::Ref<zx::Object>> aiList;
    zx::Ref<zx::Object> _car;
    /// The last thumb taken from the pool, and every enemy's thumb by enemy.
    zx::Ref<zx::RectTransform> to;
    std::vector<zx::Ref<zx::RectTransform>> thumbsList;

    void fields(zx::Fields& f) override;
    void update() override;

    void SetProgressBar(zx::Object& car, float start, float finish);
    void InitProgressBar(zx::Object& car, float start, float finish);
    /// Gives an enemy a thumb of the thumb pool; with none free it goes without.
    void InitAIs(zx::Object& ai);
    void HideProgressBar();
    float RawVal(const zx::Object& tr) const;

private:
    zx::Routine bringIn(zx::Ref<zx::Object> car, float start, float finish);
    float width() const;
    /// The tenth of the road last written to the log; -1 before the first.
    int loggedTenth_ = -1;
};

}  // namespace game
