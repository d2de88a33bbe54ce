/*
 * Follows one pointer round a ring, turns the wheel with it, and ends in a spin to a sector drawn
 * by weight. update() runs readPointer(), which feeds TouchBegin(), TouchMove() and TouchEnd(); a
 * release with enough movement goes through launch() into spin(). The drawn sector is passed along
 * as a number and announced at the end, so the prize is not read back from the wheel's angle.
 */
#include "rewards/fortune/fortune_base.h"

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <cmath>
#include <numbers>

namespace game {

ZX_COMPONENT(FortuneBase);

void FortuneBase::fields(zx::Fields& f) {
    f("minTouchRadius", minTouchRadius)("maxTouchRadius", maxTouchRadius)("SpinCurve", SpinCurve)(
        "wheelTransform", wheelTransform)("ZeroSectorAngle", ZeroSectorAngle)(
        "ignoreMoveLessThan", ignoreMoveLessThan)("omission", omission)("weight", weight)("canSpin",
                                                                                          canSpin);
}

float FortuneBase::CurrentAngle() const {
    if (!wheelTransform) return 0;
    // fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330 on the next line.
    const float a = std::fmod(wheelTransform->localRotation(), 360.0f);
    return a < 0 ? a + 360 : a;
}

void FortuneBase::setCurrentAngle(float degrees) {
    if (wheelTransform) wheelTransform->setLocalRotation(degrees);
}

// Pointer positions are in canvas units, so a UI wheel has to give its canvas position for
// touchOnWheel() and getAngle().
zx::Vec2 FortuneBase::centre() const {
    if (!wheelTransform) return zx::Vec2(0.0f);
    if (const auto* rect = wheelTransform->get<zx::RectTransform>()) return rect->canvasPosition();
    return wheelTransform->position();
}

void FortuneBase::update() {
    if (!wheelTransform) {
        if (!warned_) zx::log::warn("Add wheel transform to script.");
        warned_ = true;
        return;
    }
    if (weight.empty()) weight.push_back(1);
    if (!spinning && canSpin) readPointer();
}

void FortuneBase::readPointer() {
    const zx::Input* input = engine().findSystem<zx::Input>();
    const zx::UiSystem* ui = engine().findSystem<zx::UiSystem>();
    if (!input || !ui) return;
    // Only a single finger turns the wheel; a second one stops the input until it is lifted.
    const zx::Pointer* one = nullptr;
    int down = 0;
    for (const zx::Pointer& p : input->pointers())
        if (p.pressed || p.releasedThisFrame) {
            ++down;
            one = &p;
        }
    if (down != 1) return;
    const zx::Vec2 at = ui->screenToCanvas(one->position);
    if (one->releasedThisFrame) {
        if (draging) {
            pointer_ = at;
            TouchEnd();
        }
        return;
    }
    // A drag begins only on the frame of the press, so a pointer that slides onto the ring from
    // outside turns nothing.
    if (one->pressedThisFrame && !draging)
        TouchBegin(at);
    else if (draging)
        TouchMove(at);
}

float FortuneBase::totalWeight() const {
    float total = 0;
    for (int w : weight) total += float(w);
    // The -1 keeps sectorFor() from dividing by zero when the weights add up to 0.
    return total > 0 ? total : -1;
}

int FortuneBase::sectorFor(float r) const {
    const int n = int(weight.size());
    if (n == 0) return 0;
    const float total = totalWeight();
    float c = float(weight[0]) / total;
    for (int i = 1; i < n; ++i) {
        if (r <= c) return i - 1;
        c += float(weight[size_t(i)]) / total;
    }
    return n - 1;
}

int FortuneBase::getRandomSector() {
    return sectorFor(engine().random().value());
}

bool FortuneBase::touchOnWheel(zx::Vec2 canvas) const {
    const float d = glm::length(canvas - centre());
    return d >= minTouchRadius && d <= maxTouchRadius;
}

float FortuneBase::getAngle() const {
    const zx::Vec2 d = pointer_ - centre();
    if (d.x == 0 && d.y == 0) return 0;
    return std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
}

void FortuneBase::TouchBegin(zx::Vec2 canvas) {
    pointer_ = canvas;
    lastStep_ = 0;
    if (!touchOnWheel(canvas)) return;
    draging = true;
    tempAngle = getAngle();
}

void FortuneBase::TouchMove(zx::Vec2 canvas) {
    pointer_ = canvas;
    if (!touchOnWheel(canvas)) {
        TouchEnd();
        return;
    }
    const float a = getAngle();
    lastStep_ = a - tempAngle;
    setCurrentAngle(CurrentAngle() + lastStep_);
    tempAngle = a;
}

void FortuneBase::TouchEnd() {
    draging = false;
    const int sector = getRandomSector();
    // A mouse, unlike a finger, is let go where it last moved: the flick is then its last step.
    const float moved = getAngle() - tempAngle;
    const float step = moved != 0 ? moved : lastStep_;
    lastStep_ = 0;
    if (std::abs(step) < ignoreMoveLessThan) return;
    launch(step, sector);
}

void FortuneBase::DoSpin() {
    if (!canSpin || spinning) return;
    const int sector = getRandomSector();
    const float step = getAngle() - tempAngle;
    if (std::abs(step) < ignoreMoveLessThan) return;
    launch(step, sector);
}

// The offset starts from the present angle, which therefore cancels out. With 8 sectors, sector 2,
// ZeroSectorAngle 0, no spread and the wheel at 30, a positive step gives 1800 - 30 + 90 = 1860,
// and 30 + 1860 = 1890 is 90 after whole turns. A negative step gives -1740 and the same rest
// angle.
void FortuneBase::launch(float step, int sector) {
    const float n = float(std::max<size_t>(weight.size(), 1));
    // An omission of 0.5 with 8 sectors shifts the landing point by up to 11.25 degrees either
    // way; above 1 it can leave the drawn sector.
    const float spread = omission > 0 ? engine().random().range(-omission, omission) : 0;
    const float offset = (step < 0 ? -fullTurns : fullTurns) + (ZeroSectorAngle - CurrentAngle()) +
                         360 / n * float(sector) + spread * 180 / n;
    start(spin(spinSeconds, offset, sector));
}

zx::Routine FortuneBase::spin(double time, float maxAngle, int sector) {
    double elapsed = 0;
    const float from = CurrentAngle();
    float previous = from;
    pSpeed = from - SpinCurve.evaluate(0) * maxAngle;
    spinning = true;
    OnSpinStarted();
    while (elapsed < time) {
        const float a = SpinCurve.evaluate(float(elapsed / time)) * maxAngle;
        pSpeed = previous - a;
        previous = a;
        setCurrentAngle(std::fmod(a + from, 360.0f));
        elapsed += engine().time().unscaledDeltaTime();
        co_await zx::nextFrame();
    }
    // Cleared before SpinEnd(), so a listener that wants to hold back the next spin has to clear
    // canSpin itself.
    spinning = false;
    SpinEnd(sector);
}

}  // namespace game
