// One button of a developer dialog: its caption, what it runs and its key in the dialog.
#pragma once

#include <functional>
#include <string>

namespace game {

struct ButtonInfo {
    std::string Name;
    std::function<void()> OnClickEvent;
    int ID = 0;

    ButtonInfo(std::string name, std::function<void()> onClickEvent, int id)
        : Name(std::move(name)), OnClickEvent(std::move(onClickEvent)), ID(id) {}
};

}  // namespace game
