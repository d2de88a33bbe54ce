// The one door to the publisher's services: mirrors of the ruby and fuel balances, the tracking
// events, the catalogue and the player's publisher-side wallet and inventory.
#pragma once

#include "platform/scene/component.h"
#include "services/publisher/gevo_data.h"
#include "services/publisher/gevo_implementation_base.h"

#include <memory>
#include <string>

namespace game::sdk {

/// Lives on the long-lived scene object "GevoSDK"; its static members are what the game calls.
class Gevo : public zx::Component {
public:
    static constexpr const char* objectName = "GevoSDK";

    // Names of the text assets that the shipped implementation serves.
    std::string DefaultGameConfig = "DefaultGameConfig";
    std::string DefaultGameData = "DefaultGameData";
    std::string DefaultPlayerData = "DefaultPlayerData";

    /// The same objects as GameData and PlayerData, kept by the component that made them.
    std::shared_ptr<GevoGameDataHelper> GameDataObject;
    std::shared_ptr<PlayerDataHelper> PlayerDataObject;

    /// The implementation; the shipped one until another is installed.
    static GevoImplementationBase& Instance();
    /// Installs another implementation (a bridge to the native side, or a test's recorder).
    static void UseImplementation(std::unique_ptr<GevoImplementationBase> implementation);

    /// None until the facade has initialised.
    static GevoGameDataHelper* GameData() { return gameData_.get(); }
    static PlayerDataHelper* PlayerData() { return playerData_.get(); }

    /// The facade component on the active object "GevoSDK"; throws when there is none.
    static Gevo& SceneInstance();

    void fields(zx::Fields& f) override {
        f("DefaultGameConfig", DefaultGameConfig)("DefaultGameData", DefaultGameData)(
            "DefaultPlayerData", DefaultPlayerData);
    }
    void awake() override { Initialize(); }
    void Initialize();

    // ---- mirrors of changes the caller has already made to its own balances ----
    /// Positive adds rubies, negative takes them; zero, or no player data yet, does nothing.
    static void OnWalletUpdate(int value, const std::string& reason, int cattegory = 0);
    static void OnFuelUpdate(int value, const std::string& reason, int cattegory = 0);

    // ---- tracking, by the global level number as text ----
    static void TrackLevelStartEvent(const std::string& levelName);
    static void TrackLevelCompleteEvent(const std::string& levelName);
    static void TrackLevelFailedEvent(const std::string& levelName);
    static void TrackMilestoneAchievedEvent(const std::string& levelName);
    static void TrackPlayerDiesEvent(const std::string& levelName);
    static void TrackTutorialCompleteEvent();
    static void TrackTutorialSkippedEvent();

    // ---- messages from the native side, by name ----
    void handlers(zx::Handlers& h) override;

private:
    static inline std::unique_ptr<GevoImplementationBase> instance_;
    static inline std::shared_ptr<GevoGameDataHelper> gameData_;
    static inline std::shared_ptr<PlayerDataHelper> playerData_;
};

}  // namespace game::sdk
