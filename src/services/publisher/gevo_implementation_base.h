// The contract between the publisher facade and whatever carries its calls: outbound operations,
// the notifications that come back, the relays of the native side's messages and the builders of
// the tracking events.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/value.h"
#include "services/publisher/gevo_documents.h"
#include "services/publisher/json_helper.h"

#include <optional>
#include <string>
#include <vector>

namespace game::sdk {

// The values are spelled out so that reordering the entries cannot change the numbers. Unknown is
// a real outcome of adTypeOf, so listeners of the ad events must expect it.
enum class enumAdType { RewardVideo = 0, Interstitial = 1, MoreApps = 2, Unknown = 3 };

/// The parameters of one tracking event, in the order they were added.
using EventParams = zx::ValueMap;

using Text = std::optional<std::string>;

/// An operation that an implementation does not offer.
class NotImplementedError : public std::logic_error {
public:
    // The caller passes just the operation's name: "PlayVideo" becomes "PlayVideo is not
    // implemented". As a std::logic_error it is also caught by handlers for std::exception.
    explicit NotImplementedError(const std::string& what)
        : std::logic_error(what + " is not implemented") {}
};

// A concrete implementation overrides the pure virtual operations and inherits the events and
// tracking methods. Members that return nothing can answer only through an event, raised by a
// static relay on Gevo::Instance() and not on the object that made the request. Every tracking
// method ends in the virtual SendCustomEvent. A class that overrides its two-argument form hides
// the one-argument overload by name, so calls made through that class need a using declaration.
class GevoImplementationBase {
public:
    /// The name of the engine that hosts the game, as the publisher is told it.
    static inline std::string PluginName = "Zorbix";
    // The version strings are compile-time constants, while PluginName above can be reassigned
    // while the game runs.
    static constexpr const char* PluginVersion = "2.2.10";
    static constexpr const char* AndroidVersion = "2.2.9";
    static constexpr const char* iOSVersion = "2.1.9";

    // Virtual so that an implementation can be deleted through a pointer to this base.
    virtual ~GevoImplementationBase() = default;

    virtual void SetPluginInformation(const std::string& pluginName,
                                      const std::string& pluginVersion) = 0;
    virtual void GevoInit() = 0;
    // None means that there is no configuration to give, which callers can tell from an empty
    // text. GetConfig below drops that distinction.
    virtual Text GetConfigAll() = 0;
    virtual Text GetConfigValue(const std::string& key) = 0;
    /// One tracking event; no map at all when `eventParams` is none.
    virtual void SendCustomEvent(const std::string& eventName,
                                 const std::optional<EventParams>& eventParams) = 0;
    virtual void SetShowToastOnVideoReward(bool value) = 0;
    virtual void ClosedParentalGate(bool pass) = 0;
    virtual void RequestMoreApps() = 0;
    virtual void PlayVideo() = 0;
    virtual void PlayMoreApps() = 0;
    virtual void TestRequestAd(const std::string& providerName, const std::string& adType,
                               bool parentalGate) = 0;
    virtual Text GetGevoUserId() = 0;
    virtual void UpdatePlayerData() = 0;
    virtual void SetUserId(const std::string& providerId, const std::string& userId) = 0;
    virtual Text GetUserId() = 0;
    virtual void SetCustomBundleId(const std::string& bundleId) = 0;
    virtual Text GetUserProvider() = 0;
    virtual void SetPrivateGameState(const std::string& privateData) = 0;
    virtual Text GetPrivateGameState() = 0;
    virtual void SetPublicGameState(const std::string& publicData) = 0;
    virtual Text GetPublicGameState() = 0;
    // The ids travel as one string, so the caller has to build the JSON array itself. Nothing is
    // returned; loaded states reach the game through OnOtherUsersGameStateDataLoaded.
    virtual void GetOtherUsersGameState(const std::string& provider,
                                        const std::string& userIdsJsonArray) = 0;
    virtual void RequestDailyBonus() = 0;
    virtual void RequestSplashScreen() = 0;
    virtual Text GetGevoGameDataFromSdk() = 0;
    // Answers at once with a path or none, unlike RequestImage, which returns nothing and leaves
    // the outcome to the image events.
    virtual Text GetImagePath(const std::string& url) = 0;
    virtual void RequestImage(const std::string& url, int id, const std::string& imageType) = 0;
    virtual void ClearDiskCache() = 0;
    virtual void PreloadItemAndBundleImages() = 0;
    // The wallet comes as text or none, not as a record, so the caller does the parsing.
    virtual Text GetWalletFromSdk() = 0;
    virtual Text GetInvetoryFromSdk() = 0;
    // There are no default arguments here, so a caller without details or a transaction id has to
    // pass an empty Text. The direction lies in the choice between the Add and Subtract
    // operations; this interface sets no range for the amount.
    virtual void AddCurrencyToWallet(int currencyId, int amount, const std::string& reason,
                                     const std::string& location, const Text& reasonDetails,
                                     const Text& transactionId) = 0;
    virtual void SubtractCurrencyFromWallet(int currencyId, int amount, const std::string& reason,
                                            const std::string& location, const Text& reasonDetails,
                                            const Text& transactionId) = 0;
    virtual void AddItemToInventory(int itemId, int amount, const std::string& reason,
                                    const std::string& location, const Text& reasonDetails,
                                    const Text& transactionId) = 0;
    virtual void SubtractItemFromInventory(int itemId, int amount, const std::string& reason,
                                           const std::string& location, const Text& reasonDetails,
                                           const Text& transactionId) = 0;
    virtual void ResetPlayerData() = 0;
    virtual void ResetInventory() = 0;
    virtual void ResetWallet() = 0;
    virtual void ShowHelpCenter() = 0;
    virtual void ShowContactCenter() = 0;
    virtual void ShowHelpCenterWebview() = 0;

    /// The remote configuration read into any record shape.
    template <class T>
    T GetConfig() {
        // None is turned into empty text, so a missing configuration and an empty one take the
        // same path through the reader. T must be a record type that JsonHelper can read.
        return JsonHelper::getObjectFromJson<T>(GetConfigAll().value_or(""));
    }

    // ---- notifications ----
    zx::Event<const PushNotificationRewardResponse&> OnReward;
    // The argument comes from adTypeOf, so a type the game does not know arrives as Unknown and is
    // not held back.
    zx::Event<enumAdType> OnAdAvailable;
    zx::Event<enumAdType> OnAdNotAvailable;
    zx::Event<> OnOpenParentalGate;
    zx::Event<> OnAdStarted;
    // Events with a reference argument pass a record that lives in the relay, so a listener must
    // copy whatever it wants to keep.
    zx::Event<const GevoAdFinishedResponse&> OnAdFinished;
    zx::Event<> OnConfigUpdated;
    zx::Event<> OnGevoGameDataAvailable;
    zx::Event<const GevoErrorMessage&> OnGevoGameDataError;
    zx::Event<> OnPlayerDataAvailable;
    // The first argument repeats the reason field of the second, for listeners that need nothing
    // else.
    zx::Event<const std::string&, const PlayerDataUpdatedData&> OnPlayerDataUpdated;
    zx::Event<const GevoErrorMessage&> OnPlayerDataError;
    // Carries the message text exactly as it was received.
    zx::Event<const std::string&> OnGameStateUpdated;
    zx::Event<const OtherUsersGameStateData&> OnOtherUsersGameStateDataLoaded;
    zx::Event<const GevoErrorMessage&> OnGameStateError;
    zx::Event<> OnSplashScreenOpen, OnSplashScreenNotAvailable, OnSplashScreenClosed,
        OnSplashScreenOpenShop;
    zx::Event<const GevoErrorMessage&> OnSplashScreenError;
    zx::Event<> OnDailyBonusOpen, OnDailyBonusNotAvailable, OnDailyBonusClosed;
    zx::Event<const GevoErrorMessage&> OnDailyBonusError;
    // The reward is unparsed text, unlike OnReward above, which delivers a finished record.
    zx::Event<const std::string&> OnDailyBonusReward;
    // The path is empty when the message had no usable "localPath", so check it before opening the
    // image.
    zx::Event<const std::string&, const ImageContext&> OnImageLoadSuccess;
    // Either record may have been read from an empty object, since the relay accepts a message
    // that lacks the context or the error.
    zx::Event<const ImageContext&, const GevoErrorMessage&> OnImageLoadFailed;
    zx::Event<> OnImagePreloadingCompleted;

    // ---- relays of the native side's messages: each parses, then raises on Gevo::Instance ----
    static void fireAdStartedEvent();
    // The relays are static, so the side that delivers messages needs no implementation object,
    // only the text. Gevo::Instance() must be ready for use before the first of them is called.
    static void fireAdFinishedEvent(const std::string& response);
    static void fireAdAvailableEvent(const std::string& type);
    static void fireAdNotAvailableEvent(const std::string& type);
    static void fireOpenParentalGateEvent();
    static void fireConfigUpdatedEvent();
    // Handles just one response type, the notification reward; others end here without an event.
    static void OnResponseReceived(const std::string& response);
    static void fireGevoGameDataAvailable();
    static void fireGevoGameDataError(const std::string& reason);
    static void firePlayerDataAvailable();
    // Runs the player data helper, if there is one, between parsing the message and raising the
    // event.
    static void firePlayerDataUpdated(const std::string& data);
    static void firePlayerDataError(const std::string& reason);
    static void fireGameStateUpdated(const std::string& access);
    // Expects an object whose "data" maps user ids to states; a missing part leaves the record's
    // default in place.
    static void fireOtherUsersGameStateLoaded(const std::string& message);
    static void fireGameStateError(const std::string& message);
    static void fireSplashScreenOpen();
    static void fireSplashScreenNotAvailable();
    static void fireSplashScreenClosed();
    static void fireSplashScreenOpenShop();
    static void fireSplashScreenError(const std::string& error);
    static void fireDailyBonusOpen();
    static void fireDailyBonusNotAvailable();
    static void fireDailyBonusClosed();
    static void fireDailyBonusReward(const std::string& reward);
    static void fireDailyBonusError(const std::string& error);
    static void fireImageLoadSuccess(const std::string& response);
    static void fireImageLoadFailed(const std::string& response);
    static void fireImagePreloadingCompleted();

    /// "rewardvideo", "interstitial" or "moreapps" in any case and with blanks around.
    static enumAdType adTypeOf(std::string_view text);

    // ---- the tracking events ----
    void SendCustomEvent(const std::string& eventName) { SendCustomEvent(eventName, std::nullopt); }
    void TrackMilestoneAchievedEvent(const std::string& name);
    // The defaulted arguments of the tracking methods double as "not given": false and an empty
    // Text are not sent.
    void TrackLevelStartEvent(const std::string& levelName, bool customCreated = false,
                              const Text& creatorId = {});
    // With the defaults only the level is sent. An explicit 0 for score, stars or turns has the
    // same effect as leaving the argument out.
    void TrackLevelCompleteEvent(const std::string& levelName, double score = 0, int stars = 0,
                                 int turns = 0, bool customCreated = false,
                                 const Text& creatorId = {});
    void TrackLevelFailedEvent(const std::string& levelName, double score = 0, int stars = 0,
                               int turns = 0, bool customCreated = false,
                               const Text& creatorId = {});
    void TrackLevelUpEvent(const std::string& level, const std::string& objectId,
                           const Text& skillId = {});
    void TrackEquipEvent(const std::string& equippedItem, const std::string& equippedTo);
    // The level is text here but the iteration is a number, and it is sent only when it is not 0.
    void TrackUpgradeEvent(const std::string& upgradeId, const std::string& level,
                           const Text& reason = {}, int iteration = 0);
    void TrackLevelCreateEvent(const std::string& levelId, const std::string& creatorId);
    void TrackLevelDownloadEvent(const std::string& levelId, const std::string& creatorId,
                                 double rating = 0);
    void TrackLevelRateEvent(const std::string& levelId, const std::string& creatorId,
                             double rating = 0);
    void TrackEndlessModeStartEvent() { SendCustomEvent("endlessModeStart"); }
    void TrackEndlessModeEndEvent(int distance);
    void TrackPlayerDiesEvent(const std::string& levelName);
    void SendRequestRewardVideoEvent(const Text& rewardType = {});
    // Pass none for a list that the event should not mention; an empty vector is still reported,
    // as an empty list. This sends a tracking event only and does not call the wallet or inventory
    // operations above.
    void TrackWalletInventoryEvent(const std::string& reason, const std::string& location,
                                   std::optional<std::vector<TrackingCurrency>> currencyList,
                                   std::optional<std::vector<TrackingItem>> itemsList,
                                   const Text& reasonDetails = {}, const Text& transactionId = {});
    // Sent by name alone, with no parameter map.
    void TrackTutorialCompleteEvent() { SendCustomEvent("tutorialComplete"); }
    void TrackTutorialSkippedEvent() { SendCustomEvent("tutorialSkipped"); }
    void TrackRegisterEvent(const std::string& platform);
    void TrackShareEvent(const std::string& platform);
    void TrackInviteEvent(const std::string& platform);

private:
    // Keeps the parameter rules of the complete and failed events in one place, so that a change
    // to them reaches both.
    void sendLevelEvent(const char* name, const std::string& levelName, double score, int stars,
                        int turns, bool customCreated, const Text& creatorId);
};

}  // namespace game::sdk
