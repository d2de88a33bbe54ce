// The publisher services as the game ships them: the catalogue, the player's data and the remote
// configuration come from three text assets named on the facade, and nothing is sent anywhere.
#pragma once

#include "services/publisher/gevo_implementation_base.h"

namespace game {

// The overrides follow three patterns: documents backed by an asset are read from it, calls that
// would only send, show or change something do nothing, and requests for a value with no asset
// behind it throw through refuse, GetUserProvider excepted. A caller must therefore be ready for
// sdk::NotImplementedError from the refusing ones.
class GevoMockImplementation : public sdk::GevoImplementationBase {
public:
    /// The layout of the player data asset.
    struct TempUserInfo {
        static constexpr std::string_view typeName = "TempUserInfo";
        sdk::WalletData wallet;
        sdk::InventoryData inventory;
        // These names are the top-level keys of the asset, so renaming one here means renaming it
        // in the document too.
        void fields(zx::Fields& f) { f("wallet", wallet)("inventory", inventory); }
    };

    using Text = sdk::Text;

    void SetPluginInformation(const std::string&, const std::string&) override {}
    void GevoInit() override {}
    Text GetConfigAll() override;
    // No return statement is needed after refuse, because it is declared noreturn and leaves by
    // throwing.
    Text GetConfigValue(const std::string&) override { refuse("GetConfigValue"); }
    void SendCustomEvent(const std::string&, const std::optional<sdk::EventParams>&) override {}
    void SetShowToastOnVideoReward(bool) override {}
    void ClosedParentalGate(bool) override {}
    void RequestMoreApps() override {}
    void PlayVideo() override {}
    void PlayMoreApps() override {}
    void TestRequestAd(const std::string&, const std::string&, bool) override {}
    Text GetGevoUserId() override { refuse("GetGevoUserId"); }
    // The one override without a result that throws instead of doing nothing.
    void UpdatePlayerData() override { refuse("UpdatePlayerData"); }
    void SetUserId(const std::string&, const std::string&) override {}
    Text GetUserId() override { refuse("GetUserId"); }
    void SetCustomBundleId(const std::string&) override {}
    // An empty text rather than a refusal, so asking for the provider does not throw.
    Text GetUserProvider() override { return std::string(); }
    void SetPrivateGameState(const std::string&) override {}
    Text GetPrivateGameState() override { refuse("GetPrivateGameState"); }
    void SetPublicGameState(const std::string&) override {}
    Text GetPublicGameState() override { refuse("GetPublicGameState"); }
    void GetOtherUsersGameState(const std::string&, const std::string&) override {}
    void RequestDailyBonus() override {}
    void RequestSplashScreen() override {}
    Text GetGevoGameDataFromSdk() override;
    Text GetImagePath(const std::string&) override { refuse("GetImagePath"); }
    void RequestImage(const std::string&, int, const std::string&) override {}
    void ClearDiskCache() override {}
    void PreloadItemAndBundleImages() override {}
    Text GetWalletFromSdk() override;
    Text GetInvetoryFromSdk() override;
    // Wallet and inventory changes are dropped: the next GetWalletFromSdk or GetInvetoryFromSdk
    // still gives what the asset holds.
    void AddCurrencyToWallet(int, int, const std::string&, const std::string&, const Text&,
                             const Text&) override {}
    void SubtractCurrencyFromWallet(int, int, const std::string&, const std::string&, const Text&,
                                    const Text&) override {}
    void AddItemToInventory(int, int, const std::string&, const std::string&, const Text&,
                            const Text&) override {}
    void SubtractItemFromInventory(int, int, const std::string&, const std::string&, const Text&,
                                   const Text&) override {}
    // The resets have nothing to undo, since this class keeps no player state between calls.
    void ResetPlayerData() override {}
    void ResetInventory() override {}
    void ResetWallet() override {}
    void ShowHelpCenter() override {}
    void ShowContactCenter() override {}
    void ShowHelpCenterWebview() override {}

private:
    // The name of the refused method becomes the argument of the exception.
    [[noreturn]] static void refuse(const std::string& what) {
        throw sdk::NotImplementedError(what);
    }
    /// The player data asset, read afresh.
    static TempUserInfo playerData();
};

}  // namespace game
