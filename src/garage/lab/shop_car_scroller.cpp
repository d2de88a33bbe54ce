/*
 * Turns drags on a UI surface into moves of a world-space strip of pages, then settles the strip
 * on one page. Pointer events reach DragBy, which shifts the strip and records a drag speed, and
 * Release, which picks the page from that speed or from the strip's offset. Release and
 * ForceScrollToPage both go through startGlide to the glide routine, which raises OnBeginScroll
 * and OnEndScroll when the page changes. While isScrolling is set or canMove is false, drag steps
 * and releases are ignored.
 */
#include "garage/lab/shop_car_scroller.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(ShopCarScroller);

namespace {

/// A glide that starts this close to its end (strip units) jumps there at once.
constexpr float kSnapDistance = 5.0f;
/// Unscaled seconds after a glide before drags are taken again.
constexpr float kLockAfterGlide = 0.5f;
/// Per drawn frame, the drag speed falls by this many pixels towards zero.
constexpr float kDragSpeedDecay = 2.0f;

}  // namespace

void ShopCarScroller::fields(zx::Fields& f) {
    f("canvasGroups", canvasGroups)("image", image)("canvasScaler", canvasScaler)(
        "stripCamera", stripCamera)("rectToScroll", rectToScroll)("scrollPages", scrollPages)(
        "dragToPageForce", dragToPageForce)("ScrollToPageSpeed", ScrollToPageSpeed)(
        "blockMovesOverPages", blockMovesOverPages)("currentPage", currentPage)(
        "sizeOfPage", sizeOfPage)("dragSpeed", dragSpeed)(
        "kAspectScreenCanvas", kAspectScreenCanvas)("isDragging", isDragging)(
        "isScrolling", isScrolling)("canMove", canMove)("coefficient", coefficient);
}

void ShopCarScroller::onStart() {
    // setUp reads page 1, so at least two pages are needed; once disabled, DragBy and Release
    // return at their first check.
    if (!canvasScaler || !rectToScroll || scrollPages.size() < 2) {
        setEnabled(false);
        return;
    }
    start(setUp());
}

zx::Routine ShopCarScroller::setUp() {
    co_await zx::nextFrame();
    kAspectScreenCanvas = measureAspect();
    // Gives the page distance while the strip stands at page 0: strip at 0 and page 1 at 12 make
    // 12.
    sizeOfPage = std::abs(stripX() + pageX(1));
}

// Projects two strip points one unit apart and takes their distance on screen. A zero distance
// falls through to the width-based estimate, because DragBy divides by the result.
float ShopCarScroller::measureAspect() const {
    if (stripCamera && rectToScroll) {
        const zx::Vec2 a = stripCamera->worldToScreen(rectToScroll->toWorld({0.0f, 0.0f}));
        const zx::Vec2 b = stripCamera->worldToScreen(rectToScroll->toWorld({1.0f, 0.0f}));
        if (const float d = glm::length(b - a); d > 0.0f) return d;
    }
    const float width = engine().system<zx::UiSystem>().screenSize().x;
    return width * 3.0f / zx::Canvas::kReferenceSize.x;
}

void ShopCarScroller::update() {
    if (!isDragging) return;
    // A finger held still loses its flick: a speed of 30 is 28 one frame later, below the default
    // dragToPageForce.
    dragSpeed += dragSpeed > 0.0f ? -kDragSpeedDecay : kDragSpeedDecay;
}

float ShopCarScroller::pageX(int page) const {
    const auto& p = scrollPages[size_t(page)];
    return p ? p->localPosition().x : 0.0f;
}

float ShopCarScroller::stripX() const {
    return rectToScroll->localPosition().x;
}

void ShopCarScroller::setStrip(zx::Vec2 p) {
    rectToScroll->setLocalPosition(p);
}

void ShopCarScroller::onBeginDrag(const zx::PointerEvent&) {
    if (canMove) isDragging = true;
}

void ShopCarScroller::onDrag(const zx::PointerEvent& e) {
    const float pixelsPerUnit = canvasScaler ? canvasScaler->scale() : 1.0f;
    DragBy(e.delta.x * pixelsPerUnit);
}

void ShopCarScroller::onEndDrag(const zx::PointerEvent&) {
    isDragging = false;
}

// Taken so that the release reaches this surface; a press alone does nothing.
void ShopCarScroller::onPointerDown(const zx::PointerEvent&) {}

// A tap without a drag also lands here; with no speed and no offset it settles on the same page
// and raises no event.
void ShopCarScroller::onPointerUp(const zx::PointerEvent&) {
    Release();
}

void ShopCarScroller::DragBy(float dx) {
    if (!isActiveAndEnabled() || isScrolling || !canMove || !rectToScroll) return;
    const int last = pageCount() - 1;
    const float x = stripX();
    const float step = dx / kAspectScreenCanvas;
    // Page 0 rests at strip x 0. At x -0.5 a step of 1 would reach 0.5, so the strip stops at 0;
    // returning here also keeps the pull from adding drag speed.
    if (blockMovesOverPages && currentPage == 0 && dx > 0.0f && (x >= 0.0f || x + step > 0.0f)) {
        setStrip({0.0f, 0.0f});
        return;
    }
    if (blockMovesOverPages && currentPage == last && dx < 0.0f) {
        const zx::Vec2 lastPage = scrollPages[size_t(last)]->localPosition();
        // The mirrored stop: with the last page at 24, strip x -23.8 and step -0.5 would reach
        // 24.3, so the strip is set to -24.
        if (-x >= lastPage.x || -(x + step) > lastPage.x) {
            setStrip(-lastPage);
            return;
        }
    }
    float share = 1.0f;
    if (!blockMovesOverPages &&
        ((currentPage == 0 && dx > 0.0f) || (currentPage == last && dx < 0.0f)))
        share = coefficient;
    // The stored speed keeps its sign: after a leftward step only this step's size counts.
    dragSpeed = (dx >= 0.0f ? 1.0f : -1.0f) * std::max(std::abs(dx), dragSpeed);
    const zx::Vec2 p = rectToScroll->localPosition();
    setStrip({p.x + share * step, p.y});
}

void ShopCarScroller::Release() {
    if (!isActiveAndEnabled() || isScrolling || !canMove || !rectToScroll) return;
    const int from = currentPage;
    int target = currentPage;
    // A fast release ignores the offset: speed 40 goes to the previous page, -40 to the next.
    if (std::abs(dragSpeed) >= dragToPageForce) {
        target = dragSpeed >= 0.0f ? currentPage - 1 : currentPage + 1;
    } else {
        // A slow release: back to this page within half a page, else on to the page the strip
        // was pulled towards.
        const float offset = stripX() + pageX(currentPage);
        // With pages 12 apart, page 1 current and the strip at -19, the offset is -7; that is past
        // 6, so page 2 is next.
        if (std::abs(offset) > sizeOfPage * 0.5f)
            target = offset < 0.0f ? currentPage + 1 : currentPage - 1;
    }
    target = std::clamp(target, 0, pageCount() - 1);
    // Set before the glide starts, since glide chooses the visible pages around currentPage.
    currentPage = target;
    startGlide(from, target, {});
}

void ShopCarScroller::ForceScrollToPage(int toPage, std::function<void()> endCallback) {
    if (!rectToScroll || scrollPages.empty()) {
        if (endCallback) endCallback();
        return;
    }
    const int from = currentPage;
    currentPage = std::clamp(toPage, 0, pageCount() - 1);
    startGlide(from, currentPage, std::move(endCallback));
}

void ShopCarScroller::SetPageIndex(int newPageIndex) {
    // Changes the index without moving the strip or raising events. The inner max keeps the
    // clamp's upper bound from being -1 when there are no pages.
    currentPage = std::clamp(newPageIndex, 0, std::max(0, pageCount() - 1));
}

void ShopCarScroller::startGlide(int from, int to, std::function<void()> endCallback) {
    // One glide at a time, or two routines would both write the strip's position.
    glide_.stop();
    glide_ = start(glide(from, to, std::move(endCallback)));
}

zx::Routine ShopCarScroller::glide(int from, int to, std::function<void()> endCallback) {
    for (int i = 0; i < pageCount(); ++i)
        if (scrollPages[size_t(i)])
            scrollPages[size_t(i)]->setActive(std::abs(i - currentPage) < 2);
    dragSpeed = 0.0f;
    const zx::Vec2 from2 = rectToScroll->localPosition();
    const zx::Vec2 end{-pageX(to), 0.0f};
    if (std::abs(std::abs(from2.x) - std::abs(end.x)) < kSnapDistance) {
        setStrip(end);
        // A release right on another page still changes the page: say so, or the garage keeps
        // the old car current.
        if (from != to) {
            OnBeginScroll(from, to);
            OnEndScroll(to, 0);
        }
        if (endCallback) endCallback();
        co_return;
    }
    isScrolling = true;
    canMove = false;
    if (from != to) OnBeginScroll(from, to);
    // d is the share of the way still to go, from 1 down to 0. At speed 3 a frame of 0.02 s leaves
    // 0.94, and the speed becomes 3.3; it grows until half way, then shrinks, by a factor per
    // frame.
    float d = 1.0f;
    float speed = ScrollToPageSpeed;
    setStrip(from2);
    while (true) {
        co_await zx::nextFrame();
        if (!rectToScroll) co_return;
        d -= engine().time().unscaledDeltaTime() * speed;
        speed *= d > 0.5f ? 1.1f : 0.83f;
        // A speed that only shrank might never cover the rest of the way; starting again from the
        // full speed lets the glide arrive.
        if (speed < 0.005f) speed = ScrollToPageSpeed;
        if (d <= 0.0f) break;
        setStrip(from2 + (end - from2) * std::clamp(1.0f - d, 0.0f, 1.0f));
    }
    // The loop breaks without a last move, so the exact end is set here.
    setStrip(end);
    isScrolling = false;
    if (from != to) OnEndScroll(to, 0);
    if (endCallback) endCallback();
    SetCanMove(true, kLockAfterGlide);
}

void ShopCarScroller::SetCanMove(bool value, float waitTime) {
    // Drops a pending change, so that the latest call decides.
    canMoveTimer_.stop();
    if (waitTime > 0.0f)
        canMoveTimer_ = start(canMoveAfter(value, waitTime));
    else
        canMove = value;
}

zx::Routine ShopCarScroller::canMoveAfter(bool value, float waitTime) {
    float left = waitTime;
    while (left > 0.0f) {
        co_await zx::nextFrame();
        left -= engine().time().unscaledDeltaTime();
    }
    canMove = value;
}

void ShopCarScroller::MakeInteractable(bool enabled) {
    for (const auto& group : canvasGroups)
        if (group) group->blocksRaycasts = !enabled;
    if (image) image->setEnabled(enabled);
}

}  // namespace game
