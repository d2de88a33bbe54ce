/*
 * Plays a house card in place of a network's video. showRewardedVideo builds the card, gives it a
 * callback and reports opened; the countdown or the close button then ends the card, and the
 * callback passes the result on as rewarded and closed.
 */
#include "services/adverts/ads_network.h"

#include "core/localization/localization_manager.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/storage/service_settings.h"
#include "platform/ui/text.h"

#include <cmath>

namespace game {

ZX_COMPONENT(HouseAdvertCard);

HouseAdverts::Mode HouseAdverts::configuredMode() {
    const zx::ServiceSettings* settings = zx::engine().findSystem<zx::ServiceSettings>();
    const std::string mode = settings ? settings->get("ads.standIn") : std::string();
    if (mode == "none") return Mode::None;
    if (mode == "failed") return Mode::Failed;
    // An unset or unknown setting also gives Ready.
    return Mode::Ready;
}

void HouseAdverts::showRewardedVideo(const std::string& placement) {
    zx::Object* card = nullptr;
    if (mode_ == Mode::Ready)
        if (auto* resources = zx::engine().findSystem<zx::Resources>())
            card = resources->instantiate(cardTemplate);
    // Every mode but Ready, a missing Resources system and a failed instantiate all end here, with
    // no opened report.
    if (!card) {
        if (showFailed) showFailed();
        return;
    }
    zx::engine().scenes().keepAcrossLoads(*card);
    HouseAdvertCard& c = card->getOrAdd<HouseAdvertCard>();
    c.placement = placement;
    c.finished = [this, placement](bool watched) {
        // The reward goes out before the close, so that the wrapper has ended the request by the
        // time it hears of the close.
        if (watched && rewarded) rewarded(placement);
        if (closed) closed();
    };
    if (opened) opened();
}

void HouseAdvertCard::onStart() {
    start(countDown());
}

void HouseAdvertCard::handlers(zx::Handlers& h) {
    h("Close", [this] { Close(); });
}

void HouseAdvertCard::Close() {
    end(false);
}

zx::Routine HouseAdvertCard::countDown() {
    zx::Text* label = nullptr;
    if (zx::Object* o = object().findDescendant("Countdown")) label = o->get<zx::Text>();
    // Shows 3, 2, 1, each for one real second, then pays.
    for (int left = int(HouseAdverts::seconds); left > 0; --left) {
        if (label) label->text = StringExtensions::Localize("advert.reward_in", {left});
        co_await zx::realSeconds(1);
    }
    end(true);
}

void HouseAdvertCard::end(bool watched) {
    if (ended_) return;
    ended_ = true;
    // Moved out first, because the callback must outlive the card that destroy() removes.
    auto done = std::move(finished);
    object().destroy();
    if (done) done(watched);
}

}  // namespace game
