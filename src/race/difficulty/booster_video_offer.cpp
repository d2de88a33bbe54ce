/*
 * Gives one booster for a watched video and switches its toggle on. Enabling the component sets
 * the badges from the saved count, a click asks for the video, and rewarded() receives either
 * outcome. The subclasses differ in the save field that counter() refers to and in the analytics
 * label.
 */
#include "race/difficulty/booster_video_offer.h"

#include "core/save/progress.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/difficulty/booster_button.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

namespace game {

void BoosterVideoOffer::fields(zx::Fields& f) {
    f("clic", clic)("Sm", Sm)("Video", Video)("TextCount", TextCount)("cor", cor)("buttonScript",
                                                                                  buttonScript);
}

void BoosterVideoOffer::onEnable() {
    if (clic) clickListener_ = clic->clicked.add([this] { StartRewive(); }, this);
    if (TextCount) TextCount->text = std::to_string(counter());
    Started();
}

void BoosterVideoOffer::onDisable() {
    if (clic) clic->clicked.remove(clickListener_);
    clickListener_ = 0;
}

void BoosterVideoOffer::Started() {
    const bool none = counter() <= 0;
    if (Video) Video->setActive(none);
    if (Sm) Sm->setActive(!none);
}

void BoosterVideoOffer::StartRewive() {
    // The video badge doubles as the condition: when a booster is owned the badge is off, and a
    // click asks for no video.
    if (!Video || !Video->activeSelf()) return;
    // The answer arrives later, when the window may be gone, so the callbacks hold a reference and
    // test it before use.
    zx::Ref<BoosterVideoOffer> self = refAs<BoosterVideoOffer>();
    AdvertWrapper::instance().ShowGevoVideo(
        true, "GUIRewive",
        [self](bool watched) {
            if (self) self->rewarded(watched);
        },
        [self] {
            if (self) self->rewarded(false);
        });
}

void BoosterVideoOffer::rewarded(bool watched) {
    if (!watched) {
        if (buttonScript) buttonScript->OnButtonClick(false);
        return;
    }
    // counter() returns a reference into the shop save, so this raises the saved count itself.
    ++counter();
    AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, videoLabel());
    if (Video) Video->setActive(false);
    // The booster stays on: the toggle takes no more taps, and keeps its switched-on look
    // rather than the greyed one of a button switched off.
    if (clic)
        if (auto* face = clic->object().get<zx::Image>()) face->raycastTarget = false;
    // The toggle's own count still holds the number from its Init(). After a video it is 0 there
    // although the save now says 1, so a plain click would be refused; true gets past that test.
    if (buttonScript) buttonScript->OnButtonClick(true);
}

int& BombsBoosterConfig::counter() const {
    return Progress::shop().bombs;
}

int& TurboBoosterConfig::counter() const {
    return Progress::shop().hamsters;
}

ZX_COMPONENT(BombsBoosterConfig);
ZX_COMPONENT(TurboBoosterConfig);

}  // namespace game
