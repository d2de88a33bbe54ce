// An engine with the game's assets and a publisher implementation that records what it is asked.
#pragma once

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_mock_implementation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game::testing {

/// The shipped implementation, with its documents replaceable and its outbound calls recorded.
class RecordingGevo : public GevoMockImplementation {
public:
    // One wallet or inventory call. The direction is in kind, so amount is kept just as it was
    // passed and is not negated for a subtraction.
    struct Change {
        std::string kind;  ///< "wallet+", "wallet-", "inventory+", "inventory-".
        int id, amount;
        std::string reason, location;
    };
    // The optional keeps an event sent without parameters distinct from one sent with an empty
    // set.
    struct Sent {
        std::string name;
        std::optional<sdk::EventParams> params;
    };

    // The documents returned to whoever asks the implementation. An unset one means there is no
    // document, which differs from the empty object "{}"; config stays unset unless a test fills
    // it.
    std::optional<std::string> gameData, wallet, inventory, config;
    std::vector<Change> changes;
    std::vector<Sent> events;

    Text GetGevoGameDataFromSdk() override { return gameData; }
    Text GetWalletFromSdk() override { return wallet; }
    Text GetInvetoryFromSdk() override { return inventory; }
    Text GetConfigAll() override { return config; }
    // This and the overrides below record the call and do not pass it on to the base class, so the
    // stored documents do not change with it.
    void SendCustomEvent(const std::string& name,
                         const std::optional<sdk::EventParams>& params) override {
        events.push_back({name, params});
    }
    // The two trailing texts are dropped, so a test cannot check them through changes.
    void AddCurrencyToWallet(int id, int amount, const std::string& reason,
                             const std::string& location, const Text&, const Text&) override {
        changes.push_back({"wallet+", id, amount, reason, location});
    }
    void SubtractCurrencyFromWallet(int id, int amount, const std::string& reason,
                                    const std::string& location, const Text&,
                                    const Text&) override {
        changes.push_back({"wallet-", id, amount, reason, location});
    }
    void AddItemToInventory(int id, int amount, const std::string& reason,
                            const std::string& location, const Text&, const Text&) override {
        changes.push_back({"inventory+", id, amount, reason, location});
    }
    void SubtractItemFromInventory(int id, int amount, const std::string& reason,
                                   const std::string& location, const Text&, const Text&) override {
        changes.push_back({"inventory-", id, amount, reason, location});
    }
};

struct ServicesTest : ::testing::Test {
    ServicesTest() {
        // The error count belongs to the log and not to this engine, so it is cleared for each
        // test; otherwise a check for zero errors would also see those of earlier tests.
        zx::log::resetErrorCount();
        engine.addSystem(std::make_unique<zx::Resources>());
        engine.scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
        // The scene must be registered before it is loaded, and the frame lets the load take
        // effect, so that scenes().active() has a scene for startFacade.
        engine.scenes().load("Empty");
        engine.frame();
    }

    /// Installs a recorder and starts the facade on it.
    RecordingGevo& recorder(std::string gameData = "{}", std::string wallet = "{}",
                            std::string inventory = "{}") {
        // The documents are filled in before the facade starts, so whatever it reads on starting
        // finds them.
        auto r = std::make_unique<RecordingGevo>();
        r->gameData = std::move(gameData);
        r->wallet = std::move(wallet);
        r->inventory = std::move(inventory);
        // Taken before the pointer is moved away. The move hands over ownership but leaves the
        // recorder at its address, so the reference stays good for as long as the implementation
        // is installed.
        RecordingGevo& ref = *r;
        sdk::Gevo::UseImplementation(std::move(r));
        startFacade();
        return ref;
    }

    /// The facade on its own object, as the start-up scene holds it.
    sdk::Gevo& startFacade() {
        // Needs an active scene, which the constructor has provided. A test that installs its own
        // implementation must do so before calling this.
        zx::Object& o = engine.scenes().active()->create("Publisher");
        return o.add<sdk::Gevo>();
    }

    // Lives in the base fixture, so it is built before a derived constructor's body runs and is
    // still there during a derived destructor's.
    zx::Engine engine;
};

}  // namespace game::testing
