/*
 * Checks how the facade turns the publisher's catalogue, wallet and inventory texts into data the
 * game can query, and how the game's own changes and events go back out. A recorder stands in for
 * the publisher: the facade reads the texts it holds, and its lists keep what was sent. The texts
 * are read when the facade starts, and a later change to them is seen once an update is handled.
 * The test of the shipped documents installs no recorder and reads the real data instead.
 */
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_helper_wrapper.h"
#include "services/services_fixture.h"

namespace game::testing {
namespace {

using sdk::Gevo;

// Two bundles share a name to show which one a lookup finds, and there is no "items" list, to show
// that a missing list reads as empty.
constexpr const char* kCatalogue = R"({
  "currencies": [{"id": 7, "name": "rubies", "initialValue": 100, "type": 1}],
  "bundles": [
    {"id": 1, "name": "car2_purchase", "prices": [{"currencyId": 7, "value": 1500},
                                                  {"currencyId": 8, "value": 3}],
     "items": [{"id": 40, "amount": 1}]},
    {"id": 2, "name": "car2_purchase", "prices": [{"currencyId": 7, "value": 99}], "items": []}
  ],
  "shop": [{"name": "garage", "entries": [{"bundleId": 1, "label": "new", "position": 2}]}]
})";

constexpr const char* kWallet =
    R"({"currencies": [{"id": 7, "name": "rubies", "currentBalance": 500, "delta": 12}]})";
// The iterator is held with an amount of 0, which has to stay distinct from an item that isn't
// there at all.
constexpr const char* kInventory = R"({"items": [{"id": 2, "name": "iterator", "amount": 0,
  "delta": 5, "value": 3}, {"id": 1, "name": "fuel", "amount": 20}]})";

TEST_F(ServicesTest, CatalogueKeepsDocumentOrderAndFindsTheFirstOfAName) {
    recorder(kCatalogue);
    const sdk::GevoGameDataHelper& data = *Gevo::GameData();
    EXPECT_TRUE(data.Items.empty());  // the document has no "items"
    ASSERT_EQ(data.Currencies.size(), 1u);
    EXPECT_EQ(data.Currencies[0].Name(), "rubies");
    const sdk::Bundle* car = data.FindBundle("car2_purchase");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Id(), 1);
    ASSERT_EQ(car->Prices().size(), 2u);
    EXPECT_EQ(car->Prices()[0].Value(), 1500);
    EXPECT_EQ(car->Items()[0].Id(), 40);
    // Names are matched with their case, and an unknown one gives a null pointer.
    EXPECT_EQ(data.FindBundle("Car2_purchase"), nullptr);
    // The second bundle of the name can't be reached by name, but its id still finds it.
    EXPECT_EQ(data.GetBundle(2)->Prices()[0].Value(), 99);
    // Id 40 occurs only inside a bundle. That doesn't make it a catalogue item, so the lookup
    // gives null.
    EXPECT_EQ(data.GetItem(40), nullptr);
    ASSERT_TRUE(data.Shop);
    EXPECT_EQ(data.Shop->Tabs()[0].Entries()[0].Position(), 2);
}

TEST_F(ServicesTest, BadCatalogueChangesNothing) {
    recorder(kCatalogue);
    sdk::GevoGameDataHelper& data = *Gevo::GameData();
    const auto* bundles = &data.Bundles;
    // The first two texts start with an empty currency list that is itself valid. If lists were
    // stored as they were read, the currencies would be gone by the time the bundles failed; the
    // size of 1 shows that all is read first.
    for (const char* bad : {R"({"currencies": [], "bundles": [{"id": "x"}]})",
                            R"({"currencies": [], "bundles": [)", "[1, 2]", "nonsense"}) {
        EXPECT_THROW(data.AddDataToHelper(bad), sdk::JsonError) << bad;
        EXPECT_EQ(data.Currencies.size(), 1u) << bad;
        EXPECT_EQ(data.Bundles.size(), 2u) << bad;
    }
    // An empty, blank or null text counts as no news: it neither throws nor clears what was
    // loaded.
    for (const char* nothing : {"", "  null ", "\n"}) data.AddDataToHelper(nothing);
    EXPECT_EQ(data.Bundles.size(), 2u);
    EXPECT_EQ(&data.Bundles, bundles);
}

TEST_F(ServicesTest, PlayerDataQueries) {
    recorder("{}", kWallet, kInventory);
    const sdk::PlayerDataHelper& player = *Gevo::PlayerData();
    EXPECT_EQ(player.GetCurrencyBalance(7), 500);
    // -1 means unknown and 0 means held but empty, so callers mustn't treat every value below 1
    // alike.
    EXPECT_EQ(player.GetCurrencyBalance(8), -1);
    EXPECT_EQ(player.Wallet->Currencies()[0].Delta(), 12);
    EXPECT_EQ(player.GetItemAmount(2), 0);
    EXPECT_EQ(player.GetItemAmount(3), -1);
    EXPECT_EQ(player.Inventory->Items()[0].Value(), 3);
    EXPECT_TRUE(player.InventoryHasItem(1));
}

TEST_F(ServicesTest, PlayerDataStaysAbsentWithoutBothDocuments) {
    RecordingGevo& sdk = recorder("{}", kWallet, kInventory);
    // With one of the two documents missing, the update is dropped whole and the earlier wallet
    // stays.
    sdk.inventory.reset();
    Gevo::PlayerData()->PlayerDataUpdatedHandler();  // keeps what it had
    EXPECT_EQ(Gevo::PlayerData()->GetCurrencyBalance(7), 500);

    // A new recorder takes the place of the one behind `sdk`, so that reference isn't used from
    // here on.
    Gevo::UseImplementation(std::make_unique<RecordingGevo>());
    static_cast<RecordingGevo&>(Gevo::Instance()).wallet = kWallet;
    startFacade();
    // The wallet text is there, but without an inventory neither is created. Queries then answer
    // -1, as for an unknown id.
    EXPECT_FALSE(Gevo::PlayerData()->Wallet);
    EXPECT_FALSE(Gevo::PlayerData()->Inventory);
    EXPECT_EQ(Gevo::PlayerData()->GetItemAmount(1), -1);
    Gevo::OnWalletUpdate(10, "x");  // no wallet: nothing to mirror to
}

TEST_F(ServicesTest, WalletAndFuelMirrors) {
    RecordingGevo& sdk = recorder("{}", kWallet, kInventory);
    // The wrapper isn't run here, so the ids it would look up by name are set by hand.
    GevoHelperWrapper::RubiesID = 7;
    GevoHelperWrapper::FuelID = 1;
    // Changes of 0 aren't sent, so the six calls leave four records.
    Gevo::OnWalletUpdate(0, "nothing");
    Gevo::OnWalletUpdate(-150, "buy_car_Tank", 2);
    Gevo::OnWalletUpdate(30, "level_reward_win");
    Gevo::OnFuelUpdate(-5, "race");
    Gevo::OnFuelUpdate(0, "race");
    Gevo::OnFuelUpdate(10, "free_fuel");
    ASSERT_EQ(sdk.changes.size(), 4u);
    auto expect = [&](size_t i, const char* kind, int id, int amount, const char* reason,
                      const char* location) {
        const RecordingGevo::Change& c = sdk.changes[i];
        EXPECT_EQ(c.kind, kind);
        EXPECT_EQ(c.id, id);
        EXPECT_EQ(c.amount, amount);
        EXPECT_EQ(c.reason, reason);
        EXPECT_EQ(c.location, location);
    };
    // The sign picks the operation and the amount is sent without it: -150 becomes a "wallet-" of
    // 150. A wallet record's location names the direction, while fuel records carry "Fuel" both
    // ways.
    expect(0, "wallet-", 7, 150, "buy_car_Tank", "subtract");
    expect(1, "wallet+", 7, 30, "level_reward_win", "add");
    expect(2, "inventory-", 1, 5, "race", "Fuel");
    expect(3, "inventory+", 1, 10, "free_fuel", "Fuel");
    // The local copy changes only when the publisher reports new data.
    EXPECT_EQ(Gevo::PlayerData()->GetCurrencyBalance(7), 500);
}

TEST_F(ServicesTest, NothingBeforeTheFacadeStarts) {
    // Game code may run before the facade exists: reads give null or -1 and the mirrors do
    // nothing. Only asking for the scene instance throws.
    EXPECT_EQ(Gevo::GameData(), nullptr);
    Gevo::OnWalletUpdate(-150, "x");
    Gevo::OnFuelUpdate(5, "x");
    EXPECT_EQ(GevoHelperWrapper::GetIterator(), -1);
    EXPECT_THROW(Gevo::SceneInstance(), std::runtime_error);
}

TEST_F(ServicesTest, TrackingEventsCarryOnlyTheKeysGiven) {
    RecordingGevo& sdk = recorder();
    Gevo::TrackLevelCompleteEvent("9");
    sdk.SendRequestRewardVideoEvent();
    sdk.TrackEndlessModeEndEvent(0);
    sdk.TrackLevelFailedEvent("3", 1.5, 0, 2, true, std::string("me"));
    std::vector<sdk::TrackingCurrency> rubies{{"rubies", 500, -20, 1}};
    sdk.TrackWalletInventoryEvent("Item Bought", "Lab", rubies, std::nullopt);
    ASSERT_EQ(sdk.events.size(), 5u);
    EXPECT_EQ(sdk.events[0].name, "levelComplete");
    EXPECT_EQ(zx::jsonText(*sdk.events[0].params), R"({"level":"9"})");
    EXPECT_EQ(sdk.events[1].name, "requestRewardVideo");
    // An event without parameters has none at all, not an empty object.
    EXPECT_FALSE(sdk.events[1].params);
    // A distance of 0 was given, so it is sent; 0 isn't taken for a missing value.
    EXPECT_EQ(zx::jsonText(*sdk.events[2].params), R"({"distance":0})");
    EXPECT_EQ(zx::jsonText(*sdk.events[3].params),
              R"({"level":"3","score":1.5,"turns":2,"customCreated":true,"creatorId":"me"})");
    const zx::Value update(*sdk.events[4].params);
    const zx::Value* wallet = update.find("wallet");
    ASSERT_TRUE(wallet);
    // The wallet travels as a text that itself holds JSON, so it is compared character for
    // character, including the space before "offset".
    EXPECT_EQ(
        *wallet->text(),
        R"({"currencies":[{"name":"rubies","currentBalance":500,"delta":-20,"type":1}], "offset":0})");
    // The inventory was passed as nullopt, so its key is left out rather than sent as null.
    EXPECT_EQ(update.find("inventory"), nullptr);
    EXPECT_EQ(*update.find("trackingOnly")->as<bool>(), true);
}

TEST_F(ServicesTest, RelaysParseAndRaise) {
    recorder();
    std::vector<sdk::enumAdType> available;
    Gevo::Instance().OnAdAvailable.add([&](sdk::enumAdType t) { available.push_back(t); });
    for (const char* text :
         {"RewardVideo", "  rewardVIDEO \n", "interstitial", "MoreApps", "banner"})
        sdk::GevoImplementationBase::fireAdAvailableEvent(text);
    using T = sdk::enumAdType;
    // Case and surrounding blanks don't matter. A text that matches no type still raises the
    // event, as Unknown.
    EXPECT_EQ(available, (std::vector{T::RewardVideo, T::RewardVideo, T::Interstitial, T::MoreApps,
                                      T::Unknown}));

    std::vector<int> rewards;
    Gevo::Instance().OnReward.add([&](const sdk::PushNotificationRewardResponse& r) {
        rewards.push_back(r.data.eventData.reward);
    });
    zx::Object& facade = *engine.scenes().find("GevoSDK");
    const std::string reward = R"({"type": "NOTIFICATIONREWARD",
        "data": {"eventData": {"currencyId": 7, "reward": 25}}})";
    // The message arrives by method name at the scene object, as a script on the platform side
    // would send it.
    EXPECT_TRUE(facade.sendMessage("OnResponseReceived", reward));
    facade.sendMessage("OnResponseReceived", std::string(R"({"type": "other"})"));
    facade.sendMessage("OnResponseReceived", std::string(R"({"name": "no type"})"));
    // Only the NOTIFICATIONREWARD response raises the event; another type, or none, is passed over
    // without an exception.
    EXPECT_EQ(rewards, std::vector{25});
}

TEST_F(ServicesTest, PlayerDataUpdateRefreshesWithoutSubscribers) {
    RecordingGevo& sdk = recorder("{}", kWallet, kInventory);
    sdk.wallet = R"({"currencies": [{"id": 7, "currentBalance": 640}]})";
    // Nobody listens to the event in this test, so the new balance shows that the refresh doesn't
    // hang on a subscriber.
    sdk::GevoImplementationBase::firePlayerDataUpdated(R"({"reason": "Server Update"})");
    EXPECT_EQ(Gevo::PlayerData()->GetCurrencyBalance(7), 640);

    sdk.wallet = R"({"currencies": [{"id": 7, "currentBalance": 1}]})";
    // The broken text throws before the wallet is read again, so the balance stays 640 although a
    // balance of 1 is waiting.
    EXPECT_THROW(sdk::GevoImplementationBase::firePlayerDataUpdated("{truncated"), sdk::JsonError);
    EXPECT_EQ(Gevo::PlayerData()->GetCurrencyBalance(7), 640);
}

TEST_F(ServicesTest, ShippedDocumentsHoldEveryNameTheGameLooksUp) {
    // Without a recorder the object brings its own implementation, which reads the documents the
    // game ships with.
    Gevo::UseImplementation(nullptr);
    ASSERT_TRUE(engine.system<zx::Resources>().instantiate("GevoSDK"));
    engine.frame();
    const sdk::GevoGameDataHelper& data = *Gevo::GameData();
    EXPECT_TRUE(data.FindCurrency("rubies"));
    for (const char* item :
         {"fuel", "iterator", "gadget_magnet", "gadget_generator", "spin_ticket"})
        EXPECT_TRUE(data.FindItem(item)) << item;
    // The names are put together by the same pattern as in the data, for example car1_armor1 to
    // car1_armor3, so a renamed bundle fails here by name.
    std::vector<std::string> names{"craft_slot_1", "craft_slot_2"};
    for (int n = 2; n <= 5; ++n) names.push_back("car" + std::to_string(n) + "_purchase");
    for (int n = 1; n <= 4; ++n) names.push_back("spin_world" + std::to_string(n));
    for (int l = 1; l <= 3; ++l)
        for (std::string kind : {"car1_armor", "car5_engine", "gun4_upgrade", "bomb7_upgrade"})
            names.push_back(kind + std::to_string(l));
    for (const std::string& name : names) {
        const sdk::Bundle* b = data.FindBundle(name);
        // This is an assertion because the next lines follow the pointer. A bundle also needs a
        // price and at least one item to pass.
        ASSERT_TRUE(b) << name;
        EXPECT_FALSE(b->Prices().empty()) << name;
        EXPECT_FALSE(b->Items().empty()) << name;
    }
    EXPECT_EQ(Gevo::PlayerData()->GetCurrencyBalance(data.FindCurrency("rubies")->Id()), 0);
    // Single values aren't offered by this implementation and throw; the configuration is read as
    // one whole text.
    EXPECT_THROW(Gevo::Instance().GetConfigValue("x"), sdk::NotImplementedError);
    EXPECT_TRUE(Gevo::Instance().GetConfigAll()->find("blueprints") != std::string::npos);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

}  // namespace
}  // namespace game::testing
