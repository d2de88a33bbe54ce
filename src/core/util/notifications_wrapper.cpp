/*
 * Keeps the scheduled notifications and the channels in one in-memory State, which the first use
 * creates and engine shutdown frees. An entry stays listed until Clear, ClearAll or shutdown
 * removes it, even after its fire time.
 */
#include "core/util/notifications_wrapper.h"

#include "core/util/date_time.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

struct State {
    std::vector<NotificationsWrapper::Scheduled> scheduled;
    std::vector<NotificationsWrapper::Channel> channels;
    int lastId = 0;
};

State& state() {
    static std::unique_ptr<State> s;
    // A call after shutdown builds a fresh State and registers the hook again, so ids restart at
    // 1.
    if (!s) {
        s = std::make_unique<State>();
        // One engine's notifications do not outlive it.
        zx::engine().atShutdown([] { s.reset(); });
    }
    return *s;
}

}  // namespace

void NotificationsWrapper::InitAndroid() {
    State& s = state();
    // Emptied first, so that a repeated call leaves four channels, not eight.
    s.channels.clear();
    for (int i = 0; i < 4; ++i)
        s.channels.push_back({"channel" + std::to_string(i), "Default channel " + std::to_string(i),
                              "Generic notifications", 4});
}

int NotificationsWrapper::ScheduleLocalNotification(int id, const std::string& title,
                                                    const std::string& message, int time, bool,
                                                    bool) {
    State& s = state();
    // The parameter only picks the channel; the notification's own id comes from the counter. A
    // first call with 2 goes to "channel2" and returns 1, and Clear needs that 1. ClearAll keeps
    // the counter, so an old id does not match a newer entry.
    const Scheduled n{.id = ++s.lastId,
                      .channel = "channel" + std::to_string(id),
                      .title = title,
                      .message = message,
                      .smallIcon = "icon_0",
                      .largeIcon = "icon_1",
                      .fireTime = nowLocal() + time};
    s.scheduled.push_back(n);
    zx::log::info("Notification {} on {} in {} s: {}", n.id, n.channel, time, title);
    return n.id;
}

void NotificationsWrapper::Clear(int id) {
    std::erase_if(state().scheduled, [id](const Scheduled& n) { return n.id == id; });
}

void NotificationsWrapper::ClearAll() {
    state().scheduled.clear();
}

const std::vector<NotificationsWrapper::Scheduled>& NotificationsWrapper::scheduled() {
    return state().scheduled;
}

const std::vector<NotificationsWrapper::Channel>& NotificationsWrapper::channels() {
    return state().channels;
}

}  // namespace game
