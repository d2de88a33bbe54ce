/*
 * Keeps the saved notification records as a plain list in order of adding, searched from the
 * front, so ids and names may repeat.
 */
#include "core/save/small_sections.h"

#include <algorithm>

namespace game::save {

void Notifications::Add(int id, std::string name) {
    notifications.push_back(Notification{std::move(name), id});
}

void Notifications::Remove(int id) {
    std::erase_if(notifications, [id](const Notification& n) { return n.id == id; });
}

void Notifications::Remove(std::string_view name) {
    std::erase_if(notifications, [name](const Notification& n) { return n.name == name; });
}

int Notifications::GetNotificationId(std::string_view name) const {
    for (const Notification& n : notifications)
        if (n.name == name) return n.id;
    // Callers take any id of 0 or more as found, so 0 is a usable id.
    return -1;
}

}  // namespace game::save
