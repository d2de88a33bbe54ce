// The window that rewards the player once for each of the studio's three social pages opened from
// it: a video channel, a social network page and a photo-sharing page, 150 rubies each.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <string>

namespace zx {
class Animation;
class Text;
}  // namespace zx

namespace game {

class SubscribeController : public zx::Component {
public:
    static constexpr int pagePrize = 150;

    /// One of the three pages.
    enum class Page { YouTube = 1, FaceBook = 2, Instagram = 3 };

    zx::Ref<zx::Animation> _animShow;  ///< Its parent object is the window.
    zx::Ref<zx::Object> _btnShowGO;
    zx::Ref<zx::Button> _btnShow, _btnClose, _btnYouTube, _btnFaceBook, _btnInstagram;
    zx::Ref<zx::Object> _checkYouTube, _checkFaceBook, _checkInstagram;
    zx::Ref<zx::Text> _textPrizeYouTube, _textPrizeFaceBook, _textPrizeInstagram;
    int PrizeYouTube = pagePrize, PrizeFaceBook = pagePrize, PrizeInstagram = pagePrize;
    bool IsSettings = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void Show();
    void OpenWindow();
    void CloseWindow();
    /// Opens a page; its prize is granted the first time only.
    void OpenPage(Page page);
    /// The page's address from the settings; empty when it is not set.
    static std::string address(Page page);
    static bool allVisited();

private:
    zx::Routine afterPage(Page page, bool granted);
    zx::Routine hideLater();
    rewards::ButtonBindings bindings_;
};

/// The one-time gift for logging in to the social network: fuel, rubies and two of every crafting
/// material.
class FBBonusPanel : public zx::Component {
public:
    static inline bool IsActive = false;

    zx::Ref<zx::Button> FBLog, close;
    zx::Ref<zx::Object> panel;
    zx::Ref<zx::Animation> anim;
    bool chek = true;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Close();
    void BoxOpen(bool success);
    /// Grants the gift, once per save.
    static void BoxReward();

private:
    zx::Routine closing();
    rewards::ButtonBindings bindings_;
    int quitId_ = 0, loginId_ = 0;
};

}  // namespace game
