/*
 * Runs the window round the wheel: it shows tickets and rubies, sells tickets, pays out prizes and
 * plays the entrance and exit. ShowWheel() fills in the counts and starts Animation(); the wheel's
 * two events then lead to SpinStart(), which locks the buttons, and SpinEnd(), which credits the
 * prize and starts AnimateWinSprite(), which unlocks them. The flags isMoving and animating, with
 * the wheel's own spinning, decide what the player may do meanwhile. pRubins is the displayed
 * count and lags behind the saved currency until a count-up has finished.
 */
#include "rewards/fortune/fortune_model.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rewards/fortune/confirm_ticket_window.h"
#include "rewards/fortune/fortune.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

ZX_COMPONENT(FortuneModel);

namespace {

constexpr const char* kClickPulseKey = "tutorialFortuneClick";
constexpr const char* kHandKey = "tutorialFortuneHand";
constexpr const char* kBuyHintKey = "tutorial_fortune";
constexpr int kRoadSteps = 10;
constexpr float kRoadStep = 30;  ///< Canvas units per step of the bars.
constexpr double kStepWait = 0.01;
constexpr float kPi = std::numbers::pi_v<float>;
/// The flying prize amount is this many times its sector's label.
constexpr float kFlyingLabelScale = 4;
/// Canvas units right of the ruby count at which the flying amount lands.
constexpr float kRubyTargetNudge = 0.2f;

// An unset reference is skipped, so callers need no check of their own.
void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

/// Moves a UI element by its anchored position, which holds even before its first layout.
void move(const zx::Ref<zx::Object>& o, zx::Vec2 by) {
    if (!o) return;
    if (auto* rect = o->get<zx::RectTransform>())
        rect->anchoredPosition += by;
    else
        o->setLocalPosition(o->localPosition() + by);
}

zx::SettingsStore& store() {
    return zx::engine().system<zx::SettingsStore>();
}

}  // namespace

void FortuneModel::fields(zx::Fields& f) {
    f("ticketsSprite", ticketsSprite)("rubinsSprite", rubinsSprite)("transperent", transperent)(
        "transperentTopLevel", transperentTopLevel)("upRoad", upRoad)("downRoad", downRoad)(
        "interfaceTop", interfaceTop)("interfaceBottom", interfaceBottom)("fortune", fortune)(
        "blocker", blocker)("buyButton", buyButton)("buyBlocker", buyBlocker)(
        "continueButton", continueButton)("contimueBlocker", contimueBlocker)(
        "pushButton", pushButton)("tutor_hand", tutor_hand)("tutorBuyOrNext", tutorBuyOrNext)(
        "rootTransform", rootTransform)("allWheel", allWheel)("TopGear", TopGear)(
        "BotGear", BotGear)("gearRadius", gearRadius)("step", step)("particleWin", particleWin)(
        "gears", gears);
}

// Also decides whether the wheel may be turned. Taking the last ticket in SpinStart() clears
// canSpin during the spin, which does no harm because the running spin does not look at it.
void FortuneModel::setTicketsCount(int value) {
    if (ticketsSprite) ticketsSprite->text = std::to_string(value);
    pTickets = value;
    if (fortune) fortune->canSpin = value > 0;
}

// Changes the display and pRubins only; the saved currency is changed by SpinEnd() and answer().
void FortuneModel::setRubinsCount(int value) {
    if (rubinsSprite) rubinsSprite->text = std::to_string(value);
    pRubins = value;
}

void FortuneModel::onEnable() {
    TicketPrice = PriceConfig::instance().fortuneWheel.rubiesForOneAddictionalSpin;
    // Drops earlier subscriptions first, so enabling twice cannot make one spin take two tickets
    // or pay two prizes.
    onDisable();
    if (fortune) {
        startedId_ = fortune->OnSpinStarted.add([this] { SpinStart(); }, this);
        endedId_ = fortune->OnSpinEnded.add([this](int sector) { SpinEnd(sector); }, this);
    }
    bindings_.add(
        buyButton, [this] { BuyTicket(); }, this);
    bindings_.add(
        pushButton, [this] { DoSpin(); }, this);
    bindings_.add(
        continueButton, [this] { HideWheel(); }, this);
    refreshControls();
}

void FortuneModel::onDisable() {
    if (fortune) {
        if (startedId_) fortune->OnSpinStarted.remove(startedId_);
        if (endedId_) fortune->OnSpinEnded.remove(endedId_);
    }
    startedId_ = endedId_ = 0;
    bindings_.clear();
}

// The blocker follows pTickets while pushButton follows the saved tickets, so both must be up to
// date before this call. The buy controls compare the saved currency, not the displayed one, and
// so are right even while the ruby count is still running.
void FortuneModel::refreshControls() {
    show(blocker, pTickets <= 0);
    const bool poor = Progress::shop().currency < TicketPrice;
    show(buyBlocker, poor);
    if (buyButton) buyButton->interactable = !poor;
    if (pushButton) pushButton->interactable = Progress::levels().tickets > 0;
}

// counting_ is left out: a running ruby count holds back a purchase, but not a spin or leaving the
// window.
bool FortuneModel::busy() const {
    return isMoving || animating || (fortune && fortune->spinning);
}

void FortuneModel::ShowWheel(int tickets, std::function<void()> onLeave) {
    object().setActive(true);
    if (isMoving) return;
    setTicketsCount(tickets);
    show(blocker, pTickets <= 0);
    callback = std::move(onLeave);
    setRubinsCount(Progress::shop().currency);
    refreshControls();
    start(Animation(true));
    Game::OnStateChange(Game::gameState::Fortune);
    Audio::Play("gui_screen_on");
}

zx::Routine FortuneModel::Animation(bool on) {
    isMoving = true;
    if (on) {
        show(transperent, true);
        co_await start(moveRoad(true));
        co_await start(moveWheel(true));
    } else {
        co_await start(moveWheel(false));
        co_await start(moveRoad(false));
        show(transperent, false);
    }
    // Has to be cleared before the tutorials start, because HandTutorial() would hide its hand at
    // the first check while busy() is true.
    isMoving = false;
    if (!on) {
        object().setActive(false);
        co_return;
    }
    if (store().getInt(kClickPulseKey) == 0 && pushButton)
        pulse_ = start(tutorialSpinScale(zx::Ref<zx::Object>(&pushButton->object()), {}));
    // The hand is marked as shown before it appears, so it comes once; the button's pulse above
    // comes at each opening while its stored value is 0.
    if (store().getInt(kHandKey) == 0) {
        store().setInt(kHandKey, 1);
        start(HandTutorial());
    }
}

// Shifts the bars by 10 steps of 30, 300 units in all. The moves are relative, so each entrance
// must be matched by one full exit, or the bars end up in another place at the next opening.
zx::Routine FortuneModel::moveRoad(bool show) {
    const float dir = show ? 1.0f : -1.0f;
    for (int i = 0; i < kRoadSteps; ++i) {
        move(upRoad, {0, -kRoadStep * dir});
        for (const auto& o : interfaceTop) move(o, {0, -kRoadStep * dir});
        move(downRoad, {0, kRoadStep * dir});
        for (const auto& o : interfaceBottom) move(o, {0, kRoadStep * dir});
        co_await zx::realSeconds(kStepWait);
    }
}

// Rolls the wheel two circumferences of gearRadius. With gearRadius 60 and step 30, each step
// covers 2 * pi * 60 * 30 / 360, about 31.4 units, so the whole way of about 754 units takes some
// 24 steps. step must not be 0, or the distance left would never shrink and isMoving would stay
// set. The root's scale changes the distance moved, not the number of steps.
zx::Routine FortuneModel::moveWheel(bool right) {
    const float p = std::abs(step) * (right ? 1.0f : -1.0f);
    const float scale = rootTransform ? rootTransform->localScale().x : 1.0f;
    for (float left = 4 * kPi * gearRadius; left > 0;
         left -= 2 * kPi * gearRadius * std::abs(p) / 360) {
        move(allWheel, {2 * kPi * gearRadius * p / 360 * scale, 0});
        // The wheel rolls to the right turning clockwise, which is a negative angle.
        if (TopGear) TopGear->setLocalRotation(TopGear->localRotation() - p);
        if (BotGear) BotGear->setLocalRotation(BotGear->localRotation() + p);
        // A gear turns in inverse proportion to its radius: radius 30 against a gearRadius of 60
        // turns 60 degrees for a step of 30. A radius must not be 0.
        for (const SimpleGear& g : gears)
            if (g.go)
                g.go->setLocalRotation(g.go->localRotation() +
                                       (g.right ? -1.0f : 1.0f) * p * gearRadius / g.radius);
        co_await zx::realSeconds(kStepWait);
    }
}

void FortuneModel::SpinStart() {
    setTicketsCount(pTickets - 1);
    if (continueButton) continueButton->interactable = false;
    show(contimueBlocker, true);
    if (buyButton) buyButton->interactable = false;
    show(buyBlocker, true);
    if (pushButton) pushButton->interactable = false;
}

void FortuneModel::SpinEnd(int sectorNum) {
    // The wheel has already cleared spinning, so canSpin is what keeps a drag from starting
    // another spin during the prize animation. AnimateWinSprite() sets it again if tickets are
    // left.
    if (fortune) fortune->canSpin = false;
    animating = true;
    start(AnimateWinSprite(sectorNum));
    // The animation is started before this check, so even a sector that cannot be found still gets
    // its buttons unlocked at the end; it just wins nothing.
    if (!fortune || sectorNum < 0 || size_t(sectorNum) >= fortune->sectors.size()) return;
    const FortuneSector* sector = fortune->sectors[size_t(sectorNum)].get();
    if (!sector) return;
    save::Shop& shop = Progress::shop();
    switch (sector->sectorType) {
        case FortuneSector::SectorType::rubins:
            shop.currency += sector->amount;
            break;
        case FortuneSector::SectorType::health:
            ++shop.healthBost;
            break;
        case FortuneSector::SectorType::turbo:
            ++shop.turboBoost;
            break;
        case FortuneSector::SectorType::resurrection:
            ++shop.restoreBoost;
            break;
    }
    Audio::PlayAsync("fortuneWin");
}

// Plays the win in frames, not seconds, since dt grows by a formula and not by the clock. The
// picture grows for 19 frames by 0.2, shrinks for 10 by 0.05, rests for about 75, then shrinks for
// 15 by 0.15 while it fades. From scale 1 that is 4.8, 4.3 and at last 2.05. Without a picture the
// waits still run, so the unlocking at the end comes at the same time.
zx::Routine FortuneModel::AnimateWinSprite(int sectorNum) {
    show(particleWin, true);
    const FortuneSector* sector =
        fortune && sectorNum >= 0 && size_t(sectorNum) < fortune->sectors.size()
            ? fortune->sectors[size_t(sectorNum)].get()
            : nullptr;
    zx::Object* copy = nullptr;
    zx::Image* picture = nullptr;
    if (sector && sector->prizeSprite && allWheel) {
        // The prize leaves its sector and grows over the middle of the wheel.
        zx::Object& icon = sector->prizeSprite->object();
        // The copy becomes a sibling of allWheel, so allWheel's local position can be used for it
        // as it is.
        copy = &engine().instantiate(icon, allWheel->parent());
        copy->setLocalPosition(allWheel->localPosition());
        copy->setLocalRotation(0);
        copy->setLocalScale(icon.localScale());
        picture = copy->get<zx::Image>();
    }
    const auto grow = [copy](float by) {
        if (copy) copy->setLocalScale(copy->localScale() + zx::Vec2(by));
    };
    for (float dt = 0; dt < 1.5f; dt += dt / 20 + 0.05f) {
        grow(0.2f);
        co_await zx::nextFrame();
    }
    for (float dt = 0; dt < 0.75f; dt += dt / 10 + 0.05f) {
        grow(-0.05f);
        co_await zx::nextFrame();
    }
    for (float dt = 0; dt < 3.75f; dt += 0.05f) co_await zx::nextFrame();
    // pRubins still holds the count from before the win, although SpinEnd() has already added the
    // amount to the saved currency. The wait keeps the buttons locked until the count is done.
    if (sector && sector->sectorType == FortuneSector::SectorType::rubins)
        co_await start(CountWinRubies(fortune->sectors[size_t(sectorNum)], pRubins));
    for (float dt = 0; dt < 1; dt += dt / 20 + 0.05f) {
        grow(-0.15f);
        if (picture) picture->color.a = std::max(0.0f, 1 - dt);
        co_await zx::nextFrame();
    }
    if (copy) copy->destroy();
    if (fortune) fortune->canSpin = pTickets > 0;
    refreshControls();
    if (continueButton) continueButton->interactable = true;
    show(contimueBlocker, false);
    // Cleared before the hint below, because tutorialSpinScale() ends at once while busy() is
    // true.
    animating = false;
    if (pTickets <= 0 && Progress::shop().currency >= TicketPrice &&
        store().getInt(kBuyHintKey) == 0) {
        show(tutorBuyOrNext, true);
        store().setInt(kBuyHintKey, 1);
        if (buyButton && continueButton)
            pulse_ = start(tutorialSpinScale(zx::Ref<zx::Object>(&buyButton->object()),
                                             zx::Ref<zx::Object>(&continueButton->object())));
    }
}

zx::Routine FortuneModel::CountWinRubies(zx::Ref<FortuneSector> sector, int startVal) {
    const zx::RectTransform* from = sector && sector->prizeLabel
                                        ? sector->prizeLabel->object().get<zx::RectTransform>()
                                        : nullptr;
    const zx::RectTransform* to =
        rubinsSprite ? rubinsSprite->object().get<zx::RectTransform>() : nullptr;
    if (from && to) {
        // The amount leaves its sector, four times its size, and flies upright into the count.
        const zx::Affine start = from->toCanvas();
        // Both ends of the flight are read once, before it starts. If either label is missing, the
        // flight is left out and the count still runs.
        const zx::Vec2 end = to->canvasPosition() + zx::Vec2(kRubyTargetNudge, 0);
        const float turned = std::atan2(start.m[0][1], start.m[0][0]) * zx::kRadToDeg;
        zx::Object& copy = engine().instantiate(from->object(), &object());
        zx::Ref<zx::Object> flying(&copy);
        zx::Text* text = copy.get<zx::Text>();
        zx::RectTransform* rect = copy.get<zx::RectTransform>();
        if (text) text->fontSize *= kFlyingLabelScale;
        if (rect) rect->setSize(from->size() * kFlyingLabelScale);
        // Speeds up over 12 frames, x going 0, 0.05, 0.105 and so on. The reference is tested on
        // each pass because text and rect are of use only while the copy exists.
        for (float x = 0; x < 1 && flying; x += x / 10 + 0.05f) {
            const float t = std::clamp(x, 0.0f, 1.0f);
            if (rect) rect->setCanvasPosition(start.t + (end - start.t) * t);
            flying->setLocalRotation(turned * (1 - t));
            if (text) text->color.a -= 0.02f;
            co_await zx::nextFrame();
        }
        if (flying) flying->destroy();
    }
    Audio::PlayAsync("gui_scoring");
    co_await start(CountRubies(startVal, sector ? sector->amount : 0));
}

// Steps by a whole tenth and sets the exact sum at the end: 100 plus 25 shows 102, 104 up to 120,
// then 125. A negative addValue counts down after a purchase.
zx::Routine FortuneModel::CountRubies(int startValue, int addValue) {
    // BuyTicket() refuses while this is set, since a second count would start from a pRubins that
    // is updated only at the end of this one.
    counting_ = true;
    const int stepValue = addValue / 10;
    int shown = startValue;
    for (int i = 0; i < 10; ++i) {
        shown += stepValue;
        if (rubinsSprite) rubinsSprite->text = std::to_string(shown);
        for (int f = 0; f < 4; ++f) co_await zx::nextFrame();
    }
    setRubinsCount(startValue + addValue);
    counting_ = false;
}

void FortuneModel::stopPulse() {
    pulse_.stop();
    show(tutorBuyOrNext, false);
}

// Swells a button to about 1.1 and back, twice in a row, until busy() becomes true or the button
// is gone. With go2 the two buttons take turns without a pause. With go1 alone it rests 2 seconds
// of real time after the first pair and 3 after each later one.
zx::Routine FortuneModel::tutorialSpinScale(zx::Ref<zx::Object> go1, zx::Ref<zx::Object> go2) {
    while (isMoving) co_await zx::nextFrame();
    const auto stopped = [this] { return busy(); };
    if (stopped()) co_return;
    double wait = 2;
    zx::Ref<zx::Object> current = go1;
    for (;;) {
        for (int pulse = 0; pulse < 2; ++pulse) {
            float scale = 1;
            for (; scale < 1.1f; scale += 0.005f) {
                if (stopped() || !current) co_return;
                current->setLocalScale(zx::Vec2(scale));
                co_await zx::nextFrame();
            }
            for (; scale > 1; scale -= 0.005f) {
                if (stopped() || !current) co_return;
                current->setLocalScale(zx::Vec2(scale));
                co_await zx::nextFrame();
            }
        }
        if (go2) {
            current = current == go1 ? go2 : go1;
            continue;
        }
        for (double left = wait; left > 0; left -= engine().time().unscaledDeltaTime()) {
            if (stopped()) co_return;
            co_await zx::nextFrame();
        }
        wait = 3;
    }
}

// Keeps the hand up until the player drags, a spin starts or the window begins to move.
zx::Routine FortuneModel::HandTutorial() {
    show(tutor_hand, true);
    while (!busy() && !(fortune && fortune->draging)) co_await zx::nextFrame();
    show(tutor_hand, false);
}

void FortuneModel::BuyTicket() {
    if (counting_ || animating || (fortune && fortune->spinning) ||
        Progress::shop().currency < TicketPrice)
        return;
    stopPulse();
    show(transperentTopLevel, true);
    // Stops the wheel from being dragged behind the dialog. answer() restores it and takes down
    // transperentTopLevel for either reply.
    if (fortune) fortune->canSpin = false;
    // The dialog may answer after this window is gone, so the callback holds a reference it can
    // test instead of a bare this.
    zx::Ref<FortuneModel> self(this);
    Confirm_ticket_window::Show(
        [self](bool yes) {
            if (self) self->answer(yes);
        },
        std::to_string(TicketPrice));
}

void FortuneModel::answer(bool yes) {
    show(transperentTopLevel, false);
    if (yes) {
        ++Progress::levels().tickets;
        Progress::shop().currency -= TicketPrice;
        Audio::PlayAsync("gui_shop_purchase_01_sn");
        setTicketsCount(pTickets + 1);
        // Counts down from the displayed rubies, while the saved currency above has already paid
        // the whole price.
        start(CountRubies(pRubins, -TicketPrice));
    } else {
        Audio::PlayAsync("gui_button_02_sn");
    }
    if (fortune) fortune->canSpin = pTickets > 0;
    refreshControls();
}

void FortuneModel::DoSpin() {
    if (animating || isMoving || !fortune) return;
    if (!fortune->spinning && pTickets > 0) fortune->DoSpin();
}

void FortuneModel::HideWheel() {
    if (busy()) return;
    if (callback) {
        // The opener's action runs once for each opening.
        std::function<void()> leave = std::move(callback);
        // A moved-from function has an unspecified value, so it is emptied by hand. This happens
        // before the call, so a callback set by leave() itself would be kept.
        callback = {};
        leave();
    }
    stopPulse();
    start(Animation(false));
    Game::OnStateChange(Game::previousState());
    Audio::Play("gui_window_01_sn");
}

void FortuneModel::update() {
    const zx::Input* input = engine().findSystem<zx::Input>();
    if (!input || !input->keyPressed("Escape")) return;
    // Escape is ignored while the purchase dialog is open, so the key cannot close the window
    // beneath it.
    if (busy() || (fortune && fortune->draging) || Confirm_ticket_window::IsOpen()) return;
    HideWheel();
}

}  // namespace game
