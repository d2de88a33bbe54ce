// The daily login reward: four days of the streak on cards, today's rubies (and from day 3 on
// crafting materials) granted once by collect, or twice as much after a rewarded video. Missing
// two days starts the streak again.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <vector>

namespace zx {
class Button;
}

namespace game {

class DailyBonus_Day;

class DailyBonusController : public zx::Component {
public:
    static constexpr const char* sceneName = "DailyBonus";
    static constexpr int daySeconds = 86400;
    static constexpr int streakBreakSeconds = 172799;  ///< More than this restarts at day 1.

    zx::Ref<zx::Button> CloseBut, CollectBut, X2But;
    zx::Ref<zx::Object> ContainerObj;
    std::vector<zx::Ref<DailyBonus_Day>> Days;
    int currentDay = 1;
    bool _videoWached = false;
    double dt = -1;  ///< Real seconds since start-up of the last video request.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// Grants the reward of the streak's day, doubled after a video; once per opening.
    void Collect();
    void OnX2Click();
    void Close();
    /// The first day of the four-day page that holds `day`.
    static int pageStart(int day);

private:
    void drawCards();
    zx::Routine afterVideo();

    bool granted_ = false;
    rewards::ButtonBindings bindings_;
};

/// The holder of the publisher's daily-bonus and splash-screen callbacks, which this game does not
/// use: the handlers keep their names and do nothing, except that the splash's shop request opens
/// the garage as a resources panel would.
class DailyBonusWrapper : public zx::Component {
public:
    static constexpr const char* objectName = "DailyBonusWrapper";

    static DailyBonusWrapper& instance();

    void Init() {}
    void OnDailyBonusOpenAct() {}
    void OnDailyBonusClosedAct();
    void OnDailyBonusRewardAct(const std::string&) {}
    void OnDailyBonusErrorAct(const std::string&) {}
    void OnSplashScreenErrorAct(const std::string&) {}
    void OnSplashScreenOpenAct() {}
    void OnSplashScreenClosedAct() {}
    void OnSplashScreenOpenShopAct();
    void SaveData() {}
    void RequestDailyBonus() {}
    void RequestSplashScreen() {}

private:
    static zx::Routine waitASecond();
};

}  // namespace game
