// The level map of the scene "Levels": its 36 level cells, the total stars, the top panel and the
// scrolled strip; the arrival sequence (loading picture, rate-us offer, daily bonus) runs here.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <utility>
#include <vector>

namespace zx {
class Button;
class Object;
class Text;
}  // namespace zx

namespace game {

class CellContainer;
class MapModel;
class ResourcesPaneMV;

class MapView : public zx::Component {
public:
    static constexpr int kPacks = 4;
    static constexpr int kLevelsPerPack = 9;

    zx::Ref<MapModel> model;
    std::vector<zx::Ref<CellContainer>> containers;
    /// The cell that shows the car; the camera placement centres it.
    zx::Ref<CellContainer> activeCell;
    zx::Ref<ResourcesPaneMV> resourcesPanel;
    /// The scrolled map content.
    zx::Ref<zx::Object> CameraPos;
    zx::Ref<zx::Text> stars;
    zx::Ref<zx::Button> buttonFacebook;
    int activePack = 1;
    int activeLevel = 1;

    /// The arrival sequence of this run has ended.
    static inline bool IsSet = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void GetAndSetCells();
    void UpdateCells() { GetAndSetCells(); }
    void SetAllCellsInteractable(bool interactable);
    static int GetLastAvailablePack();
    static int GetLastAvailableLevelInPack(int pack);
    /// The highest open level in play order, as (pack, level).
    static std::pair<int, int> NextLevelToPlay();
    /// Whether the daily bonus is due: a day (86400 s) or more since the last one, or the first
    /// day of the counter.
    static bool IsDailyBonusDue(double nowLocalSeconds);

private:
    zx::Routine arrival();
    int facebookListener_ = 0;
    bool arrivalBegun_ = false;
};

}  // namespace game
