// The arena briefing: the entry fee of the chosen arena fight with its start button, the board of
// rewards won in the three arenas, the chests that open once for a newly finished arena, and the
// fifth car, fully upgraded, once all three are finished. It opens from the map's arena cells and
// again after every fight.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "rewards/button_bindings.h"

#include <array>
#include <vector>

namespace zx {
class Animation;
class Animator;
class Button;
class Image;
class Object;
class Text;
}  // namespace zx

namespace game {

class GetCoinAndFuel;

class ArenaBriefingWindow : public zx::Component {
public:
    static constexpr const char* templateName = "arena_briefing";
    /// Arena fights are the level scenes "5_1" to "5_3".
    static constexpr int arenaPack = 5;

    /// Nine pictures on the reward board, three per arena.
    std::vector<zx::Ref<zx::Object>> boxes;
    std::vector<zx::Ref<zx::Object>> carsParts;
    std::vector<zx::Ref<zx::Object>> carsPartsArena1, carsPartsArena2, carsPartsArena3;
    zx::Ref<zx::Button> go, goLevels, Exit;
    zx::Ref<zx::Text> TextMoney;
    zx::Ref<zx::Animator> first, box1, box2, box3, forLevelsBtn;
    zx::Ref<zx::Animation> showHide;
    float timeDelayForFirst = 2;
    float timeDelayForShowOpenBox = 1;
    zx::Color arena1, arena2, arena3;
    std::vector<zx::Ref<zx::Image>> objForChangeCollor;
    int MoneyForStart = 500;

    /// The fee of an arena: 500, 750 and 1000 rubies.
    static int feeFor(int arenaNumber) { return arenaNumber * 250 + 250; }
    /// Makes the fifth car of the catalogue bought and fully upgraded, with the first car's
    /// gadgets, and marks the three arenas finished and shown.
    static void BuyCar5();

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void GoPress();
    void GoLevelsPress();
    void ExitPress();

private:
    std::vector<zx::Ref<zx::Object>>& partsOf(int arena);
    zx::Ref<zx::Animator>& chest(int k);
    void showReward(int arena);
    zx::Routine introduction();
    zx::Routine openChests(int arena);
    zx::Routine watchChest(int arena, int k);
    zx::Routine closing();
    zx::Object* feeHolder() const;
    rewards::ButtonBindings bindings_;
    zx::Ref<GetCoinAndFuel> opener_;
    int bnsSound_ = 0;
};

}  // namespace game
