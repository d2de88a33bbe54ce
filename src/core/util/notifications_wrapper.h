// Local notifications scheduled some seconds ahead and cancelled by id. On the desktop they are
// kept and logged, since the system shows nothing for them.
#pragma once

#include <string>
#include <vector>

namespace game {

class NotificationsWrapper {
public:
    struct Channel {
        std::string id, name, description;
        int importance;  ///< 4 is high.
    };
    struct Scheduled {
        int id;
        std::string channel, title, message;
        std::string smallIcon, largeIcon;
        double fireTime;  ///< Local seconds.
    };

    /// Registers the channels "channel0" to "channel3", named "Default channel 0" to "Default
    /// channel 3", each of high importance.
    static void InitAndroid();
    /// Schedules a notification on the channel "channel" + id, `time` seconds from now; returns
    /// the platform's id for it. `sound` and `badges` have no effect.
    static int ScheduleLocalNotification(int id, const std::string& title,
                                         const std::string& message, int time, bool sound,
                                         bool badges);
    static void Clear(int id);
    static void ClearAll();
    static void HideAllNotifications() {}

    /// What is scheduled now, for tests and the developer panel.
    static const std::vector<Scheduled>& scheduled();
    static const std::vector<Channel>& channels();
};

}  // namespace game
