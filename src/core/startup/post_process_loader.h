// The start-up object of the splash screen: starts the services that the rest of the game takes
// for granted, and moves on to the logo when the splash animation ends.
#pragma once

#include "platform/scene/component.h"
#include "rewards/slots/timer_for_spins.h"

#include <string>

namespace game {

class PostProcessLoader : public zx::Component {
public:
    static constexpr const char* nextScene = "Start_Preloader";
    /// Seconds between a free spin and the next one.
    static constexpr double kSpinPeriod = 300;
    /// Seconds from a start to its reminder notification.
    static constexpr int kReminderDelay = 86400;
    static constexpr int kReminderChannel = 3;
    static constexpr const char* kReminderName = "BarrelNotificationPlusOneDay";

    std::string version;
    TimerForSpins timerForSM;

    void fields(zx::Fields& f) override { f("version", version); }
    void awake() override;
    void onStart() override;

    /// Loads the logo screen as the only scene.
    void LoadMenu();

    /// Grants the free spin when it is due and none is left; the publisher gets its ticket when
    /// the catalogue has one.
    static void GrantFreeSpin();
    /// Replaces the one-day reminder by one a day from now (none when notifications are off).
    static void ScheduleReminder();

private:
    zx::Routine opening();
};

/// Lets the splash animation's end reach the start-up object.
class PostProcessLoaderCash : public zx::Component {
public:
    zx::Ref<PostProcessLoader> post;

    void fields(zx::Fields& f) override { f("post", post); }
    void handlers(zx::Handlers& h) override;
    void load();
};

}  // namespace game
