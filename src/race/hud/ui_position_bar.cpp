/*
 * Maps world x between the race's start and finish to a share of the bar's width, and places the
 * player's thumb, the fill and the enemy thumbs by it. SetProgressBar runs a routine that sets
 * _startPos, _endPos and _car; while _car is unset, update does nothing. aiList and thumbsList are
 * matched by index, which InitAIs and placeThumbs both rely on.
 */
#include "race/hud/ui_position_bar.h"

#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "platform/anim/animation.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "race/controller/race_logic.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(UIPositionBar);

void UIPositionBar::fields(zx::Fields& f) {
    f("pAnimation", pAnimation)("progressSlider", progressSlider)("background", background)(
        "Thumb", Thumb)("AIThumbs", AIThumbs)("_startPos", _startPos)("_endPos", _endPos)("offsetX",
                                                                                          offsetX);
}

void UIPositionBar::onEnable() {
    if (RaceLogic::HasInstance() && RaceLogic::instance().MGplay) return;
    if (Thumb) offsetX = Thumb->anchoredPosition.x;
}

// With a start of 100 and a finish of 300, x 150 gives 0.25 and x 350 is held at 1. The finish has
// to differ from the start, as their difference is the divisor.
float UIPositionBar::RawVal(const zx::Object& tr) const {
    return std::clamp((tr.position().x - _startPos) / (_endPos - _startPos), 0.0f, 1.0f);
}

float UIPositionBar::barWidth() const {
    return background ? background->rectTransform().size().x : 0.0f;
}

void UIPositionBar::SetProgressBar(zx::Object& car, float startX, float finishX) {
    start(setProgress(zx::Ref<zx::Object>(car), startX, finishX));
}

zx::Routine UIPositionBar::setProgress(zx::Ref<zx::Object> car, float startX, float finishX) {
    _car.reset();
    // A bar that still stands below the screen is brought in first.
    if (progressSlider && progressSlider->rectTransform().canvasPosition().y < 0) {
        if (pAnimation) pAnimation->play("hud_sow");
        InitProgressBar(*car, startX, finishX);
        co_await Utilities::WaitForRealSeconds(0.5f);
        co_return;
    }
    InitProgressBar(*car, startX, finishX);
}

void UIPositionBar::InitProgressBar(zx::Object& car, float startX, float finishX) {
    _startPos = startX;
    _endPos = finishX;
    _car = car;
}

void UIPositionBar::HideProgressBar() {
    if (pAnimation) pAnimation->play("hud_hide");
}

// An enemy is listed even when no inactive thumb is left; it then waits past the end of thumbsList
// until an earlier enemy is dropped and its index moves down.
void UIPositionBar::InitAIs(zx::Object* ai) {
    if (!ai) return;
    aiList.emplace_back(ai);
    for (const auto& thumb : AIThumbs) {
        if (!thumb || thumb->object().activeSelf()) continue;
        if (Thumb) thumb->object().setParent(Thumb->object().parent(), false);
        thumb->object().setLocalPosition({1.0f, 1.0f});
        thumb->object().setLocalScale({1.0f, 1.0f});
        thumb->object().setActive(true);
        thumbsList.push_back(thumb);
        break;
    }
}

void UIPositionBar::update() {
    if (!_car || !progressSlider) return;
    const Progress::Shop& shop = Progress::shop();
    // The cast drops the fraction, so 120.7 travelled counts as 120.
    if (RaceLogic::HasInstance() && shop.MissionPlayedNow &&
        shop.MissionTupe == MissionConfigNew::MissionType::ReachMeters)
        RaceLogic::instance().MissionCurrentLevCount = int(_car->position().x - _startPos);
    placeThumbs();
}

void UIPositionBar::placeThumbs() {
    const float width = barWidth();
    if (Thumb && width > 0) {
        // With a width of 400, a share of 0.5 and an offsetX of 10, x is 190 and the fill 0.475.
        const float x = width * RawVal(*_car) - offsetX;
        Thumb->anchoredPosition.x = x;
        progressSlider->fillAmount = x / width;
    }
    // Thumbs past the enemies followed are not needed.
    for (size_t i = aiList.size(); i < thumbsList.size(); ++i)
        if (thumbsList[i] && thumbsList[i]->object().activeSelf())
            thumbsList[i]->object().setActive(false);
    for (size_t i = 0; i < aiList.size() && i < thumbsList.size();) {
        zx::RectTransform* thumb = thumbsList[i].get();
        if (aiList[i] && aiList[i]->activeInHierarchy()) {
            if (thumb) {
                thumb->object().setActive(true);
                thumb->anchoredPosition = {width * RawVal(*aiList[i]) - offsetX, 0.0f};
            }
            ++i;
            continue;
        }
        if (thumb) thumb->object().setActive(false);
        // The thumb keeps its place in thumbsList and i stays put, so the next enemy is tried with
        // this same thumb. If the second of three enemies goes, the third takes over thumb 1, and
        // thumb 2 is hidden by the loop above on the next call.
        aiList.erase(aiList.begin() + long(i));
    }
}

}  // namespace game
