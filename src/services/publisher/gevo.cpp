/*
 * Passes the game's calls to one replaceable implementation of the publisher's services and relays
 * incoming named messages to that implementation's base class. Initialize(), run from awake(),
 * prepares the scene object and builds the game-data and player-data helpers on the current
 * implementation. Tracking calls go straight to the implementation, while wallet changes go
 * through the player-data helper and so need Initialize() to have run. The implementation and both
 * helpers are static, so they are shared by the whole game and released at engine shutdown.
 */
#include "services/publisher/gevo.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "services/publisher/gevo_helper_wrapper.h"
#include "services/publisher/gevo_mock_implementation.h"

#include <stdexcept>

namespace game::sdk {

ZX_COMPONENT(Gevo);

// Created on first use, so calls made before any scene object exists still find an implementation.
GevoImplementationBase& Gevo::Instance() {
    if (!instance_) instance_ = std::make_unique<GevoMockImplementation>();
    return *instance_;
}

// The previous implementation is destroyed here, so references taken earlier from Instance()
// become invalid. Install one before Initialize(), which hands the current one to the helpers.
// Passing null makes the next Instance() call create the default again.
void Gevo::UseImplementation(std::unique_ptr<GevoImplementationBase> implementation) {
    instance_ = std::move(implementation);
}

// A missing engine, a missing object and an object without this component all end in the same
// exception.
Gevo& Gevo::SceneInstance() {
    if (zx::Engine::exists())
        if (zx::Object* o = zx::engine().scenes().find(objectName))
            if (Gevo* g = o->get<Gevo>()) return *g;
    throw std::runtime_error("no active scene object named \"GevoSDK\" was found");
}

void Gevo::Initialize() {
    GevoImplementationBase& sdk = Instance();
    sdk.SetPluginInformation(GevoImplementationBase::PluginName,
                             GevoImplementationBase::PluginVersion);
    sdk.GevoInit();
    // The shipped implementation finds this object by its name while the data is read.
    auto keep = [this] {
        // The name is set in code, so the lookup works whatever the object was called in the
        // scene. Only an object without a parent is registered to survive scene loads.
        object().setName(objectName);
        if (!object().parent()) engine().scenes().keepAcrossLoads(object());
    };
    // Must come before the helpers are made below, because the data is looked up through this
    // object's name.
    keep();
    // The helpers are released before the implementation they were built on.
    engine().atShutdown([] {
        gameData_.reset();
        playerData_.reset();
        instance_.reset();
        GevoHelperWrapper::reset();
    });
    // The static pointer and the component's member share ownership of one helper, so the static
    // accessors and the component see the same data.
    gameData_ = GameDataObject = std::make_shared<GevoGameDataHelper>(sdk);
    playerData_ = PlayerDataObject = std::make_shared<PlayerDataHelper>(sdk);
    sdk.GevoInit();
    keep();
}

// The helper takes a positive amount with a separate operation for each direction: 3 becomes Add
// of 3, and -5 becomes Subtract of 5. Changes reported before the player data exists are dropped,
// not queued.
void Gevo::OnWalletUpdate(int value, const std::string& reason, int /*cattegory*/) {
    PlayerDataHelper* data = PlayerData();
    if (value == 0 || !data || !data->Wallet) return;
    if (value > 0)
        data->Wallet->Add(GevoHelperWrapper::RubiesID, value, reason, "add");
    else
        data->Wallet->Subtract(GevoHelperWrapper::RubiesID, -value, reason, "subtract");
}

// The sign and a zero are passed on unchanged, unlike in the wallet mirror above.
void Gevo::OnFuelUpdate(int value, const std::string& reason, int /*cattegory*/) {
    GevoHelperWrapper::ChangeFuel(value, reason);
}

// This and the other tracking calls need no helper, so they also work before Initialize().
void Gevo::TrackLevelStartEvent(const std::string& levelName) {
    Instance().TrackLevelStartEvent(levelName);
}
void Gevo::TrackLevelCompleteEvent(const std::string& levelName) {
    Instance().TrackLevelCompleteEvent(levelName);
}
void Gevo::TrackLevelFailedEvent(const std::string& levelName) {
    Instance().TrackLevelFailedEvent(levelName);
}
void Gevo::TrackMilestoneAchievedEvent(const std::string& levelName) {
    Instance().TrackMilestoneAchievedEvent(levelName);
}
void Gevo::TrackPlayerDiesEvent(const std::string& levelName) {
    zx::log::info("Sending gevo EVENT SendplayerDiesEvent");
    Instance().TrackPlayerDiesEvent(levelName);
}
void Gevo::TrackTutorialCompleteEvent() {
    Instance().TrackTutorialCompleteEvent();
}
void Gevo::TrackTutorialSkippedEvent() {
    Instance().TrackTutorialSkippedEvent();
}

// The strings are the contract with the sender: a renamed one no longer matches its message. The
// relays are static functions of the base class, so messages take the same path whichever
// implementation is installed.
void Gevo::handlers(zx::Handlers& h) {
    using Base = GevoImplementationBase;
    // Messages with a text argument; an absent argument reads as the empty text.
    auto text = [](void (*relay)(const std::string&)) {
        // The adapter copies the function pointer, so the stored handler stays valid after this
        // method returns. An argument of another type also reads as empty text.
        return zx::Handlers::Fn([relay](const std::any& arg) {
            const std::string* s = std::any_cast<std::string>(&arg);
            relay(s ? *s : std::string());
        });
    };
    h("AdStart", std::function<void()>(&Base::fireAdStartedEvent))(
        "AdFinished", text(&Base::fireAdFinishedEvent))(
        "AdAvailable", text(&Base::fireAdAvailableEvent))("AdNotAvailable",
                                                          text(&Base::fireAdNotAvailableEvent))(
        "OpenParentalGate", std::function<void()>(&Base::fireOpenParentalGateEvent))(
        "ConfigUpdated", std::function<void()>(&Base::fireConfigUpdatedEvent))(
        "OnResponseReceived", text(&Base::OnResponseReceived))(
        "GevoGameDataAvailable", std::function<void()>(&Base::fireGevoGameDataAvailable))(
        "GevoGameDataError", text(&Base::fireGevoGameDataError))(
        "PlayerDataAvailable", std::function<void()>(&Base::firePlayerDataAvailable))(
        "PlayerDataUpdated", text(&Base::firePlayerDataUpdated))(
        "PlayerDataError", text(&Base::firePlayerDataError))("GameStateUpdated",
                                                             text(&Base::fireGameStateUpdated))(
        "OtherUsersGameStateLoaded", text(&Base::fireOtherUsersGameStateLoaded))(
        "GameStateError", text(&Base::fireGameStateError))(
        "SplashScreenOpen", std::function<void()>(&Base::fireSplashScreenOpen))(
        "SplashScreenNotAvailable", std::function<void()>(&Base::fireSplashScreenNotAvailable))(
        "SplashScreenClosed", std::function<void()>(&Base::fireSplashScreenClosed))(
        "SplashScreenOpenShop", std::function<void()>(&Base::fireSplashScreenOpenShop))(
        "SplashScreenError", text(&Base::fireSplashScreenError))(
        "DailyBonusOpen", std::function<void()>(&Base::fireDailyBonusOpen))(
        "DailyBonusNotAvailable", std::function<void()>(&Base::fireDailyBonusNotAvailable))(
        "DailyBonusClosed", std::function<void()>(&Base::fireDailyBonusClosed))(
        "DailyBonusReward", text(&Base::fireDailyBonusReward))("DailyBonusError",
                                                               text(&Base::fireDailyBonusError))(
        "ImageLoadSuccess", text(&Base::fireImageLoadSuccess))("ImageLoadFailed",
                                                               text(&Base::fireImageLoadFailed))(
        "ImagePreloadingCompleted", std::function<void()>(&Base::fireImagePreloadingCompleted));
}

}  // namespace game::sdk
