/*
 * Keeps one wrapper on a persistent object and turns messages that arrive by name into whichever
 * callbacks the game has set, skipping unset ones.
 */
#include "services/promotion/quorvel_cp_wrapper_ios.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

#include <any>

namespace game {

ZX_COMPONENT(QuorvelCPWrapperIOS);

namespace {
QuorvelCPWrapperIOS* current = nullptr;
}

QuorvelCPWrapperIOS& QuorvelCPWrapperIOS::Instance() {
    if (!current) {
        zx::Object& o = zx::engine().scenes().persistent().create(objectName);
        current = &o.add<QuorvelCPWrapperIOS>();
    }
    return *current;
}

// Only the registered wrapper clears the pointer, so destroying another copy changes nothing; the
// next Instance() call then creates a new object.
void QuorvelCPWrapperIOS::onDestroy() {
    if (current == this) current = nullptr;
}

void QuorvelCPWrapperIOS::handlers(zx::Handlers& h) {
    h("QuorvelCPClosedAd", [this] {
        zx::log::info("QuorvelCP: Ad closed");
        if (OnAdClosed) OnAdClosed();
    })("QuorvelCPRewardGranted", [this] {
        zx::log::info("QuorvelCP: Reward granted");
        if (OnRewardGranted) OnRewardGranted();
    })("QuorvelCPDownloadBtnPressed", zx::Handlers::Fn([this](const std::any& arg) {
           zx::log::info("QuorvelCP: Download Btn");
           // The pointer form of any_cast gives null for an absent or non-string argument, which
           // then reaches the callback as empty text.
           const std::string* text = std::any_cast<std::string>(&arg);
           if (OnDownloadBtn) OnDownloadBtn(text ? *text : std::string());
       }));
}

}  // namespace game
