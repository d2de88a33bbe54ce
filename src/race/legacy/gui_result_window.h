// What the older win and lose windows share: the open clip over a dimmed backdrop, the level
// caption, the numbers counted up on screen, the rubies and fuel read-outs, and the fuel that the
// next race takes drifting off the tank before the player goes on.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>

namespace zx {
class Animation;
class Text;
}  // namespace zx

namespace game {

class FortuneEffect;
class ShopEffect;

class GUIResultWindow : public zx::Component {
public:
    using Action = std::function<void()>;

    /// Real seconds the fuel of the next race takes to leave the tank before the player goes on.
    static constexpr float kFuelSeconds = 1.5f;
    /// Real seconds one number takes to count up.
    static constexpr float kCountSeconds = 1.0f;

    zx::Ref<zx::Object> window;
    zx::Ref<zx::Animation> openAnim;
    std::string OPEN_CLIP = "dificulty_show";
    zx::Ref<FortuneEffect> fortuneEffect;
    zx::Ref<ShopEffect> shopEffect;
    zx::Ref<zx::Text> LevelLabel, CollectedLabel, KilledLabel, TotalLabel;
    zx::Ref<zx::Text> FuelLabel, CurrencyLabel;
    zx::Ref<zx::Object> FuelInfinityIcon, FuelAndCoinsPanel, GUITransparent;
    /// The fuel cost written on the button that starts the next race.
    zx::Ref<zx::Text> RaceFuelLabel;
    bool isInfEnergy = false;
    /// The fuel animation runs; the other buttons wait for it.
    bool isFuelRunning = false;

    void fields(zx::Fields& f) override;
    void update() override;

    void Hide();
    void SetShopButton();
    void SetFortuneButton();

protected:
    /// Fills the shared parts and opens the window; `afterOpen` runs when the open clip ends,
    /// with the game paused.
    void open(int levelnum);
    virtual zx::Routine afterOpen() = 0;
    /// Counts a label up from 0 to `number` over kCountSeconds of real time.
    zx::Routine countTo(zx::Ref<zx::Text> label, int number);
    /// Plays the fuel animation before `action` when a race's fuel is there; else runs it now.
    void startRace(Action action, bool withFuel);
    /// Runs `action` unless the fuel animation runs.
    void leave(const Action& action) const;

private:
    zx::Routine opening();
    zx::Routine caption(int levelnum);
    zx::Routine fuelAnimation(Action action);
    void showReadOuts();
    std::string levelTemplate_;
    bool templateRead_ = false;
};

}  // namespace game
