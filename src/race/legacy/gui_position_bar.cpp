/*
 * Places the player's and the enemies' thumbs along a track by how far each x position lies
 * between the race's start and finish. SetProgressBar plays the bar in if its slider lies below
 * zero on the canvas, and sets the car and the two ends through InitProgressBar. InitAIs adds
 * enemies, and update moves the thumbs each frame once a car is set.
 */
#include "race/legacy/gui_position_bar.h"

#include "core/util/utilities.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/widgets.h"
#include "race/hud/hud_pools.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(GUIPositionBar);

void GUIPositionBar::fields(zx::Fields& f) {
    f("pAnimation", pAnimation)("clip", clip)("progressSlider", progressSlider)(
        "background", background)("Thumb", Thumb)("_startPos", _startPos)("_endPos", _endPos);
}

float GUIPositionBar::RawVal(const zx::Object& tr) const {
    // Equal ends would divide by zero. With a start of 10 and a finish of 210, a car at 60 gives
    // 0.25; positions outside the ends are held at 0 or 1.
    if (_endPos == _startPos) return 0;
    return std::clamp((tr.position().x - _startPos) / (_endPos - _startPos), 0.0f, 1.0f);
}

float GUIPositionBar::width() const {
    return background ? background->rectTransform().size().x : 0.0f;
}

void GUIPositionBar::SetProgressBar(zx::Object& car, float start, float finish) {
    const zx::RectTransform* slider =
        progressSlider ? progressSlider->object().get<zx::RectTransform>() : nullptr;
    const bool below = slider && slider->canvasPosition().y < 0;
    if (!below || !pAnimation) {
        InitProgressBar(car, start, finish);
        return;
    }
    this->start(bringIn(zx::Ref<zx::Object>(car), start, finish));
}

zx::Routine GUIPositionBar::bringIn(zx::Ref<zx::Object> car, float start, float finish) {
    zx::AnimationDriver::play(*pAnimation, clip, zx::PlayDirection::Backward);
    co_await zx::until([this] { return !pAnimation || !pAnimation->isPlaying(); });
    // The car may be gone after the wait, so the reference is tested here. Until this call update
    // still works with the previous car and ends.
    if (car) InitProgressBar(*car, start, finish);
    co_await Utilities::WaitForRealSeconds(0.5f);
}

void GUIPositionBar::InitProgressBar(zx::Object& car, float start, float finish) {
    _startPos = start;
    _endPos = finish;
    _car = car;
    loggedTenth_ = -1;
}

void GUIPositionBar::HideProgressBar() {
    if (pAnimation) zx::AnimationDriver::play(*pAnimation, clip, zx::PlayDirection::Forward);
}

void GUIPositionBar::InitAIs(zx::Object& ai) {
    ThumbsPool::ThumbObject* thumb = ThumbsPool::GetThumbObject();
    if (!thumb || !thumb->Rtransform) return;
    to = thumb->Rtransform;
    if (Thumb) to->object().setParent(Thumb->object().parent(), false);
    to->object().setActive(ai.activeInHierarchy());
    // Both lists grow together, since update pairs an enemy with its thumb by index; an enemy
    // without a thumb enters neither.
    aiList.emplace_back(ai);
    thumbsList.push_back(to);
}

void GUIPositionBar::update() {
    if (!_car) return;
    const float raw = RawVal(*_car);
    // The player's share of the road goes to the log at each tenth, not on every frame.
    if (const int tenth = int(raw * 10); tenth != loggedTenth_) {
        loggedTenth_ = tenth;
        zx::log::info("Position bar: {:.2f}", raw);
    }
    const float w = width();
    // A share of 0.25 on a track 400 wide puts the thumb at 100.
    if (Thumb) Thumb->anchoredPosition.x = raw * w;
    if (progressSlider && w > 0) progressSlider->setValue(raw);
    for (size_t i = 0; i < aiList.size() && i < thumbsList.size(); ++i) {
        zx::RectTransform* thumb = thumbsList[i].get();
        if (!thumb) continue;
        const bool racing = aiList[i] && aiList[i]->activeInHierarchy();
        // An enemy that is gone or inactive hides its thumb but keeps its slot, so the later pairs
        // still match.
        thumb->object().setActive(racing);
        if (racing) thumb->anchoredPosition.x = RawVal(*aiList[i]) * w;
    }
}

}  // namespace game
