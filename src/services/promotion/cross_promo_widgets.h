// The promo widgets of the level map and the result screen: a header that shows one of the
// studio's other games (drawn by weight), its scaler, a pair of promo tiles with store buttons and
// a single store button, with the store addresses they open.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/selectable.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The store pages of the studio's games: settings "crossPromotion.links.*", empty by default.
struct LinkToZorbix2 {
    struct Link {
        std::string Link_Android, Link_IOS;
    };
    Link link;  ///< The first game.
    std::string ZBX3_Link_Android, ZBX3_Link_IOS, ZBX4_Link_Android, ZBX4_Link_IOS;

    static LinkToZorbix2& instance();
};

/// One promoted game's header.
struct Header {
    static constexpr std::string_view typeName = "Header";
    zx::Ref<zx::Object> header;
    std::string videoPath;       ///< Its clip, where the platform plays videos.
    std::string crossPromoLink;  ///< The address its button opens; empty: its game's setting.
    void fields(zx::Fields& f) {
        f("header", header)("videoPath", videoPath)("crossPromoLink", crossPromoLink);
    }
};

class CrossPromoUIController : public zx::Component {
public:
    std::vector<Header> headers;  ///< "ZBX1" shows the first, "ZBX5" the fifth.
    zx::Ref<zx::Button> crossPromoBtn;
    bool useOnlyOneHeader = false;
    /// Index of the chosen header; none when no header could be chosen.
    std::optional<size_t> selectGame;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// The header for a game name ("ZBX3" gives index 2); none for a name that names no header.
    std::optional<size_t> headerFor(const std::string& gameName) const;
    void EnableCorrectHeader();
    /// Opens the chosen header's store page: its own address, else its game's setting.
    void CrossPromoPress();
    /// The store page of game `game` ("ZBX3" is 3): the setting "crossPromotion.links.zbx3".
    static std::string gameLink(int game);

private:
    void choose();
    int clickId_ = 0;
};

/// Shrinks the promo header on narrow screens: full size at 2:1 and wider, `_min` below 4:3.
class CrossPromoScaler : public zx::Component {
public:
    zx::Ref<zx::Object> _transform;
    float _max = 1;
    float _min = 0.45f;

    void fields(zx::Fields& f) override { f("_transform", _transform)("_max", _max)("_min", _min); }
    void onStart() override { CalculateScale(); }
    void CalculateScale();
    static float scaleFor(float aspect, float max, float min);
};

/// Two promo tiles of the studio's games, shown from level 4 of a pack on.
class CrossPromoRes : public zx::Component {
public:
    std::vector<zx::Ref<zx::Object>> items;
    std::vector<zx::Ref<zx::Button>> Buttons;  ///< Games 1, 3 and 4.

    void fields(zx::Fields& f) override { f("items", items)("Buttons", Buttons); }
    void onEnable() override;
    void onDisable() override;
    void Links(int NumberZBX);

private:
    std::vector<int> clickIds_;
};

/// One store button: game 1, or game 3 with `ZBX3`.
class linkZbx2 : public zx::Component {
public:
    bool ZBX3 = false;
    zx::Ref<zx::Button> _btn_ZBX2;

    void fields(zx::Fields& f) override { f("ZBX3", ZBX3)("_btn_ZBX2", _btn_ZBX2); }
    void onEnable() override;
    void onDisable() override;
    void OpenStore();

private:
    int clickId_ = 0;
};

}  // namespace game
