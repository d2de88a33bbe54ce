/*
 * Runs the revive offer from opening to outcome. Started shows the panel and starts a countdown;
 * from there either the countdown ends and the race is lost, or a press stops it and a token or a
 * video decides. The countdown and the button share two flags, one for the offer being open and
 * one for the press, so that a single outcome is reported. The race learns it by a message, not by
 * a direct call.
 */
#include "race/windows/rewive_controler.h"

#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/windows/window_clips.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {

ZX_COMPONENT(rewiveControler);

namespace {
constexpr const char* kRaceObject = "_raceLogic";
}

void rewiveControler::fields(zx::Fields& f) {
    f("clic", clic)("Sm", Sm)("Video", Video)("panel", panel)("anim", anim)("TextCount", TextCount)(
        "timer", timer)("ForChekTest", ForChekTest);
}

void rewiveControler::awake() {
    if (clic) clic->clicked.add([this] { StartRewive(); }, this);
}

void rewiveControler::onEnable() {
    if (TextCount) TextCount->text = std::to_string(Progress::shop().rewive);
}

void rewiveControler::handlers(zx::Handlers& h) {
    h("StartRewive", [this] { StartRewive(); });
}

void rewiveControler::Started() {
    // The number of tokens picks the face of the button now, and StartRewive later goes by the
    // face shown.
    const bool tokens = Progress::shop().rewive > 0;
    if (Video) Video->setActive(!tokens);
    if (Sm) Sm->setActive(tokens);
    // Both flags must be reset before the countdown starts, as StartRewive refuses a press while
    // either still has its value from the last offer.
    ForChekTest = false;
    open_ = true;
    if (panel) panel->setActive(true);
    if (TextCount) TextCount->text = std::to_string(Progress::shop().rewive);
    if (anim) anim->play("reiviwe_show");
    cor_ = start(TIMEZ());
}

zx::Routine rewiveControler::TIMEZ() {
    float timez = 0.0f;
    while (timez < kOfferTime) {
        timez += engine().time().deltaTime();
        if (timer) {
            // 4.37 s shows as 4:37.
            std::string text = fmt::format("{:.2f}", std::max(0.0f, kOfferTime - timez));
            std::replace(text.begin(), text.end(), '.', ':');
            timer->text = text;
        }
        co_await zx::nextFrame();
    }
    hide();
    if (!ForChekTest) lost();
}

void rewiveControler::StartRewive() {
    // One press, and only while the countdown runs: a press during the hide clip, or a second
    // press, would spend another token or revive a race already lost.
    if (!open_ || ForChekTest || !cor_.running()) return;
    // Stopped before the video is asked for; a countdown still running would end the race while
    // the video plays.
    cor_.stop();
    ForChekTest = true;
    if (Sm && Sm->activeSelf()) {
        --Progress::shop().rewive;
        hide();
        revived();
        return;
    }
    AdvertWrapper::AdvertRevive = true;
    // The answer comes after the video, when the HUD may be gone, so the callbacks test this
    // reference before they touch the object.
    zx::Ref<rewiveControler> self(this);
    AdvertWrapper::instance().ShowGevoVideo(
        true, "GUIRewive",
        [self](bool result) {
            if (!self) return;
            self->hide();
            // A video that was not watched to its reward counts as a lost race, the same as one
            // that could not be shown.
            if (!result) {
                self->lost();
                return;
            }
            self->revived();
            AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, "revive");
        },
        [self] {
            if (!self) return;
            self->hide();
            self->lost();
        });
}

void rewiveControler::hide() {
    // Cleared before the clip starts, so that presses are refused from this moment and hiding()
    // can tell whether the offer was opened again.
    open_ = false;
    if (anim && anim->isPlaying()) return;
    start(hiding());
}

zx::Routine rewiveControler::hiding() {
    co_await windows::playAndWait(anim.get(), "reiviwe_hide");
    // Gone, so that it takes no taps meant for the race.
    if (panel && !open_) panel->setActive(false);
}

namespace {
/// The race controller of the race under the HUD hears the outcome by message.
void tellRace(std::string_view message) {
    if (zx::Object* race = zx::engine().scenes().find(kRaceObject)) race->sendMessage(message);
}
}  // namespace

void rewiveControler::revived() {
    tellRace("GameContinue");
}

void rewiveControler::lost() {
    tellRace("GameOver");
}

}  // namespace game
