// The garage's paged carousel of car platforms: dragged by the player, it glides to a page on
// release and announces the start and the end of each glide.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <functional>
#include <vector>

namespace zx {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Object;
}  // namespace zx

namespace game {

/// Sits on the drag surface, a UI image over the garage; the strip it moves is a world object
/// whose children are the pages, so that the preview cars on them are drawn as in a race.
class ShopCarScroller : public zx::Component {
public:
    /// (pageFrom, pageTo) at the start of a glide; (page, 0) at its end.
    using ActionScrollToPage = zx::Event<int, int>;

    ActionScrollToPage OnBeginScroll;
    ActionScrollToPage OnEndScroll;

    std::vector<zx::Ref<zx::CanvasGroup>> canvasGroups;
    zx::Ref<zx::Image> image;
    zx::Ref<zx::Canvas> canvasScaler;
    /// The camera that shows the strip: screen pixels per strip unit are measured through it.
    zx::Ref<zx::Camera> stripCamera;
    /// The strip; its local x is the scroll offset.
    zx::Ref<zx::Object> rectToScroll;
    /// The pages on the strip in order; page i shows when the strip stands at minus its x.
    std::vector<zx::Ref<zx::Object>> scrollPages;
    float dragToPageForce = 30.0f;  ///< Screen pixels per drag event from which a release flicks.
    float ScrollToPageSpeed = 3.0f;
    bool blockMovesOverPages = true;
    int currentPage = 0;
    float sizeOfPage = 0.0f;  ///< Strip units between page 0 and page 1.
    float dragSpeed = 0.0f;
    float kAspectScreenCanvas = 1.0f;  ///< Screen pixels per strip unit.
    bool isDragging = false;
    bool isScrolling = false;
    bool canMove = true;
    float coefficient = 0.3f;  ///< Share of a drag past the ends when they are not blocked.

    void fields(zx::Fields& f) override;
    void onStart() override;
    void update() override;
    void onBeginDrag(const zx::PointerEvent& e) override;
    void onDrag(const zx::PointerEvent& e) override;
    void onEndDrag(const zx::PointerEvent& e) override;
    void onPointerDown(const zx::PointerEvent& e) override;
    void onPointerUp(const zx::PointerEvent& e) override;

    /// Glides to a page (clamped); `endCallback` runs on arrival.
    void ForceScrollToPage(int toPage, std::function<void()> endCallback = {});
    /// While false, the groups over the carousel block touches and the drag surface is off.
    void MakeInteractable(bool enabled);
    void SetCanMove(bool value, float waitTime);
    void SetPageIndex(int newPageIndex);
    bool IsDragging() const { return isDragging; }
    int pageCount() const { return int(scrollPages.size()); }

    /// One drag step of `dx` screen pixels.
    void DragBy(float dx);
    /// The release of a drag.
    void Release();

private:
    zx::Routine setUp();
    zx::Routine glide(int from, int to, std::function<void()> endCallback);
    zx::Routine canMoveAfter(bool value, float waitTime);
    void startGlide(int from, int to, std::function<void()> endCallback);
    float pageX(int page) const;
    float stripX() const;
    void setStrip(zx::Vec2 p);
    float measureAspect() const;

    zx::RoutineRef glide_;
    zx::RoutineRef canMoveTimer_;
};

}  // namespace game
