// The fortune wheel's window: the player's tickets and rubies, one ticket per spin, tickets bought
// for rubies after a yes in a dialog, the prize of the sector the wheel stops on, and the window's
// entrance, in which bars slide in and the wheel rolls in on turning gears.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Button;
class Text;
}  // namespace zx

namespace game {

class Fortune;
class FortuneSector;

class FortuneModel : public zx::Component {
public:
    static constexpr const char* templateName = "rewards/Fortune";

    /// A gear that turns while the wheel rolls: with it when `right`, against it otherwise.
    struct SimpleGear {
        static constexpr std::string_view typeName = "SimpleGear";
        zx::Ref<zx::Object> go;
        float radius = 1;
        bool right = true;
        void fields(zx::Fields& f) { f("go", go)("radius", radius)("right", right); }
    };

    zx::Ref<zx::Text> ticketsSprite, rubinsSprite;
    zx::Ref<zx::Object> transperent, transperentTopLevel, upRoad, downRoad;
    std::vector<zx::Ref<zx::Object>> interfaceTop, interfaceBottom;
    zx::Ref<Fortune> fortune;
    zx::Ref<zx::Object> blocker, buyBlocker, contimueBlocker, tutor_hand, tutorBuyOrNext;
    zx::Ref<zx::Button> buyButton, continueButton, pushButton;
    zx::Ref<zx::Object> rootTransform, allWheel, TopGear, BotGear, particleWin;
    float gearRadius = 60;  ///< Canvas units the wheel rolls on.
    float step = 30;        ///< Degrees per rolling step.
    std::vector<SimpleGear> gears;

    int pTickets = 0, pRubins = 0, TicketPrice = 0;
    bool isMoving = false, animating = false;
    std::function<void()> callback;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    int ticketsCount() const { return pTickets; }
    void setTicketsCount(int value);
    int rubinsCount() const { return pRubins; }
    void setRubinsCount(int value);

    void ShowWheel(int tickets, std::function<void()> onLeave);
    void HideWheel();
    void BuyTicket();
    void DoSpin();

private:
    void refreshControls();
    void SpinStart();
    void SpinEnd(int sectorNum);
    void answer(bool yes);
    zx::Routine Animation(bool on);
    zx::Routine moveRoad(bool show);
    zx::Routine moveWheel(bool right);
    zx::Routine AnimateWinSprite(int sectorNum);
    /// The won amount flies from its sector into the ruby count, which then counts up.
    zx::Routine CountWinRubies(zx::Ref<FortuneSector> sector, int startVal);
    zx::Routine CountRubies(int startValue, int addValue);
    zx::Routine tutorialSpinScale(zx::Ref<zx::Object> go1, zx::Ref<zx::Object> go2);
    zx::Routine HandTutorial();
    bool busy() const;
    void stopPulse();

    bool counting_ = false;
    zx::RoutineRef pulse_;
    int startedId_ = 0, endedId_ = 0;
    rewards::ButtonBindings bindings_;
};

}  // namespace game
