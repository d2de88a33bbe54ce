// The frame of the grid shop's arms: two buttons switch between the bombs cards and the guns cards,
// and any card click first closes the open panels of the cars, bombs and guns pages.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Button;
}

namespace game {

class ItemPageView;
class UpgradesView;

class UpgradesModel : public zx::Component {
public:
    zx::Ref<UpgradesView> view;
    std::vector<int> indexes;

    void fields(zx::Fields& f) override;
    void Init(UpgradesView& v);
    void OnButtonBombsClick();
    void OnButtonGunsClick();
};

class UpgradesView : public zx::Component {
public:
    zx::Ref<UpgradesModel> model;
    zx::Ref<zx::Button> buttonBombs, buttonGuns;
    std::vector<zx::Ref<zx::Object>> bombsContainers, gunsContainers;
    bool isBombsOpen = false, isGunsOpen = false;
    zx::Ref<ItemPageView> bombsView, gunsView, skinsView;
    zx::Ref<zx::Object> bombCaption, bombButton, gunCaption, gunButton;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void ShowBombsPanel(bool show);
    void ShowGunsPanel(bool show);
    void ClearPanels();

private:
    void bombsClicked();
    void gunsClicked();
};

}  // namespace game
