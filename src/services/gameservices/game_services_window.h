// The local game services' screen: one plain list of the achievements (lit when unlocked) or of
// the leaderboards with the player's best, over a dim; the close button or the back key shuts it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>
#include <vector>

namespace zx {
class Button;
class RectTransform;
class Text;
}  // namespace zx

namespace game {

class GameServicesWindow : public zx::Component {
public:
    static constexpr const char* sceneName = "GameServices";
    static constexpr const char* rootName = "GameServicesRoot";

    struct Row {
        std::string title, value;
        bool lit = false;     ///< Earned: the medal shines.
        bool locked = false;  ///< Not yet earned, and earning is what the row is about.
    };

    zx::Ref<zx::Text> title, subtitle;
    zx::Ref<zx::RectTransform> list;  ///< Holds the rows, laid out by its own layout group.
    zx::Ref<zx::Button> closeButton;
    std::string rowTemplate = "services/GameServicesRow";

    /// The window is up: the back key is its own.
    static inline bool IsOpened = false;

    /// Opens the window (loading its scene when needed) with these rows.
    static void Show(std::string heading, std::string line, std::vector<Row> rows);

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void handlers(zx::Handlers& h) override;

    void Fill(const std::string& heading, const std::string& line, const std::vector<Row>& rows);
    void Close();

private:
    static zx::Routine fillLater(std::string heading, std::string line, std::vector<Row> rows);
    int clickId_ = 0;
};

}  // namespace game
