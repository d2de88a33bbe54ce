// The slot machine of the level map: three reels of prize symbols, a lever to pull and a spin
// button. A first pull or press starts the reels and draws the outcome, a second stops them one
// after the other on the drawn symbols; three equal symbols pay their prize. Spins come from the
// free-spin timer, from a purchase for rubies and from a rewarded video.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"
#include "rewards/slots/slot_machine_item.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Button;
class Random;
class Slider;
class Text;
}  // namespace zx

namespace game {

class GetCoinAndFuel;

class SlotMachineCameraController : public zx::Component {
public:
    using Present = SlotMachinePresent::Present;

    // Tuning.
    float updateDelay = 0.02f;  ///< Seconds between ticks.
    float probabilityOfLoose = 0.5f;
    float stopSpeed = 5;  ///< Units per tick while stopping; the first reel's speed at start.
    float TimePause = 0.3f;
    int CountsSpinruby = 3;
    int CountsSpinvideo = 2;
    int LeftMarkerTextMove = -400, RightMarkerTextMove = 400;

    // Reels and displays.
    std::vector<zx::Ref<SlotMachineItem>> items;  ///< Left to right.
    std::vector<zx::Ref<zx::Animation>> Cogs;
    std::vector<zx::Ref<zx::Object>> rewardss;  ///< Prize pictures, by display index.
    std::vector<zx::Ref<zx::Object>> MoveText;

    // Controls.
    zx::Ref<zx::Slider> Sld;
    zx::Ref<zx::Button> buttonSpin, buttonExit, buySpin, spinForWatch;
    zx::Ref<GetCoinAndFuel> PanelRealMoney;
    zx::Ref<zx::Object> root;

    zx::Ref<zx::Animation> lamp, arow, Lever, Win, show;

    zx::Ref<zx::Text> CountS, CountSpin, CountSpins, priceSpins, pricespin, countruby, countvideo;
    zx::Ref<zx::Text> megaSpin, megaSpin2, tostop;
    zx::Ref<zx::Text> bonusruby1, bonusruby2, bonusruby3, bonusfuel, bonushomyak, bonusrevive,
        bonusbomb;
    zx::Ref<zx::Text> rubiesText;  ///< The player's rubies, over the machine.
    zx::Ref<zx::Object> spinspanel, winpanel, spinstimer, wintimer, winDoublePanelTimer;

    /// The window shows; the back key is left to it.
    static inline bool IsOpened = false;
    /// Opens the rubies page for a purchase that the rubies do not cover.
    static inline zx::Event<> OnNotEnoughtMoneyAct;

    /// The outcome of the next spin when a test script chose it: a loss, or a win of a prize.
    static inline std::optional<std::optional<Present>> pinnedDraw;

    int PriceSpin = -1;           ///< Rubies per purchase; -1 when the catalogue has no price.
    std::vector<int> res_vupad;   ///< The drawn target symbol of each reel.
    bool is_work = false;         ///< A spin is under way.
    bool is_work_thread = false;  ///< The reels run at full speed.
    bool stop = false;
    int namer = 0;
    float lastTime = -1;
    int numDown = 0;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void OnButtonSpinClick();
    void OnButtonExitClick();
    void OnBuySpinClick();
    void OnSpinForWatchClick();
    void SetSound(const std::string& snd);

    /// Draws a spin's outcome into `targets` (one per reel): a loss with the chance `loose`, whose
    /// targets are never all equal, else a win on one symbol chosen by `weights`. True for a win.
    static bool RozrahunikWins(float loose, std::span<const float> weights, size_t reels,
                               zx::Random& random, std::vector<int>& targets);
    /// The symbol at `x` along the cumulative weights (each weight times 100), or -1 past them.
    static int symbolAt(std::span<const float> weights, float x);

    /// The inventory item of the spin tickets: that of the catalogue's "spin_ticket", or -1.
    static int spinTicketItem();
    /// Shows the spin count with its label.
    void showCount(int spins);
    /// Captions for a machine ready to spin, and the lever and the spin button on.
    void readyToSpin();
    /// A spin is drawn, under way or paying out: the player may not leave or buy.
    bool busy() const { return is_work || winShowing_; }

private:
    void restart();
    void stackReels();
    void bind();
    void unbind();
    void setControls(bool lever, bool spin);
    void setExit(bool on);
    void showCaptions(bool ready);
    void showNoSpins();
    void refreshPanels();
    void moveReels();
    void reelStopped(size_t index);
    void chargeSpin();
    void payOut(Present prize);
    void OnQuit();
    void notEnoughRubies();
    std::vector<float> weights() const;
    std::vector<zx::Ref<zx::Text>> captions() const;
    zx::Ref<zx::Text> captionOf(Present prize) const;

    zx::Routine tick();
    zx::Routine followLever(float value);
    zx::Routine returnLever();
    zx::Routine leverPause();
    zx::Routine leverAnimation();
    zx::Routine requestStop();
    zx::Routine winLights();
    zx::Routine lampLights();
    zx::Routine winAnimation();
    zx::Routine marquee();
    zx::Routine cogStep();
    zx::Routine hideThenClose();

    float symbolHeight_ = 110;
    bool lastWin_ = false;
    bool stopRequested_ = false;  ///< The second press of this spin came.
    bool charged_ = false;        ///< This spin's cost is paid.
    bool winShowing_ = false;
    bool del_ = false;
    bool videoPending_ = false;
    bool cogTurning_ = false;
    int cogIndex_ = 0;
    int bundleTicketItem_ = -1;  ///< Inventory item of the spin tickets; -1 when unknown.
    zx::RoutineRef follow_, return_, tick_;
    std::map<const zx::Text*, std::string> captionTexts_;  ///< Ruby captions with their "*".
    rewards::ButtonBindings bindings_;
    int notEnoughId_ = 0, quitId_ = 0;
};

}  // namespace game
