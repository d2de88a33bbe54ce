// The weights by which the promo header picks one of the studio's other games, downloaded once a
// launch, and the game that the very first header shows.
#pragma once

#include "platform/scene/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PercentCrossPromoResults {
    std::string namePrj;  ///< "ZBX1", "ZBX3", "ZBX4" or "ZBX5".
    int percent = 0;      ///< Weight of the draw.
};

class ConfigResultsCross : public zx::Component {
public:
    static constexpr const char* objectName = "_ConfigResultsCross";
    /// Replies longer than this are refused (bytes).
    static constexpr size_t maxReplyBytes = size_t(64) * 1024;

    std::vector<PercentCrossPromoResults> listPercents;
    std::string firstShow;  ///< Empty until the document names a game.

    /// An existing one in the open scenes, else a new long-lived object with it.
    static ConfigResultsCross& instance();

    /// Downloads the weights from the configuration service; without an answer the fixed
    /// weights 15, 15, 15, 55 stand.
    void Enable();
    /// The game for a promo header: the first-show game once, then a weighted draw; "ZBX5" with
    /// no weights.
    std::string GetRandomGameName();
    /// The entry whose range holds `r` (0 to the sum of the weights - 1), where every entry's
    /// range runs from the sum before it to that sum plus its weight, both ends included.
    static std::string pickByWeight(const std::vector<PercentCrossPromoResults>& list, int64_t r);

    /// What a weights document holds; none when it is not an object, or a weight is not a whole
    /// number of at least 0, or "FirstShow" is not a text.
    struct Document {
        std::vector<PercentCrossPromoResults> weights;
        std::optional<std::string> firstShow;
    };
    static std::optional<Document> readDocument(std::string_view text);

    void onDestroy() override;

private:
    zx::Routine download();
    void useDefaults();
};

}  // namespace game
