/*
 * Carries traffic between the publisher's side and the game in both directions. Inbound, the
 * static relays read the text of a message where it holds a document, then raise the matching
 * event on the object that Gevo::Instance() returns. Outbound, the tracking methods build an
 * EventParams map and hand it to SendCustomEvent, which the concrete implementation supplies.
 * Nothing is stored here between calls; the game and player data helpers held by Gevo get their
 * turn before the listeners do.
 */
#include "services/publisher/gevo_implementation_base.h"

#include "platform/storage/json.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <cctype>

namespace game::sdk {

namespace {

// Asked anew for each message and not cached, so a relay raises on the instance that is current
// when the message arrives.
GevoImplementationBase& sdk() {
    return Gevo::Instance();
}

template <class T>
T read(const std::string& text) {
    // The single route from message text to a record, so the relays share JsonHelper's treatment
    // of bad documents.
    return JsonHelper::getObjectFromJson<T>(text);
}

/// A member of a JSON object written back as its own document text.
std::string memberText(const zx::Value& object, std::string_view key) {
    const zx::Value* v = object.find(key);
    // An absent member becomes an empty object, so the typed read that follows still gets a
    // document to parse.
    return v ? zx::jsonText(*v) : std::string("{}");
}

// For messages that are picked apart member by member. Callers look members up by key, so a root
// that is an array or a plain value is reported through JsonHelper::fail just as a syntax error
// is.
zx::Value readTree(const std::string& text) {
    zx::Value tree;
    if (zx::ParseResult r = zx::parseJson(text, tree); !r) JsonHelper::fail(r.error);
    if (!tree.as<zx::ValueMap>()) JsonHelper::fail("the document is not an object");
    return tree;
}

std::string lowerTrimmed(std::string_view text) {
    std::string out;
    // The cast matters: std::tolower has undefined behaviour for a negative char, which a byte
    // above 127 can be.
    for (char c : text) out += char(std::tolower(static_cast<unsigned char>(c)));
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    out.erase(out.begin(), std::find_if(out.begin(), out.end(), notBlank));
    // base() of the reverse iterator points just past the last non-blank character, so only the
    // tail goes. Text made of blanks is already empty after the previous step, and this one then
    // erases an empty range.
    out.erase(std::find_if(out.rbegin(), out.rend(), notBlank).base(), out.end());
    return out;
}

/// The text of a tracking list: {"currencies":[...], "offset":0}, as the publisher expects it.
template <class T>
std::string trackingList(const char* key, std::vector<T>& list) {
    // The writer stores values under a key, so the list goes in under a temporary "list" and only
    // its array is taken out again. With no array the result for "currencies" is {"currencies":[],
    // "offset":0}. The key is placed between quotes without escaping and so must be a plain word.
    zx::ValueWriter writer;
    writer("list", list);
    const zx::Value* array = writer.result.find("list");
    return "{\"" + std::string(key) + "\":" + (array ? zx::jsonText(*array) : "[]") +
           ", \"offset\":0}";
}

}  // namespace

// The comparison needs an exact match after trimming and lowering: " RewardVideo " gives
// RewardVideo, while "reward video" gives Unknown because inner blanks stay.
enumAdType GevoImplementationBase::adTypeOf(std::string_view text) {
    const std::string t = lowerTrimmed(text);
    if (t == "rewardvideo") return enumAdType::RewardVideo;
    if (t == "interstitial") return enumAdType::Interstitial;
    if (t == "moreapps") return enumAdType::MoreApps;
    return enumAdType::Unknown;
}

// ---- relays ----

void GevoImplementationBase::fireAdStartedEvent() {
    sdk().OnAdStarted();
}
void GevoImplementationBase::fireAdFinishedEvent(const std::string& response) {
    // The record is a local passed by reference, so a listener that needs it after this relay
    // returns has to copy it.
    const auto r = read<GevoAdFinishedResponse>(response);
    sdk().OnAdFinished(r);
}
void GevoImplementationBase::fireAdAvailableEvent(const std::string& type) {
    // An unrecognised type still raises the event, with Unknown as its argument.
    sdk().OnAdAvailable(adTypeOf(type));
}
void GevoImplementationBase::fireAdNotAvailableEvent(const std::string& type) {
    sdk().OnAdNotAvailable(adTypeOf(type));
}
void GevoImplementationBase::fireOpenParentalGateEvent() {
    sdk().OnOpenParentalGate();
}
void GevoImplementationBase::fireConfigUpdatedEvent() {
    sdk().OnConfigUpdated();
}

void GevoImplementationBase::OnResponseReceived(const std::string& response) {
    // The text is read twice: first as the general response, just to learn its type, then as a
    // reward once the type is known to fit. Responses of other types are dropped without an event.
    const auto r = read<GevoResponse>(response);
    if (lowerTrimmed(r.type) != "notificationreward") return;
    const auto reward = read<PushNotificationRewardResponse>(response);
    sdk().OnReward(reward);
}

void GevoImplementationBase::fireGevoGameDataAvailable() {
    // The helper handles the news before the listeners hear of it. Without a helper only that step
    // is skipped and the event is still raised.
    if (GevoGameDataHelper* data = Gevo::GameData()) data->GevoGameDataHandler();
    sdk().OnGevoGameDataAvailable();
}
void GevoImplementationBase::fireGevoGameDataError(const std::string& reason) {
    const auto e = read<GevoErrorMessage>(reason);
    sdk().OnGevoGameDataError(e);
}
void GevoImplementationBase::firePlayerDataAvailable() {
    sdk().OnPlayerDataAvailable();
}
void GevoImplementationBase::firePlayerDataUpdated(const std::string& data) {
    // Parsing comes first, so the reason is at hand when the event is raised, after the helper has
    // run. The reason is passed on its own as well as inside the record.
    const auto updated = read<PlayerDataUpdatedData>(data);
    if (PlayerDataHelper* player = Gevo::PlayerData()) player->PlayerDataUpdatedHandler();
    sdk().OnPlayerDataUpdated(updated.reason, updated);
}
void GevoImplementationBase::firePlayerDataError(const std::string& reason) {
    const auto e = read<GevoErrorMessage>(reason);
    sdk().OnPlayerDataError(e);
}
void GevoImplementationBase::fireGameStateUpdated(const std::string& access) {
    // The text is handed on unparsed.
    sdk().OnGameStateUpdated(access);
}

void GevoImplementationBase::fireOtherUsersGameStateLoaded(const std::string& message) {
    // The user ids are themselves the keys of "data", so the message is walked as a tree. For
    // {"data":{"u1":"s1"},"provider":"p"} the record gets one pair, u1 with s1, and provider p. A
    // state that yields no text is kept as an empty string, so its id is not lost.
    const zx::Value tree = readTree(message);
    OtherUsersGameStateData data;
    if (const zx::Value* users = tree.find("data"))
        if (const auto* map = users->as<zx::ValueMap>())
            for (const auto& [id, state] : *map)
                data.data.emplace_back(id, state.text().value_or(""));
    // Without "data" or "provider" the record simply keeps its defaults, and the event is raised
    // all the same.
    if (const zx::Value* provider = tree.find("provider"))
        data.provider = provider->text().value_or("");
    sdk().OnOtherUsersGameStateDataLoaded(data);
}

void GevoImplementationBase::fireGameStateError(const std::string& message) {
    const auto e = read<GevoErrorMessage>(message);
    sdk().OnGameStateError(e);
}
void GevoImplementationBase::fireSplashScreenOpen() {
    sdk().OnSplashScreenOpen();
}
void GevoImplementationBase::fireSplashScreenNotAvailable() {
    sdk().OnSplashScreenNotAvailable();
}
void GevoImplementationBase::fireSplashScreenClosed() {
    sdk().OnSplashScreenClosed();
}
void GevoImplementationBase::fireSplashScreenOpenShop() {
    sdk().OnSplashScreenOpenShop();
}
void GevoImplementationBase::fireSplashScreenError(const std::string& error) {
    const auto e = read<GevoErrorMessage>(error);
    sdk().OnSplashScreenError(e);
}
void GevoImplementationBase::fireDailyBonusOpen() {
    sdk().OnDailyBonusOpen();
}
void GevoImplementationBase::fireDailyBonusNotAvailable() {
    sdk().OnDailyBonusNotAvailable();
}
void GevoImplementationBase::fireDailyBonusClosed() {
    sdk().OnDailyBonusClosed();
}
void GevoImplementationBase::fireDailyBonusReward(const std::string& reward) {
    // The reward goes out as raw text; a listener that wants its fields must parse it.
    sdk().OnDailyBonusReward(reward);
}
void GevoImplementationBase::fireDailyBonusError(const std::string& error) {
    const auto e = read<GevoErrorMessage>(error);
    sdk().OnDailyBonusError(e);
}

void GevoImplementationBase::fireImageLoadSuccess(const std::string& response) {
    // The message mixes a plain text member with a nested record. The tree gives the path
    // directly, while the context is written back to text because the typed reader takes documents
    // only.
    const zx::Value tree = readTree(response);
    std::string localPath;
    if (const zx::Value* p = tree.find("localPath")) localPath = p->text().value_or("");
    const auto context = read<ImageContext>(memberText(tree, "imageContext"));
    sdk().OnImageLoadSuccess(localPath, context);
}

void GevoImplementationBase::fireImageLoadFailed(const std::string& response) {
    const zx::Value tree = readTree(response);
    const auto context = read<ImageContext>(memberText(tree, "imageContext"));
    // "errorCode" is read as a whole error record, not as a number; when absent, the record is
    // read from an empty object.
    const auto error = read<GevoErrorMessage>(memberText(tree, "errorCode"));
    sdk().OnImageLoadFailed(context, error);
}

void GevoImplementationBase::fireImagePreloadingCompleted() {
    sdk().OnImagePreloadingCompleted();
}

// ---- tracking events ----

void GevoImplementationBase::TrackMilestoneAchievedEvent(const std::string& name) {
    SendCustomEvent("milestoneAchieved", EventParams{{"name", name}});
}

void GevoImplementationBase::TrackLevelStartEvent(const std::string& levelName, bool customCreated,
                                                  const Text& creatorId) {
    // The level is sent in every case, whereas customCreated appears only when true and creatorId
    // only when given. A receiver has to take a missing key as the default.
    EventParams p{{"level", levelName}};
    if (customCreated) p.emplace_back("customCreated", true);
    if (creatorId) p.emplace_back("creatorId", *creatorId);
    SendCustomEvent("levelStart", p);
}

// Common body of the complete and failed events, which differ in name alone. Zero scores, stars
// and turns are left out, so a real zero looks the same as a value not given. Level "7" with score
// 1200, 3 stars and 0 turns sends level, score and stars.
void GevoImplementationBase::sendLevelEvent(const char* name, const std::string& levelName,
                                            double score, int stars, int turns, bool customCreated,
                                            const Text& creatorId) {
    EventParams p{{"level", levelName}};
    if (score != 0) p.emplace_back("score", score);
    if (stars != 0) p.emplace_back("stars", stars);
    if (turns != 0) p.emplace_back("turns", turns);
    if (customCreated) p.emplace_back("customCreated", true);
    if (creatorId) p.emplace_back("creatorId", *creatorId);
    SendCustomEvent(name, p);
}

void GevoImplementationBase::TrackLevelCompleteEvent(const std::string& levelName, double score,
                                                     int stars, int turns, bool customCreated,
                                                     const Text& creatorId) {
    sendLevelEvent("levelComplete", levelName, score, stars, turns, customCreated, creatorId);
}

void GevoImplementationBase::TrackLevelFailedEvent(const std::string& levelName, double score,
                                                   int stars, int turns, bool customCreated,
                                                   const Text& creatorId) {
    sendLevelEvent("levelFailed", levelName, score, stars, turns, customCreated, creatorId);
}

void GevoImplementationBase::TrackLevelUpEvent(const std::string& level,
                                               const std::string& objectId, const Text& skillId) {
    EventParams p{{"level", level}, {"objectId", objectId}};
    if (skillId) p.emplace_back("skillId", *skillId);
    SendCustomEvent("levelUp", p);
}

void GevoImplementationBase::TrackEquipEvent(const std::string& equippedItem,
                                             const std::string& equippedTo) {
    SendCustomEvent("equip",
                    EventParams{{"equippedItem", equippedItem}, {"equippedTo", equippedTo}});
}

void GevoImplementationBase::TrackUpgradeEvent(const std::string& upgradeId,
                                               const std::string& level, const Text& reason,
                                               int iteration) {
    EventParams p{{"upgradeId", upgradeId}, {"level", level}};
    if (reason) p.emplace_back("reason", *reason);
    // Zero means that no iteration was given, so it cannot be reported as a value.
    if (iteration != 0) p.emplace_back("iteration", iteration);
    SendCustomEvent("upgrade", p);
}

void GevoImplementationBase::TrackLevelCreateEvent(const std::string& levelId,
                                                   const std::string& creatorId) {
    SendCustomEvent("levelCreate", EventParams{{"levelId", levelId}, {"creatorId", creatorId}});
}

void GevoImplementationBase::TrackLevelDownloadEvent(const std::string& levelId,
                                                     const std::string& creatorId, double rating) {
    EventParams p{{"levelId", levelId}, {"creatorId", creatorId}};
    // A rating of 0 stands for none and is left out.
    if (rating != 0) p.emplace_back("rating", rating);
    SendCustomEvent("levelDownload", p);
}

void GevoImplementationBase::TrackLevelRateEvent(const std::string& levelId,
                                                 const std::string& creatorId, double rating) {
    EventParams p{{"levelId", levelId}, {"creatorId", creatorId}};
    if (rating != 0) p.emplace_back("rating", rating);
    SendCustomEvent("levelRate", p);
}

void GevoImplementationBase::TrackEndlessModeEndEvent(int distance) {
    SendCustomEvent("endlessModeEnd", EventParams{{"distance", distance}});
}

void GevoImplementationBase::TrackPlayerDiesEvent(const std::string& levelName) {
    SendCustomEvent("playerDies", EventParams{{"level", levelName}});
}

void GevoImplementationBase::SendRequestRewardVideoEvent(const Text& rewardType) {
    // Without a reward type the short overload sends no map at all, which differs from sending an
    // empty one.
    if (rewardType)
        SendCustomEvent("requestRewardVideo", EventParams{{"rewardType", *rewardType}});
    else
        SendCustomEvent("requestRewardVideo");
}

// The lists are taken by value because trackingList needs a modifiable list; it works on this
// call's copies and not on the caller's data.
void GevoImplementationBase::TrackWalletInventoryEvent(
    const std::string& reason, const std::string& location,
    std::optional<std::vector<TrackingCurrency>> currencyList,
    std::optional<std::vector<TrackingItem>> itemsList, const Text& reasonDetails,
    const Text& transactionId) {
    EventParams p;
    // None and an empty list differ: none leaves the key out, an empty list sends the key with an
    // empty array. The value is JSON text inside a parameter, not a nested map.
    if (currencyList) p.emplace_back("wallet", trackingList("currencies", *currencyList));
    if (itemsList) p.emplace_back("inventory", trackingList("items", *itemsList));
    p.emplace_back("reason", reason);
    p.emplace_back("location", location);
    // Added in every case, beside reason and location, and not under the caller's control.
    p.emplace_back("trackingOnly", true);
    if (reasonDetails) p.emplace_back("reasonDetails", *reasonDetails);
    if (transactionId) p.emplace_back("transactionId", *transactionId);
    SendCustomEvent("updatePlayerData", p);
}

void GevoImplementationBase::TrackRegisterEvent(const std::string& platform) {
    SendCustomEvent("register", EventParams{{"platform", platform}});
}
void GevoImplementationBase::TrackShareEvent(const std::string& platform) {
    SendCustomEvent("share", EventParams{{"platform", platform}});
}
void GevoImplementationBase::TrackInviteEvent(const std::string& platform) {
    SendCustomEvent("invite", EventParams{{"platform", platform}});
}

}  // namespace game::sdk
