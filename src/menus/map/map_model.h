// The level map's rules: a click on an open cell stores the level, checks the fuel and starts the
// race; a start under way ignores further clicks.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class CellContainer;
class MapView;

class MapModel : public zx::Component {
public:
    zx::Ref<MapView> view;
    int activePack = 1;
    int activeLevel = 1;
    /// A race start has begun; clicks on open cells are ignored until the next Init.
    bool exited = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    void Init(MapView& v);
    void OnCellClicked(CellContainer& cell);
    void OnAvailableClick(CellContainer& cell);
    void TakeFuelAndGo();
    /// Starts the race with the stored level, skipping the checks.
    void LoadRace();
    void OnFacebookLoginClick();
};

}  // namespace game
