// The older pre-race booster panel: extra turbo and extra health offered for rubies (or free
// with owned boosts) while a countdown runs out, and the health restore offered after a crash.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>

namespace zx {
class Animation;
class Image;
class Text;
}  // namespace zx

namespace game {

/// The panel's three words by their localisation keys.
class GUIBoostersWords : public zx::Component {
public:
    std::string free = "boosters.free", norubies = "boosters.norubies", active = "boosters.active";

    void fields(zx::Fields& f) override { f("free", free)("norubies", norubies)("active", active); }
    /// The key's text in the current language; "No Rubies" for an empty key.
    static std::string GetTextValue(const std::string& key);
};

class GUIBoosters : public zx::Component {
public:
    using Action = std::function<void()>;

    /// Label sizes of an entry, and of a price of four digits or more.
    static constexpr float kLabelSize = 75, kLongPriceSize = 45;

    zx::Ref<zx::Animation> ShowAnim;
    std::string SHOW_CLIP = "dificulty_show";
    zx::Ref<GUIBoostersWords> tr;
    zx::Ref<zx::Text> RubiesLabel;
    zx::Ref<zx::Text> TurboLable, HealthLabel, HealthRestoreLabel;
    zx::Ref<zx::Object> TurboRubieSprite, HealthRubieSprite, HealthRestoreRubieSprite;
    /// Filled to the share of the offer's time left.
    zx::Ref<zx::Image> Spot;
    /// Pulsed while the revive lesson shows.
    zx::Ref<zx::Object> reviveTutorialTarget;
    Action onTurboAction, onHealthAction, onHealthRestoreAction;
    float t = 0;
    bool tutorialHealthTapped = false, tutorialTurboTapped = false, tutorialReviveTapped = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    void ShowPreRaceBoosts(int rubies, int turboCount, int turboPrice, bool turboShown,
                           Action turboAction, int healthCount, int healthPrice, float time,
                           bool healthShown, Action healthAction, Action hideCallback);
    void ShowRestoreBoost(int rubies, int restoreCount, int price, float time, Action clickAction,
                          Action hideCallback);
    void RefreshPreRaceBoosts(int rubies, int turboCount, int turboPrice, bool turboShown,
                              bool turboBought, int healthCount, int healthPrice, bool healthShown,
                              bool healthBought);
    void RefreshRestoreBoost(int rubies, int restoreCount, int price, bool bought);

    /// Labels one entry: free with owned boosts, its price, "no rubies" when it is not offered,
    /// or active once bought (and then no longer clickable).
    void SetBooster(int count, bool activate, zx::Text* label, bool purchased, int price,
                    zx::Object* rubyIcon);

    void OnTurboClick();
    void OnHealthClick();
    void OnHealthRestoreClick();

    void SetBoostersTutorial(bool show);
    void SetReviveTutorial(bool show);

private:
    zx::Routine countDown(float time, Action hideCallback, bool tutorial);
    zx::Routine pulse();
    void setRubies(int rubies);
    zx::RoutineRef timerBoosts, timerRestore, pulsing_;
};

}  // namespace game
