// The card game of the resources panel: three face-down cards dealt from seven rewards; the
// player picks one, sees all three, and takes the picked reward, which starts an hour's wall-clock
// cooldown that a rewarded video shortens by half an hour.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <string_view>
#include <vector>

namespace zx {
class Animator;
class Button;
class Text;
}  // namespace zx

namespace game {

class ResourcesPaneMV;

class PickACard : public zx::Component {
public:
    static constexpr const char* sceneName = "pickAbonus";
    static constexpr double videoCut = 30 * 60;  ///< Seconds a video takes off the cooldown.

    enum class Rewards {
        ruby1 = 0,
        ruby2 = 1,
        ruby3 = 2,
        revive = 3,
        fuel = 4,
        bombx2 = 5,
        turbox2 = 6
    };
    static constexpr int rewardCount = 7;

    /// One card.
    struct Item {
        static constexpr std::string_view typeName = "Item";
        int id = 0;
        zx::Ref<zx::Animator> animItem;
        zx::Ref<zx::Button> btnClickItem;
        std::vector<zx::Ref<zx::Object>> listObjsReward;  ///< By reward value.
        Rewards _rewards = Rewards::ruby1;
        void fields(zx::Fields& f);
    };

    zx::Ref<zx::Animator> animGlobal;
    zx::Ref<zx::Button> btnExit, btnVideoTimerSkip, btnTakeReward;
    zx::Ref<zx::Text> txtPickACard, txtCongrats, txtRewardAndTimer;
    std::vector<Item> listItems;
    float timeForVideo = 3600;  ///< Cooldown, seconds.
    Rewards _rewardsWin = Rewards::ruby1;
    zx::Ref<ResourcesPaneMV> _resourcesPaneMV;

    /// The next deal, card by card, in place of the draw; the test driver sets it so that a
    /// script knows what each card holds. Used once.
    static inline std::vector<Rewards> pinnedDeal;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Show();
    void Init();
    void SetItems();
    void ClickItem(int k);
    void TakeReward();
    void VideoTimerSkip();
    void Exit();
    /// Seconds of cooldown left, 0 and up.
    float GetTimeLeft() const;
    bool cooldownRunning() const { return GetTimeLeft() > 0; }
    static Rewards TakerRewards(int i);
    /// The label of a reward: its amount of rubies, or its name.
    static std::string rewardLabel(Rewards r);

private:
    void setCards(std::string_view parameter, bool value);
    void lockCards(bool locked);
    void bindCards();
    void TimerReset();
    zx::Routine revealLater();
    static void show(const zx::Ref<zx::Button>& b, bool on);

    bool picked_ = false;  ///< A card is picked and its reward not yet taken.
    rewards::ButtonBindings bindings_, cardBindings_;
};

/// The marker of the card game's button: shown when the game has stood idle for eight hours.
class SMButton : public zx::Component {
public:
    static constexpr double idleSeconds = 28800;

    zx::Ref<zx::Object> marker;
    int i = 0;

    void fields(zx::Fields& f) override { f("marker", marker); }
    void update() override;
};

}  // namespace game

ZX_ENUM_NAMES(game::PickACard::Rewards, {"ruby1", 0}, {"ruby2", 1}, {"ruby3", 2}, {"revive", 3},
              {"fuel", 4}, {"bombx2", 5}, {"turbox2", 6});
