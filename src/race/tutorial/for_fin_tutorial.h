// The finish of the tutorial race: the player's car that reaches it ends the race with the finish
// sounds, the boxes won on the way are opened, and the level map follows with the tutorial done.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class TicketInterface;

class ForFinTutorial : public zx::Component {
public:
    static constexpr const char* mapScene = "Levels";

    bool chek = true;  ///< Armed; cleared once the finish has fired.
    zx::Ref<TicketInterface> boxView;

    void fields(zx::Fields& f) override { f("chek", chek); }
    void onTriggerEnter(const zx::Contact& contact) override;
    void update() override;

private:
    void fire();
    zx::Routine finish();
    zx::Routine boxes();
    zx::Routine toMap();
};

}  // namespace game
