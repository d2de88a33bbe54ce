// The enemy encyclopedia: a list of the 25 enemies, open from the level reached; choosing one
// sends the last model up and away and teleports the chosen one down with its card and kill
// counter, whose reward of rubies is taken once, or twice over after a video.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <optional>
#include <string>
#include <vector>

namespace zx {
class Button;
class Scrollbar;
class Text;
}  // namespace zx

namespace game {

/// The references of one list entry, set on the entry's template.
class MonstropediaSellContent : public zx::Component {
public:
    zx::Ref<zx::Button> But;
    zx::Ref<zx::Object> Select, Close, Marker, MarkerComplete;
    zx::Ref<zx::Animation> Anim;
    std::vector<zx::Ref<zx::Object>> Icos, IcosClose;

    void fields(zx::Fields& f) override {
        f("But", But)("Select", Select)("Close", Close)("Marker", Marker)(
            "MarkerComplete", MarkerComplete)("Anim", Anim)("Icos", Icos)("IcosClose", IcosClose);
    }
};

class MonstropediaView : public zx::Component {
public:
    static constexpr int kEntries = 25;
    static constexpr float kRise = 5;         ///< Units a model travels up or down.
    static constexpr float kStep = 0.1f;      ///< Units per frame.
    static constexpr double kPhase = 5;       ///< Game seconds a move may take at most.
    static constexpr double kVideoGap = 0.2;  ///< Real seconds between two video requests.

    struct EnemyInfo {
        std::string Name, HP, Damage, Attack, Speed;
        int LevelToOpen = 0;
    };

    struct PanelField {
        zx::Ref<zx::Object> obj;
        zx::Ref<zx::Button> but;
        zx::Ref<zx::Object> select, close, marker, markerComplete;
        zx::Ref<zx::Animation> anim;
        std::vector<zx::Ref<zx::Object>> Icos, IcosClose;
    };

    zx::Ref<zx::Text> Name, HP, Damage, Attack, Speed, KilledNum, KilledMax, Rubins;
    zx::Ref<zx::Object> PanelInst;
    std::vector<PanelField> PanelsList;
    std::vector<zx::Ref<zx::Object>> EnemyList;
    zx::Ref<zx::Animation> Teleport;
    zx::Ref<zx::Scrollbar> Scrol;
    zx::Ref<zx::Button> buttonBack;
    zx::Ref<zx::Animation> animButtonBack;
    zx::Ref<zx::Button> Take, TakeX2;
    zx::Ref<zx::Object> Bar;
    std::vector<zx::Ref<zx::Object>> ProgressCars;
    zx::Ref<zx::Object> Check, Revard;
    std::vector<int> Revards, KilledMaxs;
    int lastActive = -1;
    int nextIndex = -1;
    zx::Vec2 startPos{0.0f};
    bool play = false;
    double dt = -1;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onEnable() override;
    void update() override;

    static std::optional<EnemyInfo> GetEnemyInfo(int index);
    void showEnemy(int index);
    void SetInfo(int index);
    void OnTakeClick();
    void OnTakeClickX2();
    void OnButtonBackClick();
    void VideoAdsIsWatched();

private:
    void buildList();
    zx::Routine scrollToStart();
    zx::Routine modelRoutine(int index);
    /// Pays the reward of the entry tapped, times `factor`, a frame later and only once.
    zx::Routine payReward(int index, int factor);
    zx::Routine leave();
    bool earned(int index) const;
    static void roar();
    int killsNeeded(int index) const;
    int rewardOf(int index) const;
    bool leaving_ = false;
    std::vector<int> paying_;
};

}  // namespace game
