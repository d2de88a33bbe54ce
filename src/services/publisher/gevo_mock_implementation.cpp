/*
 * Answers the publisher's document requests from text assets named on the facade's scene instance.
 * Wallet and inventory are two halves of one player document: playerData parses it into a record,
 * and each getter writes its half back out as JSON.
 */
#include "services/publisher/gevo_mock_implementation.h"

#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "services/publisher/gevo.h"

namespace game {

namespace {
std::optional<std::string> asset(const std::string& name) {
    return zx::engine().system<zx::Resources>().text(name);
}
}  // namespace

sdk::Text GevoMockImplementation::GetConfigAll() {
    return asset(sdk::Gevo::SceneInstance().DefaultGameConfig);
}

sdk::Text GevoMockImplementation::GetGevoGameDataFromSdk() {
    return asset(sdk::Gevo::SceneInstance().DefaultGameData);
}

GevoMockImplementation::TempUserInfo GevoMockImplementation::playerData() {
    const std::optional<std::string> text = asset(sdk::Gevo::SceneInstance().DefaultPlayerData);
    // A missing or empty document gives a default record, so both getters still return JSON; text
    // that does not parse raises JsonError.
    if (!text || sdk::isEmptyDocument(*text)) return {};
    return sdk::JsonHelper::getObjectFromJson<TempUserInfo>(*text);
}

sdk::Text GevoMockImplementation::GetWalletFromSdk() {
    TempUserInfo info = playerData();
    return sdk::JsonHelper::getJSONFromObject(info.wallet);
}

sdk::Text GevoMockImplementation::GetInvetoryFromSdk() {
    TempUserInfo info = playerData();
    return sdk::JsonHelper::getJSONFromObject(info.inventory);
}

}  // namespace game
