// The fortune wheel as the player sees it: the sectors with their prizes, lamps round the rim
// that chase while the wheel turns and flash in the winner's colour, and the arrow that ticks at
// every half sector. It also opens the wheel's window.
#pragma once

#include "rewards/fortune/fortune_base.h"

#include <functional>
#include <string_view>

namespace zx {
class Animation;
class Image;
class Text;
}  // namespace zx

namespace game {

class FortuneModel;

/// One sector of the wheel: its colour, prize picture and amount.
class FortuneSector : public zx::Component {
public:
    enum class SectorType { rubins = 0, health = 1, turbo = 2, resurrection = 3 };
    enum class SectorColor { color_0, color_1, color_2, color_3, color_4, color_5, color_6 };

    zx::Ref<zx::Object> staticPart;
    zx::Ref<zx::Image> sprite;  ///< Its colour is the colour of the win flash.
    zx::Ref<zx::Image> prizeSprite;
    zx::Ref<zx::Text> prizeLabel;
    SectorType sectorType = SectorType::rubins;
    int amount = 0;  ///< Rubies of a ruby sector.

    void fields(zx::Fields& f) override;
    void onStart() override;

    void SetColor(zx::Color color);
    void SetColor(SectorColor color);
    static zx::Color getColor(SectorColor color);
    void SetType(SectorType) {}
};

/// A lamp on the rim.
class FortuneLamp : public zx::Component {
public:
    zx::Ref<zx::Image> sprite;
    zx::Ref<zx::Animation> lightAnimation;

    void fields(zx::Fields& f) override;
    void SetColor(zx::Color c);
    void Reset();
    /// Plays the lamp's light from its start.
    void flash();
};

class Fortune : public FortuneBase {
public:
    std::vector<zx::Ref<FortuneLamp>> lamps;
    std::vector<zx::Ref<FortuneSector>> sectors;
    zx::Ref<zx::Object> arrow;
    zx::Ref<zx::Text> giftCostText;
    static inline FortuneModel* pInstance = nullptr;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    void SpinStart();
    void SpinEnd(int sectorNum);

    /// Opens the wheel's window with `tickets` shown; `callback` runs when the player leaves it.
    static void ShowWheel(int tickets, std::function<void()> callback);

    /// A colour at full saturation, for the win flash.
    static zx::Color saturated(zx::Color c);

private:
    zx::Routine arrowTick(int sign);
    zx::Routine Lighting();
    zx::Routine WinSector(int sectorNum);

    bool arrowTicking_ = false;
    float prevAngle_ = 0, moveAngle_ = 0;
    int activeLamp_ = 0;
    int startedId_ = 0, endedId_ = 0;
};

/// The hand that shows the drag gesture: it sweeps along a curve, fading in and out.
class FortuneHandTutorial : public zx::Component {
public:
    zx::Vec2 Start_pos{0.0f}, Mid_pos{0.0f}, End_pos{0.0f};

    void fields(zx::Fields& f) override {
        f("Start_pos", Start_pos)("Mid_pos", Mid_pos)("End_pos", End_pos);
    }
    void onEnable() override;

    static zx::Vec2 Bezier2(zx::Vec2 start, zx::Vec2 control, zx::Vec2 end, float t);
    static zx::Vec2 Bezier3(zx::Vec2 s, zx::Vec2 st, zx::Vec2 et, zx::Vec2 e, float t);

private:
    zx::Routine sweep();
};

}  // namespace game

ZX_ENUM_NAMES(game::FortuneSector::SectorType, {"rubins", 0}, {"health", 1}, {"turbo", 2},
              {"resurrection", 3});
