// An arena cell of the map: opens with a given level, plays its unlock animation the first time
// it is seen open, and opens the arena briefing on a click.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animator;
class Button;
class Object;
}  // namespace zx

namespace game {

class CellContainer;

class CellContainerArena : public zx::Component {
public:
    /// The car pictures, in this fixed order.
    static constexpr const char* kCarNames[] = {"Bettlee", "Sportcar", "Car5", "Tank", "BigFoot"};

    int numberArena = 1;
    /// The arena opens with the level (openAfterlocation, openAfterlevel + 1).
    int openAfterlocation = 1;
    int openAfterlevel = 0;
    zx::Ref<zx::Button> go;
    std::vector<zx::Ref<zx::Object>> cars;
    std::vector<zx::Ref<CellContainer>> allCell;
    std::vector<zx::Ref<CellContainerArena>> allCellA;
    /// The lock ("is_locked") and the gate ("is_looked") of the unlock animation.
    zx::Ref<zx::Animator> anim1, anim2;
    zx::Ref<zx::Object> close, open, num;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void clic();
    void Cheak();
    void afterCheak();
    bool isOpen() const;

private:
    zx::Routine unlock();
    /// The saved flag of this arena's unlock animation, or null for an arena number out of range.
    bool* shownFlag() const;
    /// The car picture of the saved car index, or null when the index fits no picture.
    zx::Object* activeCarPicture() const;
    int clickListener_ = 0;
};

}  // namespace game
