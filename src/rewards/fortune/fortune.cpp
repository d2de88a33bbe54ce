/*
 * Runs the visible side of the fortune wheel: the clicking arrow, the lamps, the sector colours
 * and labels, and the hand that shows the gesture. Fortune listens to its own spin events; the
 * start takes a ticket and sets off the lamp chase, the end flashes the lamps in the winning
 * sector's colour. In between, update compares wheel angles to move the arrow. The chase and the
 * arrow read the spinning flag and speed kept by the base class. ShowWheel is the way in and
 * reuses the window while one exists.
 */
#include "rewards/fortune/fortune.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/loading/loading.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/fortune/fortune_model.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(FortuneSector);
ZX_COMPONENT(FortuneLamp);
ZX_COMPONENT(Fortune);
ZX_COMPONENT(FortuneHandTutorial);

namespace {

constexpr const char* kLampClip = "fortune_lamp";
constexpr int kTickFrames = 5;
constexpr float kTickDegrees = 2;
/// The lamp chase waits 0.5 / |speed| real seconds a lamp, and never longer than this.
constexpr double kLongestLampWait = 0.25;

}  // namespace

// ---- sector ----

void FortuneSector::fields(zx::Fields& f) {
    f("staticPart", staticPart)("sprite", sprite)("prizeSprite", prizeSprite)(
        "prizeLabel", prizeLabel)("sectorType", sectorType)("amount", amount);
}

// The label shows the amount for rubins sectors and is emptied for the other types.
void FortuneSector::onStart() {
    if (prizeLabel)
        prizeLabel->text = sectorType == SectorType::rubins ? std::to_string(amount) : "";
}

void FortuneSector::SetColor(zx::Color color) {
    if (sprite) sprite->color = color;
}

void FortuneSector::SetColor(SectorColor color) {
    SetColor(getColor(color));
}

zx::Color FortuneSector::getColor(SectorColor color) {
    switch (color) {
        case SectorColor::color_1:
            return zx::Color::rgba(238, 225, 88);
        case SectorColor::color_2:
            return zx::Color::rgba(223, 127, 57);
        case SectorColor::color_3:
            return zx::Color::rgba(187, 55, 75);
        case SectorColor::color_4:
            return zx::Color::rgba(105, 91, 167);
        case SectorColor::color_5:
            return zx::Color::rgba(57, 152, 200);
        case SectorColor::color_6:
            return zx::Color::rgba(62, 177, 157);
        default:
            return zx::Color{};
    }
}

// ---- lamp ----

void FortuneLamp::fields(zx::Fields& f) {
    f("sprite", sprite)("lightAnimation", lightAnimation);
}

void FortuneLamp::SetColor(zx::Color c) {
    if (sprite) sprite->color = {c.r, c.g, c.b, 1};
}

// Leaves the lamp yellow but almost transparent, which is its resting look after a win.
void FortuneLamp::Reset() {
    if (sprite) sprite->color = {1, 1, 0, 0.01f};
}

void FortuneLamp::flash() {
    if (!lightAnimation) return;
    // A clip still running is stopped first, so that a lamp hit again soon starts its flash anew.
    if (lightAnimation->isPlaying()) lightAnimation->stop();
    lightAnimation->play(kLampClip);
}

// ---- wheel view ----

void Fortune::fields(zx::Fields& f) {
    FortuneBase::fields(f);
    f("lamps", lamps)("sectors", sectors)("arrow", arrow)("giftCostText", giftCostText);
}

void Fortune::onEnable() {
    // Drops handlers from an earlier enabling; a second set would take two tickets per spin. An id
    // of 0 means not subscribed.
    onDisable();
    startedId_ = OnSpinStarted.add([this] { SpinStart(); }, this);
    endedId_ = OnSpinEnded.add([this](int sector) { SpinEnd(sector); }, this);
    if (giftCostText)
        giftCostText->text =
            std::to_string(PriceConfig::instance().fortuneWheel.rubiesForOneAddictionalSpin);
    // Starting from the present angle keeps the first update from seeing a false jump.
    prevAngle_ = CurrentAngle();
}

void Fortune::onDisable() {
    if (startedId_) OnSpinStarted.remove(startedId_);
    if (endedId_) OnSpinEnded.remove(endedId_);
    startedId_ = endedId_ = 0;
}

// Clearing the pointer makes the next ShowWheel load a new window instead of calling a destroyed
// one.
void Fortune::onDestroy() {
    pInstance = nullptr;
}

void Fortune::update() {
    FortuneBase::update();
    const float angle = CurrentAngle();
    moveAngle_ = prevAngle_ - angle;
    // Half a sector's width: 12 sectors give 360 / 12 * 0.5 = 15 degrees. The max avoids dividing
    // by zero when the list is empty.
    const float half = 360.0f / float(std::max<size_t>(sectors.size(), 1)) * 0.5f;
    if (std::abs(prevAngle_ - angle) <= half) return;
    // Moved on only past the threshold, so small steps add up over frames. It also moves while the
    // arrow is busy, so those ticks are dropped rather than queued.
    prevAngle_ = angle;
    if (arrowTicking_) return;
    start(arrowTick((spinning ? pSpeed : moveAngle_) >= 0 ? 1 : -1));
}

zx::Routine Fortune::arrowTick(int sign) {
    arrowTicking_ = true;
    if (arrow) arrow->setLocalRotation(ZeroSectorAngle);
    // Five frames of 2 degrees swing the arrow out to 10, and five more bring it back. The resets
    // before and after keep rounding errors from building up.
    for (int i = 0; i < 2 * kTickFrames; ++i) {
        if (arrow)
            arrow->setLocalRotation(arrow->localRotation() +
                                    (i < kTickFrames ? 1.0f : -1.0f) * kTickDegrees * float(sign));
        co_await zx::nextFrame();
    }
    if (arrow) arrow->setLocalRotation(ZeroSectorAngle);
    arrowTicking_ = false;
}

void Fortune::SpinStart() {
    // The ticket is spent when the wheel starts, not when the prize is known.
    --Progress::levels().tickets;
    start(Lighting());
    Audio::Play("fortune");
}

zx::Routine Fortune::Lighting() {
    const int n = int(lamps.size());
    while (spinning && n > 0) {
        // The chase follows the wheel's direction and wraps at both ends of the list.
        activeLamp_ += pSpeed > 0 ? 1 : -1;
        if (activeLamp_ < 0) activeLamp_ = n - 1;
        if (activeLamp_ >= n) activeLamp_ = 0;
        if (const auto& lamp = lamps[size_t(activeLamp_)]) lamp->flash();
        // A wheel at rest between two frames would make the wait endless.
        const double speed = std::abs(double(pSpeed));
        // At speed 10 a lamp waits 0.05 seconds; at speed 2 or less the wait stays at 0.25.
        co_await zx::realSeconds(speed > 0 ? std::min(0.5 / speed, kLongestLampWait)
                                           : kLongestLampWait);
    }
    activeLamp_ = 0;
}

void Fortune::SpinEnd(int sectorNum) {
    start(WinSector(sectorNum));
}

zx::Color Fortune::saturated(zx::Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    // Greys have no hue to strengthen and would divide by zero below, so they come back unchanged.
    if (hi <= 0 || hi == lo) return {hi, hi, hi, c.a};
    // Full saturation keeps the hue and the brightness: the darkest channel goes to 0.
    const auto channel = [hi, lo](float v) { return hi * (v - lo) / (hi - lo); };
    // For example (0.8, 0.5, 0.2) has hi 0.8 and lo 0.2 and becomes (0.8, 0.4, 0).
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

zx::Routine Fortune::WinSector(int sectorNum) {
    // This default stays when the sector number is out of range or the sector has no sprite.
    zx::Color color{};
    if (sectorNum >= 0 && size_t(sectorNum) < sectors.size() && sectors[size_t(sectorNum)] &&
        sectors[size_t(sectorNum)]->sprite)
        color = saturated(sectors[size_t(sectorNum)]->sprite->color);
    for (const auto& lamp : lamps)
        if (lamp) {
            if (lamp->lightAnimation && lamp->lightAnimation->isPlaying())
                lamp->lightAnimation->stop();
            lamp->SetColor(color);
        }
    // Two flashes half a real second apart, after which the lamps go back to rest.
    for (int i = 0; i < 2; ++i) {
        for (const auto& lamp : lamps)
            if (lamp) lamp->flash();
        co_await zx::realSeconds(0.5);
    }
    for (const auto& lamp : lamps)
        if (lamp) lamp->Reset();
}

void Fortune::ShowWheel(int tickets, std::function<void()> callback) {
    if (pInstance) {
        pInstance->ShowWheel(tickets, std::move(callback));
        return;
    }
    Loading::LoadResource(FortuneModel::templateName,
                          [tickets, callback](const zx::Object* loaded) {
                              if (!loaded) return;
                              zx::Object& window = zx::engine().instantiate(*loaded);
                              window.setName(loaded->name());
                              // Kept for later calls, which then go straight to the existing
                              // window. The search looks in the children because the model need
                              // not sit on the root object.
                              pInstance = window.getInChildren<FortuneModel>(true);
                              if (pInstance) pInstance->ShowWheel(tickets, callback);
                          });
}

// ---- the hand of the first opening ----

void FortuneHandTutorial::onEnable() {
    start(sweep());
}

zx::Vec2 FortuneHandTutorial::Bezier2(zx::Vec2 start, zx::Vec2 control, zx::Vec2 end, float t) {
    const float u = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the path bends towards
    // the control point without reaching it.
    return u * u * start + 2 * t * u * control + t * t * end;
}

zx::Vec2 FortuneHandTutorial::Bezier3(zx::Vec2 s, zx::Vec2 st, zx::Vec2 et, zx::Vec2 e, float t) {
    const float u = 1 - t;
    return u * u * u * s + 3 * u * u * t * st + 3 * u * t * t * et + t * t * t * e;
}

zx::Routine FortuneHandTutorial::sweep() {
    zx::Image* image = object().get<zx::Image>();
    const auto alpha = [image](float a) {
        if (image) image->color.a = std::clamp(a, 0.0f, 1.0f);
    };
    for (;;) {
        // Half the unscaled frame time makes one sweep last two real seconds, whatever the game's
        // time scale.
        for (float t = 0; t < 1; t += 0.5f * engine().time().unscaledDeltaTime()) {
            object().setLocalPosition(Bezier2(Start_pos, Mid_pos, End_pos, t));
            // The hand fades in over the first fifth of the path and out over the last: t = 0.1
            // and t = 0.9 both give an alpha of 0.5.
            if (t < 0.2f)
                alpha(5 * t);
            else if (t > 0.8f)
                alpha(5 * (1 - t));
            else
                alpha(1);
            co_await zx::nextFrame();
        }
        alpha(0);
        // The hand stays hidden for about one real second before the next sweep.
        for (float t = 1; t > 0; t -= engine().time().unscaledDeltaTime()) co_await zx::nextFrame();
    }
}

}  // namespace game
