// One level cell of the map: a button showing whether its level is closed, open or next to play,
// its stars and number, and the player's car on the level stored as active.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Button;
class Object;
}  // namespace zx

namespace game {

class MapFriendContainer;

class CellContainer : public zx::Component {
public:
    enum class State { Closed = 0, Available = 1, Active = 2 };

    /// The pictures of one car model on the cell.
    struct CarInfo {
        static constexpr std::string_view typeName = "CarInfo";
        std::string name;
        std::vector<zx::Ref<zx::Object>> obj;
        void fields(zx::Fields& f) { f("name", name)("obj", obj); }
    };

    int Pack = 1;
    int Level = 1;
    zx::Ref<zx::Button> button;
    zx::Ref<zx::Object> objLocked, objCompleted, objActive, objStars, starsNoActive, textLvl,
        objCar;
    /// One object per star place: drawn above the car marker, and drawn without it.
    std::vector<zx::Ref<zx::Object>> starsTopActive, starsBottomActive;
    std::vector<CarInfo> cars;
    /// The avatars of the friends standing on this level.
    zx::Ref<MapFriendContainer> FacebookFriendContainer;
    State state = State::Closed;

    /// Raised by every click with this cell; the map puts its handler here.
    zx::Event<CellContainer&> OnCellClick;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;

    /// Draws the cell; the box count is accepted and not drawn.
    void SetState(State s, int boxesCollected, bool isCar, bool isActive);
    void OnButtonClick();
    void OnButtonChooseLevelClick() { OnCellClick(*this); }
    void ShowDifficuldLevelPanel() { OnCellClick(*this); }
    void CloseLevelDifficult() {}
    /// Moves the saved current car down to the nearest bought one and shows its pictures.
    void SetCarType();

    static int GetLastAvailableLevelInPack(int pack);

private:
    int clickListener_ = 0;
};

}  // namespace game

ZX_ENUM_NAMES(game::CellContainer::State, {"Closed", 0}, {"Available", 1}, {"Active", 2});
