/*
 * Pays one-time rewards for opening social pages and for logging in to the social network. Both
 * panels attach their buttons in onEnable and release them in onDisable, and flags in the save
 * keep a reward from being paid twice. A page click pays at once, and a delayed routine then shows
 * the check mark and redraws the resource panels. The login gift takes a longer path: the button
 * subscribes to the login event and starts the login, BoxOpen receives the answer, and BoxReward
 * pays. FBBonusPanel also watches the login state in update and closes itself once the player is
 * logged in.
 */
#include "rewards/social/subscribe_controller.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/quit_game.h"
#include "core/save/progress.h"
#include "menus/panel/resources_pane_mv.h"
#include "menus/panel/resources_panel_twins.h"
#include "platform/anim/animation.h"
#include "platform/device/url_opener.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/service_settings.h"
#include "platform/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/gevo.h"
#include "services/social/fb_leaderboard.h"

namespace game {

ZX_COMPONENT(SubscribeController);
ZX_COMPONENT(FBBonusPanel);

namespace {

constexpr double kHideDelay = 0.5;    ///< Real seconds of the hide clip.
constexpr double kRewardDelay = 1.5;  ///< Real seconds from a page's click to its check mark.
constexpr int kGiftFuel = 5, kGiftRubies = 1000;

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// The resource numbers are drawn by three separate classes, so a change to fuel or rubies has to
// be passed on to each of them.
void redrawPanels() {
    ResourcesPaneMV::RubyAndFuelAct();
    ResourcesPanelMVForShop::RubyAndFuelAct();
    ResourcesPanelMVForotherPanel::RubyAndFuelAct();
}

// Returns a reference into the saved settings, so assigning to the result marks the page as
// visited in the save data.
bool& visited(SubscribeController::Page page) {
    save::Settings& s = Progress::settings();
    switch (page) {
        case SubscribeController::Page::YouTube:
            return s.SubsYouTube;
        case SubscribeController::Page::FaceBook:
            return s.SubsFaceBook;
        default:
            return s.SubsInstagram;
    }
}

}  // namespace

void SubscribeController::fields(zx::Fields& f) {
    f("_animShow", _animShow)("_btnShowGO", _btnShowGO)("_btnShow", _btnShow)(
        "_btnClose", _btnClose)("_btnYouTube", _btnYouTube)("_btnFaceBook", _btnFaceBook)(
        "_btnInstagram", _btnInstagram)("_checkYouTube", _checkYouTube)(
        "_checkFaceBook", _checkFaceBook)("_checkInstagram", _checkInstagram)(
        "_textPrizeYouTube", _textPrizeYouTube)("_textPrizeFaceBook", _textPrizeFaceBook)(
        "_textPrizeInstagram", _textPrizeInstagram)("IsSettings", IsSettings);
}

// Also empty when the engine has no ServiceSettings system.
std::string SubscribeController::address(Page page) {
    const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>();
    if (!s) return {};
    switch (page) {
        case Page::YouTube:
            return s->get("pages.youtube");
        case Page::FaceBook:
            return s->get("pages.facebook");
        default:
            return s->get("pages.instagram");
    }
}

bool SubscribeController::allVisited() {
    const save::Settings& s = Progress::settings();
    return s.SubsYouTube && s.SubsFaceBook && s.SubsInstagram;
}

void SubscribeController::onEnable() {
    // The amounts are set from pagePrize at each enable, so the labels agree with what OpenPage
    // pays.
    PrizeYouTube = PrizeFaceBook = PrizeInstagram = pagePrize;
    for (const auto& text : {_textPrizeYouTube, _textPrizeFaceBook, _textPrizeInstagram})
        if (text) text->text = std::to_string(pagePrize);
    const save::Settings& s = Progress::settings();
    show(_checkYouTube, s.SubsYouTube);
    show(_checkFaceBook, s.SubsFaceBook);
    show(_checkInstagram, s.SubsInstagram);
    // The opener stands only where the pages can be opened.
    const bool pagesSet = !address(Page::YouTube).empty() || !address(Page::FaceBook).empty() ||
                          !address(Page::Instagram).empty();
    // With IsSettings false the opener shows until all three pages are visited; with IsSettings
    // true it shows only after that. Two of three visited therefore shows it for false and hides
    // it for true.
    show(_btnShowGO, pagesSet && allVisited() == IsSettings);
    // Clearing first keeps a repeated enable from binding a button twice, which would run its
    // action twice per click.
    bindings_.clear();
    bindings_.add(
        _btnShow, [this] { OpenWindow(); }, this);
    bindings_.add(
        _btnClose, [this] { CloseWindow(); }, this);
    bindings_.add(
        _btnYouTube, [this] { OpenPage(Page::YouTube); }, this);
    bindings_.add(
        _btnFaceBook, [this] { OpenPage(Page::FaceBook); }, this);
    bindings_.add(
        _btnInstagram, [this] { OpenPage(Page::Instagram); }, this);
}

void SubscribeController::onDisable() {
    bindings_.clear();
}

void SubscribeController::Show() {
    Audio::Play("gui_screen_on");
    if (_animShow) _animShow->play("show");
}

void SubscribeController::OpenWindow() {
    Audio::PlayAsync("gui_button_02_sn");
    Audio::PlayAsync("gui_screen_on");
    if (_animShow && _animShow->object().parent()) _animShow->object().parent()->setActive(true);
    Show();
}

void SubscribeController::CloseWindow() {
    Audio::PlayAsync("gui_button_02_sn");
    Audio::PlayAsync("gui_screen_on");
    if (_animShow) _animShow->play("hide");
    // The same rule as in onEnable, applied again because the last page may have been visited
    // while the window was open. With pages still unvisited the opener is left as it is.
    if (allVisited()) show(_btnShowGO, IsSettings);
    start(hideLater());
}

// Waits for the hide clip before switching off the window, which would otherwise vanish at once.
// The wait is in real time, so it does not depend on the game's clock.
zx::Routine SubscribeController::hideLater() {
    co_await zx::realSeconds(kHideDelay);
    if (_animShow && _animShow->object().parent()) _animShow->object().parent()->setActive(false);
}

// Pays for the click itself, before the page opens. The first click on a page adds 150 rubies and
// sets its flag; later clicks log the event and open the page but pay nothing, so the three pages
// give 450 at most.
void SubscribeController::OpenPage(Page page) {
    Audio::PlayAsync("gui_button_02_sn");
    bool& flag = visited(page);
    // Must be read before the flag is set; afterPage needs it later to tell a first visit from a
    // repeat.
    const bool grant = !flag;
    if (grant) {
        Progress::shop().currency += pagePrize;
        flag = true;
    }
    const char* label = page == Page::YouTube    ? "youtube"
                        : page == Page::FaceBook ? "facebook"
                                                 : "instagram";
    AnalyticsManager::LogEvent("subscribed", "subscribed", label, -1);
    const std::string url = address(page);
    if (!url.empty()) zx::openUrl(url);
    start(afterPage(page, grant));
}

// The rubies are already in the save by now; only their display waits. A repeat visit also gets
// its check mark, but no purchase sound.
zx::Routine SubscribeController::afterPage(Page page, bool granted) {
    co_await zx::realSeconds(kRewardDelay);
    if (granted) Audio::PlayAsync("gui_shop_purchase_01_sn");
    show(page == Page::YouTube    ? _checkYouTube
         : page == Page::FaceBook ? _checkFaceBook
                                  : _checkInstagram,
         true);
    redrawPanels();
}

// ---- the login gift ----

void FBBonusPanel::fields(zx::Fields& f) {
    f("FBLog", FBLog)("close", close)("panel", panel)("anim", anim);
}

void FBBonusPanel::onEnable() {
    if (anim) anim->play("show");
    bindings_.clear();
    bindings_.add(
        FBLog,
        [this] {
            // An id of 0 means not subscribed. The test keeps repeated clicks from adding a second
            // handler while a login is still unanswered.
            if (!loginId_)
                loginId_ =
                    FBLeaderboard::OnUserLoggedIn.add([this](bool ok) { BoxOpen(ok); }, this);
            FBLeaderboard::LogIn();
        },
        this);
    bindings_.add(
        close, [this] { Close(); }, this);
    quitId_ = QuitGame::OnQuitAction.add([this] { Close(); }, this);
    IsActive = true;
}

// Removes both event handlers, which call into this panel, and zeroes their ids so that the next
// enable and login click subscribe anew.
void FBBonusPanel::onDisable() {
    bindings_.clear();
    if (quitId_) QuitGame::OnQuitAction.remove(quitId_);
    if (loginId_) FBLeaderboard::OnUserLoggedIn.remove(loginId_);
    quitId_ = loginId_ = 0;
    IsActive = false;
}

// Takes one answer per subscription. A failed login also drops the handler, and the next click on
// the login button adds it again.
void FBBonusPanel::BoxOpen(bool success) {
    if (success && !Progress::shop().isBoxFBIsOpen) BoxReward();
    if (loginId_) FBLeaderboard::OnUserLoggedIn.remove(loginId_);
    loginId_ = 0;
}

void FBBonusPanel::BoxReward() {
    save::Shop& shop = Progress::shop();
    // Tested here as well as in BoxOpen, since this static method can be called without going
    // through it.
    if (shop.isBoxFBIsOpen || !FBLeaderboard::IsUserLoggedIn()) return;
    shop.isBoxFBIsOpen = true;
    GameEnergyLogic::AddFuel(kGiftFuel, "facebook_login");
    shop.currency += kGiftRubies;
    // This loop and the one after the redraw each add one, so a material with a count of 3 ends at
    // 5.
    for (auto& material : shop.CraftItems.list) ++material.count;
    sdk::Gevo::OnWalletUpdate(kGiftRubies, "facebook_login", 0);
    redrawPanels();
    for (auto& material : shop.CraftItems.list) ++material.count;
}

void FBBonusPanel::update() {
    // Runs on each update, so once the player is logged in it asks to close again and again; chek
    // lets only the first request through.
    if (FBLeaderboard::IsUserLoggedIn() && chek) Close();
}

// chek is true while the panel may be closed and false while it is closing, so the button, the
// quit action and update cannot start the hide clip twice.
void FBBonusPanel::Close() {
    if (!chek) return;
    chek = false;
    start(closing());
    Audio::PlayAsync("gui_screen_on");
}

zx::Routine FBBonusPanel::closing() {
    if (anim) {
        zx::Ref<zx::Animation> a = anim;
        a->play("hide");
        while (a && a->isPlaying()) co_await zx::nextFrame();
    }
    IsActive = false;
    show(panel, false);
    // Restored only after the panel is hidden, ready for the next opening. Any earlier, update
    // could start a second closing during the clip.
    chek = true;
}

}  // namespace game
