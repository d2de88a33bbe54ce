// The tutorial level's markers. `markerTime` all but stops the game where the player's car reaches
// it and shows, on the HUD, the control that its lesson teaches (turbo, bomb or tilt, by the
// marker's name) until the player presses it; the HUD's control then gives the game its speed
// back. `returnTime` puts the game in the tutorial state that lets the controls do so.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <string_view>

namespace zx {
class Animation;
}

namespace game {

class tutorialRaceZbx2;

class markerTime : public zx::Component {
public:
    /// The time scale of a lesson: play crawls, it does not stop.
    static constexpr float frozenTimeScale = 1e-7f;
    enum class Lesson { None, Turbo, Bomb, Tilt };

    zx::Ref<zx::Object> pref;  ///< The marker's own hint in the level, hidden when its lesson ends.

    void fields(zx::Fields& f) override { f("pref", pref); }
    void onTriggerEnter(const zx::Contact& contact) override;

    /// The lesson a marker's object name gives: "markerTimeScale0(turbo)", "(bomb)" or "(flip)".
    static Lesson lessonOf(std::string_view name);

private:
    zx::Routine turbo2();
    zx::Routine bomb2();
    zx::Routine flip2();
    zx::Routine sleep(Lesson lesson);
    /// A lesson runs in real time: it shows its ring and hand, then waits for the HUD to raise
    /// the lesson's flag in the save's shop section.
    zx::Routine lesson(Lesson kind);
    void showHints(bool on);
    static tutorialRaceZbx2* hints();
    bool fired_ = false;
};

class returnTime : public zx::Component {
public:
    void onTriggerEnter(const zx::Contact& contact) override;
    void update() override;
};

}  // namespace game
