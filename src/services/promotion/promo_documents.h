// Where the studio's promotion documents live: fixed paths on its configuration service, whose
// base address ("https://host") is the setting "crossPromotion.configService".
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The weights by which the promo header draws a game.
inline constexpr std::string_view kHeaderWeightsPath = "/promo/header-weights.json";
/// The list of promo videos, and the weights and show rate of the videos.
inline constexpr std::string_view kVideosPath = "/promo/videos.json";
inline constexpr std::string_view kVideoWeightsPath = "/promo/video-weights.json";

/// The address of the document at `path`; empty while the service is not set, so that nothing
/// is asked for.
std::string promoDocumentAddress(std::string_view path);

}  // namespace game
