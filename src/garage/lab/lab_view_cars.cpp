// The lab's car platforms: the neighbours of the shown car that part and gather again, and the
// carousel, which scales the car it scrolls to up and its neighbours down.
#include "garage/lab/lab_view.h"

#include "core/save/progress.h"
#include "garage/lab/lab_transporter.h"
#include "garage/lab/shop_car_scroller.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace game {

namespace {

/// The home place of platform n on the strip is (kHomeStep n + kHomeFirst, 0).
constexpr float kHomeStep = 500.0f;
// Platform 0 is at home at x = -750, platform 1 at -250, platform 2 at 250 and platform 3 at 750.
constexpr float kHomeFirst = -750.0f;

void setScale(LabTransporter* t, float s) {
    if (t) t->object().setLocalScale({s, s});
}

}  // namespace

// ---- the neighbour cars ----

void LabView::GatherCars(bool enable) {
    // Calls that ask for the present state are dropped, so the cars cannot be sent aside twice in
    // a row.
    if (enable == carsGathered) return;
    carsGathered = enable;
    start(moveCars(enable));
}

zx::Routine LabView::moveCars(bool gather) {
    isCarsMoving = true;
    // The index is taken once, so the same neighbours move to the end even if the current car
    // changes meanwhile. At either end of the strip there is just one neighbour, and with index -1
    // none.
    const int a = currentCarIndex();
    std::vector<std::pair<zx::Ref<LabTransporter>, int>> neighbours;  // platform, side
    if (a > 0 && a - 1 < int(transporters.size()))
        neighbours.emplace_back(transporters[size_t(a) - 1], -1);
    if (a >= 0 && a + 1 < int(transporters.size()))
        neighbours.emplace_back(transporters[size_t(a) + 1], 1);
    std::vector<zx::Vec2> starts;
    for (auto& [t, side] : neighbours)
        starts.push_back(t ? t->object().localPosition() : zx::Vec2{0.0f});
    float t = 0.0f;
    while (t < 1.0f) {
        const float dt = engine().time().deltaTime();
        t += dt / TimeToMoveCars;
        for (size_t i = 0; i < neighbours.size(); ++i) {
            auto& [platform, side] = neighbours[i];
            if (!platform) continue;
            zx::Object& o = platform->object();
            if (gather) {
                // Gathering aims at the computed home instead of undoing the parting, whose total
                // depends on frame lengths. For car 2 the left neighbour goes back to x = -250,
                // and the clamped last step lands exactly there.
                const int n = side < 0 ? a - 1 : a + 1;
                const zx::Vec2 home{kHomeStep * float(n) + kHomeFirst, 0.0f};
                o.setLocalPosition(starts[i] + (home - starts[i]) * std::clamp(t, 0.0f, 1.0f));
            } else {
                // Parting adds a step per frame in scene coordinates, unlike the local ones above:
                // at 3 units in 1 second, a frame of 0.02 seconds moves the car 0.06.
                const zx::Vec2 p = o.position();
                o.setPosition({p.x + float(side) * MoveCarDistance / TimeToMoveCars * dt, p.y});
            }
        }
        co_await zx::nextFrame();
    }
    isCarsMoving = false;
}

// ---- the carousel ----

void LabView::OnBeginScroll(int /*from*/, int to) {
    // The current car changes only in OnEndScroll, so this is still the platform being left.
    if (LabTransporter* t = transporter()) {
        t->ShowAllSlots(false);
        if (t->lightColumn) t->lightColumn->setActive(false);
    }
    // Two scaling routines at once would write different sizes to the same platforms, so the
    // earlier one ends first.
    scaling_.stop();
    scaling_ = start(scaleCars(to));
}

void LabView::OnEndScroll(int page, int) {
    auto& cars = Progress::shop().carData.Cars.list;
    if (page < 0 || page >= int(cars.size())) return;
    // Set before the messages and the lookup below, so that transporter() gives the platform just
    // reached. Ownership is not asked here; PutBackOwnedCar settles it on closing.
    Progress::shop().carData.setCurrentCar(cars[size_t(page)]);
    if (upgradesPanel) upgradesPanel->sendMessage("RefreshContainers", page);
    if (gadgetCraftWindow) gadgetCraftWindow->sendMessage("RefreshContainers", page);
    if (LabTransporter* t = transporter()) {
        t->ShowAllSlots(true);
        if (t->lightColumn) t->lightColumn->setActive(true);
    }
}

zx::Routine LabView::scaleCars(int q) {
    std::vector<zx::Ref<LabTransporter>> sides;
    auto platform = [this](int i) {
        return i >= 0 && i < int(transporters.size()) ? transporters[size_t(i)]
                                                      : zx::Ref<LabTransporter>();
    };
    // Page 0 has only a right neighbour and page 3 only a left one.
    if (q >= 1 && q <= 3) sides.push_back(platform(q - 1));
    if (q >= 0 && q <= 2) sides.push_back(platform(q + 1));
    zx::Ref<LabTransporter> target = platform(q);
    const float base = shopScroller ? shopScroller->ScrollToPageSpeed : 3.0f;
    float d = 1.0f;
    float speed = base;
    setScale(target.get(), minScale);
    for (auto& s : sides) setScale(s.get(), maxScale);
    while (true) {
        co_await zx::nextFrame();
        d -= engine().time().unscaledDeltaTime() * speed;
        // The pace changes per frame: from 3, a frame of 0.02 seconds takes d to 0.94 and speed to
        // 3.3. Past the halfway point it slows instead.
        speed *= d > 0.5f ? 1.1f : 0.83f;
        // Slowing by a fixed factor could stall before d reaches zero, so a tiny speed starts over
        // from the base.
        if (speed < 0.005f) speed = base;
        if (d <= 0.0f) co_return;
        const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
        // Halfway, both the neighbours and the target stand at 0.875.
        for (auto& s : sides) setScale(s.get(), maxScale + (minScale - maxScale) * t);
        setScale(target.get(), minScale + (maxScale - minScale) * t);
    }
}

}  // namespace game
