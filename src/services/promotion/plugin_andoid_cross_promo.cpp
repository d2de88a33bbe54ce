/*
 * Connects the game to a cross-promo video plugin through function hooks, each checked before it
 * is called. A caller can pace the videos with countDown and present one with showNow. When a
 * video closes, InvokeCloseCross tells the listener and schedules the next load.
 */
#include "services/promotion/plugin_andoid_cross_promo.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace game {

ZX_COMPONENT(PluginAndoidCrossPromo);

namespace {
PluginAndoidCrossPromo* current = nullptr;
}

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() {
    if (!current) {
        zx::Object& o = zx::engine().scenes().persistent().create(objectName);
        current = &o.add<PluginAndoidCrossPromo>();
        // Drops the pointer at engine shutdown, so that a later Instance() call does not return a
        // component that is gone.
        zx::engine().atShutdown([] { current = nullptr; });
    }
    return *current;
}

bool PluginAndoidCrossPromo::countDown() {
    // With a rate of 3, three calls answer false and the fourth answers true and starts the count
    // again.
    if (currentshowRate < ShowRate()) {
        ++currentshowRate;
        return false;
    }
    currentshowRate = 0;
    return true;
}

bool PluginAndoidCrossPromo::showNow(bool interstitial) {
    if (!IsReady()) return false;
    // The kind is set before Show, so the plugin knows it when the video starts.
    if (plugin.setInterstitial) plugin.setInterstitial(interstitial);
    Show();
    return true;
}

void PluginAndoidCrossPromo::Show() {
    // Tested again because Show can be called directly, without showNow.
    if (!IsReady()) {
        zx::log::error("Dont Load video");
        return;
    }
    if (plugin.show) plugin.show();
}

void PluginAndoidCrossPromo::InvokeCloseCross() {
    if (CloseCross) CloseCross();
    // The listener is told first; the next load waits one real second in a routine, so this call
    // returns without delay.
    start(loadNext());
}

void PluginAndoidCrossPromo::InvokeRewardSuccess() {
    if (RewardSuccess) RewardSuccess();
}

zx::Routine PluginAndoidCrossPromo::loadNext() {
    co_await zx::realSeconds(1);
    if (plugin.load) plugin.load();
}

void PluginAndoidCrossPromo::handlers(zx::Handlers& h) {
    h("InvokeCloseCross", [this] { InvokeCloseCross(); })("InvokeRewardSuccess",
                                                          [this] { InvokeRewardSuccess(); });
}

}  // namespace game
